// Where the layout table puts each control of the main window, in pixels of the client area:
// one line a control, "name left top width height". The browser test holds the page's boxes
// against these.
#include "Form1Layout.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace {

using namespace form1layout;

void print(const std::string &name, const TwipsRect &r)
{
    std::string line = name;
    for (const int twips : {r.left, r.top, r.width, r.height}) {
        char digits[16];
        line += ' ';
        line.append(digits,
                    std::to_chars(digits, digits + sizeof digits, twipsToPixels(twips)).ptr);
    }
    std::puts(line.c_str());
}

} // namespace

int main()
{
    print("Form1", {0, 0, clientWidth, clientHeight});
    print("Image1", image1);
    for (const Note &note : notes)
        print(note.name, note.rect);
    for (const ValueField &f : valueFields) {
        const FieldKindSizes &s = f.kind == FieldKind::Input ? inputSizes : resultSizes;
        print(std::string(f.name) + "Caption",
              {f.captionLeft, f.captionTop, s.captionWidth, s.captionHeight});
        print(std::string(f.name) + "Subscript",
              {f.captionLeft + s.subscriptLeft, f.captionTop + s.subscriptTop, subscriptSize,
               subscriptSize});
        print(f.name, {f.fieldLeft, f.fieldTop, s.fieldWidth, s.fieldHeight});
    }
    for (const Button &b : buttons)
        print(b.name, {b.left, b.top, buttonWidth, buttonHeight});
    return 0;
}
