// Runs with a comma-decimal locale in the environment, which QApplication applies at start.
#include "Form1Fixture.h"
#include "MessageBoxCatcher.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <clocale>

class Form1LocaleTest : public Form1Fixture {
    Q_OBJECT

private slots:
    void resultsUseAPointUnderACommaLocale()
    {
        QCOMPARE(QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)),
                 QStringLiteral("it_IT.UTF-8"));
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
        child<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("15.0"));
        MessageBoxCatcher catcher;
        click("Command1");
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(texts(form1controls::resultNames), form1controls::defaultResults);
    }
};

QTEST_MAIN(Form1LocaleTest)
#include "Form1LocaleTest.moc"
