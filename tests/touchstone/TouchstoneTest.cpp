#include "Touchstone.h"
#include "LeggiValore.h"
#include "TouchstoneNumber.h"

#include "Escaped.h"
#include "TouchstoneFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Expected z-parameters are worked out from the definitions, not taken from the reader: by hand
// in the comments for the small exact cases, and for the real files by touchstone_expected.py
// beside this file, in 50-digit arithmetic over the numbers each file writes, with the matrix
// definitions (Z = sqrt(R) (I + S)(I - S)^-1 sqrt(R) by a matrix inverse, H and G by solving
// their defining equations) rather than the reader's closed forms; MA is m (cos + j sin) of the
// angle in degrees, DB a magnitude of 10^(dB/20).
namespace touchstone_test {

using touchstone::Point;
using touchstone::Reading;

// The four z-parameters as eight doubles: z11, z12, z21, z22, each real then imaginary.
using Z8 = std::array<double, 8>;

Z8 parts(const ParametriZ &z)
{
    return {z.z11.Reale, z.z11.Immaginaria, z.z12.Reale, z.z12.Immaginaria,
            z.z21.Reale, z.z21.Immaginaria, z.z22.Reale, z.z22.Immaginaria};
}

// Each part within 1e-12 of the largest expected magnitude: the rounding of a few operations,
// far below any fault of formula, order or normalization.
void expectZ(const ParametriZ &z, const Z8 &expected, const std::string &where)
{
    double largest = 0.0;
    for (const double part : expected)
        largest = std::max(largest, std::fabs(part));
    const Z8 got = parts(z);
    static const char *const names[] = {"Re z11", "Im z11", "Re z12", "Im z12",
                                        "Re z21", "Im z21", "Re z22", "Im z22"};
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-12 * largest) << where << ": " << names[i];
}

