#pragma once

#include <array>
#include <string_view>

// The words and sizes of the "Stabilizza…" box itself, for every front end: its title, the
// entries that open it and their key, the margin's field ("&" before the letter Alt takes), the
// table's columns, the buttons, the chart's name, and why the box does not open. What it shows of
// a two-port is StabiliseBoxView.h's.
namespace analysis::stabilisebox {

inline constexpr std::u16string_view title = u"Stabilizza";
// The entry of a result's context menu (the key's text follows it) and the chooser's button.
inline constexpr std::u16string_view menuEntry = u"Stabilizza…";
inline constexpr std::u16string_view chooserButton = u"&Stabilizza…";
// The key that opens the box, in the window and on the page, as the window's key sequences write
// it, and as the menus show it (Qt would write "Shift"). Alt+Shift, as the networks' box's key:
// Ctrl+Shift+S is a browser's screenshot.
inline constexpr std::u16string_view openKeys = u"Alt+Shift+S";
inline constexpr std::u16string_view openKeysShown = u"Alt+Maiusc+S";

inline constexpr std::u16string_view marginLabel = u"&Margine μ";
inline constexpr std::u16string_view marginName = u"Margine di stabilità μ";
inline constexpr std::u16string_view update = u"&Aggiorna";
inline constexpr std::u16string_view standard = u"Valori &E24";
inline constexpr std::u16string_view insert = u"&Inserisci";
inline constexpr std::u16string_view copy = u"&Copia";
inline constexpr std::u16string_view close = u"Chiudi";
inline constexpr std::u16string_view tableName = u"Resistenze che stabilizzano il dispositivo";
// What the resistor in use follows, on the box's line and in its copy: "Scelta: 47 Ω in serie
// alla porta 1".
inline constexpr std::u16string_view choice = u"Scelta: ";
inline constexpr std::u16string_view chartName =
    u"Carta di Smith dei cerchi di stabilità, le regioni instabili ombreggiate";
inline constexpr std::array<std::u16string_view, 7> columns{
    u"Resistenza", u"Valore esatto", u"E24", u"K", u"μ", u"MAG", u"Costo"};

// "Stabilizza la banda": its button in the band's box, its title, its table's columns, its
// button that applies the resistor to the band; the band box's button for one row.
inline constexpr std::u16string_view bandButton = u"Stabilizza la &banda…";
inline constexpr std::u16string_view rowButton = u"&Stabilizza…";
inline constexpr std::u16string_view bandTitle = u"Stabilizza la banda";
inline constexpr std::array<std::u16string_view, 4> bandColumns{u"Resistenza", u"Valore", u"E24",
                                                                u"Esito"};
inline constexpr std::u16string_view apply = u"A&pplica alla banda";

// Why the box does not open from the window's fields.
inline constexpr std::u16string_view fieldsFaulty =
    u"Per stabilizzare servono gli otto parametri z: premi «Calcola», che indica il campo da "
    u"correggere.";

// The chart's side in pixels at its smallest (the page's SVG is written at this size).
inline constexpr int chartSide = 360;

} // namespace analysis::stabilisebox
