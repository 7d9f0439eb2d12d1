#include "CaseRunner.h"

#include "CaseWords.h"
#include "ChooserRow.h"

#include "AritmeticaComplessa.h"
#include "Band.h"
#include "BandBoxTexts.h"
#include "BandBoxView.h"
#include "BandStabiliseView.h"
#include "BandTable.h"
#include "ComandoCalcola.h"
#include "EsameCampo.h"
#include "FormattaRisultato.h"
#include "GainCircles.h"
#include "GainNoiseCases.h"
#include "Immagine.h"
#include "LeggiValore.h"
#include "MatchingBoxView.h"
#include "MatchingResponse.h"
#include "MatchingResponseCases.h"
#include "Microstrip.h"
#include "NoiseFigure.h"
#include "PasteFields.h"
#include "PastePlan.h"
#include "ResponsePlot.h"
#include "ResponseSvg.h"
#include "SmithSvg.h"
#include "SourceDesign.h"
#include "StabilisationCases.h"
#include "StandardValues.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> found;
    while (!line.empty()) {
        const std::size_t end = line.find(' ');
        found.push_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
    return found;
}

std::uint64_t hexNumber(std::string_view digits)
{
    std::uint64_t n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n, 16);
    return n;
}

std::u16string text(std::string_view hex)
{
    std::u16string t;
    if (hex == "-")
        return t;
    for (std::size_t i = 0; i + 4 <= hex.size(); i += 4)
        t += static_cast<char16_t>(hexNumber(hex.substr(i, 4)));
    return t;
}

double number(std::string_view hex)
{
    const std::uint64_t bits = hexNumber(hex);
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

using casewords::hex;

std::string decimal(std::size_t n)
{
    char digits[24];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// A window that writes down every call the command makes on it, in order: the record the web
// comparison checks. Not FakeForm1, which keeps full values and the focus as state, out of its
// record, and starts from the start texts rather than from empty fields.
class RecordingForm final : public Form1Access {
public:
    std::array<std::u16string, pastefields::count> texts;
    std::string record;

    std::u16string text(InputField field) const override
    {
        return texts[static_cast<std::size_t>(field)];
    }
    void setCaption(ResultField field, const std::u16string &caption) override
    {
        add({"caption ", decimal(static_cast<std::size_t>(field)), " ", hex(caption)});
    }
    void setFullValue(ResultField field, const std::u16string &text) override
    {
        add({"full ", decimal(static_cast<std::size_t>(field)), " ", hex(text)});
    }
    void focusField(InputField field) override
    {
        add({"focus ", decimal(static_cast<std::size_t>(field))});
    }
    void showMessage(const std::u16string &text) override { add({"message ", hex(text)}); }

private:
    void add(std::initializer_list<std::string> pieces)
    {
        if (!record.empty())
            record.append(" | ");
        for (const std::string &piece : pieces)
            record.append(piece);
    }
};

std::string command(const std::vector<std::string_view> &w)
{
    RecordingForm form;
    for (std::size_t i = 0; i < form.texts.size() && i + 1 < w.size(); ++i)
        form.texts[i] = text(w[i + 1]);
    eseguiCalcola(form);
    return form.record;
}

std::string read(const std::vector<std::string_view> &w)
{
    const std::u16string t = text(w.size() > 1 ? w[1] : "-");
    return hex(leggivalore(t)) + " " + (numeroCompleto(t) ? "1" : "0") + " " +
           decimal(static_cast<std::size_t>(esaminaCampo(t)));
}

std::string format(const std::vector<std::string_view> &w)
{
    const double x = number(w.size() > 1 ? w[1] : "0");
    return hex(formattarisultato(x)) + " " + hex(testoCompleto(x));
}

std::string solve(const std::vector<std::string_view> &w)
{
    std::array<double, 8> x{};
    for (std::size_t i = 0; i < x.size() && i + 1 < w.size(); ++i)
        x[i] = number(w[i + 1]);
    const RisultatoImmagine r =
        calcoloimmagine({{x[0], x[1]}, {x[2], x[3]}, {x[4], x[5]}, {x[6], x[7]}});
    return hex(r.ZI1.Reale) + " " + hex(r.ZI1.Immaginaria) + " " + hex(r.ZI2.Reale) + " " +
           hex(r.ZI2.Immaginaria) + " " + (r.verificata ? "1" : "0");
}

std::string complexArithmetic(const std::vector<std::string_view> &w)
{
    std::array<double, 4> x{};
    for (std::size_t i = 0; i < x.size() && i + 1 < w.size(); ++i)
        x[i] = number(w[i + 1]);
    double re = 0, im = 0, quotientRe = 0, quotientIm = 0;
    prodottocomplessi(x[0], x[1], x[2], x[3], re, im);
    rapportocomplessi(x[0], x[1], x[2], x[3], quotientRe, quotientIm);
    return hex(re) + " " + hex(im) + " " + hex(quotientRe) + " " + hex(quotientIm);
}

std::string fill(const FieldFill &f)
{
    std::string out = "fill";
    out.append(" ").append(decimal(f.first));
    for (const std::u16string &t : f.texts)
        out.append(" ").append(hex(t));
    out.append(" origins");
    for (const std::u16string &o : f.origins)
        out.append(" ").append(hex(o));
    return out;
}

std::string paste(const std::vector<std::string_view> &w)
{
    const std::size_t focused = w.size() > 1 ? static_cast<std::size_t>(hexNumber(w[1])) : 0;
    const PastePlan plan = planPaste(text(w.size() > 2 ? w[2] : "-"), focused);
    switch (plan.kind) {
    case PastePlan::Kind::IntoFocused:
        return std::string("into ").append(hex(plan.intoFocused));
    case PastePlan::Kind::Fill:
        return fill(plan.fill);
    case PastePlan::Kind::ChooseFrequency: {
        std::string out = "choose";
        for (const touchstone::Point &point : plan.points)
            out.append(" ")
                .append(hex(point.frequency))
                .append(" ")
                .append(hex(analysis::chooserRow(point).line))
                .append(" ")
                .append(fill(fillFromPoint(point)));
        return out;
    }
    case PastePlan::Kind::Refuse:
        return std::string("refuse ").append(hex(plan.message));
    }
    return "?";
}

// A window that keeps what the command gives it, as the desktop window's fields do, and no more.
// Not FakeForm1, whose record grows at every run: the timing loop times the command alone, as the
// page's own module runs it.
class KeepingForm final : public Form1Access {
public:
    std::array<std::u16string, pastefields::count> texts;
    std::array<std::u16string, 4> captions, fullValues;
    std::u16string message;

    std::u16string text(InputField field) const override
    {
        return texts[static_cast<std::size_t>(field)];
    }
    void setCaption(ResultField field, const std::u16string &caption) override
    {
        captions[static_cast<std::size_t>(field)] = caption;
    }
    void setFullValue(ResultField field, const std::u16string &text) override
    {
        fullValues[static_cast<std::size_t>(field)] = text;
    }
    void focusField(InputField) override {}
    void showMessage(const std::u16string &text) override { message = text; }
};

// The mean time of one run of "Calcola" on eight texts, in nanoseconds, over n runs.
std::string time(const std::vector<std::string_view> &w)
{
    KeepingForm form;
    const std::size_t n = w.size() > 1 ? static_cast<std::size_t>(hexNumber(w[1])) : 1;
    for (std::size_t i = 0; i < form.texts.size() && i + 2 < w.size(); ++i)
        form.texts[i] = text(w[i + 2]);
    eseguiCalcola(form); // once before the clock, as a user's second click would
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < n; ++i)
        eseguiCalcola(form);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return decimal(static_cast<std::size_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() /
        static_cast<long long>(n)));
}