std::u16string dataFile(const std::string &name)
{
    std::ifstream file(std::string(MOLTRENA_TOUCHSTONE_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return touchstonefiles::asClipboardText({std::istreambuf_iterator<char>(file), {}});
}

std::vector<std::u16string> frequencies(const Reading &reading)
{
    std::vector<std::u16string> all;
    for (const Point &point : reading.points)
        all.push_back(point.frequency);
    return all;
}

std::string shown(const std::vector<std::u16string> &texts)
{
    std::string all;
    for (const std::u16string &text : texts)
        all.append("\"").append(escaped(text)).append("\" ");
    return all;
}

// The start of every refusal, naming the line.
std::u16string refusalOnLine(int line)
{
    const std::string digits = std::to_string(line);
    return u"Dati Touchstone non validi alla riga " + std::u16string(digits.begin(), digits.end()) +
           u": ";
}

void expectRefusal(const Reading &reading, int line, std::u16string_view fragment,
                   const std::string &where)
{
    EXPECT_TRUE(reading.isTouchstone) << where;
    EXPECT_TRUE(reading.points.empty()) << where;
    const std::u16string start = refusalOnLine(line);
    EXPECT_EQ(escaped(reading.error.substr(0, start.size())), escaped(start))
        << where << ": " << escaped(reading.error);
    EXPECT_NE(reading.error.find(fragment), std::u16string::npos)
        << where << ": " << escaped(reading.error);
}

// ---------------------------------------------------------------------------------------------
// The real files: every file of tests/data/touchstone behaves as its README says.

struct FileCase {
    const char *file;
    std::vector<std::u16string> frequencies; // empty: refused
    std::optional<Z8> firstZ;                // of the point named by which
    std::size_t which = 0;
    std::u16string origin; // of that point
    int refusedLine = 0;
    std::u16string fragment; // of the refusal
    const char *reason;
};

// ex_11 and ex_12: H = (.95∠-26, H21 3.57∠157, H12 .04∠76, .66∠-14), R 1 (no scaling in either
// version), so both give the same z.
const Z8 exampleH = {0.938394351784615,   -0.21728881206627737, 0.0,
                     0.06060606060606061, 5.342496024128245,    -0.8461682427176124,
                     1.4701450398121159,  0.3665483266661632};

// S11 = 1 - j, S21 = -1 + j, S12 = 1 - j, S22 = 1 - j (RI, R 50), by hand: 1 - S11 = 1 - S22 = j,
// S12 S21 = 2j, D = j j - 2j = -1 - 2j; z11 = 50 ((2 - j) j + 2j) / D = 50 (1 + 4j) / (-1 - 2j)
// = -90 - 20j; z12 = 100 (1 - j) / D = 20 + 60j; z21 = 100 (-1 + j) / D = -20 - 60j; z22 =
// 50 (j (2 - j) + 2j) / D = -90 - 20j.
const Z8 encodingExample = {-90, -20, 20, 60, -20, -60, -90, -20};

std::vector<FileCase> fileCases()
{
    return {
        {"ex_11.s2p",
         {u"2 kHz"},
         exampleH,
         0,
         u"da H a 2 kHz, R = 1 Ω",
         0,
         {},
         "version 1 H in MA, one point: fills the fields"},
        {"ex_12.ts",
         {u"2 kHz"},
         exampleH,
         0,
         u"da H a 2 kHz",
         0,
         {},
         "version 2.0 H with 21_12, the same data as ex_11: the same z, no normalization"},
        {"ex_12_g.ts",
         {u"2 kHz"},
         Z8{0.938409011312664, -0.21723075628080613, -0.00035886933030453757, 0.06060499810237814,
            5.34255810314319, -0.8458377981484312, 1.4681333394763274, 0.36640061410080577},
         0,
         u"da G a 2 kHz",
         0,
         {},
         "version 2.0 G, the inverse of ex_12's H to five digits: z agrees with ex_12 that far"},
        {"ex_13.s2p",
         {u"1.0000 GHz", u"2.0000 GHz", u"10.000 GHz"},
         Z8{108.34082003760416, -31.5678927812779, -0.282168339545237, -0.4755923087350299,
            -0.282168339545237, -0.4755923087350299, 108.34082003760416, -31.5678927812779},
         0,
         u"da S a 1.0000 GHz, R = 50 Ω",
         0,
         {},
         "version 1 S in RI with R 50.0: three frequencies as the file writes them"},
        {"ex_13.s2p",
         {u"1.0000 GHz", u"2.0000 GHz", u"10.000 GHz"},
         Z8{71.08643517965069, 60.92970929287997, -7.065028360949825, 2.151381746803386,
            -7.065028360949825, 2.151381746803386, 71.08643517965069, 60.92970929287997},
         2,
         u"da S a 10.000 GHz, R = 50 Ω",
         0,
         {},
         "the last point of a file is read as the first"},
        {"ex_18.s2p",
         {u"2 GHz", u"22 GHz"},
         Z8{20.62998616509479, -11.629344915125948, 9.087763901905854, 0.04102832732937809,
            84.38637908912578, 0.380977325201368, 38.77926194444796, -44.041955010846856},
         1,
         u"da S a 22 GHz, R = 50 Ω",
         0,
         {},
         "bare # (GHz, S, MA, R 50); the noise rows from 4 GHz on are no points"},
        // ex_3: S11 = 111, S21 = 121, S12 = 112, S22 = 122 (21_12 is N11 N21 N12 N22), R 50. By
        // hand: D = (-110)(-121) - 112 * 121 = 13310 - 13552 = -242; z11 = 50 ((112)(-121) +
        // 13552) / D = 0; z12 = 50 * 2 * 112 / D = -11200 / 242; z21 = 50 * 2 * 121 / D = -50;
        // z22 = 50 ((-110)(123) + 13552) / D = 50 * 22 / -242 = -50 / 11.
        {"ex_3.ts",
         {u"1 GHz", u"2 GHz"},
         Z8{0, 0, -11200.0 / 242.0, 0, -50, 0, -50.0 / 11.0, 0},
         0,
         u"da S a 1 GHz, R = 50 Ω",
         0,
         {},
         "version 2.0 with bare # and 21_12: N21 is the second pair, not the third"},
        {"ex_17.ts",
         {u"2 GHz", u"22 GHz"},
         Z8{31.862803229417842, -104.71049175196677, 9.554595971932113, 0.012774144353385145,
            132.27307282244504, 842.4273011133998, 49.23166350759447, -6.835165035301677},
         0,
         u"da S a 2 GHz, R1 = 50 Ω, R2 = 25 Ω",
         0,
         {},
         "[Reference] 50 25.0: port 1 at 50 ohms, port 2 at 25, mutual terms at sqrt(1250)"},
        {"ex_17.ts",
         {u"2 GHz", u"22 GHz"},
         Z8{20.62998616509479, -11.629344915125948, 6.4260194808599485, 0.029011408475344603,
            59.670180893699516, 0.2693916501281999, 19.38963097222398, -22.020977505423428},
         1,
         u"da S a 22 GHz, R1 = 50 Ω, R2 = 25 Ω",
         0,
         {},
         "[Noise Data] ends the network data of version 2.0"},
        {"ansys_modal_data.s2p",
         {u"0 GHz", u"1 GHz"},
         Z8{3479.291842562289, 0, -3480.673660480869, 0, -3480.6736604517346, 0, 3482.11146765621,
            0},
         0,
         u"da S a 0 GHz, R = 50 Ω",
         0,
         {},
         "HFSS's data renormalized to R 50: its port impedance lines only describe the ports; "
         "comment lines between points; 0 Hz is a point; angles of 180 degrees are exact"},
        {"hfss_twoport.s2p",
         {},
         Z8{1.0427794348486363, 16.598010970203557, -0.7646174979073604, -52.479603350401625,
            -0.7646174979034182, -52.479603350193926, 1.041286507387864, 16.5828777317496},
         0,
         u"da S a 75 GHz, Z1 = 49.6880494439638 − j0.112098324722594 Ω, Z2 = 49.626538212863 − "
         u"j0.112974315275203 Ω",
         0,
         {},
         "HFSS, not renormalized: the first point at the port impedances of the line after it; "
         "CRLF line ends, GHZ in capitals, 101 points (frequencies checked below)"},
        {"hfss_twoport.s2p",
         {},
         Z8{1.0553393421999322, 17.103136395294815, -0.7790174369217613, -52.6352234871035,
            -0.7790174369176475, -52.63522348688763, 1.0540207224730156, 17.086546514699435},
         1,
         u"da S a 75.35 GHz, Z1 = 49.6838474240077 − j0.111842377083077 Ω, Z2 = "
         u"49.6212691755067 − j0.112779319033166 Ω",
         0,
         {},
         "the second point at its own port impedances, not the first point's"},
        {"hfss_twoport.s2p",
         {},
         Z8{14.619613808460317, 163.42548648889488, -14.195942413792945, -171.27780580947154,
            -14.19594241374149, -171.27780580921387, 14.593479447993834, 163.11962558494687},
         100,
         u"da S a 110 GHz, Z1 = 49.6543558088295 − j0.0980879655047769 Ω, Z2 = "
         u"49.5888426526635 − j0.0981705213641074 Ω",
         0,
         {},
         "the last point at the last line's port impedances"},
        {"test_encoding_ISO-8859-1.s2p",
         {u"1.000000 GHz"},
         encodingExample,
         0,
         u"da S a 1.000000 GHz, R = 50 Ω",
         0,
         {},
         "a Latin-1 letter in a comment"},
        {"test_encoding_UTF-8-SIG.s2p",
         {u"1.000000 GHz"},
         encodingExample,
         0,
         u"da S a 1.000000 GHz, R = 50 Ω",
         0,
         {},
         "a byte-order mark before the first comment"},
        {"ex_1.ts", {}, {}, 0, {}, 5, u"[Number of Ports] è «4»", "four ports"},
        {"ex_4.ts",
         {},
         {},
         0,
         {},
         7,
         u"[Number of Ports] è «4»",
         "four ports, [Reference] on its own line"},
        {"ex_2.ts", {}, {}, 0, {}, 4, u"[Number of Ports] è «1»", "one port, version 2.0"},
        {"ex_8.s1p", {}, {}, 0, {}, 4, u"ha 3 numeri", "one port, version 1: three numbers"},
        {"simple_touchstone.s2p", {}, {}, 0, {}, 2, u"non «(50+50j)»", "complex reference"},
        {"double_option_line.s2p",
         {},
         {},
         0,
         {},
         2,
         u"non «(10+10j)»",
         "complex reference on the first of two option lines"},
    };
}

// GoogleTest names a failing row by its reason.
void PrintTo(const FileCase &c, std::ostream *out)
{
    *out << c.file << ": " << c.reason;
}

class RealFile : public testing::TestWithParam<FileCase> {};

TEST_P(RealFile, BehavesAsItsNoteSays)
{
    const FileCase &c = GetParam();
    const std::string where = std::string(c.file) + " (" + c.reason + ")";
    const Reading reading = touchstone::read(dataFile(c.file));
    ASSERT_TRUE(reading.isTouchstone) << where;
    if (c.refusedLine != 0) {
        expectRefusal(reading, c.refusedLine, c.fragment, where);
        return;
    }
    ASSERT_EQ(escaped(reading.error), "") << where;
    if (!c.frequencies.empty()) {
        EXPECT_EQ(shown(frequencies(reading)), shown(c.frequencies)) << where;
    }
    ASSERT_GT(reading.points.size(), c.which) << where;
    const Point &point = reading.points[c.which];
    EXPECT_EQ(escaped(point.origin), escaped(c.origin)) << where;
    expectZ(point.z, *c.firstZ, where);
}

INSTANTIATE_TEST_SUITE_P(Touchstone, RealFile, testing::ValuesIn(fileCases()));

TEST(RealFile, SimulatorExportOffersEveryFrequencyInItsOrder)
{
    const Reading reading = touchstone::read(dataFile("hfss_twoport.s2p"));
    ASSERT_EQ(reading.points.size(), 101u);
    EXPECT_EQ(escaped(reading.points[1].frequency), "75.35 GHz");
    EXPECT_EQ(escaped(reading.points.back().frequency), "110 GHz");
}

// ---------------------------------------------------------------------------------------------
// Small texts: option lines, formats, parameter types and versions, layouts, refusals.

struct TextCase {
    std::u16string text;
    std::u16string frequency; // of the first point
    Z8 z;                     // of the first point
    std::u16string origin;
    std::size_t points;
    const char *reason;
};

void PrintTo(const TextCase &c, std::ostream *out)
{
    *out << c.reason;
}

class ReadsText : public testing::TestWithParam<TextCase> {};

TEST_P(ReadsText, AsTheFormatMeansIt)
{
    const TextCase &c = GetParam();
    const std::string where = std::string(c.reason) + " [" + escaped(c.text) + "]";
    const Reading reading = touchstone::read(c.text);
    ASSERT_TRUE(reading.isTouchstone) << where;
    ASSERT_EQ(escaped(reading.error), "") << where;
    ASSERT_EQ(reading.points.size(), c.points) << where;
    EXPECT_EQ(escaped(reading.points[0].frequency), escaped(c.frequency)) << where;
    EXPECT_EQ(escaped(reading.points[0].origin), escaped(c.origin)) << where;
    expectZ(reading.points[0].z, c.z, where);
}

// S11 = 0.5 and the rest 0: D = 0.5, z11 = R 1.5 / 0.5 = 3R, z22 = R, z12 = z21 = 0. The same
// numbers in MA and RI ("0.5 0" is 0.5 at 0 degrees).
constexpr std::u16string_view halfS11 = u"\n1 0.5 0 0 0 0 0 0 0\n";

TextCase optionRow(std::u16string_view option, std::u16string frequency, double r,
                   std::u16string origin, const char *reason)
{
    return {std::u16string(option) + std::u16string(halfS11),
            std::move(frequency),
            {3 * r, 0, 0, 0, 0, 0, r, 0},
            std::move(origin),
            1,
            reason};
}

INSTANTIATE_TEST_SUITE_P(
    OptionLine, ReadsText,
    testing::Values(
        optionRow(u"# GHz S MA R 50", u"1 GHz", 50, u"da S a 1 GHz, R = 50 Ω", "the usual line"),
        optionRow(u"#", u"1 GHz", 50, u"da S a 1 GHz, R = 50 Ω", "bare #: GHz, S, MA, R 50"),
        optionRow(u"# ri r 75 s mhz", u"1 MHz", 75, u"da S a 1 MHz, R = 75 Ω",
                  "any order, lower case; the unit as the user reads it"),
        optionRow(u"#\tR 1.5E+2\tKHZ", u"1 kHz", 150, u"da S a 1 kHz, R = 150 Ω",
                  "tabs, capitals, an exponent in R; parameter and format missing"),
        optionRow(u"  # Hz", u"1 Hz", 50, u"da S a 1 Hz, R = 50 Ω",
                  "blanks before #; only the unit"),
        optionRow(u"# GHz S MA R 50 ! a comment", u"1 GHz", 50, u"da S a 1 GHz, R = 50 Ω",
                  "a comment at the end of the option line"),
        optionRow(u"# MHz S MA R 50\n# GHz Z RI R 1", u"1 MHz", 50, u"da S a 1 MHz, R = 50 Ω",
                  "a second option line is ignored"),
        optionRow(u"! header\n! more\n# GHz R +50.", u"1 GHz", 50, u"da S a 1 GHz, R = 50 Ω",
                  "comments first; R written +50."),
        TextCase{u"# MHz\n2000 0.5 0 0 0 0 0 0 0",
                 u"2000 MHz",
                 {150, 0, 0, 0, 0, 0, 50, 0},
                 u"da S a 2000 MHz, R = 50 Ω",
                 1,
                 "the frequency as the file writes it"}));

// S11 = 0.5j in each format: z11 = 50 (1 + 0.5j) / (1 - 0.5j) = 50 (1 + 0.5j)^2 / 1.25
// = 40 (0.75 + j) = 30 + 40j; z22 = 50.
const Z8 quarterTurn = {30, 40, 0, 0, 0, 0, 50, 0};

INSTANTIATE_TEST_SUITE_P(
    Format, ReadsText,
    testing::Values(TextCase{u"# RI\n1 0 0.5 0 0 0 0 0 0", u"1 GHz", quarterTurn,
                             u"da S a 1 GHz, R = 50 Ω", 1, "RI: real and imaginary part"},
                    TextCase{u"# MA\n1 0.5 90 0 0 0 0 0 0", u"1 GHz", quarterTurn,
                             u"da S a 1 GHz, R = 50 Ω", 1, "MA: magnitude and degrees"},
                    TextCase{u"# MA\n1 0.5 -270 0 0 0 0 0 0", u"1 GHz", quarterTurn,
                             u"da S a 1 GHz, R = 50 Ω", 1, "MA: an angle beyond a half turn"},
                    // -400 dB is a magnitude of 1e-20: zero far below the tolerance.
                    TextCase{u"# DB\n1 -6.0205999132796239 90 -400 0 -400 0 -400 0", u"1 GHz",
                             quarterTurn, u"da S a 1 GHz, R = 50 Ω", 1, "DB: 20 log10 of 0.5"},
                    // S11 = 0.5 at 180 degrees = -0.5: z11 = 50 * 0.5 / 1.5, exactly real.
                    TextCase{u"# MA\n1 0.5 180 0 0 0 0 0 0",
                             u"1 GHz",
                             {50.0 / 3.0, 0, 0, 0, 0, 0, 50, 0},
                             u"da S a 1 GHz, R = 50 Ω",
                             1,
                             "MA: 180 degrees is exactly -1"}));

// Each parameter type in each version, RI numbers chosen for exact arithmetic. Version 1 and
// 21_12 write N11 N21 N12 N22; 12_21 writes N11 N12 N21 N22.
constexpr std::u16string_view v2Header = u"[Version] 2.0\n# MHz %P RI R 50\n[Number of Ports] 2\n"
                                         u"[Two-Port Data Order] %O\n[Network Data]\n";

std::u16string version2(std::u16string_view parameter, std::u16string_view order,
                        std::u16string_view data)
{
    std::u16string text(v2Header);
    text.replace(text.find(u"%P"), 2, parameter);
    text.replace(text.find(u"%O"), 2, order);
    return text + std::u16string(data);
}

INSTANTIATE_TEST_SUITE_P(
    ParameterAndVersion, ReadsText,
    testing::Values(
        // Version 1 Z under R 50: Z = 50 z, with z11 = 1 + j, z21 = 0.2, z12 = 0.4, z22 = 2 - j.
        TextCase{u"# MHz Z RI R 50\n1 1 1 0.2 0 0.4 0 2 -1",
                 u"1 MHz",
                 {50, 50, 20, 0, 10, 0, 100, -50},
                 u"da Z a 1 MHz, R = 50 Ω",
                 1,
                 "version 1 Z is normalized to R"},
        TextCase{version2(u"Z", u"21_12", u"1 1 1 0.2 0 0.4 0 2 -1"),
                 u"1 MHz",
                 {1, 1, 0.4, 0, 0.2, 0, 2, -1},
                 u"da Z a 1 MHz",
                 1,
                 "version 2.0 Z is in ohms, R 50 notwithstanding"},
        TextCase{version2(u"Z", u"12_21", u"1 1 1 0.2 0 0.4 0 2 -1"),
                 u"1 MHz",
                 {1, 1, 0.2, 0, 0.4, 0, 2, -1},
                 u"da Z a 1 MHz",
                 1,
                 "12_21: the second pair is N12"},
        // Version 1 Y under R 50: y11 = 2, y21 = -1, y12 = 0, y22 = 0.5 (Y = y / 50); det y = 1,
        // Z = 50 y^-1 = 50 [[0.5, 0], [1, 2]].
        TextCase{u"# MHz Y RI R 50\n1 2 0 -1 0 0 0 0.5 0",
                 u"1 MHz",
                 {25, 0, 0, 0, 50, 0, 100, 0},
                 u"da Y a 1 MHz, R = 50 Ω",
                 1,
                 "version 1 Y is normalized to R"},
        TextCase{version2(u"Y", u"21_12", u"1 2 0 -1 0 0 0 0.5 0"),
                 u"1 MHz",
                 {0.5, 0, 0, 0, 1, 0, 2, 0},
                 u"da Y a 1 MHz",
                 1,
                 "version 2.0 Y is in siemens"},
        // Version 1 H under R 50: h11 = 2, h21 = 3, h12 = 0.5, h22 = 4, so H11 = 2 * 50 = 100
        // ohms, H22 = 4 / 50 = 0.08 S. Z11 = (100 * 0.08 - 0.5 * 3) / 0.08 = 81.25, Z12 = 0.5 /
        // 0.08 = 6.25, Z21 = -3 / 0.08 = -37.5, Z22 = 1 / 0.08 = 12.5.
        TextCase{u"# MHz H RI R 50\n1 2 0 3 0 0.5 0 4 0",
                 u"1 MHz",
                 {81.25, 0, 6.25, 0, -37.5, 0, 12.5, 0},
                 u"da H a 1 MHz, R = 50 Ω",
                 1,
                 "version 1 H: H11 times R, H22 divided by R"},
        // The same numbers as H in ohms and siemens: Z11 = (8 - 1.5) / 4, Z12 = 0.5 / 4,
        // Z21 = -3 / 4, Z22 = 1 / 4.
        TextCase{version2(u"H", u"21_12", u"1 2 0 3 0 0.5 0 4 0"),
                 u"1 MHz",
                 {1.625, 0, 0.125, 0, -0.75, 0, 0.25, 0},
                 u"da H a 1 MHz",
                 1,
                 "version 2.0 H is not normalized"},
        // Version 1 G under R 50: g11 = 4, g21 = 3, g12 = 0.5, g22 = 2, so G11 = 4 / 50 = 0.08 S,
        // G22 = 2 * 50 = 100 ohms. Z11 = 1 / 0.08 = 12.5, Z12 = -0.5 / 0.08 = -6.25, Z21 = 3 /
        // 0.08 = 37.5, Z22 = (0.08 * 100 - 1.5) / 0.08 = 81.25.
        TextCase{u"# MHz G RI R 50\n1 4 0 3 0 0.5 0 2 0",
                 u"1 MHz",
                 {12.5, 0, -6.25, 0, 37.5, 0, 81.25, 0},
                 u"da G a 1 MHz, R = 50 Ω",
                 1,
                 "version 1 G: G11 divided by R, G22 times R"},
        TextCase{version2(u"G", u"21_12", u"1 4 0 3 0 0.5 0 2 0"),
                 u"1 MHz",
                 {0.25, 0, -0.125, 0, 0.75, 0, 1.625, 0},
                 u"da G a 1 MHz",
                 1,
                 "version 2.0 G is not normalized"},
        // S21 = 0.5, the rest 0: D = 1, z11 = z22 = 1, z21 = 2 * 0.5 = 1, z12 = 0, times R.
        TextCase{u"# MHz S RI R 50\n1 0 0 0.5 0 0 0 0 0",
                 u"1 MHz",
                 {50, 0, 0, 0, 50, 0, 50, 0},
                 u"da S a 1 MHz, R = 50 Ω",
                 1,
                 "version 1 S: N21 is the second pair"},
        TextCase{version2(u"S", u"12_21", u"1 0 0 0 0 0.5 0 0 0"),
                 u"1 MHz",
                 {50, 0, 0, 0, 50, 0, 50, 0},
                 u"da S a 1 MHz, R = 50 Ω",
                 1,
                 "version 2.0 S without [Reference]: the option line's R"},
        // [Reference] 50 25: Z11 = 50, Z22 = 25, Z21 = sqrt(50 * 25) * 1 = 25 sqrt(2).
        TextCase{u"[Version] 2.0\n# MHz S RI\n[Number of Ports] 2\n[Reference] 50 25\n"
                 u"[Two-Port Data Order] 21_12\n[Network Data]\n1 0 0 0.5 0 0 0 0 0\n[End]",
                 u"1 MHz",
                 {50, 0, 0, 0, 35.355339059327378, 0, 25, 0},
                 u"da S a 1 MHz, R1 = 50 Ω, R2 = 25 Ω",
                 1,
                 "[Reference]: each port at its own resistance"},
        TextCase{u"[Version] 2.0\n# MHz S RI\n[Number of Ports] 2\n[Reference]\n 50\n 25\n"
                 u"[Two-Port Data Order] 21_12\n[Network Data]\n1 0 0 0.5 0 0 0 0 0\n[End]",
                 u"1 MHz",
                 {50, 0, 0, 0, 35.355339059327378, 0, 25, 0},
                 u"da S a 1 MHz, R1 = 50 Ω, R2 = 25 Ω",
                 1,
                 "[Reference] continued on the next lines"},
        TextCase{u"[version] 2.0\n# MHz Z RI R 50\n[number of ports] 2\n[two-port data order] "
                 u"12_21\n[NUMBER OF FREQUENCIES] 1\n[network data]\n1 1 1 0.2 0 0.4 0 2 -1\n"
                 u"[end]",
                 u"1 MHz",
                 {1, 1, 0.2, 0, 0.4, 0, 2, -1},
                 u"da Z a 1 MHz",
                 1,
                 "keywords in any case"}));

// Layouts: line ends, byte-order mark, data over several lines, noise data, what is skipped.
// Every row's first point is S11 = 0.5 under R 50 (halfS11).
TextCase layoutRow(std::u16string text, std::size_t points, const char *reason)
{
    return {std::move(text),           u"1 GHz", {150, 0, 0, 0, 0, 0, 50, 0},
            u"da S a 1 GHz, R = 50 Ω", points,   reason};
}

INSTANTIATE_TEST_SUITE_P(
    Layout, ReadsText,
    testing::Values(
        layoutRow(u"#\n1 0.5 0 0 0 0 0 0 0\n2 0.5 0 0 0 0 0 0 0\n", 2, "LF"),
        layoutRow(u"#\r\n1 0.5 0 0 0 0 0 0 0\r\n2 0.5 0 0 0 0 0 0 0\r\n", 2, "CRLF"),
        layoutRow(u"#\r1 0.5 0 0 0 0 0 0 0\r2 0.5 0 0 0 0 0 0 0", 2, "CR alone"),
        layoutRow(u"\uFEFF# GHz\n1 0.5 0 0 0 0 0 0 0", 1, "a byte-order mark before #"),
        layoutRow(u"! Scheda è più\n#\n1 0.5 0 0 0 0 0 0 0 ! coda ©", 1,
                  "non-ASCII comments, on their own line and after data"),
        layoutRow(u"#\n1 0.5 0\n  0 0 0 0\n  0 0\n", 1, "one point over three lines"),
        layoutRow(u"#\n\n1 0.5 0 0 0 0 0 0 0\n\n\t\n2 0.5 0 0 0 0 0 0 0", 2, "blank lines"),
        // (Noise lines above the last point's frequency are refused: see NoiseRefusal.)
        layoutRow(u"#\n1 0.5 0 0 0 0 0 0 0\n2 0.5 0 0 0 0 0 0 0\n2 1.5 .5 -20 .4", 2,
                  "version 1 noise data begin where the frequency stays"),
        layoutRow(u"#\n1 0.5 0 0 0 0 0 0 0\n2 0.5 0 0 0 0 0 0 0\n1 1.5 .5 -20 .4\n", 2,
                  "version 1 noise data begin where the frequency goes down"),
        layoutRow(u"[Version] 2.0\n#\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
                  u"[Number of Frequencies] 1\n[Number of Noise Frequencies] 1\n[Network Data]\n"
                  u"1 0.5 0 0 0 0 0 0 0\n[Noise Data]\n1 1.5 .5 -20 .4\n[End]\nanything",
                  1, "version 2.0 noise data end at [End], and what follows it is skipped"),
        layoutRow(u"[Version] 2.0\n#\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
                  u"[Network Data]\n1 0.5 0 0 0 0 0 0 0\n2 0.5 0 0 0 0 0 0 0\n[Noise Data]\n"
                  u"1 1.5 .5 -20 .4\n2 1.6 .5 -10 .4\n",
                  2, "version 2.0 noise data may begin below the last network frequency"),
        layoutRow(u"[Version] 2.0\n#\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
                  u"[Begin Information]\n[Manufacturer] ACME\nx y z\n[End Information]\n"
                  u"[Matrix Format] full\n[Network Data]\n1 0.5 0 0 0 0 0 0 0",
                  1, "an information block and [Matrix Format] Full"),
        layoutRow(u"#\n1 +.5 0. -0 +0e+0 0 0 0 .0e-3", 1, "signs, leading and trailing points"),
        layoutRow(u"#\n1 0.5 1e-400 -1e-999 0 0 0 0 0", 1,
                  "numbers too small for a double are zeros, as in a field")));

// ---------------------------------------------------------------------------------------------

struct RefusalCase {
    std::u16string text;
    int line;
    std::u16string fragment;
    const char *reason;
};

void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.reason;
}

class RefusesText : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusesText, WithOneMessageNamingTheLine)
{
    const RefusalCase &c = GetParam();
    expectRefusal(touchstone::read(c.text), c.line, c.fragment,
                  std::string(c.reason) + " [" + escaped(c.text) + "]");
}

