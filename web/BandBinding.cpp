// What the page's script calls for "Tutta la banda": the band of the last choice's points,
// computed row by row (in a Web Worker's own instance of the module, or in slices on the page's)
// with its rows handed from one instance to the other as record text (BandRecords.h), and the
// texts and chart of its box, each answered as one JSON text.
#include "BandBinding.h"

#include "BandBoxTexts.h"
#include "BandBoxView.h"
#include "BandRecords.h"
#include "BandTable.h"
#include "ChoiceBinding.h"
#include "PageBridge.h"
#include "PageJson.h"
#include "SmithSvg.h"

#include <emscripten.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace binding {

StabilisedBand &stabilisedBand()
{
    static StabilisedBand state;
    return state;
}

const std::vector<touchstone::Point> &bandPoints()
{
    const StabilisedBand &stabilised = stabilisedBand();
    return stabilised.active ? stabilised.points : choice();
}

BandState &bandState()
{
    static BandState state;
    return state;
}

} // namespace binding

namespace {

using namespace binding;

std::u16string chartSvg(const std::vector<analysis::BandRow> &rows, int current)
{
    const std::vector<touchstone::Point> &points = bandPoints();
    const std::optional<std::size_t> chosen =
        current >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(current)) : std::nullopt;
    return utf16(analysis::smithSvg(analysis::smithChart(points, rows, chosen),
                                    analysis::bandbox::chartSide));
}

} // namespace

