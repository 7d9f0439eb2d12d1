#include "ComandoCalcola.h"
#include "FormattaRisultato.h"
#include "LeggiValore.h"

#include "FakeForm1.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>

namespace locale_test {

// Sets a locale whose decimal separator is a comma for the length of one test.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::setlocale(LC_ALL, "it_IT.UTF-8"), nullptr)
            << "the it_IT.UTF-8 locale is missing (tools/install-deps.sh generates it)";
        std::locale::global(std::locale("it_IT.UTF-8"));
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override
    {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
};

TEST_F(CommaLocale, NumbersAreReadAndWrittenWithAPoint)
{
    EXPECT_EQ(leggivalore(u"1.25"), 1.25);
    EXPECT_EQ(leggivalore(u"-9.5E-3"), -9.5e-3);
    EXPECT_EQ(leggivalore(u"1,25"), 1);
    EXPECT_EQ(formattarisultato(1.25), u"12.50E-01");
    EXPECT_EQ(formattarisultato(-987.6), u"-98.76E+01");
}

TEST_F(CommaLocale, WholeCommandShowsPointResults)
{
    FakeForm1 form;
    form.texts[0] = u"15.0";
    eseguiCalcola(form);
    EXPECT_EQ(form.captions, attesi::risultatiIniziali);
}

} // namespace locale_test
