#include "ControlloCasellaTesto.h"

#include "CarattereNumerico.h"

#include <algorithm>

void ControlloCasellaTesto(Form1Access &form, const std::u16string &Q, const std::u16string &Frase,
                           const std::u16string &Frase1, std::int16_t &Bandierina)
{
    Bandierina = 0;
    if (Q.empty()) {
        form.showMessage(Frase);
        Bandierina = 1;
        return;
    }
    if (std::all_of(Q.begin(), Q.end(), carattereNumerico))
        return;
    form.showMessage(Frase1);
    Bandierina = 1;
}
