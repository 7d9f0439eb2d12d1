#include "ChooserRow.h"

#include "BandRow.h"
#include "FixedDecimals.h"
#include "FormattaRisultato.h"
#include "PointNoise.h"

#include <cmath>
#include <initializer_list>

namespace analysis {

namespace {

constexpr int figureDecimals = 2;
constexpr int gainDecimals = 1;
constexpr std::u16string_view gap = u"   ";

std::u16string gainColumn(const StabilityFigures &f)
{
    std::u16string text = f.matchable ? u"MAG = " : u"MSG = ";
    if (!std::isfinite(f.gainDb))
        return text + notFiniteWord(f.gainDb);
    return text + gainText(f.gainDb) + u" dB";
}

// Why no simultaneous conjugate match exists, that one does, or that one does in theory and the
// calculation finds no pair.
std::u16string matchText(const StabilityFigures &f, bool verified)
{
    if (f.matchable)
        return verified ? u"adattabile" : std::u16string(matchWithoutPair);
    if (std::isnan(f.k))
        return u"nessun adattamento (K indefinito)";
    if (f.k < 1.0)
        return u"nessun adattamento (K < 1)";
    if (f.k == 1.0)
        return u"nessun adattamento (K = 1)";
    if (std::isnan(f.deltaMagnitude))
        return u"nessun adattamento (|Δ| indefinito)";
    return u"nessun adattamento (|Δ| ≥ 1)";
}

// "name = value unit" from the shortest text of value, or "name = —".
std::u16string fullLine(std::u16string_view name, double value, std::u16string_view unit)
{
    const std::u16string full = testoCompleto(value);
    return u'\n' + std::u16string(name) + u" = " +
           (full.empty() ? std::u16string(u"—") : full + std::u16string(unit));
}

// A noise column of data with noise data: "Fmin = 0.70 dB", "F a MAG = infinito", "Fmin = —"
// where the point has no such figure; empty for data without.
std::u16string noiseColumn(const touchstone::Point *point, std::u16string_view name, double db)
{
    if (!point || !point->fileHasNoise)
        return {};
    const std::u16string text = noiseFigureText(db);
    if (text.empty())
        return std::u16string(name) + u" = —";
    return std::u16string(name) + u" = " + text + (std::isinf(db) ? u"" : u" dB");
}

// The noise figures' full values, where the data have noise data.
std::u16string noiseLines(const touchstone::Point *point, const PointNoise &noise)
{
    if (!point || !point->fileHasNoise)
        return {};
    return fullLine(u"Fmin", noise.minimumDb, u" dB") + fullLine(u"F a MAG", noise.matchDb, u" dB");
}

// The columns not empty, gap apart.
std::u16string joined(std::initializer_list<const std::u16string *> columns)
{
    std::u16string line;
    for (const std::u16string *column : columns) {
        if (column->empty())
            continue;
        if (!line.empty())
            line.append(gap);
        line.append(*column);
    }
    return line;
}

// The row of a point of frequency, with its noise columns where point is given.
ChooserRow builtRow(const std::u16string &frequency, const StabilityFigures &f, bool verified,
                    const touchstone::Point *point)
{
    const PointNoise noise = point ? pointNoise(*point, f) : PointNoise{};
    ChooserRow row{
        frequency, u"K = " + figureText(f.k), gainColumn(f), matchText(f, verified), {}, {}, {},
        {}};
    row.minimumNoise = noiseColumn(point, u"Fmin", noise.minimumDb);
    row.matchNoise = noiseColumn(point, u"F a MAG", noise.matchDb);
    row.line =
        joined({&row.frequency, &row.k, &row.gain, &row.minimumNoise, &row.matchNoise, &row.match});
    row.toolTip = frequency + fullLine(u"K", f.k, u"") + fullLine(u"|Δ|", f.deltaMagnitude, u"") +
                  fullLine(f.matchable ? u"MAG" : u"MSG", f.gainDb, u" dB") +
                  noiseLines(point, noise) + u'\n' + row.match;
    return row;
}

} // namespace

std::u16string figureText(double x)
{
    return std::isfinite(x) ? decimalsApartFromOne(x, figureDecimals) : notFiniteWord(x);
}

std::u16string gainText(double db)
{
    return std::isfinite(db) ? fixedDecimals(db, gainDecimals) : notFiniteWord(db);
}

ChooserRow chooserRow(const std::u16string &frequency, const StabilityFigures &figures,
                      bool verified)
{
    return builtRow(frequency, figures, verified, nullptr);
}

ChooserRow chooserRow(const touchstone::Point &point, const StabilityFigures &figures,
                      bool verified)
{
    return builtRow(point.frequency, figures, verified, &point);
}

ChooserRow chooserRow(const touchstone::Point &point)
{
    const StabilityFigures figures = stabilityFigures(point.z, point.reference);
    return chooserRow(point, figures, figures.matchable && bandRow(point).verified);
}

} // namespace analysis
