#pragma once

#include <string>
#include <string_view>

// The words and sizes of the "Rete di adattamento" box itself, for every front end (the window's
// ui/MatchingLayout.h and the web page): its title, the context menu's entry, the fields' labels
// ("&" before the letter Alt takes) and names, the buttons, the lists' and charts' names, the
// lists' text until a frequency is given, and why the box does not open. The report's own texts
// are MatchingReport.h's.
namespace analysis::matchingbox {

inline constexpr std::u16string_view title = u"Rete di adattamento";
// The entry of a result's context menu; the key's text follows it.
inline constexpr std::u16string_view menuEntry = u"Rete di adattamento…";
// The key that opens the box, as the window's key sequences write it, and as both menus show it in
// Italian: a key that neither Chromium nor Firefox nor GNOME nor KDE binds, so that the page has
// it as the window does (Ctrl+Alt+R is Firefox's reader view on Linux, and Ctrl+Alt is AltGr on
// Windows). The window also keeps its old Ctrl+R, which on the page stays the browser's reload.
inline constexpr std::u16string_view openKeys = u"Alt+Shift+R";
inline constexpr std::u16string_view openKeysShown = u"Alt+Maiusc+R";
inline constexpr std::u16string_view windowOpenKeys = u"Ctrl+R";

inline constexpr std::u16string_view frequencyLabel = u"&Frequenza";
inline constexpr std::u16string_view frequencyName = u"Frequenza";
// The unit selector's label, the selector's buddy: a screen reader names the selector by it, as
// the desktop's accessible combo box takes its name from its current text.
inline constexpr std::u16string_view unitLabel = u"Unità";
inline constexpr std::u16string_view unitName = u"Unità della frequenza";
inline constexpr std::u16string_view referenceLabel = u"&R (Ω)";
inline constexpr std::u16string_view referenceName = u"Resistenza di riferimento R in ohm";
inline constexpr std::u16string_view update = u"&Aggiorna";
inline constexpr std::u16string_view copy = u"&Copia";
// What a circuit simulator reads (SimulatorCopies.h): the amplifier, the two networks.
inline constexpr std::u16string_view copyTouchstone = u"Copia come &Touchstone";
inline constexpr std::u16string_view copyNetlist = u"Copia come &netlist";
inline constexpr std::u16string_view close = u"Chiudi";
// What the lists say until a frequency is given.
inline constexpr std::u16string_view needsFrequency = u"Scrivi la frequenza e premi «Aggiorna».";
inline constexpr std::u16string_view designsName[2] = {u"Reti d'ingresso", u"Reti d'uscita"};
inline constexpr std::u16string_view chartName[2] = {
    u"Carta di Smith della rete d'ingresso, da R a Ze",
    u"Carta di Smith della rete d'uscita, da R a ZL"};

// Why the box does not open.
inline constexpr std::u16string_view noPair =
    u"Non c'è una coppia ZI1, ZI2 verificata da adattare: premi «Calcola» e apri la rete di "
    u"adattamento quando la verifica dà esito positivo.";
inline constexpr std::u16string_view fieldsChanged =
    u"I parametri sono cambiati dopo «Calcola»: premi di nuovo «Calcola» prima di aprire la rete "
    u"di adattamento.";

// The R of a side when the data give none, ohms.
inline constexpr double defaultReference = 50.0;
// The charts' side in pixels at their smallest (the page's SVG is written at this size).
inline constexpr int chartSide = 260;

// What "Copia" copies before a frequency is given: the title, the stability line (the report's)
// and needsFrequency, a line each.
inline std::u16string waitingText(std::u16string_view stability)
{
    std::u16string text(title);
    text += u'\n';
    text += stability;
    text += u'\n';
    text += needsFrequency;
    text += u'\n';
    return text;
}

} // namespace analysis::matchingbox

// The fields and texts of the response of the current designs (ResponseReport.h), which the
// window's box shows beside its charts: the second reference (empty: R for both ports), the
// parts' series and Q (empty: ideal), the substrate of the microstrip lines (all three empty:
// none), the plot's name, and what the plot's line says while a side has no design.
namespace analysis::matchingbox {

inline constexpr std::u16string_view reference2Label = u"R&2 (Ω)";
inline constexpr std::u16string_view reference2Name =
    u"Resistenza di riferimento R2 della porta d'uscita in ohm; vuota: R";
inline constexpr std::u16string_view seriesLabel = u"S&erie";
inline constexpr std::u16string_view seriesName = u"Serie dei valori standard dei componenti";
inline constexpr std::u16string_view seriesNames[4] = {u"ideali", u"E12", u"E24", u"E96"};
inline constexpr std::u16string_view inductorQLabel = u"Q indutt&ori";
inline constexpr std::u16string_view inductorQName = u"Q degli induttori; vuoto: ideali";
inline constexpr std::u16string_view capacitorQLabel = u"Q condensator&i";
inline constexpr std::u16string_view capacitorQName = u"Q dei condensatori; vuoto: ideali";
inline constexpr std::u16string_view permittivityLabel = u"εr &substrato";
inline constexpr std::u16string_view permittivityName =
    u"Permittività relativa del substrato della microstriscia";
inline constexpr std::u16string_view heightLabel = u"&h (mm)";
inline constexpr std::u16string_view heightName = u"Spessore h del substrato in millimetri";
inline constexpr std::u16string_view thicknessLabel = u"t ra&me (mm)";
inline constexpr std::u16string_view thicknessName = u"Spessore t del rame in millimetri";
inline constexpr std::u16string_view plotName =
    u"Risposta in frequenza: GT e perdite di ritorno delle reti scelte";
inline constexpr std::u16string_view noResponse =
    u"Nessuna risposta in frequenza: un lato non ha una rete scelta.";

} // namespace analysis::matchingbox
