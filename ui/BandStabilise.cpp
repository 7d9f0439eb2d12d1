#include "BandStabilise.h"

#include "BandBox.h"
#include "BandBoxTexts.h"
#include "BandRun.h"
#include "BandStabiliseBox.h"
#include "FormattaRisultato.h"
#include "StabiliseBox.h"
#include "U16Text.h"

StabilisedPick stabilisedPick(const analysis::StabiliseBoxView &view,
                              const std::optional<touchstone::Point> &point)
{
    StabilisedPick pick;
    if (!view.inserted)
        return pick;
    pick.fill.texts.assign(view.fieldTexts.begin(), view.fieldTexts.end());
    pick.fill.origins.assign(view.fieldOrigins.begin(), view.fieldOrigins.end());
    if (point) {
        touchstone::Point stabilised = *point;
        stabilised.z = view.inserted->z;
        stabilised.origin = u"con " + view.resistor + u", " + point->origin;
        pick.fill.point = std::move(stabilised);
    }
    pick.networkLine = QString::fromStdU16String(analysis::stabiliserInNetwork(view));
    return pick;
}

StabilisedPick stabiliseBandRow(const touchstone::Point &point, QWidget *parent)
{
    analysis::StabiliseBoxInput input;
    input.z = point.z;
    input.reference = point.reference;
    input.frequency = point.frequency;
    input.origin = point.origin;
    StabiliseBox box(std::move(input), parent);
    if (box.exec() != QDialog::Accepted)
        return {};
    return stabilisedPick(box.view(), point);
}

namespace {

// The fields of row of the stabilised band, with origins that name the resistor.
StabilisedPick bandPick(const analysis::BandStabiliseView &view,
                        const std::vector<touchstone::Point> &points,
                        const touchstone::Point &stabilised, std::size_t row)
{
    StabilisedPick pick;
    const ParametriZ &z = stabilised.z;
    const double parts[] = {z.z11.Reale, z.z11.Immaginaria, z.z12.Reale, z.z12.Immaginaria,
                            z.z21.Reale, z.z21.Immaginaria, z.z22.Reale, z.z22.Immaginaria};
    for (std::size_t field = 0; field < std::size(parts); ++field) {
        pick.fill.texts.push_back(testoCompleto(parts[field]));
        pick.fill.origins.push_back(
            analysis::stabilisedFieldOrigin(field, view.resistor, points[row].origin));
    }
    touchstone::Point point = stabilised;
    point.origin = u"con " + view.resistor + u", " + points[row].origin;
    pick.fill.point = std::move(point);
    analysis::StabiliseBoxView named;
    named.inserted.emplace();
    named.chosen = *view.chosen;
    named.resistor = view.resistor;
    pick.networkLine = QString::fromStdU16String(analysis::stabiliserInNetwork(named));
    return pick;
}

} // namespace

StabilisedPick stabiliseBand(const std::vector<touchstone::Point> &points, std::size_t first,
                             std::size_t last, int current, QWidget *parent)
{
    analysis::BandStabiliseInput input;
    input.first = first;
    input.last = last;
    BandStabiliseBox choice(points, std::move(input), parent);
    if (choice.exec() != QDialog::Accepted || !choice.view().chosen)
        return {};
    const analysis::BandStabiliseView view = choice.view();
    const std::vector<touchstone::Point> stabilised =
        analysis::stabilisedPoints(points, analysis::stabilisingKinds[*view.chosen], view.ohms);
    std::unique_ptr<analysis::Band> band = runBand(stabilised, parent);
    if (!band)
        return {};
    BandBox box(std::move(band), current, parent);
    box.setWindowTitle(fromU16(analysis::bandbox::stabilisedTitle(view.resistor)));
    box.exec();
    if (!box.stabilisedPick().fill.texts.empty())
        return box.stabilisedPick();
    const int row = box.chosen();
    if (row < 0 || std::size_t(row) >= stabilised.size())
        return {};
    return bandPick(view, points, stabilised[std::size_t(row)], std::size_t(row));
}
