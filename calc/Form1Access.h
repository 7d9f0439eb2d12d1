#pragma once

#include <string>

// The controls of the main window that the calculation reads or writes.
enum class InputField { Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8 };
enum class ResultField { Label13, Label14, Label39, Label42 };

// What the calculation does to the main window, and nothing more: read the input fields, write
// the results, tell the user. Texts are UTF-16, as the window holds them. The window implements
// it; tests put a recording fake in its place.
class Form1Access {
public:
    virtual ~Form1Access() = default;

    virtual std::u16string text(InputField field) const = 0;
    virtual void setCaption(ResultField field, const std::u16string &caption) = 0;
    // The value behind a result's caption at full precision, for the user who needs every
    // digit; empty when the caption is.
    virtual void setFullValue(ResultField field, const std::u16string &text) = 0;
    // Puts the user back in a field, its text selected, after a message about it.
    virtual void focusField(InputField field) = 0;
    // Tells the user text; returns once the user has dismissed it.
    virtual void showMessage(const std::u16string &text) = 0;
};
