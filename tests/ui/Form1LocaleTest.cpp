// Runs with a comma-decimal locale in the environment, which QApplication applies at start.
#include "Form1.h"
#include "MessageBoxCatcher.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <clocale>

class Form1LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void resultsUseAPointUnderACommaLocale()
    {
        QCOMPARE(QString::fromLatin1(std::setlocale(LC_NUMERIC, nullptr)),
                 QStringLiteral("it_IT.UTF-8"));
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), QStringLiteral(","));
        Form1 form;
        form.show();
        form.findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QStringLiteral("15.0"));
        MessageBoxCatcher catcher;
        form.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QCOMPARE(catcher.seen.size(), 1);
        const QStringList expected{"11.88E+00", "-16.39E+00", "91.07E+00", "-22.10E+01"};
        const QStringList names{"Label13", "Label14", "Label39", "Label42"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(form.findChild<QLineEdit *>(names[i])->text(), expected[i]);
    }
};

QTEST_MAIN(Form1LocaleTest)
#include "Form1LocaleTest.moc"