// The refusal of a point whose frequency is not above the one before it, in either version.
const std::u16string frequencyNotHigher =
    u"la frequenza non è più alta di quella del punto prima, come vogliono i dati di rete";

// The refusal of a point whose 9 numbers are there but whose lines split a pair.
const std::u16string splitPair =
    u"ha i 9 numeri di un quadripolo, ma divide una coppia di valori tra due righe";

constexpr std::u16string_view v2TwoPort = u"[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 2\n"
                                          u"[Two-Port Data Order] 21_12\n";

std::u16string v2(std::u16string_view rest)
{
    return std::u16string(v2TwoPort) + std::u16string(rest);
}

INSTANTIATE_TEST_SUITE_P(
    Touchstone, RefusesText,
    testing::Values(
        RefusalCase{u"# GHz S MA R 50 THz\n1 0 0 0 0 0 0 0 0", 1, u"«THz» non è",
                    "THz is no unit of the format"},
        RefusalCase{u"# GHz MHz\n1 0 0 0 0 0 0 0 0", 1, u"due volte", "two units"},
        RefusalCase{u"# S R\n1 0 0 0 0 0 0 0 0", 1, u"manca la resistenza", "R without a value"},
        RefusalCase{u"! c\n# S R 0\n1 0 0 0 0 0 0 0 0", 2, u"non «0»", "zero reference"},
        RefusalCase{u"# S R -50\n1 0 0 0 0 0 0 0 0", 1, u"non «-50»", "negative reference"},
        RefusalCase{u"# S R 50+50j\n1 0 0 0 0 0 0 0 0", 1, u"non «50+50j»", "complex reference"},
        RefusalCase{u"# S R 1e-400\n1 0 0 0 0 0 0 0 0", 1, u"non «1e-400»",
                    "a reference too small for a double is zero"},
        RefusalCase{u"#\n1 0.5 0 -1e400 0 0 0 0 0", 2, u"«-1e400» non è",
                    "beyond a double, negative"},
        RefusalCase{u"1 0 0 0 0 0 0 0 0\n# GHz", 1, u"prima della riga delle opzioni",
                    "data before the option line"},
        RefusalCase{u"#\n1 0.5 0 x 0 0 0 0 0", 2, u"«x» non è un numero", "a word in the data"},
        RefusalCase{u"#\n1 0.5 0 1e 0 0 0 0 0", 2, u"«1e» non è", "an exponent without digits"},
        RefusalCase{u"#\n1 0.5 0 +-1 0 0 0 0 0", 2, u"«+-1» non è", "two signs"},
        RefusalCase{u"#\n1 0.5 0 inf 0 0 0 0 0", 2, u"«inf» non è", "no infinities"},
        RefusalCase{u"#\n1 0.5 0 1e999 0 0 0 0 0", 2, u"«1e999» non è", "beyond a double"},
        RefusalCase{u"#\n1 0,5 0 0 0 0 0 0 0", 2, u"«0,5» non è", "a decimal comma"},
        RefusalCase{u"#\nx 0.5 0 0 0 0 0 0 0", 2, u"«x» non è", "a frequency that is no number"},
        RefusalCase{u"# MHz Z MA\n1 11 10\n2 12 20\n3 13 30", 2, u"ha 3 numeri",
                    "version 1, one port over several lines"},
        RefusalCase{u"#\n1 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0 0", 3, u"ha 8 numeri",
                    "version 1, four ports: the second line has 8 numbers, and is no noise"},
        RefusalCase{u"#\n1 0 0 0 0 0 0 0 0\n 2 0 0 0 0 0 0 0\n", 3, u"ha 8 numeri",
                    "version 1, four ports, a higher second number"},
        RefusalCase{u"#\n2 0 0 0 0 0 0 0 0\n1 0 0 0 0 0 0 0 0\n", 3, u"non è più alta",
                    "version 1: a whole point at a lower frequency"},
        RefusalCase{u"#\n2 0 0 0 0 0 0 0 0\n2 0 0 0 0 0 0 0 0\n", 3, frequencyNotHigher,
                    "version 1: a whole point at the same frequency"},
        RefusalCase{v2(u"[Network Data]\n2 0.5 0 0 0 0 0 0 0\n2 0.5 0 0 0 0 0 0 0\n"), 7,
                    frequencyNotHigher, "version 2.0: a repeated frequency, as version 1"},
        RefusalCase{v2(u"[Network Data]\n2 0.5 0 0 0 0 0 0 0\n1 0.5 0 0 0 0 0 0 0\n"), 7,
                    frequencyNotHigher, "version 2.0: a lower frequency, as version 1"},
        RefusalCase{v2(u"[Number of Frequencies] 2\n[Network Data]\n1 0.5 0 0 0\n 0 0 0 0\n"
                       u"0.5 0.5 0 0 0\n 0 0 0 0\n"),
                    9, frequencyNotHigher,
                    "version 2.0: the second of two announced points, over two lines, lower"},
        RefusalCase{v2(u"[Network Data]\n2 0.5 0 0 0 0 0 0 0\n1 1.5 .5 -20 .4\n"), 7,
                    frequencyNotHigher,
                    "version 2.0: a lower line of five numbers is no noise data before [Noise "
                    "Data]"},
        RefusalCase{u"#\n1 0 0 0 0 0 0\n 0 0 0 0 0 0\n", 2, u"ha 13 numeri",
                    "version 1, three ports: 7 and 6 numbers"},
        RefusalCase{u"#\n1 0 0 0 0 0 0 0 0 0 0", 2, u"ha 11 numeri", "too many on one line"},
        RefusalCase{u"#\n1 0 0 0 0 0 0 0 0\n2 0 0 0 0", 3, u"ha 5 numeri",
                    "the last point cut short"},
        RefusalCase{u"#\n1 0 0 0 0 0 0 0 0\n2 0 0 0 0 0 0 0 0 0", 3, u"ha 10 numeri",
                    "an even count cannot begin a point"},
        RefusalCase{u"#\n2 0.5\n -60 3.1 100 0.05 70 0.45 -40", 2, splitPair,
                    "all 9 numbers, but the first line ends inside a pair"},
        RefusalCase{u"#\n2 0.5 -60 3.1 100 0.05 70 0.45\n -40", 2, splitPair,
                    "all 9 numbers, the last one alone on the next line"},
        RefusalCase{u"#\n2 0.5 -60 3.1 100\n 0.05 70 0.45\n -40", 2, splitPair,
                    "all 9 numbers over three lines, the second odd and below the frequency"},
        RefusalCase{u"#\n1 0 0 0 0 0 0 0 0\n2 0.5\n -60 3.1 100 0.05 70 0.45 -40", 3, splitPair,
                    "a split point after a whole one is named by its own first line"},
        RefusalCase{v2(u"[Network Data]\n1 0.5\n 0 0 0 0 0 0 0\n"), 6, splitPair,
                    "version 2.0 alike"},
        RefusalCase{u"#\n2 0 0\n 0 0 0", 2, u"ha 6 numeri, ma quello di un quadripolo ne ha 9",
                    "two lines of three, the second below the frequency: one point of 6"},
        RefusalCase{u"#\n2 0.5 -60 3.1\n3 0 0 0 0 0 0 0 0", 2, u"ha 4 numeri, ma",
                    "a line of 4 before a whole point at a higher frequency"},
        RefusalCase{u"#\n1 0.5 0 0 0 0 0\n0.5 1.5 .5 -20 .4", 2, u"ha 7 numeri, ma",
                    "a point cut short before a line that would take it past 9"},
        RefusalCase{u"#\n2", 2, u"ha 1 numero, ma quello di un quadripolo ne ha 9",
                    "a frequency alone: one number, singular"},
        RefusalCase{u"#\n1 0 0 0 0 0 0 0 0\n2 0.5\n", 3, u"ha 2 numeri, ma quello",
                    "a last point of one pair's worth"},
        RefusalCase{u"[Version] 1.0\n#\n1 0 0 0 0 0 0 0 0", 1, u"versione «1.0»",
                    "no [Version] 1.0 in the format"},
        RefusalCase{u"[Version] 2.0\n#\n[Number of Ports] 1\n[Network Data]\n1 0 0", 3, u"è «1»",
                    "one port"},
        RefusalCase{u"[Version] 2.0\n#\n[Number of Ports] 3\n", 3, u"è «3»", "three ports"},
        RefusalCase{u"[Version] 2.0\n#\n[Two-Port Data Order] 21_12\n[Network Data]\n", 4,
                    u"manca [Number of Ports]", "version 2.0 without a port count"},
        RefusalCase{u"[Version] 2.0\n#\n[Number of Ports] 2\n[Network Data]\n1 0 0 0 0 0 0 0 0", 4,
                    u"manca [Two-Port Data Order]", "version 2.0 two-port without an order"},
        RefusalCase{v2(u"[Two-Port Data Order] 12-21\n"), 5, u"non «12-21»", "a bad order"},
        RefusalCase{v2(u"1 0.5 0 0 0 0 0 0 0\n"), 5, u"dopo [Network Data]",
                    "version 2.0 data before [Network Data]"},
        RefusalCase{v2(u"[Number of Frequencies] 0\n"), 5, u"non «0»", "zero frequencies"},
        RefusalCase{v2(u"[Number of Frequencies] 1\n[Network Data]\n1 0.5 0 0 0 0 0 0 0\n"
                       u"2 0.5 0 0 0 0 0 0 0\n"),
                    8, u"oltre le 1 frequenze", "more points than announced"},
        RefusalCase{v2(u"[Number of Frequencies] 3\n[Network Data]\n1 0.5 0 0 0 0 0 0 0\n"
                       u"2 0.5 0 0 0 0 0 0 0\n[End]"),
                    5, u"annuncia 3 frequenze, ma i dati di rete ne hanno 2",
                    "fewer points than announced"},
        RefusalCase{v2(u"[Reference] 50\n[Network Data]\n1 0.5 0 0 0 0 0 0 0\n"), 5,
                    u"una resistenza di riferimento per ciascuna", "one reference for two ports"},
        RefusalCase{v2(u"[Reference] 50 25 75\n[Network Data]\n"), 5, u"per ciascuna delle 2",
                    "three references"},
        RefusalCase{v2(u"[Reference] 50 (50+5j)\n"), 5, u"non «(50+5j)»",
                    "a complex reference in [Reference]"},
        RefusalCase{v2(u"[Matrix Format] Upper\n"), 5, u"«Upper»", "half matrices"},
        RefusalCase{v2(u"[Mixed-Mode Order] D2,1 C2,1\n"), 5, u"modo misto", "mixed-mode data"},
        RefusalCase{u"! only\n# GHz S MA R 50\n! nothing\n", 2, u"non ci sono dati",
                    "an option line and no data"},
        RefusalCase{u"[Noise Data]\n# GHz\n1 0.5 0 0 0 0 0 0 0\n# MHz", 2,
                    u"la riga delle opzioni è in una parte che non si legge",
                    "the only option lines among noise data: the first is named"},
        RefusalCase{u"[Begin Information]\n# GHz\n[End Information]\n", 2,
                    u"in una parte che non si legge", "an option line in the information"},
        RefusalCase{u"[End]\n# GHz\n1 0.5 0 0 0 0 0 0 0\n", 2, u"in una parte che non si legge",
                    "an option line after [End]"},
        RefusalCase{u"# GHz S RI\n! c\n1 0.5 0 0 0 0 0 0 0\n2 1 0 0 0 0 0 1 0", 4,
                    u"a 2 GHz la rete non ha parametri z, perché I − S è singolare",
                    "S11 = S22 = 1: I - S singular"},
        RefusalCase{u"# MHz Y RI\n5 1 0 1 0 1 0 1 0", 2, u"la matrice Y è singolare",
                    "Y with a zero determinant"},
        RefusalCase{u"# MHz Y RI\n5 1e-300 0 1e-300 0 1e-300 0 1e-300 0", 2,
                    u"la matrice Y è singolare", "tiny Y with two equal rows is singular"},
        RefusalCase{version2(u"Y", u"12_21", u"5 1e-308 2e-308 0 0 0 0 0 0"), 6,
                    u"la matrice Y è singolare", "tiny Y with a row of zeros is singular"},
        RefusalCase{u"# kHz H RI\n5 1 0 1 0 1 0 0 0", 2, u"H22 è zero", "H22 = 0: no z"},
        RefusalCase{u"# kHz G RI\n5 0 0 1 0 1 0 1 0", 2, u"G11 è zero", "G11 = 0: no z"},
        RefusalCase{u"# DB\n1 7000 0 0 0 0 0 0 0", 2, u"più grandi di ogni numero rappresentabile",
                    "a magnitude beyond a double"}));

