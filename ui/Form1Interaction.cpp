#include "Form1Interaction.h"

#include "PasteRule.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

const QKeySequence copyResultsKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence quitKeys(Qt::CTRL | Qt::Key_Q);

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The field's own context menu, its entries named as newer Qt names them ("edit-paste"...), so
// that they can be found whatever the language: by the text QLineEdit gives each.
QMenu *standardMenu(QLineEdit *field)
{
    static const std::pair<const char *, const char *> entries[] = {
        {"&Undo", "edit-undo"},       {"&Redo", "edit-redo"},   {"Cu&t", "edit-cut"},
        {"&Copy", "edit-copy"},       {"&Paste", "edit-paste"}, {"Delete", "edit-delete"},
        {"Select All", "select-all"},
    };
    QMenu *menu = field->createStandardContextMenu();
    for (QAction *action : menu->actions()) {
        const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        for (const auto &[source, name] : entries) {
            if (text == QCoreApplication::translate("QLineEdit", source))
                action->setObjectName(QString::fromLatin1(name));
        }
    }
    return menu;
}

template <typename Array> bool holds(const Array &controls, const QObject *object)
{
    return std::find(controls.begin(), controls.end(), object) != controls.end();
}

} // namespace

Form1Interaction::Form1Interaction(QWidget &window, const Controls &controls)
    : QObject(&window)
    , m_controls(controls)
{
    for (QLineEdit *input : m_controls.inputs)
        input->installEventFilter(this);
    for (QLineEdit *result : m_controls.results)
        result->installEventFilter(this);
    for (QPushButton *button : m_controls.buttons)
        button->installEventFilter(this);

    auto *copy = new QAction(&window);
    copy->setShortcut(copyResultsKeys);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &Form1Interaction::copyResults);
    window.addAction(copy);

    auto *quit = new QAction(&window);
    quit->setShortcut(quitKeys);
    quit->setShortcutContext(Qt::WindowShortcut);
    connect(quit, &QAction::triggered, button(form1layout::ButtonAction::Esci),
            &QPushButton::click);
    window.addAction(quit);
}

QPushButton *Form1Interaction::button(form1layout::ButtonAction action) const
{
    return m_controls.buttons[form1layout::buttonIndex(action)];
}

QString Form1Interaction::resultsLine() const
{
    QStringList texts;
    bool any = false;
    for (const QLineEdit *result : m_controls.results) {
        texts << result->text();
        any = any || !result->text().isEmpty();
    }
    return any ? texts.join(QLatin1Char('\t')) : QString();
}

void Form1Interaction::copyResults() const
{
    const QString line = resultsLine();
    if (!line.isEmpty())
        QApplication::clipboard()->setText(line);
}

// qobject_cast, not a plain cast: a control being destroyed still sends events, and by then it
// is no longer a line edit or a button.
bool Form1Interaction::eventFilter(QObject *watched, QEvent *event)
{
    if (auto *field = qobject_cast<QLineEdit *>(watched)) {
        if (holds(m_controls.inputs, field))
            return inputEvent(field, event);
        if (holds(m_controls.results, field))
            return resultEvent(field, event);
        return false;
    }
    auto *focused = qobject_cast<QPushButton *>(watched);
    if (focused && event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event))) {
        focused->click();
        return true;
    }
    return false;
}

bool Form1Interaction::inputEvent(QLineEdit *input, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isEnter(key)) {
            button(form1layout::ButtonAction::Calcola)->click();
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            paste(input, QClipboard::Clipboard);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
            QApplication::clipboard()->supportsSelection()) {
            paste(input, QClipboard::Selection);
            return true;
        }
        return false;
    case QEvent::ContextMenu:
        showInputMenu(input, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

bool Form1Interaction::resultEvent(QLineEdit *result, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        result->setFocus(Qt::MouseFocusReason);
        result->selectAll();
        return true;
    case QEvent::ContextMenu:
        showResultMenu(result, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

void Form1Interaction::paste(QLineEdit *input, QClipboard::Mode mode)
{
    const PastePlan plan = planPaste(QApplication::clipboard()->text(mode));
    if (!plan.allFields.isEmpty()) {
        for (std::size_t i = 0; i < m_controls.inputs.size(); ++i)
            m_controls.inputs[i]->setText(plan.allFields[qsizetype(i)]);
        return;
    }
    if (!plan.intoFocused.isEmpty() || input->hasSelectedText())
        input->insert(plan.intoFocused);
}

// The field's own menu, its "Paste" going through the paste rule like the keys do.
void Form1Interaction::showInputMenu(QLineEdit *input, const QPoint &at)
{
    const std::unique_ptr<QMenu> menu(standardMenu(input));
    if (auto *pasteAction = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
        disconnect(pasteAction, nullptr, input, nullptr);
        connect(pasteAction, &QAction::triggered, this,
                [this, input] { paste(input, QClipboard::Clipboard); });
    }
    menu->exec(at);
}

void Form1Interaction::showResultMenu(QLineEdit *result, const QPoint &at)
{
    const std::unique_ptr<QMenu> menu(standardMenu(result));
    menu->addSeparator();
    QAction *copyAll =
        menu->addAction(QStringLiteral("Copia tutti i risultati") + QLatin1Char('\t') +
                        copyResultsKeys.toString(QKeySequence::NativeText));
    copyAll->setObjectName(QStringLiteral("copy-all-results"));
    copyAll->setEnabled(!resultsLine().isEmpty());
    connect(copyAll, &QAction::triggered, this, &Form1Interaction::copyResults);
    menu->exec(at);
}

// The meta-object code compiled here rather than in a unit of its own, so that Qt is read once.
#include "moc_Form1Interaction.cpp"
