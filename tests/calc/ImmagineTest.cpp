#include "Immagine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const ParametriZ esempio{{15, 2}, {3, 5}, {450, 660}, {115, -80}};
// No conjugate match (Rollett's K ~ 0.987): the iteration never settles.
const ParametriZ senzaAdattamento{{7, -9}, {-11, 9}, {555, 285}, {6, -177}};

ParametriZ scalato(const ParametriZ &z, double scala)
{
    auto s = [scala](Complesso c) {
        return Complesso{c.Reale * scala, c.Immaginaria * scala};
    };
    return {s(z.z11), s(z.z12), s(z.z21), s(z.z22)};
}

std::string descrivi(const ParametriZ &z)
{
    std::string d;
    for (const Complesso &c : {z.z11, z.z12, z.z21, z.z22}) {
        d += std::to_string(c.Reale);
        d += c.Immaginaria < 0 ? " - j" : " + j";
        d += std::to_string(std::fabs(c.Immaginaria));
        d += "; ";
    }
    return d;
}

TEST(Immagine, DefaultInputToTheBit)
{
    // Any change in the order of the operations shows up in these bits.
    const RisultatoImmagine r = calcoloimmagine(esempio);
    EXPECT_EQ(r.ZI1.Reale, 0x1.7c1fc574ae29fp+3);
    EXPECT_EQ(r.ZI1.Immaginaria, -0x1.0642c8590b216p+4);
    EXPECT_EQ(r.ZI2.Reale, 0x1.6c491d3a7c3d8p+6);
    EXPECT_EQ(r.ZI2.Immaginaria, -0x1.b9fffffffffffp+7);
    EXPECT_TRUE(r.verificata);
}

struct Caso {
    const char *nome;
    ParametriZ z;
    bool verificata;
};

TEST(Immagine, Verdicts)
{
    const Caso casi[] = {
        {"default", esempio, true},
        {"unilateral", {{50, 10}, {0, 0}, {0, 0}, {50, -20}}, true},
        {"no match", {{15, 2}, {300, 500}, {450, 660}, {115, -80}}, false},
        {"K below 1", senzaAdattamento, false},
        // Lossless: the pair stays near the start value, with negative resistance.
        {"lossless", {{0, 30}, {0, 20}, {0, 20}, {0, 40}}, false},
        {"all zero", {}, false},
        {"overflow", {{1e300, 1e300}, {1e300, 0}, {1e300, 0}, {1e300, 1}}, false},
        {"zero port", {{0, 0}, {1, 0}, {1, 0}, {0, 0}}, false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(calcoloimmagine(c.z).verificata, c.verificata) << c.nome;
}

TEST(Immagine, UnilateralTwoPortGivesItsOwnPortImpedances)
{
    const RisultatoImmagine r = calcoloimmagine({{50, 10}, {0, 0}, {0, 0}, {50, -20}});
    EXPECT_EQ(r.ZI1.Reale, 50);
    EXPECT_EQ(r.ZI1.Immaginaria, 10);
    EXPECT_EQ(r.ZI2.Reale, 50);
    EXPECT_EQ(r.ZI2.Immaginaria, -20);
}

TEST(Immagine, VerdictDoesNotDependOnTheUnit)
{
    const Caso casi[] = {
        {"default", esempio, true},
        {"K below 1", senzaAdattamento, false},
        {"no match", {{15, 2}, {300, 500}, {450, 660}, {115, -80}}, false},
        {"reciprocal", {{100, 50}, {40, 20}, {40, 20}, {80, -30}}, true},
        {"unilateral", {{50, 10}, {0, 0}, {0, 0}, {50, -20}}, true},
    };
    for (const Caso &c : casi) {
        for (const double scala : {1.0, 1e-3, 1e3})
            EXPECT_EQ(calcoloimmagine(scalato(c.z, scala)).verificata, c.verificata)
                << c.nome << " at scale " << scala;
    }
}

// The textbook conjugate image impedances of a two-port with r11, r22 > 0 and Rollett's K > 1.
RisultatoImmagine formaChiusa(const ParametriZ &z)
{
    const double r11 = z.z11.Reale, r22 = z.z22.Reale;
    const double pRe = z.z12.Reale * z.z21.Reale - z.z12.Immaginaria * z.z21.Immaginaria;
    const double pIm = z.z12.Reale * z.z21.Immaginaria + z.z12.Immaginaria * z.z21.Reale;
    const double a = 2 * r11 * r22 - pRe;
    const double d = std::sqrt(a * a - (pRe * pRe + pIm * pIm));
    return {{d / (2 * r22), z.z11.Immaginaria - pIm / (2 * r22)},
            {d / (2 * r11), z.z22.Immaginaria - pIm / (2 * r11)},
            true};
}

void expectVicino(const Complesso &calcolata, const Complesso &attesa, const std::string &nome)
{
    const double limite = 1e-9 * std::hypot(attesa.Reale, attesa.Immaginaria);
    EXPECT_NEAR(calcolata.Reale, attesa.Reale, limite) << nome;
    EXPECT_NEAR(calcolata.Immaginaria, attesa.Immaginaria, limite) << nome;
}

TEST(Immagine, EveryMatchableTwoPortAgreesWithTheClosedForm)
{
    const ParametriZ quadripoli[] = {
        esempio,
        {{50, 10}, {5, 2}, {20, -30}, {75, -15}},
        {{100, 50}, {40, 20}, {40, 20}, {80, -30}},
        {{20, -5}, {1, 1}, {-200, 100}, {300, 40}},
        {{10, 0}, {9, 0}, {9, 0}, {10, 0}},
        {{0.5, 3}, {0.1, -0.2}, {2, 1}, {1.5, -7}},
    };
    for (const ParametriZ &z : quadripoli) {
        const RisultatoImmagine r = calcoloimmagine(z);
        const RisultatoImmagine attesa = formaChiusa(z);
        EXPECT_TRUE(r.verificata) << descrivi(z);
        expectVicino(r.ZI1, attesa.ZI1, "ZI1 " + descrivi(z));
        expectVicino(r.ZI2, attesa.ZI2, "ZI2 " + descrivi(z));
    }
}

TEST(Immagine, NonFiniteResultsAreNeverVerified)
{
    const RisultatoImmagine r = calcoloimmagine({});
    EXPECT_FALSE(std::isfinite(r.ZI1.Reale));
    EXPECT_FALSE(r.verificata);
}

} // namespace
