// The yardstick for start-up: a plain Qt Widgets window with the main window's controls (twelve
// fields, three buttons, the labels), at the same places, without icon, diagram or styling.
#include "Form1Layout.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    using namespace form1layout;
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    for (const ValueField &field : valueFields) {
        const FieldKindSizes &sizes = field.kind == FieldKind::Input ? inputSizes : resultSizes;
        (new QLabel(QString::fromUtf8(field.caption), &window))
            ->setGeometry(twipsToPixels(TwipsRect{field.captionLeft, field.captionTop,
                                                  sizes.captionWidth, sizes.captionHeight}));
        (new QLabel(QString::fromUtf8(field.subscript), &window))
            ->move(twipsToPixels(field.captionLeft + sizes.subscriptLeft),
                   twipsToPixels(field.captionTop + sizes.subscriptTop));
        (new QLineEdit(QString::fromUtf8(field.startText), &window))
            ->setGeometry(twipsToPixels(
                TwipsRect{field.fieldLeft, field.fieldTop, sizes.fieldWidth, sizes.fieldHeight}));
    }
    for (const Button &button : buttons)
        (new QPushButton(QString::fromUtf8(button.caption), &window))
            ->setGeometry(
                twipsToPixels(TwipsRect{button.left, button.top, buttonWidth, buttonHeight}));
    for (const Note &note : notes) {
        auto *label = new QLabel(QString::fromUtf8(note.text), &window);
        label->setWordWrap(true);
        label->setGeometry(twipsToPixels(note.rect));
    }
    window.show();
    return QApplication::exec();
}