// The points of a band of t: those of its chooser, else those the Touchstone reader finds.
std::vector<touchstone::Point> bandPoints(const std::u16string &t)
{
    PastePlan plan = planPaste(t, 0);
    if (plan.kind == PastePlan::Kind::ChooseFrequency)
        return std::move(plan.points);
    touchstone::Reading reading = touchstone::read(t);
    return reading.error.empty() ? std::move(reading.points) : std::vector<touchstone::Point>{};
}

std::string bytes(const std::string &utf8)
{
    std::string h;
    for (const char c : utf8)
        h += hex(static_cast<unsigned char>(c), 2);
    return h;
}

// The band box's own words and sizes (analysis/BandBoxTexts.h), in the order the page's answer
// to moltrena_band_texts is compared in.
std::string bandBoxWords()
{
    namespace words = analysis::bandbox;
    std::string out;
    const auto put = [&](std::u16string_view text) {
        out.append(" ").append(hex(std::u16string(text)));
    };
    put(words::chooserButton);
    put(words::progressTitle);
    for (const std::u16string_view piece : words::progressWords)
        put(piece);
    put(words::cancel);
    for (const std::u16string_view piece : words::failedWords)
        put(piece);
    for (const std::u16string_view text :
         {words::title, words::tableName, words::chartName, words::copyTable, words::copyImage,
          words::insert, words::close, words::tableCopied, words::imageCopied, words::imageAsText})
        put(text);
    return out + " " + decimal(std::size_t(words::chartSide)) + " " +
           decimal(std::size_t(words::imageScale));
}