TEST(Touchstone, TextWithoutAnOptionLineIsNotTouchstone)
{
    for (const std::u16string_view text :
         {u"", u"15", u"15\t2\t3\t5", u"1 0.5 0 0 0 0 0 0 0", u"! # not at the start\n1 2",
          u"[Version] 2.0\n[Number of Ports] 2"}) {
        const Reading reading = touchstone::read(text);
        EXPECT_FALSE(reading.isTouchstone) << escaped(text);
        EXPECT_FALSE(touchstone::looksLikeTouchstone(text)) << escaped(text);
        EXPECT_TRUE(reading.points.empty() && reading.error.empty()) << escaped(text);
    }
    EXPECT_TRUE(touchstone::looksLikeTouchstone(u"1 2\r\n \t# GHz"));
}

// ---------------------------------------------------------------------------------------------

struct NumberCase {
    std::u16string_view text;
    std::optional<double> value;
    const char *reason;
};

TEST(Touchstone, ReadsNumbersAsTheFormatWritesThem)
{
    const NumberCase cases[] = {
        {u"+1.5E-3", 0.0015, "a leading + (from_chars takes none)"},
        {u".5", 0.5, "no digit before the point"},
        {u"5.", 5.0, "no digit after the point"},
        {u"-.5e+2", -50.0, "sign, point and signed exponent"},
        {u"0.1", 0.1, "the double nearest to one tenth"},
        {u"1.7976931348623157e308", 1.7976931348623157e308, "the largest double"},
        {u"+", std::nullopt, "a sign alone"},
        {u"+-1", std::nullopt, "two signs"},
        {u"++1", std::nullopt, "two plus signs"},
        {u"1e", std::nullopt, "an exponent without digits"},
        {u"1e999", std::nullopt, "beyond a double"},
        {u"inf", std::nullopt, "no infinity"},
        {u"nan", std::nullopt, "no NaN"},
        {u"0x10", std::nullopt, "no hexadecimal"},
        {u"1,5", std::nullopt, "no decimal comma"},
        {u"\uFF11", std::nullopt, "a full-width digit"},
        {u"", std::nullopt, "nothing"},
    };
    for (const NumberCase &c : cases) {
        const std::optional<double> value = touchstone::readNumber(c.text);
        EXPECT_EQ(value, c.value) << escaped(c.text) << ": " << c.reason;
    }
}

