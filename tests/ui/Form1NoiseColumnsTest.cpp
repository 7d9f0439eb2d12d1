// The noise columns of the frequency chooser and of the band's box: pasted data with noise data
// show Fmin and F a MAG in columns of their own, empty at a point without a noise line at its
// frequency, and "Copia tabella" copies them; data without noise data show no more columns than
// they always did.
#include "BandBox.h"
#include "BandCells.h"
#include "ChooserRowModel.h"
#include "Form1Fixture.h"
#include "FrequencyChooser.h"
#include "TouchstoneFiles.h"
#include "WithModalBox.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

using namespace form1controls;

QString fileText(const QString &name)
{
    QFile file(QStringLiteral(MOLTRENA_TOUCHSTONE_DATA "/") + name);
    file.open(QIODevice::ReadOnly);
    return QString::fromStdU16String(
        touchstonefiles::asClipboardText(file.readAll().toStdString()));
}

// ex_18's points with noise lines at the first and last of them (a match there) and one between.
const QString noiseAtPoints = QStringLiteral("# GHz S MA R 50\n"
                                             "2 .95 -26 3.57 157 .04 76 .66 -14\n"
                                             "22 .60 -144 1.30 40 .14 40 .56 -85\n"
                                             "2 .5 .7 40 .3\n"
                                             "4 .7 .64 69 .38\n"
                                             "22 2.9 .46 -33 .40\n");

} // namespace

class Form1NoiseColumnsTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void init() { Form1Fixture::init(); }

    // The chooser has no headers: its noise columns say "—" where a row has no figure, the
    // table's cells are empty.
    void columnsWhereTheDataHaveNoiseData_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("noise");
        QTest::addColumn<QStringList>("minimum"); // each row's Fmin in the chooser
        QTest::addColumn<QStringList>("cells");   // each row's Fmin and F a MAG in the band
        QTest::addRow("ex_18: noise data, every line between its points: the columns, empty")
            << fileText(QStringLiteral("ex_18.s2p")) << true << QStringList{"Fmin = —", "Fmin = —"}
            << QStringList{"", "", "", ""};
        QTest::addRow("ex_17: version 2.0 with noise data: the columns, empty")
            << fileText(QStringLiteral("ex_17.ts")) << true << QStringList{"Fmin = —", "Fmin = —"}
            << QStringList{"", "", "", ""};
        QTest::addRow("ex_13: no noise data: no noise columns")
            << fileText(QStringLiteral("ex_13.s2p")) << false << QStringList{} << QStringList{};
        QTest::addRow("noise lines at its points: Fmin at both, F where there is a match")
            << noiseAtPoints << true << QStringList{"Fmin = 0.50 dB", "Fmin = 2.90 dB"}
            << QStringList{"0.50", "", "2.90", "F"};
    }
    void columnsWhereTheDataHaveNoiseData()
    {
        QFETCH(QString, text);
        QFETCH(bool, noise);
        QFETCH(QStringList, minimum);
        QFETCH(QStringList, cells);
        const touchstone::Reading reading = touchstone::read(text.toStdU16String());
        QVERIFY(reading.error.empty());
        // What the boxes show, gathered while they are open and compared once they are closed,
        // so that a wrong value never leaves a box open.
        bool opened = false, chooserNoise = false;
        QStringList shownMinimum, lines, descriptions, headers, bandCells;
        QString copiedHeader;
        pasteWithChooser(text, [&](FrequencyChooser *chooser) {
            const auto *model =
                dynamic_cast<const ChooserRowModel *>(chooserList(chooser)->model());
            chooserNoise = model && model->hasNoiseColumns();
            for (int r = 0; model && r < model->rowCount(); ++r) {
                const QModelIndex row = model->index(r, 0);
                const QVariant shown = row.data(ChooserRowModel::columnRole + 4);
                shownMinimum << (shown.isValid() ? shown.toString() : QStringLiteral("none"));
                lines << row.data().toString();
                descriptions << row.data(Qt::AccessibleDescriptionRole).toString();
            }
            opened = withModalBox<BandBox>(
                [&] {
                    QTest::mouseClick(chooser->findChild<QPushButton *>("wholeBand"),
                                      Qt::LeftButton);
                },
                [&](BandBox *box) {
                    const auto *table = box->findChild<QTableView *>(QStringLiteral("bandTable"));
                    const QAbstractItemModel *shown = table ? table->model() : nullptr;
                    for (int c = 0; shown && c < shown->columnCount(); ++c)
                        headers << shown->headerData(c, Qt::Horizontal).toString();
                    for (int r = 0; shown && r < shown->rowCount(); ++r) {
                        for (int c = 8; c < shown->columnCount(); ++c)
                            bandCells << shown->index(r, c).data().toString();
                    }
                    QApplication::clipboard()->clear();
                    QTest::mouseClick(box->findChild<QPushButton *>("copyTable"), Qt::LeftButton);
                    copiedHeader =
                        QApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0);
                    box->reject();
                });
            chooser->reject();
        });
        QVERIFY(opened);
        QCOMPARE(chooserNoise, noise);
        QCOMPARE(shownMinimum.size(), qsizetype(reading.points.size()));
        for (qsizetype r = 0; r < shownMinimum.size(); ++r) {
            QCOMPARE(shownMinimum[r], noise ? minimum[r] : QStringLiteral("none"));
            QCOMPARE(lines[r].contains(QStringLiteral("   Fmin = ")), noise);
            QCOMPARE(descriptions[r].contains(QStringLiteral("\nFmin = ")), noise);
        }
        QCOMPARE(headers.size(), noise ? 10 : 8);
        if (noise)
            QCOMPARE(headers.mid(8), (QStringList{"Fmin (dB)", "F a MAG (dB)"}));
        QCOMPARE(bandCells.size(), cells.size());
        for (qsizetype k = 0; k < cells.size(); ++k) {
            if (k % 2 == 0)
                QCOMPARE(bandCells[k], cells[k]); // Fmin as written, with two decimals
            else
                QVERIFY(bandCells[k].isEmpty() == cells[k].isEmpty() &&
                        !bandCells[k].contains(QLatin1Char('=')));
        }
        QCOMPARE(copiedHeader.endsWith(QStringLiteral("\tFmin (dB)\tF a MAG (dB)")), noise);
        QCOMPARE(copiedHeader.count(QLatin1Char('\t')), noise ? 9 : 7);
    }
};

QTEST_MAIN(Form1NoiseColumnsTest)
#include "Form1NoiseColumnsTest.moc"
