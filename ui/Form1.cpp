#include "Form1.h"

#include "ComandoCalcola.h"
#include "DiagramView.h"
#include "Form1Fields.h"
#include "Form1Geometry.h"
#include "Form1Interaction.h"
#include "Form1MessageBox.h"
#include "Form1Style.h"
#include "PasteLimits.h"
#include "PlainToolTips.h"
#include "Twips.h"
#include "U16Text.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QToolTip>

#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace form1layout;

// The smallest the window gets on a tiny screen, in pixels: room for a field with its caption.
constexpr QSize minimumRoom(240, 120);

// The window's size for a page of controls larger than the room: the page and the scroll bars it
// needs, bar pixels thick, as far as the room allows.
QSize scrolledSize(const QSize &page, const QSize &room, int bar)
{
    const bool across = page.width() > room.width();
    const bool down = page.height() + (across ? bar : 0) > room.height();
    const bool acrossToo = across || page.width() + (down ? bar : 0) > room.width();
    const QSize fitted(page.width() + (down ? bar : 0), page.height() + (acrossToo ? bar : 0));
    return fitted.boundedTo(room).expandedTo(minimumRoom);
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
    setPalette(form1Palette());
    QToolTip::setPalette(form1Palette());
    PlainToolTips::showToolTipsAsWritten();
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
    const QString name = QString::fromLatin1(field.name);
    QLabel *captionLabel =
        addLabel(name + QStringLiteral("Caption"), QString::fromUtf8(field.caption),
                 twipsToPixels(captionRect(field)), captionPoints);
    addLabel(name + QStringLiteral("Subscript"), QString::fromUtf8(field.subscript),
             twipsToPixels(subscriptRect(field)), smallPoints);

    auto *edit = new QLineEdit(QString::fromUtf8(field.startText), this);
    edit->setObjectName(name);
    edit->setGeometry(twipsToPixels(fieldRect(field)));
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setAccessibleName(QString::fromStdString(spokenName(field)));
    edit->setAccessibleDescription(QString::fromUtf8(field.description));
    captionLabel->setBuddy(edit);
    captionLabel->setAccessibleName(edit->accessibleName());
    // An input holds what a paste may bring; a longer paste is refused with a message rather
    // than cut short, which would change its value (the exponent comes last) without a word.
    // A result holds whatever the calculation writes.
    edit->setMaxLength(field.kind == FieldKind::Input ? int(pastelimits::longestFieldText)
                                                      : std::numeric_limits<int>::max());
    if (field.kind == FieldKind::Result) {
        // Shown, selectable and copyable, never edited.
        edit->setReadOnly(true);
    }
    return edit;
}

void Form1::addButtons()
{
    const auto actionOf = [](ButtonAction action) -> void (Form1::*)() {
        switch (action) {
        case ButtonAction::Calcola:
            return &Form1::calculate;
        case ButtonAction::Azzera:
            return &Form1::clearFields;
        case ButtonAction::Esci:
            return &Form1::quit;
        }
        Q_UNREACHABLE();
    };
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Button &row = buttons[i];
        auto *button = new QPushButton(QString::fromUtf8(row.caption), this);
        button->setObjectName(QString::fromLatin1(row.name));
        button->setGeometry(twipsToPixels(buttonRect(row)));
        button->setFont(form1Font(buttonPoints));
        connect(button, &QPushButton::clicked, this, actionOf(row.action));
        m_buttons[i] = button;
    }
}

void Form1::addPictureAndNotes()
{
    auto *diagram = new DiagramView(this);
    diagram->setObjectName(QStringLiteral("Image1"));
    diagram->setGeometry(twipsToPixels(image1));
    diagram->setAccessibleName(QString::fromUtf8(diagramName));
    diagram->setAccessibleDescription(QString::fromUtf8(diagramDescription));
    for (const Note &note : notes) {
        QLabel *label = addLabel(QString::fromLatin1(note.name), QString::fromUtf8(note.text),
                                 twipsToPixels(note.rect), smallPoints);
        label->setWordWrap(true);
    }
}