// A number of Touchstone data reads as the same text in a field does (leggivalore), to the bit and
// the sign of a zero; what a field reads as infinite is no number of the data.
TEST(Touchstone, ReadsNumbersOutOfRangeAsAFieldDoes)
{
    const struct {
        std::u16string_view text;
        const char *reason;
    } cases[] = {
        {u"1e-400", "below the smallest double: zero"},
        {u"-1e-400", "a negative underflow: minus zero"},
        {u"+1e-400", "with a leading +"},
        {u"-0.000000000000000000001e-310", "the exponent and the leading zeros together"},
        {u"2e-324", "below half the smallest subnormal: zero"},
        {u"3e-324", "above half of it: the smallest subnormal"},
        {u"4.9e-324", "the smallest subnormal"},
        {u"1e400", "beyond the largest double"},
        {u"-1e400", "beyond it, negative"},
        {u"1.8e308", "just beyond it"},
        {u"100000000000000000000000000000000000000000000000000e-450", "many digits, underflow"},
    };
    for (const auto &c : cases) {
        const double field = leggivalore(std::u16string(c.text));
        const std::optional<double> value = touchstone::readNumber(c.text);
        if (std::isinf(field)) {
            EXPECT_EQ(value, std::nullopt) << escaped(c.text) << ": " << c.reason;
            continue;
        }
        ASSERT_TRUE(value) << escaped(c.text) << ": " << c.reason;
        EXPECT_EQ(*value, field) << escaped(c.text) << ": " << c.reason;
        EXPECT_EQ(std::signbit(*value), std::signbit(field)) << escaped(c.text) << ": " << c.reason;
    }
    EXPECT_TRUE(std::signbit(touchstone::readNumber(u"-1e-400").value_or(0.0)));
}

