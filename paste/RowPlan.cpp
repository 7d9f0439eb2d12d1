#include "RowPlan.h"

#include "DecimalComma.h"
#include "PasteMessages.h"
#include "PastedNumber.h"
#include "RowCells.h"

#include <optional>

namespace {

constexpr std::size_t fieldCount = 8;

PastePlan intoFocused(std::u16string text)
{
    PastePlan plan;
    plan.kind = PastePlan::Kind::IntoFocused;
    plan.intoFocused = std::move(text);
    return plan;
}

// The cells as numbers, decimal commas turned into "."; nothing when one is no number.
std::optional<std::vector<std::u16string>> numbers(const std::vector<std::u16string_view> &cells)
{
    std::vector<std::u16string> texts;
    texts.reserve(cells.size());
    for (const std::u16string_view cell : cells) {
        std::u16string text = withDecimalPoint(cell);
        if (!isPastedNumber(text))
            return std::nullopt;
        texts.push_back(std::move(text));
    }
    return texts;
}

} // namespace

PastePlan planRow(std::u16string_view text, std::size_t focused)
{
    const auto cells = rowCells(text);
    if (!cells || cells->size() < 2) {
        const bool oneCell = cells && cells->size() == 1;
        return intoFocused(oneCell ? withDecimalPoint(text) : std::u16string(text));
    }
    auto texts = numbers(*cells);
    if (!texts)
        return intoFocused(std::u16string(text));
    const std::size_t first = texts->size() == fieldCount ? 0 : focused;
    const std::size_t fieldsLeft = first < fieldCount ? fieldCount - first : 0;
    if (texts->size() > fieldsLeft)
        return PastePlan::refusal(pastemessages::tooManyNumbers(texts->size(), fieldsLeft));
    PastePlan plan;
    plan.kind = PastePlan::Kind::Fill;
    plan.fill.first = first;
    plan.fill.texts = std::move(*texts);
    return plan;
}
