// What a paste does in the real window, through the real clipboard: the frequency chooser of
// Touchstone data, the tooltips that say where filled values came from, undo and redo of fills
// and "Azzera", and refused pastes that change nothing.
#include "ChooserRowModel.h"
#include "Form1Fixture.h"
#include "FrequencyChooser.h"
#include "LeggiValore.h"
#include "MessageBoxCatcher.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace form1controls;

// Three frequencies of S data, in increasing order as version 1 asks: at 900 MHz all ports
// matched (z = 50 on the diagonal), at 1000 MHz S11 = S22 = 0.5 (z = 50 * 1.5 / 0.5), at
// 2000 MHz S11 = S22 = 0.75 (z = 50 * 1.75 / 0.25): all exact in binary.
const QString threePoints = QStringLiteral("! three points\n# MHz S RI R 50\n"
                                           "900 0 0 0 0 0 0 0 0\n"
                                           "1000 0.5 0 0 0 0 0 0.5 0\n"
                                           "2000 0.75 0 0 0 0 0 0.75 0\n");
const QStringList z900{"50", "0", "0", "0", "0", "0", "50", "0"};
const QStringList z1000{"150", "0", "0", "0", "0", "0", "150", "0"};
const QStringList z2000{"350", "0", "0", "0", "0", "0", "350", "0"};
const QStringList onePoint = z1000;
const QString onePointText = QStringLiteral("# MHz S RI R 50\n1000 0.5 0 0 0 0 0 0.5 0\n");

} // namespace

