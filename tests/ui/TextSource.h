#pragma once

#include "Form1Controls.h"

#include <QStringList>

#include <charconv>
#include <cstdint>
#include <random>

// Random texts of the kinds a user may type or paste into the window's input fields, drawn from
// a seeded generator so that a run can be repeated.
class TextSource {
public:
    explicit TextSource(std::uint64_t seed)
        : m_random(seed)
    {
    }

    std::uint64_t below(std::uint64_t n) { return m_random() % n; }
    template <typename T> const T &pick(const QList<T> &list) { return list[below(list.size())]; }

    // One key press: a printable character, or a character beyond the BMP as its surrogate pair.
    QString keystroke()
    {
        static const QStringList keys = {
            "0",  "1",  "2",  "3", "4",      "5",          "6",          "7",         "8",
            "9",  ".",  "e",  "E", "-",      "+",          "0",          "1",         "5",
            "9",  ".",  "-",  " ", ",",      "a",          "x",          "Z",         "/",
            "(",  "é",  "è",  "à", "ù",      "ç",          "µ",          "Ω",         "０",
            "９", "．", "Ｅ", "٣", "\u00a0", "\U0001D7CF", "\U0001F600", "\U00010348"};
        return pick(keys);
    }

    // What may be typed into a field: often a number, as a user means to, else a jumble.
    QString typed(int field)
    {
        if (below(3) != 0)
            return number(field);
        QString text;
        for (std::uint64_t n = 1 + below(8); n > 0; --n)
            text += keystroke();
        return text;
    }

    // What a paste may bring: numbers, mixtures, a cell copied from a spreadsheet (with its line
    // end), part of a row or a whole one, one frequency of Touchstone data, control characters,
    // lone surrogates, nothing, or 100 000 characters.
    QString pasted(int field)
    {
        static const QStringList controls{"\n", "\r\n", "\t", QString(QChar(u'\0'))};
        switch (below(44)) {
        case 40:
        case 41:
            return row(field);
        case 42:
            return QStringLiteral("# MHz S RI R 50\n1000 0.5 0 0 0 0 0 0.5 0\n");
        case 43:
            return typed(field) + QLatin1Char(',') + pick(QStringList{"5", "25", "234"});
        case 0:
            return hugeText();
        case 1:
        case 2:
            return QString();
        case 3:
            return QString(QChar(char16_t(0xd800 + below(0x800)))); // a lone surrogate
        case 4:
        case 5:
            return typed(field) + pick(controls);
        case 6:
            return typed(field) + QChar(char16_t(0xdc00 + below(0x400))) + typed(field);
        default:
            return typed(field);
        }
    }

    // The field's start value half of the time, so that some commands find a conjugate match.
    QString number(int field)
    {
        if (below(2) == 0)
            return form1controls::startTexts[field];
        static const QStringList numbers = {"15",     "-80", "0",     "1e-5",  "5E3",    "1.23",
                                            "-0.5",   "450", "1e308", "1e999", "1e-400", "+7",
                                            "2.5e-3", "100", "-1",    "3"};
        return pick(numbers);
    }

    // Touchstone S data of two to four frequencies in increasing order, in any of the three
    // number formats. Each part of an RI entry is at most 0.3 and each magnitude of MA and DB at
    // most 0.4, so that every row of S sums to less than 1 in magnitude and no point's 1 - S is
    // singular: the reader always offers all of them.
    QString touchstone()
    {
        static const QStringList formats{"RI", "MA", "DB"};
        static const QStringList parts{"0", "0.1", "-0.2", "0.25", "-0.3", "0.05"};
        static const QStringList magnitudes{"0", "0.1", "0.25", "0.4", "0.05"};
        static const QStringList decibels{"-400", "-20", "-12", "-8.5", "-40"};
        static const QStringList angles{"0", "90", "-45", "180", "12.5"};
        const QString format = pick(formats);
        QString text = QStringLiteral("# MHz S %1 R 50\n").arg(format);
        int frequency = 0;
        for (std::uint64_t n = 2 + below(3); n > 0; --n) {
            frequency += 1 + int(below(1000));
            char digits[12];
            text +=
                QLatin1String(digits, std::to_chars(digits, digits + sizeof digits, frequency).ptr);
            for (int entry = 0; entry < 4; ++entry) {
                const QString first = format == u"RI"   ? pick(parts)
                                      : format == u"MA" ? pick(magnitudes)
                                                        : pick(decibels);
                text += QLatin1Char(' ') + first + QLatin1Char(' ') +
                        (format == u"RI" ? pick(parts) : pick(angles));
            }
            text += QLatin1Char('\n');
        }
        return text;
    }

private:
    // One to nine numbers, some with decimal commas, as a spreadsheet row or column copies them.
    QString row(int field)
    {
        static const QStringList separators{"\t", "\n", "\r\n", ";", " "};
        const QString separator = pick(separators);
        QString text;
        for (std::uint64_t n = 1 + below(9); n > 0; --n) {
            QString cell = number(field);
            if (below(4) == 0 && !cell.contains(QLatin1Char('.')))
                cell += QStringLiteral(",5");
            text += cell + (n > 1 ? separator : QString());
        }
        return text;
    }

    QString hugeText()
    {
        switch (below(3)) {
        case 0: // a tiny number: reads as 0
            return QStringLiteral("0.") + QString(99'997, QLatin1Char('0')) + QLatin1Char('1');
        case 1: // a number beyond any double
            return QLatin1Char('1') + QString(99'999, QLatin1Char('0'));
        default: // 15, written with 99 990 zeros before its exponent
            return QStringLiteral("1.5") + QString(99'990, QLatin1Char('0')) + QStringLiteral("e1");
        }
    }

    std::mt19937_64 m_random;
};
