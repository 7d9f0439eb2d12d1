// The WebAssembly build's answers to the comparison's cases (see CaseRunner.h): the script hands
// the module a "cases" object whose input() gives the cases, one a line, and whose output(text)
// takes the answers, one a line.
#include "CaseRunner.h"

#include <emscripten.h>

#include <string>

namespace {

// clang-format off
EM_JS(int, inputLength, (), { return Module["cases"].input().length; });
EM_JS(void, inputCopy, (char *out), {
    const text = Module["cases"].input();
    for (let i = 0; i < text.length; ++i)
        HEAPU8[out + i] = text.charCodeAt(i);
});
EM_JS(void, output, (const char *text, int length), {
    let s = "";
    for (let i = 0; i < length; i += 4096)
        s += String.fromCharCode.apply(null, HEAPU8.subarray(text + i, text + Math.min(length, i + 4096)));
    Module["cases"].output(s);
});
// clang-format on

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void moltrena_cases()
{
    std::string input(static_cast<std::size_t>(inputLength()), '\0');
    inputCopy(input.data());
    std::string answers;
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        answers += runCase(std::string_view(input).substr(start, end - start));
        answers += '\n';
        start = end + 1;
    }
    output(answers.data(), static_cast<int>(answers.size()));
}