class Form1PasteTest : public Form1Fixture {
    Q_OBJECT

private:
    // A double-click as a mouse gives it: press, release, then a press that is a double-click,
    // and its release. (QTest::mouseDClick leaves the first release out.)
    static void doubleClick(QWidget *widget, const QPoint &at)
    {
        const QPointF global = widget->mapToGlobal(QPointF(at));
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                        QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, QPointF(at), global, Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    }
    // Opens the control's context menu and triggers its action of that object name.
    static void triggerMenuAction(QWidget *control, const char *name)
    {
        bool found = false;
        withContextMenu(control, [&](QMenu *menu) {
            QAction *action = menuAction(menu, name);
            found = action && action->isEnabled();
            menu->close(); // as a click does: the menu closes, then its action runs
            if (found)
                action->trigger();
        });
        QVERIFY2(found, name);
    }
    void key(const QString &field, int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(child<QLineEdit>(field), Qt::Key(key), modifiers);
    }

private slots:
    void initTestCase()
    {
        Form1Fixture::initTestCase();
        // The offscreen platform warns at every message box that it cannot resize windows.
        static QtMessageHandler next = nullptr;
        next = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (!message.contains(QLatin1String("propagateSizeHints")))
                    next(type, context, message);
            });
    }
    void chooserPicksOrLeavesAlone_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("fields");
        QTest::addRow("Enter picks the first, which is current") << "Enter" << z900;
        QTest::addRow("Down then Enter picks the second") << "Down Enter" << z1000;
        QTest::addRow("End then Return picks the last") << "End Return" << z2000;
        QTest::addRow("typing 20 finds 2000 MHz") << "type 20, Enter" << z2000;
        QTest::addRow("typing 10 finds 1000 MHz, not 900") << "type 10, Enter" << z1000;
        QTest::addRow("a double-click picks its item") << "double-click 1000" << z1000;
        QTest::addRow("Inserisci picks the current") << "Down, Inserisci" << z1000;
        QTest::addRow("Escape leaves the fields") << "Down Escape" << startTexts;
        QTest::addRow("closing leaves the fields") << "close" << startTexts;
        QTest::addRow("Annulla leaves the fields") << "Annulla" << startTexts;
    }
    void chooserPicksOrLeavesAlone()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, fields);
        pasteWithChooser(threePoints, [&](FrequencyChooser *chooser) {
            QListView *list = chooserList(chooser);
            QCOMPARE(QApplication::focusWidget(), list);
            if (action.startsWith(u"Down"))
                QTest::keyClick(list, Qt::Key_Down);
            if (action.startsWith(u"End"))
                QTest::keyClick(list, Qt::Key_End);
            if (action.startsWith(u"type"))
                QTest::keyClicks(list, action.mid(5, 2));
            if (action.endsWith(u"Enter"))
                QTest::keyClick(list, Qt::Key_Enter);
            else if (action.endsWith(u"Return"))
                QTest::keyClick(list, Qt::Key_Return);
            else if (action.endsWith(u"Escape"))
                QTest::keyClick(list, Qt::Key_Escape);
            else if (action == u"close")
                chooser->close();
            else if (action.startsWith(u"double-click")) {
                const QRect item = list->visualRect(list->model()->index(1, 0));
                doubleClick(list->viewport(), item.center());
            } else {
                const QString button = action.endsWith(u"Inserisci") ? QStringLiteral("Inserisci")
                                                                     : QStringLiteral("Annulla");
                for (QPushButton *b : chooser->findChildren<QPushButton *>()) {
                    if (b->text() == button)
                        b->click();
                }
            }
        });
        QCOMPARE(texts(inputNames), fields);
        activate(); // the platform gives the window back its focus after the box
        QCOMPARE(QApplication::focusWidget(), child("Text1"));
    }

    void chooserSpeaksItalianAndNamesEachFrequency()
    {
        QStringList names;
        QString title, prompt;
        pasteWithChooser(threePoints, [&](FrequencyChooser *chooser) {
            title = chooser->windowTitle();
            QAccessibleInterface *list =
                QAccessible::queryAccessibleInterface(chooserList(chooser));
            QVERIFY(list && list->tableInterface());
            for (int row = 0; row < list->tableInterface()->rowCount(); ++row)
                names << list->tableInterface()->cellAt(row, 0)->text(QAccessible::Name);
            chooser->reject();
        });
        QCOMPARE(title, QStringLiteral("Scegli la frequenza"));
        // Each row is named by its whole line; these points transmit nothing either way.
        const QString none = QStringLiteral("   K = infinito   MAG = -infinito   adattabile");
        QCOMPARE(names, (QStringList{"900 MHz" + none, "1000 MHz" + none, "2000 MHz" + none}));
    }

    void chooserHasTheWindowsColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addRow("the desktop's own palette") << false;
        QTest::addRow("a dark desktop palette") << true;
    }
    void chooserHasTheWindowsColours()
    {
        QFETCH(bool, dark);
        const QPalette desktop = QApplication::palette();
        if (dark) {
            QPalette night(QColor(0x2b, 0x2b, 0x2b));
            night.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
            night.setColor(QPalette::Text, QColor(0xdd, 0xdd, 0xdd));
            QApplication::setPalette(night);
        }
        QPalette seen, list;
        pasteWithChooser(threePoints, [&](FrequencyChooser *chooser) {
            seen = chooser->palette();
            list = chooserList(chooser)->palette();
            chooser->reject();
        });
        QApplication::setPalette(desktop);
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText}) {
            QCOMPARE(seen.color(role), m_form->palette().color(role));
        }
        QCOMPARE(list.color(QPalette::Base), m_form->palette().color(QPalette::Base));
        QCOMPARE(list.color(QPalette::Text), m_form->palette().color(QPalette::Text));
        QCOMPARE(list.color(QPalette::Highlight), m_form->palette().color(QPalette::Highlight));
    }

    void aFillTellsWhereEachValueCameFrom()
    {
        const QStringList plain = toolTips();
        paste(QStringLiteral("Text4"), onePointText);
        QCOMPARE(texts(inputNames), onePoint);
        const QStringList tips = toolTips();
        QCOMPARE(tips[0], QStringLiteral("parte reale di z11, da S a 1000 MHz, R = 50 Ω"));
        QCOMPARE(tips[5], QStringLiteral("parte immaginaria di z21, da S a 1000 MHz, R = 50 Ω"));
        // An edit of one field ends its tooltip, and only its own.
        QTest::keyClicks(child("Text2"), "5");
        QStringList expected = tips;
        expected[1] = plain[1];
        QCOMPARE(toolTips(), expected);
        // A fill of numbers, which come from nowhere in particular, ends the tooltips it covers.
        paste(QStringLiteral("Text5"), QStringLiteral("1 2 3 4"));
        for (qsizetype i = inputNames.indexOf(QStringLiteral("Text5")); i < inputNames.size(); ++i)
            expected[i] = plain[i];
        QCOMPARE(toolTips(), expected);
    }

    // A filled field tells where its value came from, in its tooltip and to a screen reader in
    // its accessible description alike, while it holds that value: an edit ends it, Ctrl+Z that
    // brings the value back brings it back. Steps after the fill of onePointText: a text typed
    // at the end, "retype" (the whole text typed over with the same text), "undo" (Ctrl+Z) or
    // "redo" (Ctrl+Shift+Z), all in the field.
    void anOriginIsToldWhileTheValueHolds_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("told");
        QTest::newRow("filled") << "Text1" << QStringList{} << true;
        QTest::newRow("filled, an imaginary part") << "Text6" << QStringList{} << true;
        QTest::newRow("edited") << "Text1" << QStringList{"5"} << false;
        QTest::newRow("edited, undone") << "Text1" << QStringList{"5", "undo"} << true;
        QTest::newRow("edited, undone, an imaginary part")
            << "Text6" << QStringList{"5", "undo"} << true;
        QTest::newRow("edited twice, both undone")
            << "Text1" << QStringList{"5", "retype", "undo", "undo"} << true;
        QTest::newRow("edited twice, one undone")
            << "Text1" << QStringList{"5", "retype", "undo"} << false;
        QTest::newRow("edited, undone, redone")
            << "Text1" << QStringList{"5", "undo", "redo"} << false;
        QTest::newRow("edited, undone, redone, undone")
            << "Text1" << QStringList{"5", "undo", "redo", "undo"} << true;
        QTest::newRow("typed over with the same text") << "Text1" << QStringList{"retype"} << false;
        QTest::newRow("edited, undone, then the fill undone")
            << "Text1" << QStringList{"5", "undo", "undo"} << false;
        QTest::newRow("the fill undone and redone")
            << "Text1" << QStringList{"undo", "redo"} << true;
    }
    void anOriginIsToldWhileTheValueHolds()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, steps);
        QFETCH(bool, told);
        auto *edit = child<QLineEdit>(field);
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(spoken);
        const QString plainTip = edit->toolTip();
        const QString plainDescription = spoken->text(QAccessible::Description);
        QCOMPARE(plainDescription, edit->accessibleDescription());
        QVERIFY(!plainDescription.isEmpty());
        paste(field, onePointText);
        QCOMPARE(texts(inputNames), onePoint);
        const QString origin = edit->toolTip();
        QVERIFY2(origin.contains(QStringLiteral(", da S a 1000 MHz, R = 50 Ω")),
                 qPrintable(origin));
        edit->setFocus();
        for (const QString &step : steps) {
            if (step == QLatin1String("undo")) {
                QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            } else if (step == QLatin1String("redo")) {
                QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            } else if (step == QLatin1String("retype")) {
                const QString same = edit->text();
                edit->selectAll();
                QTest::keyClicks(edit, same);
            } else {
                edit->end(false);
                QTest::keyClicks(edit, step);
            }
        }
        QCOMPARE(edit->toolTip(), told ? origin : plainTip);
        QCOMPARE(spoken->text(QAccessible::Description), told ? origin : plainDescription);
    }

    // A frequency written with a million digits is labelled by its value, so that the eight
    // tooltips of the fill stay a line each.
    void aLongFrequencyIsLabelledByItsValue()
    {
        const QString zeros(1'000'000, QLatin1Char('0'));
        paste(QStringLiteral("Text1"), QStringLiteral("# MHz S RI R 50\n2.") + zeros +
                                           QStringLiteral(" 0.5 0 0 0 0 0 0.5 0\n"));
        QCOMPARE(texts(inputNames), onePoint);
        const QStringList tips = toolTips();
        QCOMPARE(tips[0], QStringLiteral("parte reale di z11, da S a 2 MHz, R = 50 Ω"));
        for (const QString &tip : tips)
            QVERIFY2(tip.size() < 80, qPrintable(tip.left(80)));
    }

    // The chooser lists such frequencies by their values too.
    void longFrequenciesAreListedByTheirValues()
    {
        const QString zeros(500'000, QLatin1Char('0'));
        const QString data = QStringLiteral(" 0 0 0 0 0 0 0 0\n");
        QStringList names;
        pasteWithChooser(
            QStringLiteral("# MHz S RI R 50\n1.") + zeros + data + QStringLiteral("2.") + zeros +
                data,
            [&](FrequencyChooser *chooser) {
                const QAbstractItemModel *model = chooserList(chooser)->model();
                for (int row = 0; row < model->rowCount(); ++row)
                    names << model->index(row, 0).data(ChooserRowModel::columnRole).toString();
                chooser->reject();
            });
        QCOMPARE(names, (QStringList{"1 MHz", "2 MHz"}));
    }

    // A paste that filled several fields and "Azzera" are undone at once, from any field.
    void undoAndRedoOfSeveralFields_data()
    {
        QTest::addColumn<QString>("change"); // "paste" or "Azzera"
        QTest::addColumn<QString>("field");  // where the keys are pressed
        QTest::addColumn<int>("redoKey");
        QTest::addColumn<int>("redoModifiers");
        QTest::addColumn<QStringList>("after");
        const QStringList eight{"9", "8", "7", "6", "5", "4", "3", "2"};
        const QStringList part{"15", "2", "3", "5", "1", "2", "115", "-80"};
        const int ctrl = int(Qt::ControlModifier);
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::addRow("eight numbers, keys in Text5, Ctrl+Y")
            << "paste 9 8 7 6 5 4 3 2"
            << "Text5" << int(Qt::Key_Y) << ctrl << eight;
        QTest::addRow("eight numbers, Ctrl+Shift+Z")
            << "paste 9 8 7 6 5 4 3 2"
            << "Text8" << int(Qt::Key_Z) << ctrlShift << eight;
        QTest::addRow("part row, keys in a field it left alone")
            << "paste 1 2"
            << "Text1" << int(Qt::Key_Y) << ctrl << part;
        QTest::addRow("Azzera, keys in Text3") << "Azzera"
                                               << "Text3" << int(Qt::Key_Y) << ctrl << noInputs;
        QTest::addRow("Azzera, Ctrl+Shift+Z in a result")
            << "Azzera"
            << "Label39" << int(Qt::Key_Z) << ctrlShift << noInputs;
    }
    void undoAndRedoOfSeveralFields()
    {
        QFETCH(QString, change);
        QFETCH(QString, field);
        QFETCH(int, redoKey);
        QFETCH(int, redoModifiers);
        QFETCH(QStringList, after);
        MessageBoxCatcher catcher;
        child<QPushButton>("Command1")->click();
        QCOMPARE(texts(resultNames), defaultResults);
        const QStringList fullValues = toolTips(resultNames);
        if (change == u"Azzera") {
            child<QPushButton>("Command2")->click();
            // An emptied result keeps no full value behind it.
            QCOMPARE(toolTips(resultNames), noResults);
        } else {
            paste(QStringLiteral("Text5"), change.mid(6));
        }
        QCOMPARE(texts(inputNames), after);
        child(field)->setFocus();
        key(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texts(inputNames), startTexts);
        QCOMPARE(texts(resultNames), defaultResults);
        QCOMPARE(toolTips(resultNames), fullValues);
        key(field, redoKey, Qt::KeyboardModifiers(redoModifiers));
        QCOMPARE(texts(inputNames), after);
        if (change == u"Azzera")
            QCOMPARE(texts(resultNames), noResults);
        key(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texts(inputNames), startTexts);
    }

    // The context menu's "Annulla" and "Ripeti" go the way of the keys.
    void theMenusUndoAndRedoReachTheWindowsChanges()
    {
        paste(QStringLiteral("Text1"), QStringLiteral("1 2 3 4 5 6 7 8"));
        triggerMenuAction(child("Text6"), "edit-undo");
        QCOMPARE(texts(inputNames), startTexts);
        triggerMenuAction(child("Text6"), "edit-redo");
        QCOMPARE(texts(inputNames), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    }

    // Typing keeps QLineEdit's own undo; the window's change comes after it, and never throws
    // away an edit made since.
    void aFieldsOwnUndoComesFirst()
    {
        paste(QStringLiteral("Text1"), QStringLiteral("1 2 3 4 5 6 7 8"));
        const QStringList filled{"1", "2", "3", "4", "5", "6", "7", "8"};
        QTest::keyClicks(child("Text2"), "9");
        QCOMPARE(texts(inputNames)[1], QStringLiteral("29"));
        // Text1 has no edit of its own, and undoing the fill would lose Text2's: nothing.
        key(QStringLiteral("Text1"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texts(inputNames)[1], QStringLiteral("29"));
        QCOMPARE(texts(inputNames)[0], QStringLiteral("1"));
        key(QStringLiteral("Text2"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texts(inputNames), filled);
        key(QStringLiteral("Text2"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texts(inputNames), startTexts);
        // Typing after the undo still undoes as QLineEdit does.
        QTest::keyClicks(child("Text3"), "0");
        key(QStringLiteral("Text3"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texts(inputNames), startTexts);
        key(QStringLiteral("Text3"), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(texts(inputNames)[2], QStringLiteral("30"));
    }

    void aRefusedPasteChangesNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::addRow("seven numbers from Text3")
            << "Text3"
            << "1 2 3 4 5 6 7"
            << QStringLiteral("Sono stati incollati 7 numeri, ma dal campo attivo in poi restano "
                              "soltanto 6 campi. Non è stato cambiato nulla.");
        QTest::addRow("two numbers in Text8")
            << "Text8"
            << "1\t2"
            << QStringLiteral("Sono stati incollati 2 numeri, ma dal campo attivo in poi resta "
                              "soltanto 1 campo. Non è stato cambiato nulla.");
        QTest::addRow("5000 digits")
            << "Text1" << QString(5000, QLatin1Char('7'))
            << QStringLiteral("Il testo incollato è lungo 5000 caratteri: un campo ne accoglie al "
                              "massimo 4096, dati Touchstone al massimo 1048576. Non è stato "
                              "cambiato nulla.");
        QTest::addRow("Touchstone of one port")
            << "Text1"
            << "# GHz S RI R 50\n1 0 0\n"
            << QStringLiteral("Dati Touchstone non validi alla riga 2: il punto che comincia su "
                              "questa riga ha 3 numeri, ma quello di un quadripolo ne ha 9 (la "
                              "frequenza e quattro coppie di valori): sono forse dati di una porta "
                              "sola o di più di due porte?");
        QTest::addRow("UTF-16 taken as bytes: a NUL after each digit")
            << "Text1" << QString::fromUtf16(u"4\u00005\u0000", 4)
            << QStringLiteral("Il testo incollato contiene un carattere di controllo (U+0000), che "
                              "nessun campo accoglie. Non è stato cambiato nulla.");
    }
    void aRefusedPasteChangesNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        paste(QStringLiteral("Text2"), onePointText); // tooltips, and a change to undo
        const QStringList before = texts(inputNames);
        const QStringList tipsBefore = toolTips();
        MessageBoxCatcher catcher;
        paste(field, pasted);
        QCOMPARE(catcher.texts(), QStringList{message});
        QCOMPARE(catcher.seen.first().title, QStringLiteral("Moltrena"));
        QCOMPARE(texts(inputNames), before);
        QCOMPARE(toolTips(), tipsBefore);
        activate();
        // The change before it is still the one to undo.
        key(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texts(inputNames), startTexts);
    }

    // Real files, pasted as an editor would copy them: ex_13.s2p (S at three frequencies, the
    // last one picked), the Latin-1 and the UTF-8 with byte-order mark examples (one point
    // each), and a four-port file, refused. The expected z-parameters were worked out from the
    // matrix definitions, apart from the program.
    void aRealFilePasted_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("latin1");
        QTest::addColumn<QList<double>>("z");
        QTest::addRow("ex_13.s2p, the last of three points")
            << "ex_13.s2p" << false
            << QList<double>{71.08643517965069, 60.92970929287997,  -7.065028360949825,
                             2.151381746803386, -7.065028360949825, 2.151381746803386,
                             71.08643517965069, 60.92970929287997};
        QTest::addRow("a Latin-1 comment") << "test_encoding_ISO-8859-1.s2p" << true
                                           << QList<double>{-90, -20, 20, 60, -20, -60, -90, -20};
        QTest::addRow("a UTF-8 byte-order mark")
            << "test_encoding_UTF-8-SIG.s2p" << false
            << QList<double>{-90, -20, 20, 60, -20, -60, -90, -20};
        QTest::addRow("four ports: refused") << "ex_4.ts" << false << QList<double>{};
    }
    void aRealFilePasted()
    {
        QFETCH(QString, file);
        QFETCH(bool, latin1);
        QFETCH(QList<double>, z);
        QFile data(QStringLiteral(MOLTRENA_TOUCHSTONE_DATA "/") + file);
        QVERIFY(data.open(QIODevice::ReadOnly));
        const QByteArray bytes = data.readAll();
        const QString text = latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
        MessageBoxCatcher catcher;
        if (file == u"ex_13.s2p") {
            pasteWithChooser(text, [](FrequencyChooser *chooser) {
                QTest::keyClick(chooserList(chooser), Qt::Key_End);
                QTest::keyClick(chooserList(chooser), Qt::Key_Return);
            });
        } else {
            paste(QStringLiteral("Text1"), text);
        }
        if (z.isEmpty()) {
            QCOMPARE(catcher.seen.size(), 1);
            QVERIFY(catcher.texts().first().contains(QStringLiteral("riga")));
            QCOMPARE(texts(inputNames), startTexts);
            return;
        }
        QCOMPARE(catcher.seen.size(), 0);
        const QStringList fields = texts(inputNames);
        for (qsizetype i = 0; i < inputNames.size(); ++i) {
            const double value = leggivalore(fields[i].toStdU16String());
            QVERIFY2(std::fabs(value - z[i]) <= 1e-12 * std::fabs(z[i]),
                     qPrintable(inputNames[i] + QStringLiteral(" holds ") + fields[i]));
        }
    }

    // A text dropped onto an empty field from elsewhere goes the way of a paste.
    void aDropIsAPaste_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QStringList>("fields"); // Text3 and Text4
        QTest::addColumn<int>("messages");
        QTest::addRow("a plain number, QLineEdit's own drop") << "9" << QStringList{"9", ""} << 0;
        QTest::addRow("a cell with its line end and a decimal comma")
            << "1,5\r\n"
            << QStringList{"1.5", ""} << 0;
        QTest::addRow("a part row fills from the field") << "7\t8" << QStringList{"7", "8"} << 0;
        QTest::addRow("too long: refused, nothing changes")
            << QString(5000, QLatin1Char('1')) << QStringList{"", ""} << 1;
    }
    void aDropIsAPaste()
    {
        QFETCH(QString, dropped);
        QFETCH(QStringList, fields);
        QFETCH(int, messages);
        child<QPushButton>("Command2")->click();
        MessageBoxCatcher catcher;
        auto *text3 = child<QLineEdit>("Text3");
        QMimeData mime;
        mime.setText(dropped);
        // As a drag brings it: it enters the field, which takes text, then drops.
        QDragEnterEvent enter(text3->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(text3, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(text3->rect().center()), Qt::CopyAction, &mime, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(text3, &drop);
        QCOMPARE(texts(inputNames).mid(inputNames.indexOf("Text3"), fields.size()), fields);
        QCOMPARE(catcher.seen.size(), messages);
    }

    // A field's own history is kept short, but never so short that a paste cannot be undone.
    void aLongPasteCanAlwaysBeUndone()
    {
        auto *text1 = child<QLineEdit>("Text1");
        for (const char digit : {'1', '2', '3', '4'}) {
            text1->selectAll();
            paste(QStringLiteral("Text1"), QString(4096, QLatin1Char(digit)));
            QCOMPARE(text1->text(), QString(4096, QLatin1Char(digit)));
            QCoreApplication::processEvents(); // as the window's loop does between two keys
        }
        key(QStringLiteral("Text1"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(text1->text(), QString(4096, QLatin1Char('3')));
    }

    // A field never holds more than 4096 characters, and a paste is never cut short to fit.
    void aPasteThatWouldOverfillTheFieldIsRefused()
    {
        auto *text1 = child<QLineEdit>("Text1");
        const QString almostFull(4090, QLatin1Char('1'));
        paste(QStringLiteral("Text1"), almostFull);
        QCOMPARE(text1->text(), QStringLiteral("15") + almostFull);
        MessageBoxCatcher catcher;
        text1->end(false);
        paste(QStringLiteral("Text1"), QStringLiteral("12345"));
        QCOMPARE(catcher.texts(),
                 QStringList{QStringLiteral("Con il testo incollato il campo supererebbe i 4096 "
                                            "caratteri. Non è stato cambiato nulla.")});
        QCOMPARE(text1->text(), QStringLiteral("15") + almostFull);
        activate();
        QTest::keyClicks(text1, "123456");
        QCOMPARE(text1->text().size(), 4096);
    }
};

QTEST_MAIN(Form1PasteTest)
#include "Form1PasteTest.moc"
