// "Copia come Touchstone" and "Copia come netlist" of the "Rete di adattamento" box, through the
// real clipboard: both wait for a frequency; the Touchstone text is the amplifier of the current
// lines across the typed two-port's band, which Moltrena reads back and which at the design
// frequency is matched at both ports; the netlist holds the two subcircuits of the current lines,
// and follows the line chosen. Both follow the parts' series and Q as chosen, and the Touchstone
// text the pasted file's band: an oracle here solves the copied netlist's circuit by nodal
// analysis in long double, each part's loss worked out from its value and Q, and cascades it with
// the two-port as the file gives it, which the Touchstone copy must be, point by point.
#include "Form1Fixture.h"
#include "FrequencyChooser.h"
#include "MatchingBox.h"
#include "MatchingLayout.h"
#include "MessageBoxCatcher.h"
#include "SimulatorCopies.h"
#include "Touchstone.h"
#include "ValoriIniziali.h"
#include "WindowTests.h"
#include "WithModalBox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace form1controls;

namespace simulator_copies_window_test {

using cplx = std::complex<long double>;

QString copiedBy(MatchingBox *box, const char *button)
{
    QApplication::clipboard()->clear();
    box->findChild<QPushButton *>(QLatin1String(button))->click();
    return QApplication::clipboard()->text();
}

// The number after the first line that begins with start.
double valueOf(const QString &netlist, const char *start)
{
    for (const QString &line : netlist.split(u'\n')) {
        if (line.startsWith(QLatin1String(start))) {
            const std::string number = line.mid(int(std::strlen(start))).toStdString();
            double x = 0.0;
            std::from_chars(number.data(), number.data() + number.size(), x);
            return x;
        }
    }
    return 0.0;
}

// |S11| and |S22| on R of z-parameters in ohms.
std::array<long double, 2> reflections(const ParametriZ &z, long double r)
{
    const cplx n11{z.z11.Reale / r, z.z11.Immaginaria / r};
    const cplx n12{z.z12.Reale / r, z.z12.Immaginaria / r};
    const cplx n21{z.z21.Reale / r, z.z21.Immaginaria / r};
    const cplx n22{z.z22.Reale / r, z.z22.Immaginaria / r};
    const cplx den = (n11 + 1.0L) * (n22 + 1.0L) - n12 * n21;
    return {std::abs(((n11 - 1.0L) * (n22 + 1.0L) - n12 * n21) / den),
            std::abs(((n11 + 1.0L) * (n22 - 1.0L) - n12 * n21) / den)};
}

// A text's numbers, read as Touchstone and netlist numbers are written (with ".").
double numberIn(const QString &text)
{
    const std::string number = text.toStdString();
    double x = std::nan("");
    std::from_chars(number.data(), number.data() + number.size(), x);
    return x;
}

constexpr long double twoPi = 6.283185307179586476925286766559L;
const cplx j{0.0L, 1.0L};

// A two-port's chain matrix.
struct Abcd {
    cplx a{1.0L}, b{}, c{}, d{1.0L};
};

Abcd operator*(const Abcd &x, const Abcd &y)
{
    return {x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c,
            x.c * y.b + x.d * y.d};
}

cplx of(const Complesso &z)
{
    return {z.Reale, z.Immaginaria};
}

// One copied subcircuit, "name rside dut": its element lines.
struct Subcircuit {
    QString rSide;
    QStringList elements;
};

std::map<QString, Subcircuit> subcircuits(const QString &netlist)
{
    std::map<QString, Subcircuit> found;
    Subcircuit *open = nullptr;
    for (const QString &line : netlist.split(u'\n')) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || line.startsWith(u'*'))
            continue;
        if (words[0] == QLatin1String(".subckt") && words.size() == 4 &&
            words[3] == QLatin1String("dut"))
            open = &found[words[1]], open->rSide = words[2];
        else if (words[0] == QLatin1String(".ends"))
            open = nullptr;
        else if (open)
            open->elements << line;
    }
    return found;
}