// Y matrices of numbers so small that their determinant underflows, or of rows of very different
// sizes: each z-part within 1e-12 of its own expected magnitude (by hand: z = y^-1, D = y11 y22 -
// y12 y21; version 2.0 Y is in siemens, version 1 under R 1 is too).
struct TinyYCase {
    std::u16string text;
    Z8 z;
    const char *reason;
};

// Each case's text read as one point whose z-parameters are the case's to 12 digits.
void expectOnePointOfZ(const TinyYCase &c)
{
    const Reading reading = touchstone::read(c.text);
    ASSERT_EQ(escaped(reading.error), "") << c.reason;
    ASSERT_EQ(reading.points.size(), 1u) << c.reason;
    const Z8 got = parts(reading.points[0].z);
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], c.z[i], 1e-12 * std::fabs(c.z[i])) << c.reason << ": part " << i;
}

TEST(Touchstone, InvertsYWhoseDeterminantUnderflows)
{
    // y11 = y22 = 1e-308, y12 = y21 = 1e-310: D = 1e-616 (1 - 1e-4).
    const double d1 = 0.9999;
    // y11 = 1e-300, y12 = 1e-302, y21 = -2e-202, y22 = 4e-200: D = 4e-500 + 2e-504 = 4.0002e-500.
    const double d2 = 4.0002;
    const TinyYCase cases[] = {
        {version2(u"Y", u"12_21", u"1 1e-308 0 1e-310 0 1e-310 0 1e-308 0"),
         {1e308 / d1, 0, -1e306 / d1, 0, -1e306 / d1, 0, 1e308 / d1, 0},
         "y11 = y22 = 1e-308: D underflows unscaled"},
        {u"# MHz Y RI R 1\n1 1e-300 0 -2e-202 0 1e-302 0 4e-200 0",
         {1e300 / 1.00005, 0, -1e198 / d2, 0, 2e298 / d2, 0, 1e200 / d2, 0},
         "version 1 (N11 N21 N12 N22), rows of 1e-300 and 1e-200, each scaled by its own"},
        {version2(u"Y", u"21_12", u"1 1e300 0 0 0 0 0 1e-300 1e-300"),
         {1e-300, 0, 0, 0, 0, 0, 5e299, -5e299},
         "rows of 1e300 and 1e-300: one scale for the whole matrix would lose y22"},
    };
    for (const TinyYCase &c : cases)
        expectOnePointOfZ(c);
}

TEST(Touchstone, ConvertsSFarFromOneWithoutSquaringItsDivisor)
{
    // z = R (I + S)(I - S)^-1: with S11 = 1e200 the divisor's parts are near 1e200, whose square
    // no double holds, and z11 = 50 (1 + S11) / (1 - S11) is -50 to the last digits.
    const TinyYCase cases[] = {
        {u"# MHz S RI R 50\n1 1e200 0 0 0 0 0 0 0",
         {-50, 0, 0, 0, 0, 0, 50, 0},
         "a real S11 of 1e200"},
        {u"# MHz S RI R 50\n1 0 1e200 0 0 0 0 0 0",
         {-50, 1e-198, 0, 0, 0, 0, 50, 0},
         "an imaginary one, Smith's other branch: Im z11 = 100 A / (1 + A²) for S11 = jA"},
    };
    for (const TinyYCase &c : cases)
        expectOnePointOfZ(c);
}

// A point's frequency label: the file's text when it is short, whatever digits a file writes
// otherwise the shortest text of the value read, so that a label stays a few dozen characters.
struct LabelCase {
    std::u16string frequency; // as the data line writes it
    std::u16string label;     // of the point, "# MHz" data
    const char *reason;
};

TEST(Touchstone, LabelsAFrequencyAsAPersonReadsIt)
{
    const std::u16string zeros(1'000'000, u'0');
    const LabelCase cases[] = {
        {u"2000", u"2000 MHz", "a short text as the file writes it"},
        {u"2.000E+03", u"2.000E+03 MHz", "exponent and trailing zeros kept"},
        {u"+0002000.", u"+0002000. MHz", "a sign, leading zeros and a point kept"},
        {u"1.0000000000000000000000", u"1.0000000000000000000000 MHz", "24 characters kept"},
        {u"1.00000000000000000000000", u"1 MHz", "25 characters: the value's shortest text"},
        {u"2." + zeros, u"2 MHz", "2. and a million zeros"},
        {u"0." + zeros + u"15", u"0 MHz", "a million digits too small for a double: zero"},
        {u"3.14159265358979323846264338327950288", u"3.141592653589793 MHz",
         "more digits than a double holds"},
        {u"1" + std::u16string(30, u'0'), u"1e+30 MHz", "a long whole number"},
        {u"0.000000000000000000000000123400", u"1.234e-25 MHz", "a long fraction"},
        {u"-0.0000000000000000000000000000", u"-0 MHz", "a long negative zero keeps its sign"},
    };
    for (const LabelCase &c : cases) {
        const Reading reading =
            touchstone::read(u"# MHz S RI R 50\n" + c.frequency + u" 0.5 0 0 0 0 0 0 0\n");
        ASSERT_EQ(escaped(reading.error), "") << c.reason;
        ASSERT_EQ(reading.points.size(), 1u) << c.reason;
        ASSERT_LE(reading.points[0].frequency.size(), 40u) << c.reason;
        EXPECT_EQ(escaped(reading.points[0].frequency), escaped(c.label)) << c.reason;
        EXPECT_EQ(escaped(reading.points[0].origin), escaped(u"da S a " + c.label + u", R = 50 Ω"))
            << c.reason;
    }
}

// ---------------------------------------------------------------------------------------------
// HFSS's port impedance lines: with "exported from HFSS" and "Data is not renormalized" before the
// first point, each point of version 1 S data is converted at the complex impedances of the
// "! Port Impedance" line after it, Z = sqrt(Z0) (I + S)(I - S)^-1 sqrt(Z0); in data said not
// renormalized that cannot be read so, such a line is refused; elsewhere it only describes the
// ports of data renormalized to the references.

const std::u16string hfssHeader =
    u"! Touchstone file exported from HFSS 2018.2.0\n!Data is not renormalized\n# GHZ S RI\n";

// S12 = S21 = 0.5, S11 = S22 = 0 at Z1 = 3 + 4j, Z2 = 5 - 12j, by hand: (I + S)(I - S)^-1 has 5/3
// on its diagonal and 4/3 off it (D = 1 - 0.25); sqrt(Z1) = 2 + j, sqrt(Z2) = 3 - 2j, their
// product 8 - j; z11 = (3 + 4j) 5/3, z22 = (5 - 12j) 5/3, z12 = z21 = (8 - j) 4/3.
constexpr std::u16string_view crossPoint = u"1 0 0 0.5 0 0.5 0 0 0\n";
constexpr std::u16string_view crossPorts = u"! Port Impedance 3 4 5 -12\n";
const Z8 crossZ = {5, 20.0 / 3, 32.0 / 3, -4.0 / 3, 32.0 / 3, -4.0 / 3, 25.0 / 3, -20};
const std::u16string crossOrigin = u"da S a 1 GHz, Z1 = 3 + j4 Ω, Z2 = 5 − j12 Ω";

