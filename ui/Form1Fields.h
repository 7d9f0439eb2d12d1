#pragma once

#include "Form1Access.h"
#include "Form1Layout.h"

#include <cstddef>
#include <string_view>

// The calculation's names for the window's value fields and the layout table's rows of each kind
// are one list in one order: the field whose enumerator has value n is the table's n-th row of its
// kind, and bears the enumerator's name. Checked here at compile time, so that the window may
// index its controls by a field.
namespace form1fields {

constexpr std::string_view nameOf(InputField field)
{
    switch (field) {
    case InputField::Text1:
        return "Text1";
    case InputField::Text2:
        return "Text2";
    case InputField::Text3:
        return "Text3";
    case InputField::Text4:
        return "Text4";
    case InputField::Text5:
        return "Text5";
    case InputField::Text6:
        return "Text6";
    case InputField::Text7:
        return "Text7";
    case InputField::Text8:
        return "Text8";
    }
    return {};
}

constexpr std::string_view nameOf(ResultField field)
{
    switch (field) {
    case ResultField::Label13:
        return "Label13";
    case ResultField::Label14:
        return "Label14";
    case ResultField::Label39:
        return "Label39";
    case ResultField::Label42:
        return "Label42";
    }
    return {};
}

// Every enumerator, in the enum's order.
constexpr InputField inputFields[] = {InputField::Text1, InputField::Text2, InputField::Text3,
                                      InputField::Text4, InputField::Text5, InputField::Text6,
                                      InputField::Text7, InputField::Text8};
constexpr ResultField resultFields[] = {ResultField::Label13, ResultField::Label14,
                                        ResultField::Label39, ResultField::Label42};

// The field's row among the layout table's rows of its kind.
template <typename Field> constexpr std::size_t rowOf(Field field)
{
    return static_cast<std::size_t>(field);
}

// True when the enumerators, in order, are the table's rows of kind, in order, by name.
template <typename Field, std::size_t count>
constexpr bool sameOrder(form1layout::FieldKind kind, const Field (&fields)[count])
{
    if (form1layout::fieldsOfKind(kind) != count)
        return false;
    std::size_t n = 0;
    for (const form1layout::ValueField &row : form1layout::valueFields) {
        if (row.kind != kind)
            continue;
        if (rowOf(fields[n]) != n || nameOf(fields[n]) != row.name)
            return false;
        ++n;
    }
    return true;
}

static_assert(sameOrder(form1layout::FieldKind::Input, inputFields),
              "InputField and the layout table's input rows differ");
static_assert(sameOrder(form1layout::FieldKind::Result, resultFields),
              "ResultField and the layout table's result rows differ");

} // namespace form1fields