// The parts' Q as the box holds it, constant across the band: the resistance in series with a
// part of reactance X at f is |X|/Q, where the netlist writes its value at the design frequency.
struct Qualities {
    long double inductor = INFINITY, capacitor = INFINITY;
};

// The subcircuit's chain matrix at f from its R side to dut, by nodal analysis: a 0 V source
// joins its two nodes, C, L and R stamp their admittances (a part's resistance, the R line after
// it, |X|/Q at f), an ideal line "T a 0 b 0 Z0= TD=" its two-port's (θ = 2π f TD), then every
// inner node is eliminated.
Abcd chainOf(const Subcircuit &circuit, long double f, const Qualities &q)
{
    const long double w = twoPi * f;
    std::map<QString, QString> joined;
    const auto node = [&](QString name) {
        while (joined.count(name))
            name = joined[name];
        return name;
    };
    for (const QString &line : circuit.elements) {
        const QStringList words = line.split(u' ');
        if (line.startsWith(u'V') && node(words[1]) != node(words[2]))
            joined[node(words[2])] = node(words[1]);
    }
    std::vector<QString> names{node(circuit.rSide), node(QStringLiteral("dut"))};
    const bool one = names[0] == names[1];
    if (one)
        names.pop_back();
    const auto index = [&](const QString &name) -> int {
        const QString n = node(name);
        if (n == QLatin1String("0"))
            return -1;
        const auto at = std::find(names.begin(), names.end(), n);
        if (at != names.end())
            return int(at - names.begin());
        names.push_back(n);
        return int(names.size()) - 1;
    };
    std::map<std::pair<int, int>, cplx> y;
    const auto stamp = [&](int a, int b, cplx self, cplx mutual) {
        if (a >= 0)
            y[{a, a}] += self;
        if (b >= 0)
            y[{b, b}] += self;
        if (a >= 0 && b >= 0)
            y[{a, b}] += mutual, y[{b, a}] += mutual;
    };
    long double loss = 0.0L; // of the last part
    for (const QString &line : circuit.elements) {
        const QStringList words = line.split(u' ');
        const int a = index(words[1]);
        if (line.startsWith(u'T')) {
            const int b = index(words[3]);
            const long double z0 = numberIn(words[5].mid(3));
            const long double theta = w * numberIn(words[6].mid(3));
            const cplx self = -j * std::cos(theta) / (z0 * std::sin(theta));
            const cplx mutual = j / (z0 * std::sin(theta));
            stamp(a, b, self, mutual);
            continue;
        }
        const int b = index(words[2]);
        const long double value = numberIn(words[3]);
        cplx admittance;
        if (line.startsWith(u'C'))
            admittance = j * w * value, loss = 1.0L / (w * value * q.capacitor);
        else if (line.startsWith(u'L'))
            admittance = 1.0L / (j * w * value), loss = w * value / q.inductor;
        else if (line.startsWith(u'R'))
            admittance = 1.0L / loss;
        else
            continue; // a source, already joined
        stamp(a, b, admittance, -admittance);
    }
    const int ports = one ? 1 : 2;
    for (int k = int(names.size()) - 1; k >= ports; --k)
        for (int r = 0; r < k; ++r)
            for (int c = 0; c < k; ++c)
                y[{r, c}] -= y[{r, k}] * y[{k, c}] / y[{k, k}];
    if (one)
        return {1.0L, 0.0L, y[{0, 0}], 1.0L};
    const cplx y11 = y[{0, 0}], y12 = y[{0, 1}], y21 = y[{1, 0}], y22 = y[{1, 1}];
    return {-y22 / y21, -1.0L / y21, -(y11 * y22 - y12 * y21) / y21, -y11 / y21};
}

// The amplifier at one frequency as the oracle has it: S at R1, R2 and z in ohms.
struct Amplified {
    std::array<cplx, 4> s; // s11, s21, s12, s22
    std::array<cplx, 4> z; // z11, z12, z21, z22
};