// The band of bandPoints in the protocol's words; with the rows' result texts unless asRecords,
// where a row is what its record (web/BandRecords.h) carries.
std::string bandOf(std::vector<touchstone::Point> bandPoints, bool asRecords = false)
{
    analysis::Band computed(std::move(bandPoints));
    if (computed.size() == 0)
        return "none";
    while (computed.computeNext()) {
    }
    const std::vector<touchstone::Point> &points = computed.points();
    const std::vector<analysis::BandRow> &rows = computed.rows();
    const analysis::BandBoxView view = analysis::bandBoxView(points, rows);
    std::string out = "band " + decimal(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const analysis::BandRow &row = rows[r];
        out += " | row";
        if (!asRecords) {
            for (const std::u16string &caption : analysis::bandCaptions(row))
                out.append(" ").append(hex(caption));
            for (const std::u16string &full : analysis::bandFullValues(row))
                out.append(" ").append(hex(full));
        }
        out.append(" ").append(hex(row.verdict)).append(row.verified ? " 1" : " 0");
        const analysis::StabilityFigures &f = row.figures;
        for (const double x :
             {row.zi1.Reale, row.zi1.Immaginaria, row.zi2.Reale, row.zi2.Immaginaria, f.k,
              f.deltaMagnitude, f.mu, f.muPrime, f.gainDb, f.msgDb, f.gammaMS.Reale,
              f.gammaMS.Immaginaria, f.gammaML.Reale, f.gammaML.Immaginaria})
            out.append(" ").append(hex(x));
        out.append(f.matchable ? " 1" : " 0");
        const analysis::BandBoxRow shown = analysis::bandBoxRow(view, points[r], row);
        for (const std::u16string &cell : shown.cells)
            out.append(" ").append(hex(cell));
        out.append(" ").append(hex(shown.toolTip));
        out.append(shown.note ? " 1" : " 0");
        out.append(analysis::offersStabilise(points[r]) ? " 1" : " 0");
    }
    out.append(" | summary ").append(hex(view.summary));
    out.append(" | table ").append(hex(analysis::bandTable(points, rows)));
    out.append(" | headers");
    for (const std::u16string &header : view.headers)
        out.append(" ").append(hex(header));
    out.append(" | html ").append(hex(analysis::bandTableHtml(points, rows)));
    out.append(" | svg ").append(bytes(analysis::smithSvg(
        analysis::smithChart(points, rows, std::nullopt), analysis::bandbox::chartSide)));
    out.append(" | svgmid ")
        .append(bytes(analysis::smithSvg(analysis::smithChart(points, rows, rows.size() / 2),
                                         analysis::bandbox::chartSide)));
    out.append(" | words").append(bandBoxWords());
    return out;
}

std::string matchingBoxWords(const ParametriZ &z, const Complesso &zi1, const Complesso &zi2,
                             const std::u16string &frequency, std::size_t unit,
                             const std::u16string &reference,
                             const std::optional<analysis::MatchingTargets> &targets);

// The box of "Rete di adattamento" for the pair of "Calcola" on texts, as the page opens it (its
// fields' z from the texts, the pair from the results' full values) and then with the frequency,
// unit and R texts of its fields: the fields' verdict, every text, each line's chart (UTF-8
// bytes in hexadecimal) and the copied text. "nopair" when "Calcola" verifies none.
// The pair of "Calcola" on eight field texts as the page passes it to the box (the fields' z, the
// results' full values), none when "Calcola" verifies none.
std::optional<analysis::MatchingBoxPair>
pairOfTexts(const std::array<std::u16string, pastefields::count> &texts)
{
    KeepingForm form;
    form.texts = texts;
    eseguiCalcola(form);
    for (const std::u16string &full : form.fullValues) {
        if (full.empty())
            return std::nullopt;
    }
    std::array<double, 8> in{};
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = leggivalore(texts[i]);
    const ParametriZ z{{in[0], in[1]}, {in[2], in[3]}, {in[4], in[5]}, {in[6], in[7]}};
    const Complesso zi1{leggivalore(form.fullValues[0]), leggivalore(form.fullValues[1])};
    const Complesso zi2{leggivalore(form.fullValues[2]), leggivalore(form.fullValues[3])};
    return analysis::MatchingBoxPair{z, zi1, zi2, std::nullopt};
}

// The eight field texts a point's fill gives.
std::array<std::u16string, pastefields::count> pointTexts(const touchstone::Point &point)
{
    const FieldFill filled = fillFromPoint(point);
    std::array<std::u16string, pastefields::count> texts;
    for (std::size_t i = 0; i < filled.texts.size() && filled.first + i < texts.size(); ++i)
        texts[filled.first + i] = filled.texts[i];
    return texts;
}

