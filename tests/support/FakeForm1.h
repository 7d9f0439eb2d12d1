#pragma once

#include "Escaped.h"
#include "Form1Access.h"
#include "ValoriIniziali.h"

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A window that records, in order, every caption set and every message shown. Used by the unit
// tests, the fuzzers and the calculation benchmark alike, so it needs no test framework.
class FakeForm1 : public Form1Access {
public:
    struct Event {
        enum Kind { Caption, Message } kind;
        ResultField field; // for Caption
        std::u16string text;
        bool operator==(const Event &) const = default;
        friend void PrintTo(const Event &e, std::ostream *os)
        {
            static const char *const kinds[] = {"caption", "message"};
            *os << kinds[e.kind] << ' ' << int(e.field) << " u\"" << escaped(e.text) << '"';
        }
    };

    std::array<std::u16string, 8> texts = attesi::testiIniziali; // the window's start texts
    std::array<std::u16string, 4> captions;
    std::array<std::u16string, 4> fullValues;
    std::optional<InputField> focused; // the last field given the focus
    std::vector<Event> events;

    std::u16string text(InputField field) const override { return texts[index(field)]; }
    void setCaption(ResultField field, const std::u16string &caption) override
    {
        captions[index(field)] = caption;
        events.push_back({Event::Caption, field, caption});
    }
    void setFullValue(ResultField field, const std::u16string &text) override
    {
        fullValues[index(field)] = text;
    }
    void focusField(InputField field) override { focused = field; }
    void showMessage(const std::u16string &text) override
    {
        events.push_back({Event::Message, ResultField::Label13, text});
    }

    std::vector<std::u16string> messages() const
    {
        std::vector<std::u16string> shown;
        for (const Event &e : events) {
            if (e.kind == Event::Message)
                shown.push_back(e.text);
        }
        return shown;
    }

    static Event caption(ResultField field, std::u16string text)
    {
        return {Event::Caption, field, std::move(text)};
    }
    static Event message(std::u16string text)
    {
        return {Event::Message, ResultField::Label13, std::move(text)};
    }

private:
    template <typename E> static std::size_t index(E e) { return static_cast<std::size_t>(e); }
};
