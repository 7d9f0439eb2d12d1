// The bridge between the page's module and its script (PageBridge.h): the script's calls as
// emscripten's EM_JS functions, and "Calcola", the very command of the desktop program, on a
// Form1Access whose every operation calls back into the page's script; and the HTML of "Copia
// tutti i risultati".
#include "PageBridge.h"

#include "ComandoCalcola.h"
#include "GateBinding.h"
#include "PageJson.h"
#include "SheetHtml.h"

#include <emscripten.h>

#include <array>
#include <cstddef>
#include <string>

namespace {

// clang-format off
// Copies field's text into out when it has room for it, and gives its length either way.
EM_JS(int, formText, (int field, char16_t *out, int room), {
    const text = Module["form"].text(field);
    if (text.length <= room) {
        for (let i = 0; i < text.length; ++i)
            HEAPU16[(out >> 1) + i] = text.charCodeAt(i);
    }
    return text.length;
});
// The same for the script's argument(i), a text the call at hand asks for.
EM_JS(int, formArgument, (int i, char16_t *out, int room), {
    const text = Module["form"].argument(i);
    if (text.length <= room) {
        for (let k = 0; k < text.length; ++k)
            HEAPU16[(out >> 1) + k] = text.charCodeAt(k);
    }
    return text.length;
});
EM_JS(int, formPastedLength, (), { return Module["form"].pasted().length; });
EM_JS(void, formPastedCopy, (char16_t *out), {
    const text = Module["form"].pasted();
    for (let i = 0; i < text.length; ++i)
        HEAPU16[(out >> 1) + i] = text.charCodeAt(i);
});
EM_JS(void, formCall, (int what, int field, const char16_t *text, int length), {
    let s = "";
    const at = text >> 1;
    if (length < 64) {
        for (let i = 0; i < length; ++i)
            s += String.fromCharCode(HEAPU16[at + i]);
    } else {
        for (let i = 0; i < length; i += 4096)
            s += String.fromCharCode.apply(null, HEAPU16.subarray(at + i, at + Math.min(length, i + 4096)));
    }
    const form = Module["form"];
    switch (what) {
    case 0: form.setCaption(field, s); break;
    case 1: form.setFullValue(field, s); break;
    case 2: form.focusField(field); break;
    case 3: form.showMessage(s); break;
    case 4: form.answer(s); break;
    case 5: form.records(s); break;
    }
});
// clang-format on

} // namespace

namespace binding {

void call(Call what, int field, const std::u16string &text)
{
    formCall(static_cast<int>(what), field, text.data(), static_cast<int>(text.size()));
}

std::u16string argument(int i)
{
    std::u16string text(64, u'\0');
    int length = formArgument(i, text.data(), static_cast<int>(text.size()));
    if (static_cast<std::size_t>(length) > text.size()) {
        text.resize(static_cast<std::size_t>(length));
        length = formArgument(i, text.data(), length);
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::u16string pasted()
{
    std::u16string text(static_cast<std::size_t>(formPastedLength()), u'\0');
    formPastedCopy(text.data());
    return text;
}

} // namespace binding

namespace {

using namespace binding;

// The page's Form1: every operation is the script's.
class PageForm final : public Form1Access {
public:
    std::u16string text(InputField field) const override
    {
        std::u16string text(32, u'\0');
        int length = formText(index(field), text.data(), static_cast<int>(text.size()));
        if (static_cast<std::size_t>(length) > text.size()) {
            text.resize(static_cast<std::size_t>(length));
            length = formText(index(field), text.data(), length);
        }
        text.resize(static_cast<std::size_t>(length));
        return text;
    }
    void setCaption(ResultField field, const std::u16string &caption) override
    {
        call(Call::SetCaption, index(field), caption);
    }
    void setFullValue(ResultField field, const std::u16string &text) override
    {
        call(Call::SetFullValue, index(field), text);
    }
    void focusField(InputField field) override { call(Call::FocusField, index(field)); }
    void showMessage(const std::u16string &text) override { call(Call::ShowMessage, 0, text); }

private:
    template <typename E> static int index(E e) { return static_cast<int>(e); }
};

} // namespace

extern "C" {

// "Calcola" on the page's fields; the networks' gate keeps what it returns.
EMSCRIPTEN_KEEPALIVE void moltrena_calcola()
{
    PageForm form;
    networksGate().calculated(eseguiCalcola(form));
}

// "Copia tutti i risultati" as HTML, from the script's argument(0..7): the four captions, then
// the four full values; answered as JSON: {"html": the row}.
EMSCRIPTEN_KEEPALIVE void moltrena_results_html()
{
    std::array<std::u16string, 4> captions;
    std::array<std::u16string, 4> fullValues;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        captions[i] = argument(static_cast<int>(i));
        fullValues[i] = argument(static_cast<int>(i + captions.size()));
    }
    Json json;
    json.raw(u"{\"html\":").string(analysis::resultsHtml(captions, fullValues)).raw(u"}");
    call(Call::Answer, 0, json.text());
}
}
