// Runs every test class of the Form1Test program in turn; fails when any of them does. Qt's test
// options (-o, -v2, a function's name...) apply to each class.
#include "WindowTests.h"

#include <QApplication>
#include <QTest>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int failed = 0;
    for (const windowtests::Factory make : windowtests::all()) {
        const std::unique_ptr<QObject> test = make();
        failed += QTest::qExec(test.get(), argc, argv) != 0;
    }
    return failed == 0 ? 0 : 1;
}
