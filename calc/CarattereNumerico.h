#pragma once

// The characters a number text may hold: the digits 0-9 (by code unit, so no other script's
// digits) and ". e E - +".
inline bool carattereNumerico(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'-' ||
           c == u'+';
}
