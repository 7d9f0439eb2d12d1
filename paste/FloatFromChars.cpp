#include "FloatFromChars.h"

#include "ConversioneDouble.h"

#include <system_error>

bool floatFromChars(std::string_view text, double &value)
{
    const char *const end = text.data() + text.size();
    double read = 0.0;
    const auto [ptr, ec] = conversione::from_chars(text.data(), end, read);
    if (ec != std::errc() || ptr != end)
        return false;
    value = read;
    return true;
}
