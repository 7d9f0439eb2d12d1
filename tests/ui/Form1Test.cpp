#include "Form1.h"
#include "Artwork.h"
#include "Form1Controls.h"
#include "FormattaRisultato.h"
#include "ItalianTranslation.h"
#include "LeggiValore.h"
#include "MessageBoxCatcher.h"
#include "PasteMessages.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace form1controls;

const QString z11Empty = QString::fromStdU16String(attesi::messaggioVuoto(0));

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> m_form;

    template <typename W = QWidget> W *child(const QString &name) const
    {
        return form1controls::find<W>(*m_form, name);
    }
    QStringList texts(const QStringList &names) const
    {
        return form1controls::texts(*m_form, names);
    }
    void click(const char *button) { child<QPushButton>(QString::fromLatin1(button))->click(); }
    void activate()
    {
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    // Runs the event loop until something ends it; 99 when nothing did within the guard's time.
    static int runEventLoop(int guardMs)
    {
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(guardMs);
        return QCoreApplication::exec();
    }
    // Opens the control's context menu and hands the open menu to use, which must close it.
    static void withContextMenu(QWidget *control, const std::function<void(QMenu *)> &use)
    {
        bool opened = false;
        QTimer::singleShot(0, control, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            opened = menu != nullptr;
            if (menu) {
                use(menu);
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, control->rect().center(),
                                control->mapToGlobal(control->rect().center()));
        QApplication::sendEvent(control, &event);
        QVERIFY2(opened, qPrintable(control->objectName()));
    }
    static QAction *menuAction(QMenu *menu, const char *name)
    {
        return menu->findChild<QAction *>(QString::fromLatin1(name));
    }

private slots:
    void initTestCase() { QVERIFY(installItalianTranslation()); }

    void init()
    {
        m_form = std::make_unique<Form1>();
        m_form->show();
        activate();
    }

    // Every test leaves the screen as it found it: no window, box or menu still open.
    void cleanup()
    {
        m_form.reset();
        QVERIFY2(shownWindows().isEmpty(), qPrintable(shownWindows().join(", ")));
    }

    void startState()
    {
        QCOMPARE(texts(inputNames), startTexts);
        QCOMPARE(texts(resultNames), QStringList(4, QString()));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Moltrena"));
        QCOMPARE(m_form->pos(), QPoint(87, 120));
        QCOMPARE(QApplication::focusWidget(), child("Text1"));
        QCOMPARE(m_form->size(), QSize(880, 346));
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(child<QLabel>("Label45")->text(),
                 QStringLiteral(
                     "Ze = ZI1*  ;  ZL = ZI2*\nPer ottenere l'adattamento coniugato, cioè il "
                     "massimo trasferimento di potenza da generatore a carico, la  Ze deve avere "
                     "la stessa parte reale di ZI1 e parte immaginaria uguale ed opposta,   ZL "
                     "deve avere la stessa parte reale di ZI2 e parte immaginaria uguale ed "
                     "opposta"));
        QCOMPARE(child<QLabel>("Label46")->text(),
                 QStringLiteral("I risultati compariranno con un certo ritardo dopo la pressione "
                                "del tasto \"Calcola\", attendere!"));
    }

    void iconIsAnEyeWithABlueIris()
    {
        const QImage icon = artwork::windowIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0); // transparent ground
        const QColor iris = icon.pixelColor(12, 19);
        QVERIFY2(iris.blue() > 150 && iris.red() < 80 && iris.green() < 120,
                 qPrintable(iris.name()));
    }

    void replacementFontIsInstalled()
    {
        const QString family = QFontInfo(child<QLabel>("Text1Caption")->font()).family();
        QVERIFY2(family == "MS Sans Serif" || family == "Liberation Sans", qPrintable(family));
        QVERIFY(QFontInfo(child<QLabel>("Text1Caption")->font()).bold());
    }

    void calcolaShowsResultsAndOneMessage()
    {
        MessageBoxCatcher catcher;
        click("Command1");
        QCOMPARE(texts(resultNames), defaultResults);
        QCOMPARE(catcher.texts(), QStringList{positive});
        const MessageBoxCatcher::Seen &box = catcher.seen.front();
        QCOMPARE(box.title, QStringLiteral("Moltrena"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons.size(), 1);
        QVERIFY(box.applicationModal);
        QCOMPARE(texts(inputNames), startTexts);
    }

    // The box has one button, OK, which both Enter and Escape press, as a click does.
    void messageBoxClosesOnEnterAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void messageBoxClosesOnEnterAndEscape()
    {
        QFETCH(int, key);
        QStringList seen;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen << box->text();
            QTest::keyClick(box, Qt::Key(key));
        });
        timer.start(5);
        click("Command1");
        QCOMPARE(seen, QStringList{positive});
        QCOMPARE(texts(resultNames), defaultResults);
    }

    void enterRunsCalcolaFromAnyField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        for (const QString &name : inputNames) {
            QTest::addRow("Return in %s", qPrintable(name)) << name << int(Qt::Key_Return);
            QTest::addRow("Enter in %s", qPrintable(name)) << name << int(Qt::Key_Enter);
        }
        QTest::addRow("Return on Calcola") << "Command1" << int(Qt::Key_Return);
        QTest::addRow("Enter on Calcola") << "Command1" << int(Qt::Key_Enter);
    }
    void enterRunsCalcolaFromAnyField()
    {
        QFETCH(QString, field);
        QFETCH(int, key);
        MessageBoxCatcher catcher;
        child(field)->setFocus();
        QTest::keyClick(child(field), Qt::Key(key));
        QCOMPARE(catcher.texts(), QStringList{positive});
        QCOMPARE(texts(resultNames), defaultResults);
    }

    void enterOnAzzeraPressesAzzera()
    {
        MessageBoxCatcher catcher;
        click("Command1");
        activate();
        child("Command2")->setFocus();
        QTest::keyClick(child("Command2"), Qt::Key_Return);
        QCOMPARE(texts(inputNames), QStringList(8, QString()));
        QCOMPARE(texts(resultNames), QStringList(4, QString()));
        QCOMPARE(catcher.seen.size(), 1);
    }

    void quitKeys_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("exitCode");
        QTest::addRow("Enter on Esci") << "Command3" << QKeySequence(Qt::Key_Return) << 0;
        QTest::addRow("Ctrl+Q in a field") << "Text4" << QKeySequence(Qt::CTRL | Qt::Key_Q) << 0;
        QTest::addRow("Ctrl+Q on a result") << "Label13" << QKeySequence(Qt::CTRL | Qt::Key_Q) << 0;
        QTest::addRow("Escape in a field never quits")
            << "Text1" << QKeySequence(Qt::Key_Escape) << 99;
        QTest::addRow("Escape on Calcola never quits")
            << "Command1" << QKeySequence(Qt::Key_Escape) << 99;
    }
    void quitKeys()
    {
        QFETCH(QString, where);
        QFETCH(QKeySequence, keys);
        QFETCH(int, exitCode);
        child(where)->setFocus();
        QTimer::singleShot(0, m_form.get(), [&] { QTest::keySequence(child(where), keys); });
        QCOMPARE(runEventLoop(exitCode == 0 ? 10000 : 300), exitCode);
    }

    void faultyFieldTakesTheFocusBack_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addRow("Text1 empty") << "Text1"
                                     << "";
        QTest::addRow("Text5 foreign character") << "Text5"
                                                 << "45O";
        QTest::addRow("Text8 out of range") << "Text8"
                                            << "-1e999";
    }
    void faultyFieldTakesTheFocusBack()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        child<QLineEdit>(field)->setText(text);
        child("Command1")->setFocus();
        MessageBoxCatcher catcher;
        click("Command1");
        QCOMPARE(catcher.seen.size(), 1);
        activate();
        QCOMPARE(QApplication::focusWidget(), child(field));
        QCOMPARE(child<QLineEdit>(field)->selectedText(), text);
    }

    void azzeraClearsEverything()
    {
        MessageBoxCatcher catcher;
        click("Command1");
        click("Command2");
        QCOMPARE(texts(inputNames), QStringList(8, QString()));
        QCOMPARE(texts(resultNames), QStringList(4, QString()));
        QCOMPARE(catcher.seen.size(), 1); // Azzera itself says nothing
    }

    void azzeraThenCalcolaAsksForZ11()
    {
        MessageBoxCatcher catcher;
        click("Command2");
        click("Command1");
        QCOMPARE(catcher.texts(), QStringList{z11Empty});
        QCOMPARE(texts(resultNames), QStringList(4, QString()));
    }

    void typedTextIsWhatTheCalculationReads()
    {
        MessageBoxCatcher catcher;
        QLineEdit *text3 = child<QLineEdit>("Text3");
        text3->clear();
        QTest::keyClicks(text3, "300");
        QLineEdit *text4 = child<QLineEdit>("Text4");
        text4->clear();
        QTest::keyClicks(text4, "500");
        click("Command1");
        QCOMPARE(texts(resultNames), QStringList(4, QString()));
        QCOMPARE(catcher.texts(), QStringList{negative});
    }

    void aLongPastedNumberIsRefused()
    {
        // 1.5 followed by 99 990 zeros and "e1" is 15, but no field holds 100 000 characters:
        // cut short it would read as 1.5, so the paste is refused with a message instead.
        const QString fifteen =
            QStringLiteral("1.5") + QString(99'990, QLatin1Char('0')) + QStringLiteral("e1");
        MessageBoxCatcher catcher;
        QLineEdit *text1 = child<QLineEdit>("Text1");
        QApplication::clipboard()->setText(fifteen);
        QTest::keyClick(text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(catcher.texts(),
                 QStringList{QString::fromStdU16String(pastemessages::tooLong(99'995))});
        QCOMPARE(texts(inputNames), startTexts);
    }

    // Ctrl+A then Ctrl+V in Text3 (start texts elsewhere), through the real clipboard.
    void pasteFollowsThePasteRule_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("fields");
        const auto withText3 = [](const QString &text) {
            QStringList fields = startTexts;
            fields[2] = text;
            return fields;
        };
        const QStringList oneToEight{"1", "2", "3", "4", "5", "6", "7", "8"};
        QTest::addRow("spreadsheet cell with line end") << "15\n" << withText3("15");
        QTest::addRow("cell with CR LF") << "15\r\n" << withText3("15");
        QTest::addRow("spaces, tab and no-break space round it")
            << QString::fromUtf8("\u00a0 4.2e1 \t") << withText3("4.2e1");
        QTest::addRow("two numbers fill Text3 and Text4")
            << " 1 5 " << QStringList{"15", "2", "1", "5", "450", "660", "115", "-80"};
        QTest::addRow("spreadsheet row") << "1\t2\t3\t4\t5\t6\t7\t8\r\n" << oneToEight;
        QTest::addRow("spreadsheet column") << "1\n2\n3\n4\n5\n6\n7\n8\n" << oneToEight;
        QTest::addRow("two by four block") << "1\t2\n3\t4\n5\t6\n7\t8" << oneToEight;
        QTest::addRow("semicolons") << "1;2;3;4;5;6;7;8" << oneToEight;
        QTest::addRow("semicolons padded by spaces") << "1 ; 2; 3 ;4;5;6;7;8" << oneToEight;
        QTest::addRow("simulator line")
            << "  15  2   3 5 4.5E2 +660 1.15e+2 -80.0 "
            << QStringList{"15", "2", "3", "5", "4.5E2", "+660", "1.15e+2", "-80.0"};
        QTest::addRow("seven numbers are more than the six fields from Text3: refused")
            << "1 2 3 4 5 6 7" << startTexts;
        QTest::addRow("nine numbers are more than the eight fields: refused")
            << "1 2 3 4 5 6 7 8 9" << startTexts;
        QTest::addRow("an empty cell is no row of eight")
            << "1\t\t3\t4\t5\t6\t7\t8\t9" << withText3("1\t\t3\t4\t5\t6\t7\t8\t9");
        QTest::addRow("a word among eight") << "1 2 3 x 5 6 7 8" << withText3("1 2 3 x 5 6 7 8");
        QTest::addRow("1.2.3 is no number")
            << "1 2 1.2.3 4 5 6 7 8" << withText3("1 2 1.2.3 4 5 6 7 8");
        QTest::addRow("comma decimals become points")
            << "1,5 2 3 4 5 6 7 8" << QStringList{"1.5", "2", "3", "4", "5", "6", "7", "8"};
        QTest::addRow("only white space empties the selection") << " \r\n\t" << withText3("");
    }
    void pasteFollowsThePasteRule()
    {
        QFETCH(QString, pasted);
        QFETCH(QStringList, fields);
        MessageBoxCatcher catcher;
        QLineEdit *text3 = child<QLineEdit>("Text3");
        QApplication::clipboard()->setText(pasted);
        text3->setFocus();
        QTest::keyClick(text3, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text3, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(texts(inputNames), fields);
        // Only a refused paste leaves every field as it was, and it says why in one message.
        QCOMPARE(catcher.seen.size(), fields == startTexts ? 1 : 0);
        activate();
        QCOMPARE(QApplication::focusWidget(), text3);
    }

    void everyWayOfPastingFollowsTheRule_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Ctrl+V") << "Ctrl+V";
        QTest::newRow("Shift+Insert") << "Shift+Insert";
        QTest::newRow("context menu") << "menu";
        QTest::newRow("middle button") << "middle";
    }
    void everyWayOfPastingFollowsTheRule()
    {
        QFETCH(QString, way);
        QLineEdit *text2 = child<QLineEdit>("Text2");
        text2->setFocus();
        text2->end(false);
        QClipboard *clipboard = QApplication::clipboard();
        const QString cell = QStringLiteral("5\r\n");
        if (way == u"Ctrl+V") {
            clipboard->setText(cell);
            QTest::keyClick(text2, Qt::Key_V, Qt::ControlModifier);
        } else if (way == u"Shift+Insert") {
            clipboard->setText(cell);
            QTest::keyClick(text2, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == u"menu") {
            clipboard->setText(cell);
            withContextMenu(text2, [](QMenu *menu) { menuAction(menu, "edit-paste")->trigger(); });
        } else {
            if (!clipboard->supportsSelection())
                QSKIP("this platform has no selection to paste with the middle button");
            clipboard->setText(cell, QClipboard::Selection);
            QTest::mouseClick(text2, Qt::MiddleButton);
        }
        QCOMPARE(text2->text(), QStringLiteral("25"));
        clipboard->setText(QStringLiteral("9 8 7 6 5 4 3 2\n"));
        if (way == u"menu")
            withContextMenu(text2, [](QMenu *menu) { menuAction(menu, "edit-paste")->trigger(); });
        else if (way == u"Shift+Insert")
            QTest::keyClick(text2, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QTest::keyClick(text2, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(texts(inputNames), (QStringList{"9", "8", "7", "6", "5", "4", "3", "2"}));
    }

    void typedTextIsNeverTrimmed()
    {
        MessageBoxCatcher catcher;
        QLineEdit *text1 = child<QLineEdit>("Text1");
        text1->setFocus();
        QTest::keyClicks(text1, " ");
        QCOMPARE(text1->text(), QStringLiteral("15 "));
        click("Command1");
        QCOMPARE(catcher.texts(),
                 QStringList{QString::fromStdU16String(attesi::messaggioErrato(0))});
    }

    void resultsAreReadOnlyButCopyable()
    {
        MessageBoxCatcher catcher;
        click("Command1");
        QLineEdit *result = child<QLineEdit>("Label13");
        QVERIFY(result->isReadOnly());
        QApplication::setActiveWindow(m_form.get()); // back from the message box
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        QTest::mouseClick(result, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), result);
        QTest::keyClicks(result, "9");
        QCOMPARE(result->text(), defaultResults[0]);
        QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), defaultResults[0]);
    }

    void tabWalksInputsButtonsThenResults()
    {
        const QStringList chain =
            inputNames + QStringList{"Command1", "Command2", "Command3"} + resultNames;
        QStringList forward{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forward, chain + QStringList{"Text1"});
        QStringList backward{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(backward, chain + QStringList{"Text1"});
    }

    void aResultIsSelectedWhole_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("byKeyboard");
        for (const QString &name : resultNames) {
            QTest::addRow("double-click on %s", qPrintable(name)) << name << false;
            QTest::addRow("Tab to %s", qPrintable(name)) << name << true;
        }
    }
    void aResultIsSelectedWhole()
    {
        QFETCH(QString, result);
        QFETCH(bool, byKeyboard);
        MessageBoxCatcher catcher;
        click("Command1");
        activate();
        auto *field = child<QLineEdit>(result);
        if (byKeyboard) {
            child("Command3")->setFocus();
            while (QApplication::focusWidget() != field)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } else {
            // On the digits after the point: a word selection would take a fragment.
            QTest::mouseDClick(field, Qt::LeftButton, {},
                               QPoint(field->width() - 30, field->height() / 2));
        }
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), field->text());
        QVERIFY(!field->text().isEmpty());
    }

    void allResultsAreCopiedAsOneLine_data()
    {
        QTest::addColumn<QString>("inputText4");
        QTest::addColumn<bool>("viaMenu");
        QTest::addColumn<QString>("copied");
        const QString line = defaultResults.join(QLatin1Char('\t'));
        QTest::addRow("Ctrl+Shift+C, results shown") << "5" << false << line;
        QTest::addRow("menu, results shown") << "5" << true << line;
        QTest::addRow("Ctrl+Shift+C, results emptied leaves the clipboard")
            << "500" << false << "untouched";
    }
    void allResultsAreCopiedAsOneLine()
    {
        QFETCH(QString, inputText4);
        QFETCH(bool, viaMenu);
        QFETCH(QString, copied);
        child<QLineEdit>("Text3")->setText(inputText4 == u"5" ? "3" : "300");
        child<QLineEdit>("Text4")->setText(inputText4);
        MessageBoxCatcher catcher;
        click("Command1");
        activate();
        QApplication::clipboard()->setText(QStringLiteral("untouched"));
        QLineEdit *re2 = child<QLineEdit>("Label39");
        re2->setFocus();
        if (viaMenu) {
            withContextMenu(re2, [](QMenu *menu) {
                QAction *all = menuAction(menu, "copy-all-results");
                QVERIFY(all && all->isEnabled());
                all->trigger();
            });
        } else {
            QTest::keyClick(re2, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    void aResultsTooltipHoldsEveryDigit_data()
    {
        QTest::addColumn<QString>("result");
        for (const QString &name : resultNames)
            QTest::addRow("%s", qPrintable(name)) << name;
    }
    void aResultsTooltipHoldsEveryDigit()
    {
        QFETCH(QString, result);
        MessageBoxCatcher catcher;
        click("Command1");
        auto *field = child<QLineEdit>(result);
        const QString full = field->toolTip();
        QVERIFY(full.size() > field->text().size());
        // Read back, it is the value behind the caption, and no digit is wasted on it.
        const double value = leggivalore(full.toStdU16String());
        QCOMPARE(QString::fromStdU16String(formattarisultato(value)), field->text());
        QCOMPARE(QString::fromStdU16String(testoCompleto(value)), full);
        // A pair that fails the verification leaves no tooltip behind.
        child<QLineEdit>("Text3")->setText(QStringLiteral("300"));
        child<QLineEdit>("Text4")->setText(QStringLiteral("500"));
        click("Command1");
        QCOMPARE(field->toolTip(), QString());
    }

    void qtsOwnTextsAreItalian()
    {
        QStringList seen;
        withContextMenu(child("Text1"), [&](QMenu *menu) {
            for (const char *name : {"edit-copy", "edit-paste", "select-all"})
                seen << menuAction(menu, name)->text().section(QLatin1Char('\t'), 0, 0);
        });
        QCOMPARE(seen, (QStringList{"&Copia", "&Incolla", "Seleziona tutto"}));
        MessageBoxCatcher catcher;
        click("Command1");
        QCOMPARE(catcher.seen.front().buttons, QStringList{"OK"});
    }

    void theDiagramIsAPictureWithANameAndADescription()
    {
        QAccessibleInterface *diagram = QAccessible::queryAccessibleInterface(child("Image1"));
        QCOMPARE(diagram->text(QAccessible::Name), QStringLiteral("Schema del circuito"));
        QVERIFY(diagram->text(QAccessible::Description).contains(QStringLiteral("quadripolo")));
        QCOMPARE(diagram->role(), QAccessible::Graphic);
    }

    // What a screen reader says of each field after "Calcola" on the start values: its name (its
    // caption, which is its buddy and its label), its value and its description.
    void screenReaderSeesEachField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");
        const QStringList names{"Re(z11)", "Im(z11)", "Re(z12)", "Im(z12)", "Re(z21)", "Im(z21)",
                                "Re(z22)", "Im(z22)", "Re(ZI1)", "Im(ZI1)", "Re(ZI2)", "Im(ZI2)"};
        const QStringList values = startTexts + defaultResults;
        const QStringList descriptions{"parte reale del parametro z11",
                                       "parte immaginaria del parametro z11",
                                       "parte reale del parametro z12",
                                       "parte immaginaria del parametro z12",
                                       "parte reale del parametro z21",
                                       "parte immaginaria del parametro z21",
                                       "parte reale del parametro z22",
                                       "parte immaginaria del parametro z22",
                                       "parte reale dell'impedenza immagine ZI1",
                                       "parte immaginaria dell'impedenza immagine ZI1",
                                       "parte reale dell'impedenza immagine ZI2",
                                       "parte immaginaria dell'impedenza immagine ZI2"};
        const QStringList fields = inputNames + resultNames;
        for (int i = 0; i < fields.size(); ++i) {
            QTest::addRow("%s", qPrintable(fields[i]))
                << fields[i] << names[i] << values[i] << descriptions[i];
        }
    }

    void screenReaderSeesEachField()
    {
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, description);
        MessageBoxCatcher catcher;
        click("Command1");
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(child(field));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), name);
        QCOMPARE(a->text(QAccessible::Value), value);
        QCOMPARE(a->text(QAccessible::Description), description);
        auto *caption = child<QLabel>(field + QStringLiteral("Caption"));
        QCOMPARE(caption->buddy(), child(field));
        bool labelled = false;
        for (const auto &[other, relation] : a->relations(QAccessible::Label))
            labelled = labelled || other->object() == caption;
        QVERIFY2(labelled, "the caption is not the field's label");
    }

    // Pixels at 15 twips each, rounded down, worked out by hand from the layout table: every one
    // of its 42 controls.
    void geometryFollowsTheTwipsTable_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Text1") << QRect(72, 168, 137, 25);
        QTest::newRow("Text1Caption") << QRect(8, 168, 65, 33);
        QTest::newRow("Text1Subscript") << QRect(48, 184, 17, 17);
        QTest::newRow("Text2") << QRect(280, 168, 137, 25);
        QTest::newRow("Text2Caption") << QRect(216, 168, 65, 33);
        QTest::newRow("Text2Subscript") << QRect(256, 184, 17, 17);
        QTest::newRow("Text3") << QRect(504, 168, 137, 25);
        QTest::newRow("Text3Caption") << QRect(432, 168, 65, 33);
        QTest::newRow("Text3Subscript") << QRect(472, 184, 17, 17);
        QTest::newRow("Text4") << QRect(736, 168, 137, 25);
        QTest::newRow("Text4Caption") << QRect(672, 168, 65, 33);
        QTest::newRow("Text4Subscript") << QRect(712, 184, 17, 17);
        QTest::newRow("Text5") << QRect(72, 208, 137, 25);
        QTest::newRow("Text5Caption") << QRect(8, 208, 65, 33);
        QTest::newRow("Text5Subscript") << QRect(48, 224, 17, 17);
        QTest::newRow("Text6") << QRect(280, 208, 137, 25);
        QTest::newRow("Text6Caption") << QRect(216, 208, 65, 33);
        QTest::newRow("Text6Subscript") << QRect(256, 224, 17, 17);
        QTest::newRow("Text7") << QRect(504, 208, 137, 25);
        QTest::newRow("Text7Caption") << QRect(432, 208, 65, 33);
        QTest::newRow("Text7Subscript") << QRect(472, 224, 17, 17);
        QTest::newRow("Text8") << QRect(736, 208, 137, 25);
        QTest::newRow("Text8Caption") << QRect(672, 208, 65, 33);
        QTest::newRow("Text8Subscript") << QRect(712, 224, 17, 17);
        QTest::newRow("Label13") << QRect(80, 304, 121, 25);
        QTest::newRow("Label13Caption") << QRect(8, 304, 73, 25);
        QTest::newRow("Label13Subscript") << QRect(56, 328, 17, 17);
        QTest::newRow("Label14") << QRect(280, 304, 121, 25);
        QTest::newRow("Label14Caption") << QRect(208, 304, 73, 25);
        QTest::newRow("Label14Subscript") << QRect(256, 328, 17, 17);
        QTest::newRow("Label39") << QRect(504, 304, 121, 25);
        QTest::newRow("Label39Caption") << QRect(432, 304, 73, 25);
        QTest::newRow("Label39Subscript") << QRect(480, 328, 17, 17);
        QTest::newRow("Label42") << QRect(720, 304, 121, 25);
        QTest::newRow("Label42Caption") << QRect(648, 304, 73, 25);
        QTest::newRow("Label42Subscript") << QRect(696, 328, 17, 17);
        QTest::newRow("Command1") << QRect(288, 256, 73, 33);
        QTest::newRow("Command2") << QRect(416, 256, 73, 33);
        QTest::newRow("Command3") << QRect(552, 256, 73, 33);
        QTest::newRow("Image1") << QRect(16, 16, 477, 134);
        QTest::newRow("Label45") << QRect(504, 16, 369, 89);
        QTest::newRow("Label46") << QRect(504, 112, 369, 33);
    }
    void geometryFollowsTheTwipsTable()
    {
        QFETCH(QRect, geometry);
        QCOMPARE(child(QString::fromLatin1(QTest::currentDataTag()))->geometry(), geometry);
    }

    void everyControlLiesInsideTheWindow()
    {
        const auto controls = m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(controls.size(), 42);
        for (QWidget *w : controls)
            QVERIFY2(m_form->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }

    // What the window looks like, probed in its pixels after a "Calcola".
    void renderedPixels()
    {
        MessageBoxCatcher catcher;
        click("Command1");
        const QImage picture = m_form->grab().toImage();
        const auto at = [&](QPoint p) {
            return picture.pixelColor(p);
        };
        const auto inside = [&](const char *name) {
            return child(QString::fromLatin1(name))->geometry();
        };
        const QColor grey(0xe0, 0xe0, 0xe0);
        // The ground, where no control stands: above the buttons, and at the bottom right corner.
        QCOMPARE(at({400, 245}), grey);
        QCOMPARE(at({875, 340}), grey);
        // A result field: white inside, on its left where the right-aligned text does not reach,
        // inside a border darker than the ground.
        const QRect result = inside("Label13");
        QCOMPARE(at(result.topLeft() + QPoint(6, result.height() / 2)), QColor(Qt::white));
        QVERIFY2(at(QPoint(result.left(), result.center().y())).lightness() < 0xc0,
                 qPrintable(at(QPoint(result.left(), result.center().y())).name()));
        // Right-aligned texts: ink in the right half of a field, none in the left half.
        for (const char *name : {"Text5", "Label42"}) {
            const QRect field = inside(name).adjusted(3, 3, -3, -3);
            const auto ink = [&](int from, int to) {
                int n = 0;
                for (int x = from; x < to; ++x) {
                    for (int y = field.top(); y <= field.bottom(); ++y)
                        n += at({x, y}).lightness() < 0x60;
                }
                return n;
            };
            const int middle = field.center().x();
            QVERIFY2(ink(middle, field.right()) > 20, name);
            QVERIFY2(ink(field.left(), middle) == 0, name);
        }
        // The diagram: mostly white, with black lines drawn in it.
        const QRect diagram = inside("Image1").adjusted(2, 2, -2, -2);
        int black = 0, white = 0;
        for (int x = diagram.left(); x <= diagram.right(); ++x) {
            for (int y = diagram.top(); y <= diagram.bottom(); ++y) {
                black += at({x, y}).lightness() < 0x40;
                white += at({x, y}) == QColor(Qt::white);
            }
        }
        const int area = diagram.width() * diagram.height();
        QVERIFY2(black > area / 50, qPrintable(QString::number(black)));
        QVERIFY2(white > area / 2, qPrintable(QString::number(white)));
    }

    void textsFitTheirBoxes()
    {
        for (QLabel *label : m_form->findChildren<QLabel *>()) {
            const QFontMetrics metrics(label->font());
            if (label->wordWrap()) {
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(label->objectName()));
            } else {
                QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->objectName()));
            }
            QVERIFY2(label->font().bold(), qPrintable(label->objectName()));
        }
        for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
            const QFontMetrics metrics(button->font());
            QVERIFY2(metrics.horizontalAdvance(button->text()) + 8 <= button->width(),
                     qPrintable(button->objectName()));
            QVERIFY2(button->font().pixelSize() == 16, qPrintable(button->objectName()));
        }
        QCOMPARE(child<QLabel>("Text1Caption")->font().pixelSize(), 18);
        QCOMPARE(child<QLabel>("Text1Subscript")->font().pixelSize(), 11);
        QCOMPARE(child("Text1")->font().pixelSize(), 11);
    }

    void esciEndsTheEventLoop()
    {
        MessageBoxCatcher catcher;
        click("Command1");
        QTimer::singleShot(0, m_form.get(), [this] { click("Command3"); });
        QCOMPARE(runEventLoop(10000), 0);
        QCOMPARE(catcher.seen.size(), 1); // no question asked
    }

    void closingTheWindowEndsTheEventLoop()
    {
        QTimer::singleShot(0, m_form.get(), [this] { m_form->close(); });
        QCOMPARE(runEventLoop(10000), 0);
    }
};

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