std::string matchingBox(const std::array<std::u16string, pastefields::count> &texts,
                        const std::u16string &frequency, std::size_t unit,
                        const std::u16string &reference)
{
    const std::optional<analysis::MatchingBoxPair> pair = pairOfTexts(texts);
    if (!pair)
        return "nopair";
    return "matching" + matchingBoxWords(pair->z, pair->zi1, pair->zi2, frequency, unit, reference,
                                         std::nullopt);
}

// The box's words as it opens and after "Aggiorna", for the pair or for targets.
std::string matchingBoxWords(const ParametriZ &z, const Complesso &zi1, const Complesso &zi2,
                             const std::u16string &frequency, std::size_t unit,
                             const std::u16string &reference,
                             const std::optional<analysis::MatchingTargets> &targets)
{
    std::string out;
    for (const bool opening : {true, false}) {
        const analysis::MatchingBoxView view =
            analysis::matchingBoxView(z, zi1, zi2, frequency, unit, reference, opening, targets);
        out.append(opening ? " | opening " : " | update ");
        if (!view.input.ok) {
            out.append("refused ")
                .append(view.input.faulty == analysis::MatchingField::Frequency ? "f " : "r ")
                .append(hex(view.input.message));
            continue;
        }
        const analysis::MatchingReport &report = view.report;
        out.append(view.withDesigns ? "designs " : "waiting ")
            .append(hex(view.input.frequency))
            .append(" ")
            .append(hex(view.input.reference));
        out.append(" error ").append(hex(report.error));
        out.append(" conditions ").append(hex(report.conditions));
        out.append(" stability ").append(hex(report.stability));
        out.append(" note ").append(hex(report.note));
        if (targets)
            out.append(" targets ").append(hex(report.targets));
        for (std::size_t i = 0; i < report.sides.size(); ++i) {
            const analysis::MatchingSide &side = report.sides[i];
            out.append(" side ").append(hex(side.name)).append(" ").append(hex(side.heading));
            out.append(" plain ").append(bytes(view.plain[i]));
            for (std::size_t l = 0; l < side.lines.size(); ++l) {
                out.append(" line ").append(hex(side.lines[l].text));
                out.append(side.lines[l].design < 0 ? " -" : " d");
                if (l < view.charts[i].size())
                    out.append(" chart ").append(
                        view.charts[i][l].empty() ? std::string("-") : bytes(view.charts[i][l]));
            }
        }
        out.append(" text ").append(hex(view.text));
        // What "Copia" copies as the box opens or is updated: with the response of each side's
        // first design, ideal parts.
        out.append(" copied ")
            .append(hex(analysis::matchingResponseView(view, z, view.firstDesigns,
                                                       analysis::PartSeries::Ideal)
                            .text));
    }
    return out;
}

// gainnoisematching t [i x y]: the box for the targets of "Guadagno e rumore" at every point of
// Touchstone data t at its first source, or at point i (a double) with the source at x + jy, its
// fields filled from the point (frequency, port 1's reference) as the page fills them: the
// targets' title and the box's words, or "-" where the source is refused.
std::string gainNoiseMatching(const std::vector<std::string_view> &w)
{
    const touchstone::Reading reading = touchstone::read(text(w.size() > 1 ? w[1] : "-"));
    std::string out = "gainnoisematching";
    for (std::size_t i = 0; i < reading.points.size(); ++i) {
        if (w.size() == 5 && i != static_cast<std::size_t>(number(w[2])))
            continue;
        const std::optional<Complesso> gammaS =
            w.size() == 5 ? std::optional<Complesso>(Complesso{number(w[3]), number(w[4])})
                          : std::nullopt;
        const std::optional<analysis::MatchingTargets> targets =
            gainNoiseTargetsAt(reading, i, gammaS);
        out.append(" || ");
        if (!targets) {
            out.append("-");
            continue;
        }
        const touchstone::Point &point = reading.points[i];
        const analysis::FrequencyField field = analysis::frequencyField(point.frequencyHz);
        out.append(hex(targets->title));
        // The pair's place, unread with targets: their conjugates, as the page passes them.
        const Complesso ze = targets->source, zl = targets->load;
        out.append(matchingBoxWords(point.z, {ze.Reale, -ze.Immaginaria},
                                    {zl.Reale, -zl.Immaginaria}, field.text, field.unit,
                                    testoCompleto(point.reference[0]), targets));
    }
    return out;
}

