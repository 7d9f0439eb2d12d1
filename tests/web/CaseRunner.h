#pragma once

#include <string>
#include <string_view>

// One case of the comparison between the native build and the WebAssembly build, as one line of
// plain ASCII in and one line out, so that both builds answer in the very same words and any
// difference is a difference of characters. A text is written as its UTF-16 code units, four
// hexadecimal digits each ("0031" for "1"; "-" for the empty text); a double as the sixteen
// hexadecimal digits of its bits. A case is its kind and its arguments, separated by spaces:
//   command t1 .. t8    "Calcola" on eight field texts: every call it makes on the window
//   read t              leggivalore, numeroCompleto and esaminaCampo of t
//   format x            formattarisultato and testoCompleto of x
//   complex a b c d     prodottocomplessi and rapportocomplessi of a + jb and c + jd: the bits
//   solve x1 .. x8      calcoloimmagine of z11, z12, z21, z22 (real, imaginary): the bits
//   paste n t           planPaste of t with the focus in field n (0..7), each point's fill
//   band t              the whole band of Touchstone data t (the points of its chooser, or the
//                       one point of a text that fills the fields): every row's captions, full
//                       values, verdict, flag, pair, figures (bits), and its view in the band's
//                       box (BandBoxView.h): cells, tooltip, note and whether "Stabilizza…" is
//                       offered; the summary, the copied table, the columns' headers, the copied
//                       HTML, the chart's SVG (UTF-8 bytes in hexadecimal) without a row marked
//                       and with the middle row marked, and the box's words and sizes
//                       (BandBoxTexts.h)
//   bandpage t          as band, each row without its captions and full values: as its record
//                       (web/BandRecords.h) hands it to the page, which shows them in the cells
//                       and the tooltip
//   matching t1 .. t8 f u r
//                       the "Rete di adattamento" box for the pair of "Calcola" on eight field
//                       texts, with its frequency text f in unit u (a digit: 0 Hz .. 3 GHz) and
//                       R text r, as it opens and after "Aggiorna": the fields' verdict or
//                       message, every text, each line's chart SVG and the copied text
//                       (without and with the response of each side's first design)
//   matchingfile t      the box of every point of Touchstone data t that "Calcola" verifies,
//                       its fields filled from the point (frequency, port 1's reference)
//   bandstabilised first last kind t
//                       the band of t's points with the resistor of "Stabilizza la banda" for
//                       rows first..last (decimals) and kind (0..3), margin 1.05, its E24 value:
//                       as band, then " | resistor" and the resistor's text
//   bandtime t [n]      the time of the band of t computed row by row on one thread, or on n
//                       threads (decimal) as the desktop's band runs, in nanoseconds: for the
//                       benchmark, not for the comparison
//   stabilise ..., stabilisefile t
//                       the one-resistor stabilisations and the stability circles
//                       (StabilisationCases.h)
//   noise t             the noise data of Touchstone data t, each line's noise circles and
//                       figures at a few sources; each point's gain circles and the design of
//                       a few sources with its own noise data: the bits and the refusals
//   gainnoise t         the box "Guadagno e rumore" at every point of Touchstone data t, with
//                       its noise line: its texts, first source, and a few picked and typed
//                       sources' figures or refusals, copies and the first one's chart
//                       (GainNoiseCases.h)
//   gainnoisepick t i x y
//                       the box at point i (a double) of t with the source at x + jy: for the
//                       page's test, not for the comparison
//   gainnoisematching t [i x y]
//                       the "Rete di adattamento" box for the targets of "Guadagno e rumore" at
//                       every point of t at its first source, or at point i (a double) with the
//                       source at x + jy, its fields filled from the point: as matching, with the
//                       targets' title and line, "-" for a refused source
//   standard x          the nearest E12, E24 and E96 values of x: the bits
//   microstrip e h t z d f
//                       the microstrip line of impedance z and d degrees at f on the substrate
//                       of εr e, height h and copper t (mm): its fit, numbers and message
//   response t          for every point of Touchstone data t that "Calcola" verifies, the
//                       response across the file's band of pairs of its input and output
//                       designs, with standard parts of finite Q, and the microstrip lines of
//                       their stubs (MatchingResponse.h, Microstrip.h): the bits
//   matchingresponse t1 .. t8 f u r r2 qL qC er h th s l0 l1 w ht
//                       the response part of the box for the pair of "Calcola" on eight field
//                       texts (held at their z around f), its second row's texts r2 .. th, the
//                       parts' series s (0 ideal .. 3 E96) and each side's line l0, l1 (signed
//                       decimals, -1 for none), the plot w × ht pixels (decimals): the second
//                       row's verdict or refusal, the references, the figures' line, each side's
//                       lines, the plot's SVG, the copied text and both simulator copies
//                       (MatchingResponseCases.h)
//   matchingresponsepoint t i r2 qL qC er h th s l0 l1 w ht
//                       the same at point i (decimal) of Touchstone data t, its fields filled
//                       from the point, over the file's band: for the page's test
//   matchingresponsefile t
//                       the same at every verified point of t for a table of second rows and
//                       designs, and the second row's refusals at the first one
//   time n t1 .. t8     the mean time of one "Calcola" on eight texts over n (hexadecimal)
//                       runs, in nanoseconds: for the benchmark, not for the comparison
// An unknown case answers "?".
std::string runCase(std::string_view line);
