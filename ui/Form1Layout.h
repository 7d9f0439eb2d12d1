#pragma once

#include "TwipsUnits.h"

#include <cstddef>
#include <iterator>

// Everything that places and labels the controls of the main window, in twips, in one place.
// Texts are UTF-8. Value fields come in the order of the calculation's fields: Text1..Text8, then
// Label13, Label14, Label39, Label42 (checked in Form1Fields.h).
namespace form1layout {

constexpr const char *title = "Moltrena";
constexpr TwipsRect windowRect{1305, 1800, 13290, 5550}; // on the screen; outer size
// The standard frame that the outer size includes: a border all round and a title bar.
constexpr int frameBorder = 45;
constexpr int titleBar = 270;
constexpr int clientWidth = windowRect.width - 2 * frameBorder;
constexpr int clientHeight = windowRect.height - titleBar - 2 * frameBorder;

constexpr double smallPoints = 8.25;
constexpr double buttonPoints = 12;
constexpr double captionPoints = 13.5;
constexpr unsigned grey = 0xE0E0E0;
constexpr unsigned white = 0xFFFFFF;

enum class FieldKind { Input, Result };

// Sizes shared by every field of a kind; the subscript label stands at an offset from the
// caption's corner, so that it sits low between the "z" and the closing parenthesis.
struct FieldKindSizes {
    int captionWidth, captionHeight;
    int subscriptLeft, subscriptTop;
    int fieldWidth, fieldHeight;
};
constexpr int subscriptSize = 255;
constexpr FieldKindSizes inputSizes{975, 495, 600, 240, 2055, 375};
constexpr FieldKindSizes resultSizes{1095, 375, 720, 360, 1815, 375};

struct ValueField {
    FieldKind kind;
    const char *name;
    const char *caption;
    const char *subscript;
    int captionLeft, captionTop;
    int fieldLeft, fieldTop;
    const char *startText;
    const char *description; // for screen readers
};

constexpr ValueField valueFields[] = {
    {FieldKind::Input, "Text1", "Re(z  )", "11", 120, 2520, 1080, 2520, "15",
     "parte reale del parametro z11"},
    {FieldKind::Input, "Text2", "Im(z   )", "11", 3240, 2520, 4200, 2520, "2",
     "parte immaginaria del parametro z11"},
    {FieldKind::Input, "Text3", "Re(z  )", "12", 6480, 2520, 7560, 2520, "3",
     "parte reale del parametro z12"},
    {FieldKind::Input, "Text4", "Im(z   )", "12", 10080, 2520, 11040, 2520, "5",
     "parte immaginaria del parametro z12"},
    {FieldKind::Input, "Text5", "Re(z  )", "21", 120, 3120, 1080, 3120, "450",
     "parte reale del parametro z21"},
    {FieldKind::Input, "Text6", "Im(z   )", "21", 3240, 3120, 4200, 3120, "660",
     "parte immaginaria del parametro z21"},
    {FieldKind::Input, "Text7", "Re(z  )", "22", 6480, 3120, 7560, 3120, "115",
     "parte reale del parametro z22"},
    {FieldKind::Input, "Text8", "Im(z   )", "22", 10080, 3120, 11040, 3120, "-80",
     "parte immaginaria del parametro z22"},
    {FieldKind::Result, "Label13", "Re(Z   )", "I1", 120, 4560, 1200, 4560, "",
     "parte reale dell'impedenza immagine ZI1"},
    {FieldKind::Result, "Label14", "Im(Z   )", "I1", 3120, 4560, 4200, 4560, "",
     "parte immaginaria dell'impedenza immagine ZI1"},
    {FieldKind::Result, "Label39", "Re(Z   )", "I2", 6480, 4560, 7560, 4560, "",
     "parte reale dell'impedenza immagine ZI2"},
    {FieldKind::Result, "Label42", "Im(Z   )", "I2", 9720, 4560, 10800, 4560, "",
     "parte immaginaria dell'impedenza immagine ZI2"},
};
constexpr std::size_t fieldsOfKind(FieldKind kind)
{
    std::size_t n = 0;
    for (const ValueField &field : valueFields)
        n += field.kind == kind;
    return n;
}
constexpr std::size_t inputFieldCount = fieldsOfKind(FieldKind::Input);
constexpr std::size_t resultFieldCount = fieldsOfKind(FieldKind::Result);

// What a button's click does: the calculation, clearing every field, ending the program.
enum class ButtonAction { Calcola, Azzera, Esci };

struct Button {
    const char *name;
    const char *caption;
    int left, top;
    ButtonAction action;
};
constexpr int buttonWidth = 1095;
constexpr int buttonHeight = 495;
constexpr Button buttons[] = {
    {"Command1", "Calcola", 4320, 3840, ButtonAction::Calcola},
    {"Command2", "Azzera", 6240, 3840, ButtonAction::Azzera},
    {"Command3", "Esci", 8280, 3840, ButtonAction::Esci},
};
constexpr std::size_t buttonCount = std::size(buttons);

// The row of the button table that does action.
constexpr std::size_t buttonIndex(ButtonAction action)
{
    std::size_t i = 0;
    while (i < buttonCount && buttons[i].action != action)
        ++i;
    return i;
}
static_assert(buttonIndex(ButtonAction::Calcola) < buttonCount &&
              buttonIndex(ButtonAction::Azzera) < buttonCount &&
              buttonIndex(ButtonAction::Esci) < buttonCount);

constexpr TwipsRect image1{240, 240, 7155, 2010};
constexpr const char *diagramName = "Schema del circuito";
constexpr const char *diagramDescription =
    "Un generatore di tensione E con la sua impedenza interna Ze alimenta la porta 1 di un "
    "quadripolo descritto dai parametri z; alla porta 2 è collegato il carico ZL. ZI1 è "
    "l'impedenza vista entrando nella porta 1, ZI2 quella vista entrando nella porta 2.";
constexpr int diagramWidth = 473; // pixels, shown at its own size
constexpr int diagramHeight = 130;

struct Note {
    const char *name;
    TwipsRect rect;
    const char *text;
};
constexpr Note notes[] = {
    {"Label45",
     {7560, 240, 5535, 1335},
     "Ze = ZI1*  ;  ZL = ZI2*\n"
     "Per ottenere l'adattamento coniugato, cioè il massimo trasferimento di potenza da "
     "generatore a carico, la  Ze deve avere la stessa parte reale di ZI1 e parte immaginaria "
     "uguale ed opposta,   ZL deve avere la stessa parte reale di ZI2 e parte immaginaria uguale "
     "ed opposta"},
    {"Label46",
     {7560, 1680, 5535, 495},
     "I risultati compariranno con un certo ritardo dopo la pressione del tasto \"Calcola\", "
     "attendere!"},
};

} // namespace form1layout