// The generator's side through the input subcircuit, the two-port z, and the output subcircuit
// from dut to its load side (a passive network's chain matrix with A and D swapped).
Amplified amplified(const std::map<QString, Subcircuit> &netlist, const ParametriZ &device,
                    long double f, long double r1, long double r2, const Qualities &q)
{
    const cplx z11 = of(device.z11), z12 = of(device.z12), z21 = of(device.z21),
               z22 = of(device.z22);
    const Abcd two{z11 / z21, (z11 * z22 - z12 * z21) / z21, 1.0L / z21, z22 / z21};
    Abcd out = chainOf(netlist.at(QStringLiteral("moltrena_uscita")), f, q);
    std::swap(out.a, out.d);
    const Abcd m = chainOf(netlist.at(QStringLiteral("moltrena_ingresso")), f, q) * two * out;
    const cplx det = m.a * m.d - m.b * m.c;
    const cplx den = m.a * r2 + m.b + m.c * r1 * r2 + m.d * r1;
    const long double mutual = 2.0L * std::sqrt(r1 * r2);
    return {{(m.a * r2 + m.b - m.c * r1 * r2 - m.d * r1) / den, mutual / den, mutual * det / den,
             (-m.a * r2 + m.b - m.c * r1 * r2 + m.d * r1) / den},
            {m.a / m.c, det / m.c, 1.0L / m.c, m.d / m.c}};
}

// The network data of a copied Touchstone text: per line the frequency and S11 S21 S12 S22.
struct CopiedPoint {
    double frequency = 0.0;
    std::array<cplx, 4> s;
};

std::vector<CopiedPoint> networkData(const QString &touchstone)
{
    std::vector<CopiedPoint> points;
    for (const QString &line : touchstone.split(u'\n')) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.size() != 9 || line.startsWith(u'!') || line.startsWith(u'#'))
            continue;
        CopiedPoint p{numberIn(words[0]), {}};
        for (int i = 0; i < 4; ++i)
            p.s[std::size_t(i)] = {numberIn(words[1 + 2 * i]), numberIn(words[2 + 2 * i])};
        points.push_back(p);
    }
    return points;
}

long double largest(const std::array<cplx, 4> &x)
{
    long double m = 0.0L;
    for (const cplx &v : x)
        m = std::max(m, std::abs(v));
    return m;
}

// How far the copy's numbers are from the oracle's, relative to the largest of them.
long double apart(const std::array<cplx, 4> &copied, const std::array<cplx, 4> &oracle)
{
    long double d = 0.0L;
    for (std::size_t i = 0; i < 4; ++i)
        d = std::max(d, std::abs(copied[i] - oracle[i]));
    return d / std::max(1.0L, largest(oracle));
}

// The element lines of a copied netlist that begin with letter.
QStringList elementsOf(const QString &netlist, char16_t letter)
{
    QStringList found;
    for (const QString &line : netlist.split(u'\n'))
        if (line.startsWith(QChar(letter)))
            found << line;
    return found;
}

