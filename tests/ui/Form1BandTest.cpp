// "Tutta la banda" from the frequency chooser: the band's box fills the fields as the chooser
// does, "Annulla" and Escape change nothing, and "Copia tabella" reaches the clipboard as numbers
// a spreadsheet reads back to the same doubles.
#include "Band.h"
#include "BandBox.h"
#include "BandCells.h"
#include "BandTable.h"
#include "ChooserRow.h"
#include "ChooserRowModel.h"
#include "Form1Fixture.h"
#include "FrequencyChooser.h"
#include "MessageBoxCatcher.h"
#include "NearLosslessLine.h"
#include "NoSettleBand.h"
#include "PlainText.h"
#include "SmithChart.h"
#include "SmithChartView.h"
#include "TouchstoneFiles.h"
#include "U16Text.h"
#include "WithModalBox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <charconv>
#include <cstring>
#include <functional>

namespace {

using namespace form1controls;

QString fileText(const char *name)
{
    QFile file(QStringLiteral(MOLTRENA_TOUCHSTONE_DATA "/") + QLatin1String(name));
    file.open(QIODevice::ReadOnly);
    return QString::fromStdU16String(
        touchstonefiles::asClipboardText(file.readAll().toStdString()));
}

QTableView *bandTable(QWidget *box)
{
    return box->findChild<QTableView *>(QStringLiteral("bandTable"));
}

// The table's column of column.
int columnOf(analysis::BandColumn column)
{
    for (std::size_t c = 0; c < analysis::bandColumns.size(); ++c) {
        if (analysis::bandColumns[c].column == column)
            return int(c);
    }
    return -1;
}

void clickIn(QWidget *box, const char *button)
{
    auto *found = box->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY2(found, button);
    QTest::mouseClick(found, Qt::LeftButton);
}

} // namespace

class Form1BandTest : public Form1Fixture {
    Q_OBJECT

private:
    // From the chooser, "Tutta la banda", then use on the band's box.
    static bool withBandBox(FrequencyChooser *chooser, const std::function<void(BandBox *)> &use)
    {
        return withModalBox<BandBox>([&] { clickIn(chooser, "wholeBand"); }, use);
    }

private slots:
    void init() { Form1Fixture::init(); }

