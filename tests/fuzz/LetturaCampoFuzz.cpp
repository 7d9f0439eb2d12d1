// Fuzzes the check of one input field and the reading of its number. Properties: the check shows
// the empty-field message for an empty text, the invalid-text message for a text with any
// character other than 0-9 . e E + - or a number beyond the range of a double, and nothing
// otherwise, setting the flag to match; and the
// value read from any text, accepted or not, is bit for bit the C library's reading of its longest
// numeric prefix.
#include "ControlloCasellaTesto.h"
#include "LeggiValore.h"

#include "FakeForm1.h"
#include "FuzzInput.h"
#include "ReferenceReading.h"
#include "Require.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

const std::u16string vuoto = u"vuoto";
const std::u16string errato = u"errato";

void checkVerdict(const std::u16string &testo)
{
    FakeForm1 form;
    std::int16_t bandierina = -1;
    ControlloCasellaTesto(form, testo, vuoto, errato, bandierina);
    const bool accettabile = !testo.empty() && fuzz::numericPrefix(testo) == testo &&
                             !std::isinf(fuzz::readWithCLibrary(testo));
    std::vector<std::u16string> attesi;
    if (!accettabile)
        attesi.push_back(testo.empty() ? vuoto : errato);
    fuzz::require(form.messages() == attesi, "the check shows the message its text calls for",
                  testo);
    fuzz::require(form.events.size() == attesi.size(), "the check only ever shows a message",
                  testo);
    fuzz::require(bandierina == (accettabile ? 0 : 1), "the flag tells whether it was accepted",
                  testo);
}

void checkValue(const std::u16string &testo)
{
    const double letto = leggivalore(testo);
    const double atteso = fuzz::readWithCLibrary(fuzz::numericPrefix(testo));
    fuzz::require(std::bit_cast<std::uint64_t>(letto) == std::bit_cast<std::uint64_t>(atteso),
                  "the value is the C library's reading of the numeric prefix", testo);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::u16string testo = fuzz::decodeText(data, size);
    checkVerdict(testo);
    checkValue(testo);
    return 0;
}
