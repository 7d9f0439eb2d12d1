#pragma once

#include <string>

// What the page's module and its script say to each other. The script hands itself over as the
// module's "form" object: text(field), setCaption(field, text), setFullValue(field, text),
// focusField(field), showMessage(text), pasted(), argument(i), answer(json), records(text) and
// shown(i) (what the fields show, GateBinding.cpp).
// Texts cross as UTF-16 code units, unchanged, so that a field's text reaches the calculation
// exactly as the page holds it. Only the page's WebAssembly build has these (emscripten's EM_JS).
namespace binding {

// The script's calls that take a text, in the order of formCall's switch (PageBridge.cpp).
enum class Call { SetCaption, SetFullValue, FocusField, ShowMessage, Answer, Records };

// One call of the script's: field is the field it is about (0 where none is), text its text.
void call(Call what, int field, const std::u16string &text = {});

// The script's argument(i): a text the call at hand asks for (empty where none is given).
std::u16string argument(int i);

// The script's pasted(): the pasted text, or the records handed over.
std::u16string pasted();

} // namespace binding