// matching t1 .. t8 f unit r: the box for the pair of eight field texts and the box's field
// texts, unit a digit (0 Hz, 1 kHz, 2 MHz, 3 GHz).
std::string matching(const std::vector<std::string_view> &w)
{
    std::array<std::u16string, pastefields::count> texts;
    for (std::size_t i = 0; i < texts.size() && i + 1 < w.size(); ++i)
        texts[i] = text(w[i + 1]);
    const std::u16string frequency = text(w.size() > 9 ? w[9] : "-");
    const std::size_t unit = w.size() > 10 ? static_cast<std::size_t>(hexNumber(w[10])) : 0;
    const std::u16string reference = text(w.size() > 11 ? w[11] : "-");
    return matchingBox(texts, frequency, unit, reference);
}

// matchingfile t: the box of every point of Touchstone data t whose fill "Calcola" verifies, its
// fields filled from the point (its frequency and port 1's reference) as the page fills them.
std::string matchingFile(const std::vector<std::string_view> &w)
{
    const std::vector<touchstone::Point> points = bandPoints(text(w.size() > 1 ? w[1] : "-"));
    std::string out = "points " + decimal(points.size());
    std::size_t verified = 0;
    for (const touchstone::Point &point : points) {
        const FieldFill filled = fillFromPoint(point);
        std::array<std::u16string, pastefields::count> texts;
        for (std::size_t i = 0; i < filled.texts.size() && filled.first + i < texts.size(); ++i)
            texts[filled.first + i] = filled.texts[i];
        const analysis::FrequencyField field = analysis::frequencyField(point.frequencyHz);
        const std::string box =
            matchingBox(texts, field.text, field.unit, testoCompleto(point.reference[0]));
        if (box == "nopair")
            continue;
        ++verified;
        out.append(" || ").append(hex(point.frequency)).append(" ").append(box);
    }
    return out.append(" || verified ").append(decimal(verified));
}

// A signed decimal word.
int signedDecimal(std::string_view digits)
{
    int n = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), n);
    return n;
}

// The second row's six texts from w[at], then the series, both rows and the plot's size.
std::string responseFromWords(const analysis::MatchingBoxPair &pair,
                              analysis::MatchingBoxFields fields,
                              const std::vector<touchstone::Point> *band,
                              const std::vector<std::string_view> &w, std::size_t at)
{
    if (w.size() < at + 11)
        return "?";
    fields.response.reference2 = text(w[at]);
    fields.response.quality = {text(w[at + 1]), text(w[at + 2])};
    fields.response.substrate = {text(w[at + 3]), text(w[at + 4]), text(w[at + 5])};
    const int series = signedDecimal(w[at + 6]);
    return matchingResponseWords(
        pair, fields, band,
        static_cast<analysis::PartSeries>(series < 0 || series > 3 ? 0 : series),
        {signedDecimal(w[at + 7]), signedDecimal(w[at + 8])}, signedDecimal(w[at + 9]),
        signedDecimal(w[at + 10]));
}

// matchingresponse t1 .. t8 f u r r2 qL qC er h t series row0 row1 width height: the response of
// the box for the pair of eight field texts, held at their z around f.
std::string matchingResponse(const std::vector<std::string_view> &w)
{
    std::array<std::u16string, pastefields::count> texts;
    for (std::size_t i = 0; i < texts.size() && i + 1 < w.size(); ++i)
        texts[i] = text(w[i + 1]);
    const std::optional<analysis::MatchingBoxPair> pair = pairOfTexts(texts);
    if (!pair || w.size() < 12)
        return "nopair";
    const analysis::MatchingBoxFields fields{
        text(w[9]), static_cast<std::size_t>(hexNumber(w[10])), text(w[11]), {}};
    return responseFromWords(*pair, fields, nullptr, w, 12);
}

// matchingresponsepoint t i r2 qL qC er h t series row0 row1 width height: the same for point i
// (decimal) of Touchstone data t filled as the page fills it, over the file's band.
std::string matchingResponsePoint(const std::vector<std::string_view> &w)
{
    const std::vector<touchstone::Point> points = bandPoints(text(w.size() > 1 ? w[1] : "-"));
    const int index = w.size() > 2 ? signedDecimal(w[2]) : -1;
    if (index < 0 || std::size_t(index) >= points.size())
        return "nopoint";
    const touchstone::Point &point = points[std::size_t(index)];
    const std::optional<analysis::MatchingBoxPair> pair = pairOfTexts(pointTexts(point));
    if (!pair)
        return "nopair";
    const analysis::FrequencyField field = analysis::frequencyField(point.frequencyHz);
    return responseFromWords(*pair, {field.text, field.unit, testoCompleto(point.reference[0]), {}},
                             &points, w, 3);
}

// matchingresponsefile t: the response of the box at every verified point of Touchstone data t.
std::string matchingResponseFile(const std::vector<std::string_view> &w)
{
    return matchingResponseFileWords(
        bandPoints(text(w.size() > 1 ? w[1] : "-")),
        [](const touchstone::Point &point) { return pairOfTexts(pointTexts(point)); });
}

