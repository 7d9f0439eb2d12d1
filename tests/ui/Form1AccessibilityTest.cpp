// What a screen reader is told of the diagram and of each field.
#include "Form1Fixture.h"
#include "MessageBoxCatcher.h"
#include "WindowTests.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace form1controls;

class Form1AccessibilityTest : public Form1Fixture {
    Q_OBJECT

private slots:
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
};

FORM1_TEST(Form1AccessibilityTest);
#include "Form1AccessibilityTest.moc"
