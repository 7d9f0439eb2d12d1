#include "Form1.h"

#include "ComandoCalcola.h"
#include "DiagramView.h"
#include "Form1Style.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <limits>

namespace {

using namespace form1layout;

const FieldKindSizes &sizesOf(FieldKind kind)
{
    return kind == FieldKind::Input ? inputSizes : resultSizes;
}

// "Re(z  )" with subscript "11" reads "Re(z11)".
QString accessibleNameOf(const ValueField &field)
{
    QString name = QString::fromUtf8(field.caption).remove(QLatin1Char(' '));
    return name.insert(name.size() - 1, QString::fromUtf8(field.subscript));
}

QString fromU16(const std::u16string &text)
{
    return QString::fromStdU16String(text);
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent)
{
    setUpWindow();
    addPictureAndNotes();
    std::size_t inputs = 0, results = 0;
    for (const ValueField &field : valueFields) {
        QLineEdit *edit = addValueField(field);
        if (field.kind == FieldKind::Input)
            m_inputs[inputs++] = edit;
        else
            m_results[results++] = edit;
    }
    addButtons();
    setUpKeyboard();
}

void Form1::setUpWindow()
{
    setWindowTitle(QString::fromUtf8(title));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));
    move(twipsToPixels(windowRect.left), twipsToPixels(windowRect.top));
    setFont(form1Font(smallPoints));
    QPalette p = palette();
    p.setColor(QPalette::Window, form1Colour(grey));
    p.setColor(QPalette::Button, form1Colour(grey));
    setPalette(p);
    setAutoFillBackground(true);
}

QLabel *Form1::addLabel(const QString &name, const QString &text, const QRect &geometry,
                        double points)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(form1Font(points));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit *Form1::addValueField(const ValueField &field)
{
    const FieldKindSizes &sizes = sizesOf(field.kind);
    const QString name = QString::fromLatin1(field.name);
    const TwipsRect caption{field.captionLeft, field.captionTop, sizes.captionWidth,
                            sizes.captionHeight};
    addLabel(name + QStringLiteral("Caption"), QString::fromUtf8(field.caption),
             twipsToPixels(caption), captionPoints);
    const TwipsRect subscript{field.captionLeft + sizes.subscriptLeft,
                              field.captionTop + sizes.subscriptTop, subscriptSize, subscriptSize};
    addLabel(name + QStringLiteral("Subscript"), QString::fromUtf8(field.subscript),
             twipsToPixels(subscript), smallPoints);

    auto *edit = new QLineEdit(QString::fromUtf8(field.startText), this);
    edit->setObjectName(name);
    edit->setGeometry(twipsToPixels(
        TwipsRect{field.fieldLeft, field.fieldTop, sizes.fieldWidth, sizes.fieldHeight}));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setAccessibleName(accessibleNameOf(field));
    // A pasted number is kept whole, however long: cutting it short would change its value
    // (the exponent comes last) without a word to the user.
    edit->setMaxLength(std::numeric_limits<int>::max());
    if (field.kind == FieldKind::Result) {
        // Shown, selectable and copyable, never edited; out of the Tab chain.
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, form1Colour(white));
        edit->setPalette(p);
    }
    return edit;
}

void Form1::addButtons()
{
    // What Command1, Command2 and Command3 do.
    const std::array<void (Form1::*)(), 3> actions{&Form1::calculate, &Form1::clearFields,
                                                   &Form1::quit};
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Button &spec = buttons[i];
        auto *button = new QPushButton(QString::fromUtf8(spec.caption), this);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setGeometry(
            twipsToPixels(TwipsRect{spec.left, spec.top, buttonWidth, buttonHeight}));
        button->setFont(form1Font(buttonPoints));
        connect(button, &QPushButton::clicked, this, actions[i]);
        m_buttons[i] = button;
    }
    m_buttons[0]->setDefault(true);
}

void Form1::addPictureAndNotes()
{
    auto *diagram = new DiagramView(this);
    diagram->setObjectName(QStringLiteral("Image1"));
    diagram->setGeometry(twipsToPixels(image1));
    for (const Note &note : notes) {
        QLabel *label = addLabel(QString::fromLatin1(note.name), QString::fromUtf8(note.text),
                                 twipsToPixels(note.rect), smallPoints);
        label->setWordWrap(true);
    }
}

void Form1::setUpKeyboard()
{
    QWidget *previous = nullptr;
    for (QWidget *next : m_inputs) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    for (QPushButton *button : m_buttons) {
        setTabOrder(previous, button);
        previous = button;
    }
    for (QLineEdit *input : m_inputs)
        connect(input, &QLineEdit::returnPressed, m_buttons[0], &QPushButton::click);
    m_inputs[0]->setFocus();
}

void Form1::calculate()
{
    runCalculation(*this);
}

void Form1::clearFields()
{
    for (QLineEdit *input : m_inputs)
        input->clear();
    for (QLineEdit *result : m_results)
        result->clear();
}

std::u16string Form1::text(InputField field) const
{
    return m_inputs[static_cast<std::size_t>(field)]->text().toStdU16String();
}

void Form1::setText(InputField field, const std::u16string &text)
{
    m_inputs[static_cast<std::size_t>(field)]->setText(fromU16(text));
}

void Form1::setCaption(ResultField field, const std::u16string &caption)
{
    m_results[static_cast<std::size_t>(field)]->setText(fromU16(caption));
}

void Form1::showMessage(const std::u16string &text)
{
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), fromU16(text), QMessageBox::Ok, this);
    box.exec();
}

void Form1::quit()
{
    QCoreApplication::quit();
}
