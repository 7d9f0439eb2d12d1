#include "PastePlan.h"

PastePlan planPaste(std::u16string_view pasted, std::size_t)
{
    PastePlan plan;
    plan.intoFocused = std::u16string(pasted);
    return plan;
}

FieldFill fillFromPoint(const touchstone::Point &)
{
    return {};
}
