#pragma once

#include "Complesso.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

// Bit-for-bit comparison of doubles and complex values whose failure message shows both sides in
// hexadecimal (%a), where a decimal printout would show the same digits for different bits.
namespace testsupport {

inline std::string esadecimale(double x)
{
    char testo[40];
    std::snprintf(testo, sizeof testo, "%a", x);
    return testo;
}

inline std::string esadecimale(const Complesso &c)
{
    std::string testo(1, '{');
    testo += esadecimale(c.Reale);
    testo += ", ";
    testo += esadecimale(c.Immaginaria);
    testo += '}';
    return testo;
}

template <typename T>
::testing::AssertionResult stessiBit(const char *attesoTesto, const char *valoreTesto,
                                     const T &atteso, const T &valore)
{
    if (std::memcmp(&atteso, &valore, sizeof(T)) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << valoreTesto << " is " << esadecimale(valore) << ", not "
                                         << attesoTesto << " = " << esadecimale(atteso);
}

} // namespace testsupport

#define EXPECT_SAME_BITS(atteso, valore)                                                           \
    EXPECT_PRED_FORMAT2(::testsupport::stessiBit, atteso, valore)