// Tab walks the inputs, the buttons, then the results.
void Form1::orderTabs()
{
    std::vector<QWidget *> chain(m_inputs.begin(), m_inputs.end());
    chain.insert(chain.end(), m_buttons.begin(), m_buttons.end());
    chain.insert(chain.end(), m_results.begin(), m_results.end());
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// The keys themselves are Form1Interaction's.
void Form1::setUpKeyboard()
{
    orderTabs();
    m_interaction = new Form1Interaction(*this, {m_inputs, m_results, m_buttons},
                                         [this](const std::u16string &text) { showMessage(text); });
    m_inputs[0]->setFocus();
}

void Form1::showEvent(QShowEvent *event)
{
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        placeOnScreen();
    }
    QWidget::showEvent(event);
}

// The frame is the window manager's: where it is not known yet, the standard one is assumed. A
// screen too small for the whole window gets one as large as its free area, which scrolls.
void Form1::placeOnScreen()
{
    QMargins frame(geometry().left() - frameGeometry().left(),
                   geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(),
                   frameGeometry().bottom() - geometry().bottom());
    if (frame.isNull()) {
        const int border = twipsToPixels(frameBorder);
        frame = QMargins(border, twipsToPixels(titleBar) + border, border, border);
    }
    const QRect available = screen()->availableGeometry();
    const QSize room = available.size().shrunkBy(frame);
    if (width() > room.width() || height() > room.height())
        scrollInside(scrolledSize(size(), room, style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    const QPoint wanted(twipsToPixels(windowRect.left), twipsToPixels(windowRect.top));
    move(placeWindow(available, size().grownBy(frame), wanted));
}

// The controls move, at their places, onto a page that scrolls inside a window of the given size;
// the keyboard keeps its order, and the control that takes the focus is scrolled into view.
void Form1::scrollInside(const QSize &room)
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("Form1Page"));
    page->setFixedSize(size());
    page->setAutoFillBackground(true);
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        control->setParent(page);
        control->show();
    }
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("Form1Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(page);
    // The whole control that takes the focus, with a margin, rather than only its caret as the
    // area itself would show.
    connect(qApp, &QApplication::focusChanged, area, [area, page](QWidget *, QWidget *now) {
        if (!now || !page->isAncestorOf(now))
            return;
        constexpr int margin = 8;
        const QPoint centre = now->mapTo(page, now->rect().center());
        area->ensureVisible(centre.x(), centre.y(), now->width() / 2 + margin,
                            now->height() / 2 + margin);
    });
    setFixedSize(room);
    area->setGeometry(rect());
    area->show();
    orderTabs();
    m_inputs[0]->setFocus();
}

void Form1::calculate()
{
    m_interaction->calculated(eseguiCalcola(*this));
}

// One change of the window's history, so that Ctrl+Z brings every field back at once.
void Form1::clearFields()
{
    m_interaction->clearAll();
}

std::u16string Form1::text(InputField field) const
{
    return m_inputs[form1fields::rowOf(field)]->text().toStdU16String();
}

void Form1::setCaption(ResultField field, const std::u16string &caption)
{
    m_results[form1fields::rowOf(field)]->setText(fromU16(caption));
}

void Form1::setFullValue(ResultField field, const std::u16string &text)
{
    m_results[form1fields::rowOf(field)]->setToolTip(fromU16(text));
}

void Form1::focusField(InputField field)
{
    QLineEdit *input = m_inputs[form1fields::rowOf(field)];
    input->setFocus(Qt::OtherFocusReason);
    input->selectAll();
}

// One box for all messages: a box made afresh resolves a palette of its own, even from the one
// shared palette, and the style keeps a picture of its button for each palette it draws with, so
// that every new box would leave one behind. A message while the box is open (which nothing in
// the window shows) gets a box of its own.
void Form1::showMessage(const std::u16string &text)
{
    if (!m_messageBox)
        m_messageBox = makeMessageBox(*this);
    std::unique_ptr<QMessageBox> own;
    QMessageBox *box = m_messageBox;
    if (box->isVisible()) {
        own.reset(makeMessageBox(*this));
        box = own.get();
    }
    box->setText(fromU16(text));
    box->exec();
}

void Form1::quit()
{
    QCoreApplication::quit();
}

// The meta-object code compiled here rather than in a unit of its own, so that Qt is read once.
#include "moc_Form1.cpp"