    void insertFillsAsTheChooser_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("how");
        QTest::addRow("the first frequency, current when the chooser opens") << 0 << "insert";
        QTest::addRow("a frequency between: the right point, not its neighbour") << 1 << "insert";
        QTest::addRow("the last frequency") << 2 << "insert";
        QTest::addRow("Enter in the table, the default button") << 1 << "enter";
        QTest::addRow("a double-click on the row") << 2 << "double-click";
    }
    void insertFillsAsTheChooser()
    {
        QFETCH(int, row);
        QFETCH(QString, how);
        const QString text = fileText("ex_13.s2p");
        pasteWithChooser(text, [&](FrequencyChooser *chooser) {
            for (int i = 0; i < row; ++i)
                QTest::keyClick(chooserList(chooser), Qt::Key_Down);
            QTest::keyClick(chooserList(chooser), Qt::Key_Return);
        });
        const QStringList picked = texts(inputNames), pickedTips = toolTips();
        click("Command2"); // "Azzera"
        bool opened = false;
        pasteWithChooser(text, [&](FrequencyChooser *chooser) {
            opened = withBandBox(chooser, [&](BandBox *box) {
                auto *table = bandTable(box);
                const QModelIndex cell = table->model()->index(row, 0);
                if (how == u"double-click") {
                    const QPoint at = table->visualRect(cell).center();
                    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
                    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
                    if (box->isVisible()) {
                        box->reject();
                        QFAIL("a double-click did not pick the row");
                    }
                    return;
                }
                table->setCurrentIndex(cell);
                if (how == u"enter")
                    QTest::keyClick(table, Qt::Key_Return);
                else
                    clickIn(box, "insert");
            });
        });
        QVERIFY(opened);
        QCOMPARE(texts(inputNames), picked);
        QCOMPARE(toolTips(), pickedTips);
        // Undone as the chooser's fill is: all eight at once, back to what "Azzera" left.
        QTest::keyClick(child<QLineEdit>(QStringLiteral("Text1")), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texts(inputNames), QStringList(8, QString()));
    }

    void escapeInTheBandBoxChangesNothing()
    {
        const QStringList before = texts(inputNames), tips = toolTips();
        bool backInChooser = false;
        pasteWithChooser(fileText("ex_13.s2p"), [&](FrequencyChooser *chooser) {
            QVERIFY(
                withBandBox(chooser, [&](BandBox *box) { QTest::keyClick(box, Qt::Key_Escape); }));
            backInChooser = chooser->isVisible();
            chooser->reject();
        });
        QVERIFY(backInChooser);
        QCOMPARE(texts(inputNames), before);
        QCOMPARE(toolTips(), tips);
    }

    void annullaStopsTheBandAndChangesNothing()
    {
        const QStringList before = texts(inputNames), tips = toolTips();
        bool progressShown = false, bandBoxShown = false, backInChooser = false, titleFits = false;
        // Enough points that never settle to take seconds on any machine.
        const QString longBand = QString::fromStdU16String(nosettle::band(12000));
        pasteWithChooser(longBand, [&](FrequencyChooser *chooser) {
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                QWidget *modal = QApplication::activeModalWidget();
                bandBoxShown = bandBoxShown || qobject_cast<BandBox *>(modal);
                if (!progressShown && modal && modal->objectName() == u"BandProgress" &&
                    modal->isVisible()) {
                    progressShown = true;
                    // Its title whole in a title bar, with the program's name after it.
                    const QString title = modal->windowTitle() + QStringLiteral(" — Moltrena");
                    titleFits = modal->width() >
                                QFontMetrics(QApplication::font()).horizontalAdvance(title) + 100;
                    clickIn(modal, "cancel");
                }
            });
            watch.start(5);
            clickIn(chooser, "wholeBand");
            watch.stop();
            backInChooser = chooser->isVisible();
            chooser->reject();
        });
        QVERIFY(progressShown);
        QVERIFY(titleFits);
        QVERIFY(!bandBoxShown);
        QVERIFY(backInChooser);
        QCOMPARE(texts(inputNames), before);
        QCOMPARE(toolTips(), tips);
    }

    void copiedTableReadsBackThroughTheClipboard()
    {
        bool opened = false;
        pasteWithChooser(fileText("hfss_twoport.s2p"), [&](FrequencyChooser *chooser) {
            opened = withBandBox(chooser, [&](BandBox *box) {
                QApplication::clipboard()->clear();
                clickIn(box, "copyTable");
                box->reject();
            });
            chooser->reject();
        });
        QVERIFY(opened);
        const QString copied = QApplication::clipboard()->text();
        analysis::Band band(touchstonefiles::points("hfss_twoport.s2p"));
        band.computeAll();
        QStringList lines = copied.split(QLatin1Char('\n'));
        QCOMPARE(lines.takeLast(), QString()); // every line ended
        QCOMPARE(qsizetype(lines.size()), qsizetype(band.size() + 1));
        QCOMPARE(lines.front().split(QLatin1Char('\t')).size(),
                 qsizetype(analysis::bandColumns.size()));
        qsizetype numbers = 0;
        for (std::size_t r = 0; r < band.size(); ++r) {
            const QStringList cells = lines[qsizetype(r + 1)].split(QLatin1Char('\t'));
            QCOMPARE(cells.size(), qsizetype(analysis::bandColumns.size()));
            for (std::size_t c = 0; c < analysis::bandColumns.size(); ++c) {
                const double expected = analysis::bandValue(band.points()[r], band.rows()[r],
                                                            analysis::bandColumns[c].column);
                const QByteArray cell = cells[qsizetype(c)].toLatin1();
                if (!std::isfinite(expected)) {
                    QVERIFY(cell.isEmpty());
                    continue;
                }
                double value = NAN;
                const auto read = std::from_chars(cell.data(), cell.data() + cell.size(), value);
                QCOMPARE(read.ptr, cell.data() + cell.size());
                QVERIFY2(std::memcmp(&value, &expected, sizeof value) == 0, cell.constData());
                ++numbers;
            }
        }
        // Beside the text, the same table as HTML whose every number cell holds its number.
        const QMimeData *data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        QCOMPARE(data->html(), fromU16(analysis::bandTableHtml(band.points(), band.rows())));
        QCOMPARE(data->html().count(QStringLiteral(" sdval=\"")), numbers);
    }

    // Tab and Shift+Tab leave the table as in any box, from its last cell too; the arrows move
    // in it.
    void tabLeavesTheTableForTheButtons()
    {
        bool opened = false;
        pasteWithChooser(fileText("ex_13.s2p"), [&](FrequencyChooser *chooser) {
            opened = withBandBox(chooser, [&](BandBox *box) {
                auto *table = bandTable(box);
                const QAbstractItemModel *cells = table->model();
                // The focus arrives with the box's activation, later on a loaded machine.
                QTRY_COMPARE(QApplication::focusWidget(), table);
                table->setCurrentIndex(
                    cells->index(cells->rowCount() - 1, cells->columnCount() - 1));
                QTest::keyClick(table, Qt::Key_Tab);
                auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
                QVERIFY2(button && button->window() == box, "Tab stayed in the table");
                QTest::keyClick(button, Qt::Key_Tab, Qt::ShiftModifier);
                QTRY_COMPARE(QApplication::focusWidget(), table);
                QTest::keyClick(table, Qt::Key_Up);
                QCOMPARE(table->currentIndex().row(), cells->rowCount() - 2);
                QTest::keyClick(box, Qt::Key_Escape);
            });
            chooser->reject();
        });
        QVERIFY(opened);
    }

    // What a keyboard user cannot hover is in the accessibility tree: each cell's description
    // is its row's tooltip, the row's full values; in the chooser each row's too.
    void rowsFullValuesAreTheirDescriptions()
    {
        const auto points = touchstonefiles::points("ex_13.s2p");
        bool opened = false;
        QStringList descriptions, tips;
        pasteWithChooser(fileText("ex_13.s2p"), [&](FrequencyChooser *chooser) {
            QAccessibleInterface *list =
                QAccessible::queryAccessibleInterface(chooserList(chooser));
            QAccessibleTableInterface *rows = list->tableInterface();
            QVERIFY(rows);
            QCOMPARE(rows->rowCount(), int(points.size()));
            for (int r = 0; r < rows->rowCount(); ++r) {
                const QString full =
                    QString::fromStdU16String(analysis::chooserRow(points[r]).toolTip);
                QVERIFY(full.contains(QStringLiteral("K = ")));
                QCOMPARE(rows->cellAt(r, 0)->text(QAccessible::Description), full);
                QCOMPARE(chooserList(chooser)->model()->index(r, 0).data(Qt::ToolTipRole),
                         QVariant(full));
            }
            // Gathered while the box is open and compared after it closes, so that a fault
            // leaves no box open.
            opened = withBandBox(chooser, [&](BandBox *box) {
                auto *table = bandTable(box);
                QAccessibleTableInterface *cells =
                    QAccessible::queryAccessibleInterface(table)->tableInterface();
                for (int r = 0; r < table->model()->rowCount() && cells; ++r) {
                    for (int c = 0; c < table->model()->columnCount(); ++c) {
                        QAccessibleInterface *cell = cells->cellAt(r, c);
                        descriptions << (cell ? cell->text(QAccessible::Description) : QString());
                        tips << table->model()->index(r, c).data(Qt::ToolTipRole).toString();
                    }
                }
                QTest::keyClick(box, Qt::Key_Escape);
            });
            chooser->reject();
        });
        QVERIFY(opened);
        QVERIFY(!descriptions.isEmpty());
        QCOMPARE(descriptions, tips);
        for (const QString &description : descriptions)
            QVERIFY2(description.count(QLatin1Char('\n')) >= 7, qPrintable(description));
    }

    // Every cell of the box's table is the library's for its row and column, under the library's
    // header, its description and its tooltip the row's full values, as the accessibility tree
    // and a hover on the real table give them; the chart marks the current row as it moves.
    void everyCellIsTheLibrarys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addRow("101 frequencies, pairs and none, at complex port impedances")
            << fileText("hfss_twoport.s2p");
        QTest::addRow("a datasheet's, with rows of K < 1") << fileText("ex_13.s2p");
        QTest::addRow("a near-lossless line: the note across every row")
            << QString::fromStdString(nearlossless::touchstoneText());
    }
    void everyCellIsTheLibrarys()
    {
        QFETCH(QString, text);
        const touchstone::Reading read = touchstone::read(text.toStdU16String());
        analysis::Band band(read.points);
        band.computeAll();
        const int last = int(band.size()) - 1;
        const auto labels = [](const analysis::SmithChart &chart) {
            QStringList texts;
            for (const analysis::ChartLabel &label : chart.labels)
                texts << fromU16(label.text);
            return texts;
        };
        // What the box shows, gathered before it closes and compared after, so that a fault
        // leaves no box open.
        QStringList headers, cells, tips, names, descriptions, hovers;
        QList<QStringList> charts;
        int rows = -1, afterDown = -1;
        bool opened = false;
        pasteWithChooser(text, [&](FrequencyChooser *chooser) {
            opened = withBandBox(chooser, [&](BandBox *box) {
                auto *table = bandTable(box);
                const QAbstractItemModel *model = table->model();
                QAccessibleTableInterface *accessible =
                    QAccessible::queryAccessibleInterface(table)->tableInterface();
                auto *chart = box->findChild<SmithChartView *>();
                rows = model->rowCount();
                for (int c = 0; c < model->columnCount(); ++c)
                    headers << model->headerData(c, Qt::Horizontal).toString();
                for (int r = 0; r < rows && accessible; ++r) {
                    for (int c = 0; c < model->columnCount(); ++c) {
                        const QModelIndex cell = model->index(r, c);
                        cells << cell.data().toString();
                        tips << cell.data(Qt::ToolTipRole).toString();
                        names << accessible->cellAt(r, c)->text(QAccessible::Name);
                        descriptions << accessible->cellAt(r, c)->text(QAccessible::Description);
                    }
                }
                // The tooltip a hover shows over each cell of the last row, once in view.
                table->scrollTo(model->index(rows - 1, 0));
                for (int c = 0; c < model->columnCount(); ++c) {
                    const QPoint at = table->visualRect(model->index(rows - 1, c)).center();
                    QHelpEvent hover(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
                    QApplication::sendEvent(table->viewport(), &hover);
                    hovers << QToolTip::text();
                    QToolTip::hideText();
                }
                // The chart's chosen row follows the table's current one, also by the arrows.
                for (int r : {rows - 1, (rows - 1) / 2, 0}) {
                    table->setCurrentIndex(model->index(r, 0));
                    charts << (chart ? labels(chart->chart()) : QStringList());
                }
                QTest::keyClick(table, Qt::Key_Down);
                afterDown = table->currentIndex().row();
                charts << (chart ? labels(chart->chart()) : QStringList());
                QTest::keyClick(box, Qt::Key_Escape);
            });
            chooser->reject();
        });
        QVERIFY(opened);
        QCOMPARE(rows, int(band.size()));
        QStringList expectedHeaders, expectedCells, expectedTips, expectedDescriptions;
        for (const analysis::BandColumnName &name : analysis::bandColumns)
            expectedHeaders << fromU16(std::u16string(name.shown));
        for (std::size_t r = 0; r < band.size(); ++r) {
            const QString full = fromU16(analysis::bandToolTip(band.points()[r], band.rows()[r]));
            for (const analysis::BandColumnName &name : analysis::bandColumns) {
                expectedCells << fromU16(
                    analysis::bandCell(band.points()[r], band.rows()[r], name.column));
                expectedTips << plaintext::plainToolTip(full);
                expectedDescriptions << full;
            }
        }
        QCOMPARE(headers, expectedHeaders);
        QCOMPARE(cells, expectedCells);
        QCOMPARE(names, expectedCells);
        QCOMPARE(tips, expectedTips);
        QCOMPARE(descriptions, expectedDescriptions);
        QCOMPARE(hovers, expectedTips.mid(last * qsizetype(analysis::bandColumns.size())));
        QCOMPARE(afterDown, 1);
        QList<QStringList> expectedCharts;
        for (int r : {last, last / 2, 0, 1})
            expectedCharts << labels(
                analysis::smithChart(band.points(), band.rows(), std::size_t(r)));
        QCOMPARE(charts, expectedCharts);
    }

    // The table as the chooser and "Calcola" show a row: headers with units, K and |Δ| with
    // their decimals, the gain naming its figure, the results as the window writes them after
    // the pick.
    void cellsAreTheChoosersAndTheResults()
    {
        const QString text = fileText("ex_13.s2p");
        QStringList chooserRow;
        pasteWithChooser(text, [&](FrequencyChooser *chooser) {
            const QModelIndex first = chooserList(chooser)->model()->index(0, 0);
            for (int i = 0; i < 4; ++i)
                chooserRow << first.data(ChooserRowModel::columnRole + i).toString();
            QTest::keyClick(chooserList(chooser), Qt::Key_Return);
        });
        {
            MessageBoxCatcher catcher;
            click("Command1");
        }
        const QStringList results = texts(resultNames);
        QVERIFY(!results.front().isEmpty());
        bool opened = false;
        QStringList headers, cells;
        pasteWithChooser(text, [&](FrequencyChooser *chooser) {
            opened = withBandBox(chooser, [&](BandBox *box) {
                const QAbstractItemModel *table = bandTable(box)->model();
                for (int c = 0; c < table->columnCount(); ++c) {
                    headers << table->headerData(c, Qt::Horizontal).toString();
                    cells << table->index(0, c).data().toString();
                }
                QTest::keyClick(box, Qt::Key_Escape);
            });
            chooser->reject();
        });
        QVERIFY(opened);
        QCOMPARE(headers, (QStringList{"frequenza", "K", "|Δ|", "MAG/MSG (dB)", "Re ZI1 (Ω)",
                                       "Im ZI1 (Ω)", "Re ZI2 (Ω)", "Im ZI2 (Ω)"}));
        QCOMPARE(cells[0], chooserRow[0]);
        QCOMPARE(QStringLiteral("K = ") + cells[1], chooserRow[1]);
        QVERIFY2(!cells[2].contains(QLatin1Char('E')), qPrintable(cells[2]));
        // "MAG = 15.3 dB" in the chooser is "MAG 15.3" under the header's unit.
        QCOMPARE(cells[3],
                 QString(chooserRow[2]).remove(QStringLiteral(" =")).remove(QStringLiteral(" dB")));
        QCOMPARE(cells.mid(4), results);
    }

    // A row's full values as the rest of the window holds them, one to a line, each after its
    // name and " = ": the frequency and the figures as the chooser's tooltip has them, then the
    // four parts in their columns' order as the results' tooltips hold them after that pick, in
    // ohms. Read where a user reads them: the tooltip a hover over each cell shows, and each
    // cell's description in the accessibility tree.
    void toolTipsNameEachFullValue()
    {
        const QString text = fileText("ex_13.s2p");
        QString chooserTip;
        pasteWithChooser(text, [&](FrequencyChooser *chooser) {
            chooserTip =
                chooserList(chooser)->model()->index(0, 0).data(Qt::ToolTipRole).toString();
            QTest::keyClick(chooserList(chooser), Qt::Key_Return);
        });
        {
            MessageBoxCatcher catcher;
            click("Command1");
        }
        QStringList full;
        for (const QString &name : resultNames)
            full << child<QLineEdit>(name)->toolTip();
        QVERIFY(!full.front().isEmpty());
        const QStringList chooserLines = chooserTip.split(QLatin1Char('\n'));
        QCOMPARE(chooserLines.size(), 5); // the frequency, K, |Δ|, the gain, the verdict
        const QString expected = QStringList(chooserLines.mid(0, 4)).join(QLatin1Char('\n')) +
                                 QStringLiteral("\nRe ZI1 = %1 Ω\nIm ZI1 = %2 Ω\nRe ZI2 = %3 Ω"
                                                "\nIm ZI2 = %4 Ω")
                                     .arg(full[0], full[1], full[2], full[3]);
        QStringList hovers, descriptions;
        bool opened = false;
        pasteWithChooser(text, [&](FrequencyChooser *chooser) {
            opened = withBandBox(chooser, [&](BandBox *box) {
                auto *table = bandTable(box);
                QAccessibleTableInterface *cells =
                    QAccessible::queryAccessibleInterface(table)->tableInterface();
                table->scrollTo(table->model()->index(0, 0));
                for (int c = 0; c < table->model()->columnCount() && cells; ++c) {
                    const QPoint at = table->visualRect(table->model()->index(0, c)).center();
                    QHelpEvent hover(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
                    QApplication::sendEvent(table->viewport(), &hover);
                    hovers << QToolTip::text();
                    QToolTip::hideText();
                    descriptions << cells->cellAt(0, c)->text(QAccessible::Description);
                }
                QTest::keyClick(box, Qt::Key_Escape);
            });
            chooser->reject();
        });
        QVERIFY(opened);
        QCOMPARE(descriptions.size(), int(analysis::bandColumns.size()));
        for (const QString &description : descriptions)
            QCOMPARE(description, expected);
        // No markup in these texts: the hover shows the text itself.
        QCOMPARE(hovers, QStringList(descriptions.size(), expected));
    }

    // A near-lossless line (K − 1 ≈ 2e-10 at every frequency): the chooser tells K from 1 and
    // says that a match exists in theory but the calculation does not reach it; so do the band's
    // summary and table.
    void aNearLosslessLineSaysWhyThereIsNoPair()
    {
        const QString note = QString::fromStdU16String(std::u16string(analysis::matchWithoutPair));
        const QRegularExpression nearOne(QStringLiteral("^K = 1\\.000000000[1-3]$"));
        bool opened = false;
        pasteWithChooser(
            QString::fromStdString(nearlossless::touchstoneText()), [&](FrequencyChooser *chooser) {
                QAbstractItemModel *rows = chooserList(chooser)->model();
                QCOMPARE(rows->rowCount(), nearlossless::points);
                for (int r = 0; r < rows->rowCount(); ++r) {
                    const QModelIndex row = rows->index(r, 0);
                    const QString k = row.data(ChooserRowModel::columnRole + 1).toString();
                    QVERIFY2(nearOne.match(k).hasMatch(), qPrintable(k));
                    QVERIFY(
                        row.data(ChooserRowModel::columnRole + 2).toString().startsWith("MAG = "));
                    QCOMPARE(row.data(ChooserRowModel::columnRole + 3).toString(), note);
                }
                opened = withBandBox(chooser, [&](BandBox *box) {
                    QCOMPARE(box->findChild<QLabel *>(QStringLiteral("summary"))->text(),
                             QStringLiteral("nessuna coppia trovata alle 91 frequenze (") + note +
                                 QLatin1Char(')'));
                    auto *table = bandTable(box);
                    const QAbstractItemModel *cells = table->model();
                    const int first = columnOf(analysis::BandColumn::ReZI1);
                    const int width = table->fontMetrics().horizontalAdvance(note);
                    for (int r = 0; r < cells->rowCount(); ++r) {
                        const auto text = [&](analysis::BandColumn column) {
                            return cells->index(r, columnOf(column)).data().toString();
                        };
                        QVERIFY(
                            nearOne.match(QStringLiteral("K = ") + text(analysis::BandColumn::K))
                                .hasMatch());
                        QVERIFY(
                            text(analysis::BandColumn::Gain).startsWith(QStringLiteral("MAG ")));
                        QCOMPARE(text(analysis::BandColumn::ReZI1), note);
                        // Across the four parts, aligned left, room enough for it whole.
                        QCOMPARE(table->columnSpan(r, first), 4);
                        QCOMPARE(cells->index(r, first).data(Qt::TextAlignmentRole).toInt(),
                                 int(Qt::AlignLeft | Qt::AlignVCenter));
                        QVERIFY(table->visualRect(cells->index(r, first)).width() > width);
                        for (int c = first + 1; c < first + 4; ++c)
                            QCOMPARE(cells->index(r, c).data().toString(), QString());
                    }
                    QTest::keyClick(box, Qt::Key_Escape);
                });
                chooser->reject();
            });
        QVERIFY(opened);
    }
};

QTEST_MAIN(Form1BandTest)
#include "Form1BandTest.moc"
