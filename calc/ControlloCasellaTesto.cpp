#include "ControlloCasellaTesto.h"

#include <algorithm>

namespace {

bool ammesso(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return true;
    return c == u'.' || c == u'e' || c == u'E' || c == u'-' || c == u'+';
}

} // namespace

void ControlloCasellaTesto(Form1Access &form, const std::u16string &Q, const std::u16string &Frase,
                           const std::u16string &Frase1, std::int16_t &Bandierina)
{
    Bandierina = 0;
    if (Q.empty()) {
        form.showMessage(Frase);
        Bandierina = 1;
        return;
    }
    if (std::all_of(Q.begin(), Q.end(), ammesso))
        return;
    form.showMessage(Frase1);
    Bandierina = 1;
}
