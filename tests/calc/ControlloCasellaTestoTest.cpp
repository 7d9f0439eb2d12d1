#include "ControlloCasellaTesto.h"

#include "FakeForm1.h"

#include <gtest/gtest.h>

namespace controllo_test {

const std::u16string vuoto = u"empty";
const std::u16string errato = u"foreign";

struct Caso {
    std::u16string testo;
    std::int16_t bandierina;
    std::vector<std::u16string> messaggi;
};

TEST(ControlloCasellaTesto, AcceptsOnlyDigitsAndNumberSigns)
{
    const Caso casi[] = {
        {u"", 1, {vuoto}},
        {u" ", 1, {errato}},
        {u"1,5", 1, {errato}},
        {u"12 ", 1, {errato}},
        {u"-80", 0, {}},
        {u"1.23", 0, {}},
        {u"1E-5", 0, {}},
        {u"5E3", 0, {}},
        {u"+.e-", 0, {}},
        {u"1.2.3", 0, {}},
        {u"0123456789", 0, {}},
        {u"x", 1, {errato}},
        {u"\uFF11", 1, {errato}},     // full-width digit one
        {u"\u0661", 1, {errato}},     // Arabic-Indic digit one
        {u"1\u00B2", 1, {errato}},    // superscript two
        {u"\U0001D7CF", 1, {errato}}, // mathematical bold digit one: a surrogate pair
        {std::u16string(1, u'\0'), 1, {errato}},
        {u"inf", 1, {errato}},
    };
    for (const Caso &c : casi) {
        FakeForm1 form;
        std::int16_t bandierina = 7;
        ControlloCasellaTesto(form, c.testo, vuoto, errato, bandierina);
        EXPECT_EQ(bandierina, c.bandierina) << ::testing::PrintToString(c.testo);
        EXPECT_EQ(form.messages(), c.messaggi) << ::testing::PrintToString(c.testo);
    }
}

} // namespace controllo_test