extern "C" {

// Begins the band of the last choice's points in this instance, forgetting any other; answers
// how many rows it has.
EMSCRIPTEN_KEEPALIVE int moltrena_band_start()
{
    BandState &state = bandState();
    state.band = std::make_unique<analysis::Band>(bandPoints());
    state.rows.clear();
    return static_cast<int>(state.band->size());
}

// Begins, in this instance, the band of the last choice's points first..last - 1 alone (clamped
// to the points), forgetting any other: one block of a band that several instances share, each
// row the same as in the whole band, since a row depends on its own point only. Answers how many
// rows the block has; its records begin with row first.
EMSCRIPTEN_KEEPALIVE int moltrena_band_start_range(int first, int last)
{
    const std::vector<touchstone::Point> &points = bandPoints();
    const auto clamp = [&](int i) {
        return i < 0 ? std::size_t{0} : std::min(points.size(), static_cast<std::size_t>(i));
    };
    const std::size_t begin = clamp(first);
    const std::size_t end = std::max(begin, clamp(last));
    BandState &state = bandState();
    state.band = std::make_unique<analysis::Band>(
        std::vector<touchstone::Point>(points.begin() + static_cast<std::ptrdiff_t>(begin),
                                       points.begin() + static_cast<std::ptrdiff_t>(end)));
    state.rows.clear();
    return static_cast<int>(state.band->size());
}

// Computes the band's next row; 0 when every row is done (or there is no band).
EMSCRIPTEN_KEEPALIVE int moltrena_band_next()
{
    BandState &state = bandState();
    return state.band && state.band->computeNext() ? 1 : 0;
}

// The rows computed here so far.
EMSCRIPTEN_KEEPALIVE int moltrena_band_done()
{
    const BandState &state = bandState();
    return state.band ? static_cast<int>(state.band->done()) : 0;
}

// The records of the rows computed here from row from on, handed to the script's records(text).
EMSCRIPTEN_KEEPALIVE void moltrena_band_records(int from)
{
    const BandState &state = bandState();
    std::u16string out;
    if (state.band && from >= 0) {
        for (std::size_t i = static_cast<std::size_t>(from); i < state.band->done(); ++i)
            bandrecords::putRecord(out, state.band->rows()[i]);
    }
    call(Call::Records, 0, out);
}

// The script's pasted() text read as records of the next rows, computed by another instance on
// the same points; answers how many rows the box has, or -1 (and keeps none) on records that do
// not read back or are more than the points.
EMSCRIPTEN_KEEPALIVE int moltrena_band_receive()
{
    const std::u16string text = pasted();
    BandState &state = bandState();
    bandrecords::RecordReader reader(text);
    while (!reader.atEnd()) {
        analysis::BandRow row;
        if (!reader.row(row) || state.rows.size() >= bandPoints().size()) {
            state.rows.clear();
            return -1;
        }
        state.rows.push_back(std::move(row));
    }
    return static_cast<int>(state.rows.size());
}

// The rows computed here, once all are done, become the box's; answers how many it has.
EMSCRIPTEN_KEEPALIVE int moltrena_band_keep()
{
    BandState &state = bandState();
    if (state.band && state.band->complete())
        state.rows = state.band->rows();
    return static_cast<int>(state.rows.size());
}

// Stops and forgets the band and its rows.
EMSCRIPTEN_KEEPALIVE void moltrena_band_stop()
{
    BandState &state = bandState();
    if (state.band)
        state.band->cancel();
    state.band.reset();
    state.rows.clear();
}

// The box's own words and sizes (analysis/BandBoxTexts.h), answered as JSON: {"wholeBand",
// "progressTitle", "progress": [the words before, between and after the two counts], "cancel",
// "failed": [the words before and after the error's], "boxTitle", "tableName", "chartName",
// "copyTable", "copyImage", "insert", "close", "tableCopied", "imageCopied", "imageAsText",
// "chartSide", "imageScale"}; "&" marks an Alt letter.
EMSCRIPTEN_KEEPALIVE void moltrena_band_texts()
{
    namespace words = analysis::bandbox;
    const auto list = [](const auto &pieces) {
        return std::vector<std::u16string>(pieces.begin(), pieces.end());
    };
    Json json;
    json.raw(u"{\"wholeBand\":").string(words::chooserButton);
    json.raw(u",\"progressTitle\":").string(words::progressTitle);
    json.raw(u",\"progress\":").strings(list(words::progressWords));
    json.raw(u",\"cancel\":").string(words::cancel);
    json.raw(u",\"failed\":").strings(list(words::failedWords));
    json.raw(u",\"boxTitle\":").string(words::title);
    json.raw(u",\"tableName\":").string(words::tableName);
    json.raw(u",\"chartName\":").string(words::chartName);
    json.raw(u",\"copyTable\":").string(words::copyTable);
    json.raw(u",\"copyImage\":").string(words::copyImage);
    json.raw(u",\"insert\":").string(words::insert);
    json.raw(u",\"close\":").string(words::close);
    json.raw(u",\"tableCopied\":").string(words::tableCopied);
    json.raw(u",\"imageCopied\":").string(words::imageCopied);
    json.raw(u",\"imageAsText\":").string(words::imageAsText);
    json.raw(u",\"chartSide\":").number(std::size_t(words::chartSide));
    json.raw(u",\"imageScale\":").number(std::size_t(words::imageScale)).raw(u"}");
    call(Call::Answer, 0, json.text());
}

// The box of a band whose every row is there (analysis::bandBoxView), with row current (-1 for
// none) marked on the chart, answered as JSON: {"headers": [the columns' names], "summary": text,
// "cells": [[8 texts, 10 with noise data], ...], "tips": [text, ...], "notes": [whether the row's
// first part holds the note across the parts, ...], "table": the copied table, "html": the same
// as HTML, "svg": the chart}. Nothing while rows are missing.
EMSCRIPTEN_KEEPALIVE void moltrena_band_box(int current)
{
    const BandState &state = bandState();
    const std::vector<touchstone::Point> &points = bandPoints();
    if (state.rows.size() != points.size() || points.empty())
        return;
    const analysis::BandBoxView view = analysis::bandBoxView(points, state.rows);
    Json json;
    json.raw(u"{\"headers\":").strings(view.headers);
    json.raw(u",\"summary\":").string(view.summary);
    json.raw(u",\"cells\":[");
    std::vector<std::u16string> tips;
    std::u16string notes;
    for (std::size_t r = 0; r < points.size(); ++r) {
        analysis::BandBoxRow row = analysis::bandBoxRow(view, points[r], state.rows[r]);
        json.raw(r > 0 ? u"," : u"").strings(row.cells);
        tips.push_back(std::move(row.toolTip));
        notes += (r > 0 ? u"," : u"") + std::u16string(row.note ? u"true" : u"false");
    }
    json.raw(u"],\"tips\":").strings(tips);
    json.raw(u",\"notes\":[").raw(notes).raw(u"]");
    json.raw(u",\"table\":").string(analysis::bandTable(points, state.rows));
    json.raw(u",\"html\":").string(analysis::bandTableHtml(points, state.rows));
    json.raw(u",\"svg\":").string(chartSvg(state.rows, current)).raw(u"}");
    call(Call::Answer, 0, json.text());
}

// The chart alone with row current marked, answered as JSON: {"svg": the chart}.
EMSCRIPTEN_KEEPALIVE void moltrena_band_chart(int current)
{
    const BandState &state = bandState();
    if (state.rows.size() != bandPoints().size() || state.rows.empty())
        return;
    Json json;
    json.raw(u"{\"svg\":").string(chartSvg(state.rows, current)).raw(u"}");
    call(Call::Answer, 0, json.text());
}
}
