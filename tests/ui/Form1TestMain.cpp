// Runs every test class of the Form1Test program in turn; fails when any of them does. A first
// argument that names a class (Form1ResultsTest) runs that class alone; Qt's test options (-o,
// -v2, a function's name...) follow, and apply to each class run.
#include "WindowTests.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<QObject>> tests;
    for (const windowtests::Factory make : windowtests::all())
        tests.push_back(make());
    std::vector<char *> arguments(argv, argv + argc);
    if (argc > 1) {
        const auto named = [&](const std::unique_ptr<QObject> &test) {
            return std::strcmp(test->metaObject()->className(), argv[1]) == 0;
        };
        if (const auto it = std::find_if(tests.begin(), tests.end(), named); it != tests.end()) {
            std::unique_ptr<QObject> chosen = std::move(*it);
            tests.clear();
            tests.push_back(std::move(chosen));
            arguments.erase(arguments.begin() + 1);
        }
    }
    int failed = 0;
    for (const std::unique_ptr<QObject> &test : tests)
        failed += QTest::qExec(test.get(), int(arguments.size()), arguments.data()) != 0;
    return failed == 0 ? 0 : 1;
}