// S11 = 0.5 alone at Z1 = 40 + 30j, Z2 = 20 - 10j: z11 = 3 Z1, z22 = Z2, no mutual terms.
constexpr std::u16string_view halfPoint = u"2 0.5 0 0 0 0 0 0 0\n";
constexpr std::u16string_view halfPorts = u"! Port Impedance 40 30 20 -10\n";
const Z8 halfZ = {120, 90, 0, 0, 0, 0, 20, -10};
const std::u16string halfOrigin = u"da S a 2 GHz, Z1 = 40 + j30 Ω, Z2 = 20 − j10 Ω";

struct PortCase {
    std::u16string text;
    std::size_t which; // the point checked
    Z8 z;
    std::u16string origin;
    std::size_t points;
    const char *reason;
};

void PrintTo(const PortCase &c, std::ostream *out)
{
    *out << c.reason;
}

class ReadsPortImpedances : public testing::TestWithParam<PortCase> {};

TEST_P(ReadsPortImpedances, OfEachPointFromItsOwnLine)
{
    const PortCase &c = GetParam();
    const std::string where = std::string(c.reason) + " [" + escaped(c.text) + "]";
    const Reading reading = touchstone::read(c.text);
    ASSERT_TRUE(reading.isTouchstone) << where;
    ASSERT_EQ(escaped(reading.error), "") << where;
    ASSERT_EQ(reading.points.size(), c.points) << where;
    const Point &point = reading.points[c.which];
    EXPECT_EQ(escaped(point.origin), escaped(c.origin)) << where;
    expectZ(point.z, c.z, where);
}

std::u16string cat(std::initializer_list<std::u16string_view> parts)
{
    std::u16string all;
    for (const std::u16string_view part : parts)
        all += part;
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Touchstone, ReadsPortImpedances,
    testing::Values(
        PortCase{cat({hfssHeader, crossPoint, crossPorts}), 0, crossZ, crossOrigin, 1,
                 "mutual terms at sqrt(Z1) sqrt(Z2), principal roots"},
        PortCase{cat({hfssHeader, crossPoint, crossPorts, halfPoint, halfPorts}), 1, halfZ,
                 halfOrigin, 2, "the second point at its own line's impedances"},
        PortCase{cat({hfssHeader, crossPoint, crossPorts, halfPoint, halfPorts}), 0, crossZ,
                 crossOrigin, 2, "the first point at its own line's, not the next one's"},
        PortCase{cat({hfssHeader, crossPoint, u"! Port Impedance3 4 5 -12"}), 0, crossZ,
                 crossOrigin, 1, "older exports: the first number right after the words"},
        PortCase{cat({hfssHeader, crossPoint, u"! Gamma ! 0.1 3 0.2 4\r\n\r\n", crossPorts}), 0,
                 crossZ, crossOrigin, 1, "a gamma line and a blank line before it, CRLF"},
        PortCase{cat({hfssHeader, u"1 0 0 0.5 0 0.5 0 0 0 ! Port Impedance 3 4 5 -12"}), 0, crossZ,
                 crossOrigin, 1, "the line as the comment of the point's own line"},
        PortCase{cat({hfssHeader, u"1 0.5 0 0 0 0 0 0 0\n! Port Impedance 50 0 50 0\n"}), 0,
                 Z8{150, 0, 0, 0, 0, 0, 50, 0}, u"da S a 1 GHz, Z1 = 50 Ω, Z2 = 50 Ω", 1,
                 "real port impedances: the conversion at R 50, no reactance written"},
        PortCase{u"!Data is not renormalized\n! Exported from HFSS 14.0.0\n# GHZ S RI R 75\n" +
                     std::u16string(crossPoint) + std::u16string(crossPorts),
                 0, crossZ, crossOrigin, 1,
                 "the two comments in either order; the option line's R has no say"},
        // The lines repeat the references: nothing to decide, read as without them.
        PortCase{u"# GHz S RI R 50\n1 0.5 0 0 0 0 0 0 0\n! Port Impedance 50 0 50 0\n", 0,
                 Z8{150, 0, 0, 0, 0, 0, 50, 0}, u"da S a 1 GHz, R = 50 Ω", 1,
                 "a line giving R 50 in data normalized to R 50"},
        PortCase{v2(u"[Reference] 50 25\n[Network Data]\n1 0.5 0 0 0 0 0 0 0\n"
                    u"! Port Impedance 50 0 25 0\n"),
                 0, Z8{150, 0, 0, 0, 0, 0, 25, 0}, u"da S a 1 GHz, R1 = 50 Ω, R2 = 25 Ω", 1,
                 "version 2.0: a line giving each port's [Reference]"},
        // Renormalized data (nothing says otherwise) are read at their references; the lines
        // describe the ports, as HFSS writes them beside data renormalized to R.
        PortCase{u"! Touchstone file exported from HFSS 2018.2.0\n# GHZ S RI R 50\n"
                 u"1 0.5 0 0 0 0 0 0 0\n! Port Impedance51 1 52 2\n",
                 0, Z8{150, 0, 0, 0, 0, 0, 50, 0}, u"da S a 1 GHz, R = 50 Ω", 1,
                 "port impedances other than R, no \"Data is not renormalized\": read at R"},
        PortCase{u"# GHz S RI R 50\n1 0.5 0 0 0 0 0 0 0\n! Port Impedance 50 0.5 50 0\n", 0,
                 Z8{150, 0, 0, 0, 0, 0, 50, 0}, u"da S a 1 GHz, R = 50 Ω", 1,
                 "a reactance the references do not have, in data not said to be otherwise"},
        PortCase{u"# GHz S RI R 50\n! Port Impedances are 50 ohm\n1 0.5 0 0 0 0 0 0 0\n", 0,
                 Z8{150, 0, 0, 0, 0, 0, 50, 0}, u"da S a 1 GHz, R = 50 Ω", 1,
                 "\"Port Impedances\" is another word: a comment like any other"},
        PortCase{u"# GHz S RI R 50\n1 0.5 0 0 0 0 0 0 0\n! port impedance 75 ohm\n", 0,
                 Z8{150, 0, 0, 0, 0, 0, 50, 0}, u"da S a 1 GHz, R = 50 Ω", 1,
                 "the exporter's words in their own case only"}));

// The refusal of port impedances the file does not say how to read.
const std::u16string unstated = u"non si possono convertire";

INSTANTIATE_TEST_SUITE_P(
    PortImpedance, RefusesText,
    testing::Values(
        RefusalCase{cat({hfssHeader, crossPoint, u"! Port Impedance 3 4 5\n"}), 5, u"ha 3 numeri",
                    "a partial line: three numbers"},
        RefusalCase{cat({hfssHeader, crossPoint, u"! Port Impedance\n"}), 5, u"ha 0 numeri",
                    "the words alone"},
        RefusalCase{cat({hfssHeader, crossPoint, u"! Port Impedance 3 4 5 -12 1\n"}), 5,
                    u"ha 5 numeri", "five numbers"},
        RefusalCase{cat({hfssHeader, crossPoint, u"! Port Impedance 3 4j 5 -12\n"}), 5,
                    u"«4j» non è un numero", "a word that is no number"},
        RefusalCase{cat({hfssHeader, crossPoint, u"! Port Impedance 0 4 5 -12\n"}), 5, u"non «0»",
                    "a real part of zero"},
        RefusalCase{cat({hfssHeader, crossPoint, u"! Port Impedance 3 4 -5 -12\n"}), 5, u"non «-5»",
                    "port 2 with a negative real part"},
        RefusalCase{cat({hfssHeader, crossPorts, crossPoint}), 4, u"non segue un punto intero",
                    "a line before the first point"},
        RefusalCase{cat({hfssHeader, crossPoint, crossPorts, crossPorts}), 6,
                    u"ne segue uno che ne ha già una", "a point's second line"},
        RefusalCase{cat({hfssHeader, u"1 0 0 0.5 0\n", crossPorts, u"0.5 0 0 0\n"}), 5,
                    u"non segue un punto intero", "a line inside a point's lines"},
        RefusalCase{
            cat({hfssHeader, crossPoint, crossPorts, halfPoint, u"3 0 0 0 0 0 0 0 0\n", halfPorts}),
            6, u"il punto che comincia su questa riga non ha dopo di sé",
            "lines for some points only: the first point without one is named"},
        RefusalCase{cat({hfssHeader, crossPoint, crossPorts, halfPoint}), 6, u"non ha dopo di sé",
                    "the last point without its line"},
        RefusalCase{cat({hfssHeader, crossPoint}), 4, u"«Data is not renormalized»",
                    "not renormalized, and no port impedances at all"},
        RefusalCase{cat({hfssHeader, crossPoint, crossPorts, u"2 0.5 0 0 0\n"}), 6, u"ha 5 numeri",
                    "a short point after a whole one: the short one is the fault"},
        RefusalCase{cat({hfssHeader, u"1 0.5 0 0 0 0 0 0 0\n! Port Impedance 1e308 0 1 0\n"}), 4,
                    u"più grandi di ogni numero rappresentabile",
                    "3 Z1 beyond a double: the point's line is named"},
        RefusalCase{u"!Data is not renormalized\n# GHZ S RI\n" + std::u16string(crossPoint) +
                        std::u16string(crossPorts),
                    4, unstated, "not said to be exported from HFSS"},
        RefusalCase{cat({u"! Exported from HFSS 14.0.0\n# GHZ S RI\n", crossPoint,
                         u"!Data is not renormalized\n", crossPorts}),
                    5, unstated, "\"Data is not renormalized\" only after the first point"},
        RefusalCase{cat({u"! Exported from HFSS 14.0.0\n!Data is not renormalized\n# GHZ Y RI\n",
                         crossPoint, crossPorts}),
                    5, unstated, "Y data: the lines are for S-parameters"},
        RefusalCase{u"! Exported from HFSS 14.0.0\n!Data is not renormalized\n" +
                        v2(u"[Network Data]\n1 0 0 0.5 0 0.5 0 0 0\n! Port Impedance 3 4 5 -12\n"),
                    9, unstated, "version 2.0: its references are its own keywords'"},
        RefusalCase{cat({hfssHeader, crossPoint, u"! Port Impedance 50 0 50 0 ohm ohm\n"}), 5,
                    u"«ohm» non è un numero", "units after the four numbers: no count of words"},
        RefusalCase{cat({hfssHeader, crossPoint, u"! Port Impedance 50 ohm 0 50 0\n"}), 5,
                    u"«ohm» non è un numero", "a unit among the numbers"},
        RefusalCase{cat({hfssHeader, crossPoint, u"! Port Impedance 50 0 50\n"}), 5, u"ha 3 numeri",
                    "numbers alone, too few, are counted"}));