std::string bits(std::initializer_list<double> xs)
{
    std::string out;
    for (const double x : xs)
        out.append(" ").append(hex(x));
    return out;
}

std::string circle(const analysis::GammaCircleResult &c)
{
    return bits({c.circle.centre.Reale, c.circle.centre.Immaginaria, c.circle.radius}) + " " +
           hex(c.error);
}

// noise t: the noise data of Touchstone data t as the reader keeps them, each line's noise
// circles and figures at a few sources; then each network point's gain circles and the design
// of a few sources, with its own noise data where it has a line.
std::string noise(const std::vector<std::string_view> &w)
{
    const touchstone::Reading reading = touchstone::read(text(w.size() > 1 ? w[1] : "-"));
    std::string out = "noise ";
    out.append(decimal(reading.noise.size())).append(" ").append(hex(reading.error));
    const std::initializer_list<Complesso> sources = {
        {0.0, 0.0}, {0.35, -0.2}, {-0.6, 0.7}, {0.0, 1.0}};
    for (const touchstone::NoisePoint &point : reading.noise) {
        out.append(" | line ").append(hex(point.frequency));
        out.append(bits({point.frequencyHz, point.minimumFigureDb, point.optimumMagnitude,
                         point.optimumAngle, point.optimum.Reale, point.optimum.Immaginaria,
                         point.noiseResistance, point.reference}));
        out.append(" ").append(point.point ? decimal(*point.point) : std::string("-"));
        const analysis::NoiseParameters parameters = analysis::noiseParameters(point);
        for (const double above : {-0.25, 0.0, 0.1, 0.5, 1.0, 3.0}) {
            const analysis::NoiseCircleResult c =
                analysis::noiseCircle(parameters, point.minimumFigureDb + above);
            out.append(" circle").append(bits({c.n})).append(circle({c.circle, c.error}));
        }
        for (const Complesso &source : sources) {
            const analysis::NoiseFigureResult f = analysis::noiseFigure(parameters, source);
            out.append(" figure").append(bits({f.figureDb})).append(" ").append(hex(f.error));
        }
    }
    for (std::size_t i = 0; i < reading.points.size(); ++i) {
        const touchstone::Point &point = reading.points[i];
        const analysis::SMatrix s = analysis::sFromZ(point.z, point.reference);
        out.append(" | point ").append(hex(point.frequency));
        for (const double gain : {0.0, 5.0, 10.0, 15.0, 20.0, 30.0}) {
            out.append(" ga").append(circle(analysis::availableGainCircle(s, gain)));
            out.append(" gp").append(circle(analysis::powerGainCircle(s, gain)));
        }
        const std::optional<analysis::NoiseParameters> own = analysis::noiseAtPoint(reading, i);
        for (const Complesso &source : sources) {
            const analysis::SourceDesign d = analysis::sourceDesign(s, source, own);
            out.append(" design").append(bits(
                {d.gammaOut.Reale, d.gammaOut.Immaginaria, d.gammaL.Reale, d.gammaL.Immaginaria,
                 d.gammaIn.Reale, d.gammaIn.Immaginaria, d.availableGainDb, d.transducerGainDb}));
            out.append(" ").append(d.noiseFigureDb ? hex(*d.noiseFigureDb) : std::string("-"));
            out.append(" ").append(hex(d.error));
        }
    }
    return out;
}

// standard x: the nearest E12, E24 and E96 values of x, the bits.
std::string standard(const std::vector<std::string_view> &w)
{
    const double x = number(w.size() > 1 ? w[1] : "0");
    std::string out = "standard";
    for (const analysis::PartSeries series :
         {analysis::PartSeries::E12, analysis::PartSeries::E24, analysis::PartSeries::E96})
        out.append(" ").append(hex(analysis::nearestStandard(x, series)));
    return out;
}

// microstrip er h t z degrees f: the line's fit, width, εeff, length and message, and the
// closed forms' impedance and εeff at its width; the substrate's fault when it has one.
std::string microstrip(const std::vector<std::string_view> &w)
{
    std::array<double, 6> x{};
    for (std::size_t i = 0; i < x.size() && i + 1 < w.size(); ++i)
        x[i] = number(w[i + 1]);
    const analysis::Substrate substrate{x[0], x[1], x[2]};
    const analysis::SubstrateFault fault = analysis::substrateFault(substrate);
    if (fault != analysis::SubstrateFault::None)
        return "refused " + hex(analysis::substrateFaultText(fault));
    const analysis::MicrostripLine line = analysis::microstripLine(substrate, x[3], x[4], x[5]);
    std::string out = "strip " + decimal(static_cast<std::size_t>(line.fit));
    for (const double v : {line.width, line.effectivePermittivity, line.length})
        out.append(" ").append(hex(v));
    out.append(" ").append(hex(line.message));
    if (line.fit == analysis::MicrostripFit::Fits) {
        const analysis::MicrostripAnalysis a = analysis::microstripAnalysis(substrate, line.width);
        out.append(" ").append(hex(a.impedance)).append(" ").append(hex(a.effectivePermittivity));
    }
    return out;
}

