#include "Touchstone.h"

namespace touchstone {

bool looksLikeTouchstone(std::u16string_view)
{
    return false;
}

Reading read(std::u16string_view)
{
    return {};
}

} // namespace touchstone