// A port impedance line with a word in it says which word, and what the line holds.
TEST(PortImpedance, AWordInTheLineIsQuotedNotCounted)
{
    const Reading reading =
        touchstone::read(cat({hfssHeader, crossPoint, u"! Port Impedance 50 0 50 0 ohm ohm\n"}));
    EXPECT_EQ(escaped(reading.error),
              escaped(u"Dati Touchstone non validi alla riga 5: nella riga «Port Impedance» «ohm» "
                      u"non è un numero: la riga di un quadripolo ha soltanto 4 numeri, parte "
                      u"reale e immaginaria dell'impedenza della porta 1, poi della porta 2, in "
                      u"ohm."));
}

// A point whose z-parameters overflow at its port impedances is refused naming its frequency, as
// the file writes it: a label longer than a short string's own room, which the refusal must read
// before the points it belongs to are dropped. Read several times: a message built from freed
// memory would differ between readings (and the sanitizers stop at it).
TEST(PortImpedance, PointBeyondADoubleAtItsImpedancesIsNamedByItsFrequency)
{
    const std::u16string text = u"! Exported from HFSS 14.0.0\n!Data is not renormalized\n"
                                u"# GHZ S MA\n75.35 0.999999 0 0 0 0 0 0.5 0\n"
                                u"! Port Impedance 1e307 0 50 0\n";
    for (int i = 0; i < 3; ++i) {
        const Reading reading = touchstone::read(text);
        EXPECT_TRUE(reading.isTouchstone);
        EXPECT_TRUE(reading.points.empty());
        EXPECT_EQ(escaped(reading.error),
                  escaped(u"Dati Touchstone non validi alla riga 4: a 75.35 GHz i parametri z "
                          u"della rete sarebbero più grandi di ogni numero rappresentabile."))
            << "reading " << i;
    }
}

// ---------------------------------------------------------------------------------------------
// A point's frequency is zero or positive and finite in hertz; any other is refused on its line.

INSTANTIATE_TEST_SUITE_P(
    Frequency, RefusesText,
    testing::Values(
        RefusalCase{u"#\n-2.0 0.5 0 0 0 0 0 0 0", 2,
                    u"la frequenza «-2.0» GHz è negativa: le frequenze dei dati di rete sono zero "
                    u"o positive.",
                    "a negative first point, at the default unit"},
        RefusalCase{u"! c\n# Hz S RI\n-1e-300 0.5 0 0 0 0 0 0 0", 3, u"«-1e-300» Hz è negativa",
                    "negative however small: no zero"},
        RefusalCase{u"#\n-2 0.5\n 0 0 0 0 0 0 0", 2, u"«-2» GHz è negativa",
                    "the first line of a point that splits a pair"},
        RefusalCase{v2(u"[Network Data]\n-1 0.5 0 0 0 0 0 0 0\n"), 6, u"«-1» GHz è negativa",
                    "version 2.0"},
        RefusalCase{cat({hfssHeader, u"-1 0 0 0.5 0 0.5 0 0 0\n", crossPorts}), 4,
                    u"«-1» GHz è negativa", "a point converted at its port impedances"},
        RefusalCase{u"#\n1e300 0.5 0 0 0 0 0 0 0", 2,
                    u"la frequenza «1e300» GHz in hertz sarebbe più grande di ogni numero "
                    u"rappresentabile.",
                    "finite in GHz, infinite in hertz"},
        RefusalCase{u"# kHz\n1.8e305 0.5 0 0 0 0 0 0 0", 2, u"«1.8e305» kHz in hertz",
                    "just beyond the largest double in hertz"},
        RefusalCase{u"# MHz S RI\n1 0.5 0 0 0 0 0 0 0\n1e303 0.5 0 0 0 0 0 0 0", 3,
                    u"«1e303» MHz in hertz", "a later point, above the one before it"},
        RefusalCase{u"#\n1e999 0.5 0 0 0 0 0 0 0", 2, u"«1e999» non è un numero",
                    "infinite in its own unit: no number of the data"},
        RefusalCase{u"#\nnan 0.5 0 0 0 0 0 0 0", 2, u"«nan» non è un numero", "NaN is never read"},
        RefusalCase{u"#\ninf 0.5 0 0 0 0 0 0 0", 2, u"«inf» non è un numero",
                    "an infinity is never read"},
        RefusalCase{u"#\n-inf 0.5 0 0 0 0 0 0 0", 2, u"«-inf» non è un numero",
                    "nor a negative one"}));

// Zero (a DC point) and the largest frequencies a double holds in hertz are points like others.
TEST(Frequency, ZeroAndTheLargestInHertzArePoints)
{
    const struct {
        std::u16string text;
        double hertz;
        const char *reason;
    } cases[] = {
        {u"# Hz S RI\n0 0.5 0 0 0 0 0 0 0", 0.0, "a DC point"},
        {u"# MHz S RI\n-0 0.5 0 0 0 0 0 0 0", 0.0, "a zero with a sign is zero"},
        {u"# GHz S RI\n1e299 0.5 0 0 0 0 0 0 0", 1e299 * 1e9, "1e308 Hz"},
        {u"# Hz S RI\n1.7976931348623157e308 0.5 0 0 0 0 0 0 0", 1.7976931348623157e308,
         "the largest double"},
    };
    for (const auto &c : cases) {
        const Reading reading = touchstone::read(c.text);
        ASSERT_EQ(escaped(reading.error), "") << c.reason;
        ASSERT_EQ(reading.points.size(), 1u) << c.reason;
        EXPECT_EQ(reading.points[0].frequencyHz, c.hertz) << c.reason;
    }
}

// The paste rule's plan keeps its own refusals of a reading without points and of a point that is
// not finite (PointPlan.h), but the reader refuses both first, in its own words: a reading it hands
// over holds an error or at least one point, every part of every point finite.
TEST(Read, NeverGivesNoPointsOrAPartThatIsNotFinite)
{
    const std::u16string texts[] = {
        u"# GHz S MA R 50\n",
        u"# GHz S MA R 50\n! only a comment\n",
        u"[Version] 2.0\n# GHz S MA R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
        u"[Network Data]\n[End]\n",
        u"# DB\n1 7000 0 0 0 0 0 0 0",
        u"# Z RI R 1e300\n1 1e300 0 0 0 0 0 1 0",
        u"# GHz S RI R 50\n1 1 0 0 0 0 0 1 0",
    };
    for (const std::u16string &text : texts) {
        const Reading reading = touchstone::read(text);
        ASSERT_TRUE(reading.isTouchstone) << escaped(text);
        EXPECT_NE(reading.error.empty(), reading.points.empty()) << escaped(text);
        for (const Point &point : reading.points) {
            for (const double part :
                 {point.z.z11.Reale, point.z.z11.Immaginaria, point.z.z12.Reale,
                  point.z.z12.Immaginaria, point.z.z21.Reale, point.z.z21.Immaginaria,
                  point.z.z22.Reale, point.z.z22.Immaginaria})
                EXPECT_TRUE(std::isfinite(part)) << escaped(text);
        }
    }
}

} // namespace touchstone_test