// response t: for every point of Touchstone data t that "Calcola" verifies, the response across
// the file's band of design pairs of both sides (each side on its own port's reference): the
// k-th input design with the k-th output design, as many pairs as the longer list, the parts
// ideal, E24 of Q 50 and 200, E96 of capacitor Q 80, E12 of inductor Q 30 in turn; each pair's
// figures at f0 and at every point, its bands, each side's parts, presented impedance, mismatch
// and loaded Q, and the microstrip lines of its stubs on a substrate of εr 3.66, h 0.508 mm,
// t 0.035 mm; the first pair's plot as SVG. The bits of every number.
std::string responseFile(const std::vector<std::string_view> &w)
{
    const std::vector<touchstone::Point> points = bandPoints(text(w.size() > 1 ? w[1] : "-"));
    const std::vector<analysis::DevicePoint> device = analysis::devicePoints(points);
    const analysis::PartChoice choices[] = {
        {analysis::PartSeries::Ideal, {}},
        {analysis::PartSeries::E24, {50.0, 200.0}},
        {analysis::PartSeries::E96, {analysis::idealQ, 80.0}},
        {analysis::PartSeries::E12, {30.0, analysis::idealQ}},
    };
    const analysis::Substrate substrate{3.66, 0.508, 0.035};
    std::string out = "points " + decimal(points.size());
    std::size_t verified = 0;
    const auto numbers = [&out](std::initializer_list<double> xs) {
        for (const double x : xs)
            out.append(" ").append(hex(x));
    };
    for (const touchstone::Point &point : points) {
        const RisultatoImmagine pair = calcoloimmagine(point.z);
        if (!pair.verificata)
            continue;
        ++verified;
        const double f0 = point.frequencyHz;
        const std::array<Complesso, 2> targets{Complesso{pair.ZI1.Reale, -pair.ZI1.Immaginaria},
                                               Complesso{pair.ZI2.Reale, -pair.ZI2.Immaginaria}};
        std::array<std::vector<analysis::MatchingDesign>, 2> designs;
        for (std::size_t s = 0; s < 2; ++s) {
            const analysis::MatchingNetworks n =
                analysis::matchingNetworks(targets[s], point.reference[s], f0);
            for (const analysis::MatchingFamily &family : n.families)
                designs[s].insert(designs[s].end(), family.designs.begin(), family.designs.end());
        }
        out.append(" || ").append(hex(point.frequency));
        if (designs[0].empty() || designs[1].empty())
            continue;
        const std::size_t pairs = std::max(designs[0].size(), designs[1].size());
        for (std::size_t k = 0; k < pairs; ++k) {
            const std::array<analysis::ResponseSide, 2> sides{
                {{designs[0][k % designs[0].size()], targets[0], point.reference[0]},
                 {designs[1][k % designs[1].size()], targets[1], point.reference[1]}}};
            const analysis::MatchingResponse r = analysis::matchingResponse(
                point.z, f0, sides, device, choices[k % std::size(choices)]);
            out.append(" | pair");
            const analysis::ResponsePoint &d = r.design;
            numbers({d.gainDb, d.inputReturnLossDb, d.outputReturnLossDb});
            for (const analysis::ResponseBand &b : {r.gainBand, r.returnLossBand, r.usableBand}) {
                out.append(b.found ? " band" : " noband")
                    .append(b.openBelow ? " 1" : " 0")
                    .append(b.openAbove ? " 1" : " 0");
                numbers({b.low, b.high});
            }
            for (std::size_t s = 0; s < 2; ++s) {
                const analysis::SideAtDesign &side = r.sides[s];
                out.append(" side");
                numbers({side.parts.shunt.value, side.parts.series.value,
                         side.parts.shuntSusceptance, side.parts.seriesReactance,
                         side.presented.Reale, side.presented.Immaginaria, side.mismatch,
                         side.returnLossDb, side.loadedQ});
                const analysis::MatchingDesign &design = sides[s].design;
                if (design.kind != analysis::MatchingKind::OpenStub &&
                    design.kind != analysis::MatchingKind::ShortStub)
                    continue;
                for (const double degrees : {design.stubDegrees, design.lineDegrees}) {
                    const analysis::MicrostripLine line =
                        analysis::microstripLine(substrate, sides[s].reference, degrees, f0);
                    out.append(" strip ").append(decimal(static_cast<std::size_t>(line.fit)));
                    numbers({line.width, line.effectivePermittivity, line.length});
                    out.append(" ").append(hex(line.message));
                }
            }
            out.append(" points");
            for (const analysis::ResponsePoint &p : r.points)
                numbers({p.gainDb, p.inputReturnLossDb, p.outputReturnLossDb});
            // The first pair's plot as the page would write it, at the box's size and a phone's.
            if (k == 0) {
                out.append(" plot ").append(
                    bytes(analysis::responseSvg(analysis::responsePlot(r, f0, 520.0, 300.0))));
                out.append(" plot ").append(
                    bytes(analysis::responseSvg(analysis::responsePlot(r, f0, 340.0, 240.0))));
            }
        }
    }
    return out.append(" || verified ").append(decimal(verified));
}

