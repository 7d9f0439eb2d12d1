#!/usr/bin/python3
"""The words Moltrena adds to the window and the page follow one style: quotations between « and »
(never between " or “ ”), one space between words, none before a comma, a full stop, a colon or
a semicolon, a button called "pulsante" (never "tasto"), the keys' modifiers in Italian
("Maiusc", never "Shift"). The description's own texts (calc/ComandoCalcola.cpp, ui/Form1Layout.h)
are not Moltrena's and are not read. Runs of three spaces that part a line's columns
("2000 MHz   K = 1.12") are separators: a literal made of them alone, or beginning with them, is
not prose. Exits 1 naming each text that breaks the style."""
import glob
import re
import sys

SOURCES = [
    "analysis/BandBoxTexts.h", "analysis/BandBoxView.cpp", "analysis/BandColumns.h",
    "analysis/BandSummary.cpp", "analysis/ChooserRow.cpp",
    "analysis/ChooserRow.h", "analysis/MatchingBoxTexts.h", "analysis/MatchingInput.cpp",
    "analysis/MatchingReport.cpp", "analysis/MatchingTexts.cpp", "paste/PasteMessages.cpp",
    "paste/PasteMessages.h", "touchstone/TouchstoneMessages.cpp",
    "ui/Form1Interaction.cpp", "ui/FrequencyChooser.cpp",
]
# The page's scripts, whatever boxes they hold (web/page-core.js names them).
PAGE_SCRIPTS = ["web/page-*.js", "web/*-box.js", "web/matching-response.js"]

# A C++ literal (u"…", QStringLiteral("…"), "…") or a JavaScript one ('…'); comments left out.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'')
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
RULES = [
    (re.compile(r'"|[“”]'), 'a quotation not between « and »'),
    (re.compile(r'\S {2,}\S'), 'two spaces between words'),
    (re.compile(r'\w [,.;:](?!\w)'), 'a space before a punctuation mark'),
    (re.compile(r'\btasto\b', re.I), '"tasto" for a button: Moltrena says "pulsante"'),
    (re.compile(r'\bShift\b'), '"Shift": in Italian the key is "Maiusc"'),
]


def prose(source):
    """Each run of adjacent literals (C++ joins them) as one text, with its line: those with words
    and spaces, as a message has (not a selector, a name or a key)."""
    source = COMMENT.sub(lambda m: re.sub(r'[^\n]', ' ', m.group(0)), source)
    texts, end = [], None
    for m in LITERAL.finditer(source):
        text = m.group(1) if m.group(1) is not None else m.group(2)
        line = source.count('\n', 0, m.start()) + 1
        if texts and end is not None and source[end:m.start()].strip() in ('', '+'):
            texts[-1] = (texts[-1][0], texts[-1][1] + text)
        else:
            texts.append((line, text))
        end = m.end()
    return [(line, t) for line, t in texts
            if re.search(r'[a-zà-ù]{2}', t, re.I) and ' ' in t and not t.startswith('   ')]


def faults(path):
    found = []
    with open(path, encoding='utf-8') as f:
        for line, text in prose(f.read()):
            for rule, why in RULES:
                if rule.search(text):
                    found.append('%s:%d: %s: %r' % (path, line, why, text[:90]))
    return found


if __name__ == '__main__':
    root = sys.argv[1] if len(sys.argv) > 1 else '.'
    files = sys.argv[2:] or ([root + '/' + name for name in SOURCES] +
                             sorted(path for pattern in PAGE_SCRIPTS
                                    for path in glob.glob(root + '/' + pattern)))
    broken = [fault for path in files for fault in faults(path)]
    for fault in broken:
        print(fault, file=sys.stderr)
    if broken:
        sys.exit(1)
    print('texts: one style in %d files' % len(files))
