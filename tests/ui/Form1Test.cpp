#include "Form1.h"
#include "Artwork.h"
#include "Form1Controls.h"
#include "MessageBoxCatcher.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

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

private slots:
    void init()
    {
        m_form = std::make_unique<Form1>();
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }

    void cleanup() { m_form.reset(); }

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

    void enterInAnyFieldRunsCalcola()
    {
        for (const QString &name : inputNames) {
            MessageBoxCatcher catcher;
            child<QLineEdit>(name)->setFocus();
            QTest::keyClick(child(name), Qt::Key_Return);
            QCOMPARE(catcher.texts(), QStringList{positive});
            QCOMPARE(texts(resultNames), defaultResults);
            click("Command2");
            for (int i = 0; i < inputNames.size(); ++i)
                child<QLineEdit>(inputNames[i])->setText(startTexts[i]);
        }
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

    void aLongPastedNumberIsKeptWhole()
    {
        // 1.5 followed by 99 990 zeros and "e1" is 15: cut short, it would read as 1.5.
        const QString fifteen =
            QStringLiteral("1.5") + QString(99'990, QLatin1Char('0')) + QStringLiteral("e1");
        MessageBoxCatcher catcher;
        QLineEdit *text1 = child<QLineEdit>("Text1");
        QApplication::clipboard()->setText(fifteen);
        QTest::keyClick(text1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text1->text(), fifteen);
        click("Command1");
        QCOMPARE(catcher.texts(), QStringList{positive});
        QCOMPARE(texts(resultNames), defaultResults);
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

    void tabWalksInputsThenButtons()
    {
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 11; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        const QStringList expected =
            inputNames + QStringList{"Command1", "Command2", "Command3", "Text1"};
        QCOMPARE(visited, expected);
    }

    void screenReadersGetNameAndValue()
    {
        MessageBoxCatcher catcher;
        click("Command1");
        const QStringList names{"Re(z11)", "Im(z11)", "Re(z12)", "Im(z12)", "Re(z21)", "Im(z21)",
                                "Re(z22)", "Im(z22)", "Re(ZI1)", "Im(ZI1)", "Re(ZI2)", "Im(ZI2)"};
        const QStringList values = startTexts + defaultResults;
        const QStringList fields = inputNames + resultNames;
        for (int i = 0; i < fields.size(); ++i) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(child(fields[i]));
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), names[i]);
            QCOMPARE(a->text(QAccessible::Value), values[i]);
        }
    }

    void geometryFollowsTheTwipsTable()
    {
        // Pixels at 15 twips each, worked out by hand from the layout table.
        const QList<std::pair<QString, QRect>> expected{
            {"Image1", {16, 16, 477, 134}},
            {"Label45", {504, 16, 369, 89}},
            {"Label46", {504, 112, 369, 33}},
            {"Command1", {288, 256, 73, 33}},
            {"Command2", {416, 256, 73, 33}},
            {"Command3", {552, 256, 73, 33}},
            {"Text1", {72, 168, 137, 25}},
            {"Text1Caption", {8, 168, 65, 33}},
            {"Text1Subscript", {48, 184, 17, 17}},
            {"Text2", {280, 168, 137, 25}},
            {"Text2Caption", {216, 168, 65, 33}},
            {"Text3", {504, 168, 137, 25}},
            {"Text3Caption", {432, 168, 65, 33}},
            {"Text4", {736, 168, 137, 25}},
            {"Text4Caption", {672, 168, 65, 33}},
            {"Text4Subscript", {712, 184, 17, 17}},
            {"Text5", {72, 208, 137, 25}},
            {"Text5Caption", {8, 208, 65, 33}},
            {"Text6", {280, 208, 137, 25}},
            {"Text7", {504, 208, 137, 25}},
            {"Text8", {736, 208, 137, 25}},
            {"Text8Subscript", {712, 224, 17, 17}},
            {"Label13", {80, 304, 121, 25}},
            {"Label13Caption", {8, 304, 73, 25}},
            {"Label13Subscript", {56, 328, 17, 17}},
            {"Label14", {280, 304, 121, 25}},
            {"Label14Caption", {208, 304, 73, 25}},
            {"Label39", {504, 304, 121, 25}},
            {"Label42", {720, 304, 121, 25}},
            {"Label42Caption", {648, 304, 73, 25}},
            {"Label42Subscript", {696, 328, 17, 17}},
        };
        for (const auto &[name, rect] : expected)
            QCOMPARE(child(name)->geometry(), rect);
        for (QWidget *w : m_form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(m_form->rect().contains(w->geometry()), qPrintable(w->objectName()));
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
            QVERIFY(label->font().bold());
        }
        for (QPushButton *button : m_form->findChildren<QPushButton *>()) {
            const QFontMetrics metrics(button->font());
            QVERIFY2(metrics.horizontalAdvance(button->text()) + 8 <= button->width(),
                     qPrintable(button->objectName()));
            QCOMPARE(button->font().pixelSize(), 16);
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
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(catcher.seen.size(), 1); // no question asked
    }

    void closingTheWindowEndsTheEventLoop()
    {
        QTimer::singleShot(0, m_form.get(), [this] { m_form->close(); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