std::string band(const std::vector<std::string_view> &w)
{
    return bandOf(bandPoints(text(w.size() > 1 ? w[1] : "-")), w[0] == "bandpage");
}

// The band of t's points with the resistor "Stabilizza la banda" gives for the rows first..last
// and kind (decimals), margin 1.05 and its E24 value: as band answers, then " | resistor" and its
// text; "none" where the kind has no value.
std::string stabilisedBand(const std::vector<std::string_view> &w)
{
    if (w.size() < 5)
        return "?";
    std::array<std::size_t, 3> n{};
    for (std::size_t i = 0; i < n.size(); ++i)
        std::from_chars(w[i + 1].data(), w[i + 1].data() + w[i + 1].size(), n[i]);
    const std::vector<touchstone::Point> points = bandPoints(text(w[4]));
    analysis::BandStabiliseInput input;
    input.first = n[0];
    input.last = n[1];
    input.chosen = n[2];
    const analysis::BandStabiliseView view = analysis::bandStabiliseView(points, input);
    if (!view.chosen)
        return "none";
    return bandOf(analysis::stabilisedPoints(points, analysis::stabilisingKinds[*view.chosen],
                                             view.ohms)) +
           " | resistor " + hex(view.resistor);
}

// The time of one band of t, every row on this thread, in nanoseconds.
std::string bandTime(const std::vector<std::string_view> &w)
{
    analysis::Band computed(bandPoints(text(w.size() > 1 ? w[1] : "-")));
    unsigned threads = 0; // none given: the caller's thread alone, as a Web Worker runs it
    for (const char c : w.size() > 2 ? w[2] : std::string_view{})
        threads = threads * 10 + static_cast<unsigned>(c - '0');
    const auto start = std::chrono::steady_clock::now();
    if (threads > 0) {
        computed.computeAll(threads);
    } else {
        while (computed.computeNext()) {
        }
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return decimal(static_cast<std::size_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()));
}

} // namespace

std::string runCase(std::string_view line)
{
    const std::vector<std::string_view> w = words(line);
    if (w.empty())
        return "?";
    if (w[0] == "command")
        return command(w);
    if (w[0] == "read")
        return read(w);
    if (w[0] == "format")
        return format(w);
    if (w[0] == "solve")
        return solve(w);
    if (w[0] == "complex")
        return complexArithmetic(w);
    if (w[0] == "paste")
        return paste(w);
    if (w[0] == "time")
        return time(w);
    if (w[0] == "band" || w[0] == "bandpage")
        return band(w);
    if (w[0] == "matching")
        return matching(w);
    if (w[0] == "matchingfile")
        return matchingFile(w);
    if (w[0] == "matchingresponse")
        return matchingResponse(w);
    if (w[0] == "matchingresponsepoint")
        return matchingResponsePoint(w);
    if (w[0] == "matchingresponsefile")
        return matchingResponseFile(w);
    if (w[0] == "gainnoisematching")
        return gainNoiseMatching(w);
    if (w[0] == "standard")
        return standard(w);
    if (w[0] == "microstrip")
        return microstrip(w);
    if (w[0] == "response")
        return responseFile(w);
    if (w[0] == "bandstabilised")
        return stabilisedBand(w);
    if (w[0] == "bandtime")
        return bandTime(w);
    if (w[0] == "stabilise")
        return stabiliseCase(w);
    if (w[0] == "stabilisefile")
        return stabiliseFileCase(w);
    if (w[0] == "noise")
        return noise(w);
    if (w[0] == "gainnoise")
        return gainNoiseFileWords(touchstone::read(text(w.size() > 1 ? w[1] : "-")));
    if (w[0] == "gainnoisepick" && w.size() == 5)
        return gainNoisePickWords(touchstone::read(text(w[1])),
                                  static_cast<std::size_t>(number(w[2])), number(w[3]),
                                  number(w[4]));
    return "?";
}