// Whether x is a value of the E24 series (two digits, 1.0 to 9.1, times a power of ten).
bool isE24(double x)
{
    static const int values[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
    const long double decade = std::floor(std::log10(static_cast<long double>(x))) - 1.0L;
    const long double mantissa = x / std::pow(10.0L, decade);
    for (const int v : values)
        if (std::fabs(mantissa / v - 1.0L) < 1e-12L)
            return true;
    return false;
}

void setField(QDialog *box, const char *name, const QString &text)
{
    auto *field = box->findChild<QLineEdit *>(QLatin1String(name));
    field->setFocus();
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

// E24 with lossy parts, read on "Aggiorna".
void chooseLossyE24(MatchingBox *box, const char *inductorQ, const char *capacitorQ)
{
    box->findChild<QComboBox *>("partSeries")->setCurrentIndex(2);
    setField(box, "inductorQ", QLatin1String(inductorQ));
    setField(box, "capacitorQ", QLatin1String(capacitorQ));
    box->findChild<QPushButton *>("update")->click();
}

// The first row of a side's list whose text holds words.
bool pickLine(MatchingBox *box, const char *list, const char *words)
{
    auto *designs = box->findChild<QListWidget *>(QLatin1String(list));
    for (int row = 0; row < designs->count(); ++row) {
        if (designs->item(row)->text().contains(QLatin1String(words))) {
            designs->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

} // namespace simulator_copies_window_test

class Form1SimulatorCopiesTest : public Form1Fixture {
    Q_OBJECT

private:
    void calculate()
    {
        MessageBoxCatcher catcher;
        click("Command1");
        QCOMPARE(catcher.texts(), QStringList{positive});
        activate();
    }

    bool withBoxAt2GHz(const std::function<void(MatchingBox *)> &use)
    {
        calculate();
        return withModalBox<MatchingBox>(
            [&] {
                QWidget *focused = QApplication::focusWidget();
                QTest::keySequence(focused ? focused : m_form.get(),
                                   matchinglayout::windowOpenKeys());
            },
            [&](MatchingBox *box) {
                auto *frequency = box->findChild<QLineEdit *>("frequency");
                QVERIFY(!box->findChild<QPushButton *>("copyTouchstone")->isEnabled());
                QVERIFY(!box->findChild<QPushButton *>("copyNetlist")->isEnabled());
                frequency->setText(QStringLiteral("2"));
                box->findChild<QPushButton *>("update")->click();
                use(box);
                QTest::keyClick(box, Qt::Key_Escape);
            });
    }

    // The box of a pasted file's point, the chooser's first row moved down by downs.
    bool withBoxOfFile(const QString &file, int downs,
                       const std::function<void(MatchingBox *)> &use)
    {
        QApplication::clipboard()->setText(file);
        QLineEdit *text1 = child<QLineEdit>("Text1");
        text1->setFocus();
        // The keys go to the chooser's list once the chooser holds the focus.
        withChooser([&] { QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier); },
                    [&](FrequencyChooser *chooser) {
                        for (int i = 0; i < downs; ++i)
                            QTest::keyClick(chooserList(chooser), Qt::Key_Down);
                        QTest::keyClick(chooserList(chooser), Qt::Key_Return);
                    });
        if (QTest::currentTestFailed())
            return false;
        calculate();
        return withModalBox<MatchingBox>(
            [this] { QTest::keyClick(m_form.get(), Qt::Key_R, Qt::ControlModifier); },
            [&](MatchingBox *box) {
                use(box);
                QTest::keyClick(box, Qt::Key_Escape);
            });
    }

private slots:
    void init() { Form1Fixture::init(); }

    // E24 chosen, each part's value is of the series (the first input design's 2.851 pF and
    // 2.998 nH become 3.0 pF and 3.0 nH), and a finite Q puts |X|/Q at 2 GHz in series with each
    // part, worked out here from the part's value; ideal again, both go.
    void theNetlistCarriesTheChosenSeriesAndLoss()
    {
        using namespace simulator_copies_window_test;
        const bool opened = withBoxAt2GHz([](MatchingBox *box) {
            chooseLossyE24(box, "30", "200");
            const QString copied = copiedBy(box, "copyNetlist");
            QVERIFY2(copied.contains(QStringLiteral(
                         "parti ai valori E24, induttori Q = 30, condensatori Q = 200\n")),
                     qPrintable(copied));
            const QStringList input =
                subcircuits(copied)[QStringLiteral("moltrena_ingresso")].elements;
            QVERIFY2(input.size() == 4 && input[0].startsWith(QLatin1String("C1 gen n1 ")) &&
                         input[2].startsWith(QLatin1String("L3 gen n2 ")),
                     qPrintable(copied));
            QVERIFY(std::fabs(numberIn(input[0].section(u' ', 3)) / 3e-12 - 1.0) < 1e-12);
            QVERIFY(std::fabs(numberIn(input[2].section(u' ', 3)) / 3e-9 - 1.0) < 1e-12);
            const long double w = twoPi * 2e9L;
            int losses = 0;
            for (const char16_t letter : {u'C', u'L'}) {
                for (const QString &part : elementsOf(copied, letter)) {
                    const QStringList words = part.split(u' ');
                    const long double value = numberIn(words[3]);
                    QVERIFY2(isE24(double(value)), qPrintable(part));
                    const long double loss =
                        letter == u'L' ? w * value / 30.0L : 1.0L / (w * value * 200.0L);
                    // Its resistance follows it, from its inner node.
                    const QString after = copied.section(part + u'\n', 1).section(u'\n', 0, 0);
                    QVERIFY2(after.startsWith(u'R') && after.section(u' ', 1, 1) == words[2],
                             qPrintable(copied));
                    QVERIFY2(std::fabs(numberIn(after.section(u' ', 3)) / loss - 1.0L) < 1e-12L,
                             qPrintable(after));
                    ++losses;
                }
            }
            QCOMPARE(losses, 4);
            box->findChild<QComboBox *>("partSeries")->setCurrentIndex(0);
            setField(box, "inductorQ", QString());
            setField(box, "capacitorQ", QString());
            box->findChild<QPushButton *>("update")->click();
            const QString ideal = copiedBy(box, "copyNetlist");
            QVERIFY(elementsOf(ideal, u'R').isEmpty());
            QVERIFY(ideal.contains(QStringLiteral("parti esatte, induttori ideali")));
            QVERIFY(!isE24(valueOf(ideal, "C1 gen 0 ")));
        });
        QVERIFY(opened);
    }

    // Typed z-parameters: the two-port held at 2 GHz's values from 1 to 3 GHz, which the copy
    // says; every point the oracle's cascade of the copied netlist, lossy E24 parts and ideal
    // ones alike, and the loss lowers S21 at f as that cascade says.
    void theTouchstoneCopyIsTheChosenPartsCascade()
    {
        using namespace simulator_copies_window_test;
        const bool opened = withBoxAt2GHz([](MatchingBox *box) {
            std::array<cplx, 2> s21AtF{};
            for (int lossy = 1; lossy >= 0; --lossy) {
                if (lossy == 1) {
                    chooseLossyE24(box, "20", "50");
                } else {
                    box->findChild<QComboBox *>("partSeries")->setCurrentIndex(0);
                    setField(box, "inductorQ", QString());
                    setField(box, "capacitorQ", QString());
                    box->findChild<QPushButton *>("update")->click();
                }
                const auto netlist = subcircuits(copiedBy(box, "copyNetlist"));
                const QString copied = copiedBy(box, "copyTouchstone");
                QVERIFY2(copied.contains(
                             QString::fromStdString(std::string(analysis::heldDeviceComment))),
                         qPrintable(copied));
                const std::vector<CopiedPoint> points = networkData(copied);
                QCOMPARE(points.size(), std::size_t(201));
                const touchstone::Reading reading = touchstone::read(copied.toStdU16String());
                QVERIFY(reading.error.empty());
                QCOMPARE(reading.points.size(), points.size());
                for (std::size_t i = 0; i < points.size(); ++i) {
                    const Amplified oracle =
                        amplified(netlist, attesi::valoriIniziali, points[i].frequency, 50, 50,
                                  lossy == 1 ? Qualities{20, 50} : Qualities{});
                    QVERIFY2(apart(points[i].s, oracle.s) < 1e-9L,
                             qPrintable(QString::number(points[i].frequency)));
                    const ParametriZ &z = reading.points[i].z;
                    QVERIFY(apart({of(z.z11), of(z.z12), of(z.z21), of(z.z22)}, oracle.z) < 1e-9L);
                    if (points[i].frequency == 2e9)
                        s21AtF[std::size_t(lossy)] = oracle.s[1];
                }
            }
            // 20 and 50 are poor parts: a few tenths of a dB at least.
            QVERIFY2(std::abs(s21AtF[1]) < 0.97L * std::abs(s21AtF[0]),
                     qPrintable(QString::number(double(std::abs(s21AtF[1] / s21AtF[0])))));
        });
        QVERIFY(opened);
    }

    void thePastedBandIsTheTouchstoneCopysBand_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("downs");
        QTest::addColumn<double>("r2");
        QTest::addColumn<QString>("outputLine");
        // z of the start values at 2 GHz, on 50 Ω, with its neighbours around it.
        const QString zFile = QStringLiteral(
            "# GHz Z RI R 50\n"
            "1.6 .3 .03 9.5 14 .06 .08 2.3 -1.9\n1.8 .3 .035 9.2 13.6 .06 .09 2.3 -1.75\n"
            "2 .3 .04 9 13.2 .06 .1 2.3 -1.6\n2.2 .3 .045 8.8 12.8 .06 .11 2.3 -1.45\n"
            "2.4 .3 .05 8.6 12.4 .06 .12 2.3 -1.3\n");
        QTest::addRow("lumped parts on 50 ohm: a version 1 copy at the file's frequencies")
            << zFile << 2 << 50.0 << QString();
        QTest::addRow("the output's short stub: its lines' delays across the band")
            << zFile << 2 << 50.0 << QStringLiteral("cortocircuitato");
        // ex_17.ts's network data with a point between its two: R2 = 25, a version 2.0 copy.
        QTest::addRow("port references of 50 and 25 ohm: a version 2.0 copy")
            << QStringLiteral("[Version] 2.0\n# GHz S MA R 50\n[Number of Ports] 2\n"
                              "[Two-Port Data Order] 21_12\n[Number of Frequencies] 3\n"
                              "[Reference] 50 25.0\n[Network Data]\n"
                              "2 .95 -26 3.57 157 .04 76 .66 -14\n"
                              "12 .78 -85 2.4 98 .09 58 .61 -50\n"
                              "22 .60 -144 1.30 40 .14 40 .56 -85\n[End]\n")
            << 2 << 25.0 << QString();
    }

    // A point picked from a file of several: the copy is the amplifier at every frequency of the
    // file, none held, with the chosen lossy E24 parts, and reads back to the oracle's numbers.
    void thePastedBandIsTheTouchstoneCopysBand()
    {
        using namespace simulator_copies_window_test;
        QFETCH(QString, file);
        QFETCH(int, downs);
        QFETCH(double, r2);
        QFETCH(QString, outputLine);
        const touchstone::Reading band = touchstone::read(file.toStdU16String());
        QVERIFY(band.error.empty());
        const bool opened = withBoxOfFile(file, downs, [&](MatchingBox *box) {
            chooseLossyE24(box, "40", "100");
            if (!outputLine.isEmpty())
                QVERIFY(pickLine(box, "outputDesigns", qPrintable(outputLine)));
            const auto netlist = subcircuits(copiedBy(box, "copyNetlist"));
            const QString copied = copiedBy(box, "copyTouchstone");
            QVERIFY(
                !copied.contains(QString::fromStdString(std::string(analysis::heldDeviceComment))));
            QCOMPARE(copied.contains(QStringLiteral("[Version] 2.0\n")), r2 != 50.0);
            const std::vector<CopiedPoint> points = networkData(copied);
            const touchstone::Reading reading = touchstone::read(copied.toStdU16String());
            QVERIFY2(reading.error.empty(), qPrintable(QString::fromStdU16String(reading.error)));
            QCOMPARE(points.size(), band.points.size());
            QCOMPARE(reading.points.size(), band.points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                QCOMPARE(points[i].frequency, band.points[i].frequencyHz);
                QCOMPARE(reading.points[i].frequencyHz, band.points[i].frequencyHz);
                QCOMPARE(reading.points[i].reference[1], r2);
                const Amplified oracle =
                    amplified(netlist, band.points[i].z, points[i].frequency, 50, r2, {40, 100});
                QVERIFY2(apart(points[i].s, oracle.s) < 1e-9L,
                         qPrintable(QString::number(points[i].frequency)));
                const ParametriZ &z = reading.points[i].z;
                QVERIFY(apart({of(z.z11), of(z.z12), of(z.z21), of(z.z22)}, oracle.z) < 1e-9L);
            }
        });
        QVERIFY(opened);
    }

    void theTouchstoneCopyIsTheMatchedAmplifier()
    {
        using namespace simulator_copies_window_test;
        const bool opened = withBoxAt2GHz([](MatchingBox *box) {
            const QString copied = copiedBy(box, "copyTouchstone");
            QVERIFY2(copied.contains(QStringLiteral("\n# Hz S RI R 50\n")), qPrintable(copied));
            const touchstone::Reading reading = touchstone::read(copied.toStdU16String());
            QVERIFY2(reading.error.empty(), qPrintable(QString::fromStdU16String(reading.error)));
            QCOMPARE(reading.points.size(), std::size_t(201));
            QCOMPARE(reading.points.front().frequencyHz, 1e9);
            QCOMPARE(reading.points.back().frequencyHz, 3e9);
            const touchstone::Point &design = reading.points[100];
            QCOMPARE(design.frequencyHz, 2e9);
            for (const long double gamma : reflections(design.z, 50.0L))
                QVERIFY2(gamma < 1e-8L, qPrintable(QString::number(double(gamma))));
            // Off the design frequency the networks no longer match.
            QVERIFY(reflections(reading.points.front().z, 50.0L)[0] > 1e-3L);
            // Another input design is another amplifier.
            auto *inputs = box->findChild<QListWidget *>("inputDesigns");
            const int first = inputs->currentRow();
            for (int row = inputs->count() - 1; row > first; --row) {
                if (inputs->item(row)->flags() & Qt::ItemIsSelectable) {
                    inputs->setCurrentRow(row);
                    break;
                }
            }
            QVERIFY(inputs->currentRow() != first);
            QVERIFY(copiedBy(box, "copyTouchstone") != copied);
        });
        QVERIFY(opened);
    }

    void theNetlistHoldsTheCurrentLines()
    {
        using namespace simulator_copies_window_test;
        const bool opened = withBoxAt2GHz([](MatchingBox *box) {
            const QString copied = copiedBy(box, "copyNetlist");
            // The first input line is "L parallelo-serie 1: parallelo C = 2.851 pF, serie L =
            // 2.998 nH": its capacitor across gen, its inductor from gen to dut.
            QVERIFY2(copied.startsWith(
                         QStringLiteral("* Moltrena: rete d'ingresso da R = 50 ohm a Ze = ")),
                     qPrintable(copied));
            QVERIFY(copied.contains(QStringLiteral(" a 2 GHz\n")));
            QVERIFY(
                copied.contains(QStringLiteral("\n.subckt moltrena_ingresso gen dut\nC1 gen 0 ")));
            QVERIFY(std::fabs(valueOf(copied, "C1 gen 0 ") / 2.851e-12 - 1.0) < 2e-4);
            QVERIFY(std::fabs(valueOf(copied, "L2 gen dut ") / 2.998e-9 - 1.0) < 2e-4);
            QVERIFY(copied.contains(QStringLiteral("\n.ends moltrena_ingresso\n\n* Moltrena: rete "
                                                   "d'uscita da R = 50 ohm a ZL = ")));
            QVERIFY(copied.contains(QStringLiteral("\n.subckt moltrena_uscita load dut\n")));
            QVERIFY(copied.endsWith(QStringLiteral("\n.ends moltrena_uscita\n")));
            // A stub line of the output: its lines, no lumped part.
            auto *outputs = box->findChild<QListWidget *>("outputDesigns");
            for (int row = 0; row < outputs->count(); ++row) {
                if (outputs->item(row)->text().contains(QStringLiteral("cortocircuitato"))) {
                    outputs->setCurrentRow(row);
                    break;
                }
            }
            const QString stub = copiedBy(box, "copyNetlist");
            QVERIFY2(stub.contains(QStringLiteral("\nT1 load 0 0 0 Z0=50 TD=")), qPrintable(stub));
            QVERIFY(stub.contains(QStringLiteral("\nT2 load 0 dut 0 Z0=50 TD=")));
            QVERIFY(stub.startsWith(copied.left(copied.indexOf(QStringLiteral(".ends")))));
        });
        QVERIFY(opened);
    }
};

FORM1_TEST(Form1SimulatorCopiesTest);

#include "Form1SimulatorCopiesTest.moc"
