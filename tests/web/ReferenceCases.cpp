// The native build's answers to the comparison's cases: one case a line on standard input, one
// answer a line on standard output (see CaseRunner.h).
#include "CaseRunner.h"

#include <cstdio>
#include <string>

int main()
{
    std::string line;
    std::string answers;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        answers += runCase(line);
        answers += '\n';
        line.clear();
    }
    std::fwrite(answers.data(), 1, answers.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
