// Runs with a comma-decimal locale in the environment, which QApplication applies at start.
#include "Form1.h"
#include "Form1Controls.h"
#include "MessageBoxCatcher.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <clocale>

class Form1LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        const QStringList shown = form1controls::shownWindows();
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(", ")));
    }

    void resultsUseAPointUnderACommaLocale()
    {
        QCOMPARE(QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)),
                 QStringLiteral("it_IT.UTF-8"));
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
        Form1 form;
        form.show();
        form1controls::find<QLineEdit>(form, QStringLiteral("Text1"))
            ->setText(QStringLiteral("15.0"));
        MessageBoxCatcher catcher;
        form1controls::find<QPushButton>(form, QStringLiteral("Command1"))->click();
        QCOMPARE(catcher.seen.size(), 1);
        QCOMPARE(form1controls::texts(form, form1controls::resultNames),
                 form1controls::defaultResults);
    }
};

QTEST_MAIN(Form1LocaleTest)
#include "Form1LocaleTest.moc"
