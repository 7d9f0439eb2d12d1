#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The words and sizes of the box "Tutta la banda" itself, for every front end: the chooser's
// button that asks for it, the progress box that appears when the band takes long, the box's
// title, its table's and chart's names, its buttons ("&" before the letter Alt takes), the lines
// the page says after a copy or when the band fails, and the chart's side. What it shows of a
// band is BandBoxView.h's.
namespace analysis::bandbox {

inline constexpr std::u16string_view chooserButton = u"&Tutta la banda";

// The progress box: its title (its bar's name too), its line and its button.
inline constexpr std::u16string_view progressTitle = u"Tutta la banda";
// "Calcolo a 12 di 37 frequenze…": the words around the two counts, and the line.
inline constexpr std::array<std::u16string_view, 3> progressWords{u"Calcolo a ", u" di ",
                                                                  u" frequenze…"};
std::u16string progressText(std::size_t done, std::size_t total);
inline constexpr std::u16string_view cancel = u"Annulla";

inline constexpr std::u16string_view title = u"Tutta la banda";
// The title of the band computed again with a resistor: "Tutta la banda con 47 Ω in serie alla
// porta 1".
inline constexpr std::u16string_view stabilisedWith = u" con ";
std::u16string stabilisedTitle(const std::u16string &resistor);
inline constexpr std::u16string_view tableName = u"Tabella della banda";
inline constexpr std::u16string_view chartName = u"Carta di Smith di Ze = ZI1* e ZL = ZI2*";
inline constexpr std::u16string_view copyTable = u"Copia &tabella";
inline constexpr std::u16string_view copyImage = u"Copia &immagine";
inline constexpr std::u16string_view insert = u"I&nserisci";
inline constexpr std::u16string_view close = u"Chiudi";

// The page's status line after a copy, and its message when the band fails (why: the error's
// own words).
inline constexpr std::u16string_view tableCopied = u"Tabella copiata negli appunti.";
inline constexpr std::u16string_view imageCopied = u"Immagine della carta copiata negli appunti.";
inline constexpr std::u16string_view imageAsText =
    u"Questo browser non permette di copiare immagini negli appunti: la carta è stata copiata "
    u"come testo SVG, che un editor di grafica può aprire.";
inline constexpr std::array<std::u16string_view, 2> failedWords{
    u"Il calcolo della banda si è interrotto per un errore (",
    u"): i campi non sono cambiati. Riprova con «Tutta la banda» o scegli una frequenza alla "
    u"volta."};
std::u16string failed(const std::u16string &why);

// The chart's side in pixels at its smallest (the page's SVG is written at this size), and
// "Copia immagine": the chart at this many times its side.
inline constexpr int chartSide = 360;
inline constexpr int imageScale = 2;

} // namespace analysis::bandbox
