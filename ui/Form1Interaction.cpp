#include "Form1Interaction.h"

#include "BandBox.h"
#include "CopyWithHtml.h"
#include "FieldOrigin.h"
#include "Form1Style.h"
#include "FrequencyChooser.h"
#include "GainNoiseOpening.h"
#include "MatchingBox.h"
#include "MatchingLayout.h"
#include "OwnUndoBound.h"
#include "PasteLimits.h"
#include "SheetHtml.h"
#include "StabiliseBoxTexts.h"
#include "U16Text.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>
#include <memory>

static_assert(analysis::NetworksGate::historyChanges == FieldHistory::maxChanges,
              "the gate remembers every fill the fields' history can bring back");

namespace {

const QKeySequence copyResultsKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence quitKeys(Qt::CTRL | Qt::Key_Q);
// The key's text in the results' menu, in Italian as the page and the manual write it.
const QString copyResultsKeysText = QStringLiteral("Ctrl+Maiusc+C");

QKeySequence stabiliseKeys()
{
    return QKeySequence(QString::fromStdU16String(std::u16string(analysis::stabilisebox::openKeys)),
                        QKeySequence::PortableText);
}

bool isUndo(const QKeyEvent *key)
{
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Z && modifiers == Qt::ControlModifier) ||
           key->matches(QKeySequence::Undo);
}

bool isRedo(const QKeyEvent *key)
{
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
           (key->key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
           key->matches(QKeySequence::Redo);
}

bool isEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The field's own context menu, in the window's colours (a menu is a window of its own, which
// takes the desktop's palette, not the window's), its entries named as newer Qt names them
// ("edit-paste"...), so that they can be found whatever the language: by the text QLineEdit gives
// each.
QMenu *standardMenu(QLineEdit *field)
{
    static const std::pair<const char *, const char *> entries[] = {
        {"&Undo", "edit-undo"},       {"&Redo", "edit-redo"},   {"Cu&t", "edit-cut"},
        {"&Copy", "edit-copy"},       {"&Paste", "edit-paste"}, {"Delete", "edit-delete"},
        {"Select All", "select-all"},
    };
    QMenu *menu = field->createStandardContextMenu();
    menu->setPalette(form1Palette());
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

Form1Interaction::Form1Interaction(QWidget &window, const Controls &controls,
                                   ShowMessage showMessage)
    : QObject(&window)
    , m_controls(controls)
    , m_showMessage(std::move(showMessage))
{
    for (std::size_t i = 0; i < m_controls.inputs.size(); ++i) {
        QLineEdit *input = m_controls.inputs[i];
        input->installEventFilter(this);
        m_undoBounds[i] = new OwnUndoBound(*input, input->maxLength());
        m_plainToolTips[i] = input->toolTip();
        // An edit ends what a fill's tooltip and description said about the field's value; an
        // undo that brings the value back brings them back.
        new FieldOrigin(*input);
    }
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

    auto *matching = new QAction(&window);
    matching->setShortcuts({matchinglayout::openKeys(), matchinglayout::windowOpenKeys()});
    matching->setShortcutContext(Qt::WindowShortcut);
    connect(matching, &QAction::triggered, this, &Form1Interaction::openMatchingNetwork);
    window.addAction(matching);

    auto *stabilise = new QAction(&window);
    stabilise->setShortcut(stabiliseKeys());
    stabilise->setShortcutContext(Qt::WindowShortcut);
    connect(stabilise, &QAction::triggered, this, &Form1Interaction::openStabilise);
    window.addAction(stabilise);
    auto *gainNoise = new QAction(&window);
    gainNoise->setShortcut(gainnoiseopening::openKeys());
    gainNoise->setShortcutContext(Qt::WindowShortcut);
    connect(gainNoise, &QAction::triggered, this, &Form1Interaction::openGainNoise);
    window.addAction(gainNoise);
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

// The four results as one row, beside it as HTML whose cells hold their full values (the
// results' tooltips).
void Form1Interaction::copyResults() const
{
    const QString line = resultsLine();
    if (line.isEmpty())
        return;
    std::array<std::u16string, 4> captions;
    std::array<std::u16string, 4> fullValues;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        captions[i] = m_controls.results[i]->text().toStdU16String();
        fullValues[i] = m_controls.results[i]->toolTip().toStdU16String();
    }
    copyWithHtml(line, fromU16(analysis::resultsHtml(captions, fullValues)));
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
        if (isUndo(key)) {
            undo(input);
            return true;
        }
        if (isRedo(key)) {
            redo(input);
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
    case QEvent::Drop:
        return drop(input, static_cast<QDropEvent *>(event));
    default:
        return false;
    }
}

bool Form1Interaction::resultEvent(QLineEdit *result, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (isUndo(key)) {
            m_history.undo();
            return true;
        }
        if (isRedo(key)) {
            m_history.redo();
            return true;
        }
        return false;
    }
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

std::size_t Form1Interaction::indexOf(const QLineEdit *input) const
{
    return std::size_t(std::find(m_controls.inputs.begin(), m_controls.inputs.end(), input) -
                       m_controls.inputs.begin());
}

void Form1Interaction::paste(QLineEdit *input, QClipboard::Mode mode)
{
    const QString pasted = QApplication::clipboard()->text(mode);
    answer(input, fittedToField(planPaste(u16View(pasted), indexOf(input)),
                                std::size_t(input->text().size()),
                                std::size_t(input->selectedText().size())));
}

// A text dropped from elsewhere goes the way of a paste, at the place where it is dropped. A move
// within the field itself, and a text that the field takes as it comes, are QLineEdit's own.
bool Form1Interaction::drop(QLineEdit *input, QDropEvent *event)
{
    if (!event->mimeData()->hasText() || event->source() == input)
        return false;
    const QString text = event->mimeData()->text();
    const PastePlan plan = planPaste(u16View(text), indexOf(input));
    // A drop inserts where it lands, replacing no selection.
    const std::size_t length = std::size_t(input->text().size());
    if (plan.kind == PastePlan::Kind::IntoFocused) {
        const bool fits = fittedToField(plan, length, 0).kind == PastePlan::Kind::IntoFocused;
        if (fits && u16View(text) == plan.intoFocused)
            return false;
        input->deselect();
        input->setCursorPosition(input->cursorPositionAt(event->position().toPoint()));
    }
    event->acceptProposedAction();
    answer(input, fittedToField(plan, length, 0));
    return true;
}

void Form1Interaction::answer(QLineEdit *input, const PastePlan &plan)
{
    switch (plan.kind) {
    case PastePlan::Kind::IntoFocused:
        insertIntoFocused(input, plan.intoFocused);
        break;
    case PastePlan::Kind::Fill:
        fill(plan.fill);
        break;
    case PastePlan::Kind::ChooseFrequency:
        chooseAndFill(plan.points, plan.noise);
        break;
    case PastePlan::Kind::Refuse:
        m_showMessage(plan.message);
        break;
    }
}

// The text fits: the paste rule (fittedToField) has refused one that would make the field longer
// than it may be, which QLineEdit would cut short silently, changing the number it reads.
void Form1Interaction::insertIntoFocused(QLineEdit *input, const std::u16string &text)
{
    const qsizetype length =
        input->text().size() - input->selectedText().size() + qsizetype(text.size());
    if (!text.empty() || input->hasSelectedText()) {
        m_undoBounds[indexOf(input)]->beforePaste(int(length));
        input->insert(fromU16(text));
    }
}

void Form1Interaction::fill(const FieldFill &fill)
{
    FieldHistory::State after;
    for (std::size_t i = 0; i < fill.texts.size() && fill.first + i < m_controls.inputs.size();
         ++i) {
        const std::size_t field = fill.first + i;
        const QString tip =
            i < fill.origins.size() ? fromU16(fill.origins[i]) : m_plainToolTips[field];
        after.push_back({m_controls.inputs[field], fromU16(fill.texts[i]), tip});
    }
    if (fill.point && after.size() == m_controls.inputs.size()) {
        analysis::PointFill remembered{{}, *fill.point, fill.noise, m_choosingBand};
        for (std::size_t i = 0; i < after.size(); ++i) {
            remembered.shown.texts[i] = after[i].text.toStdU16String();
            remembered.shown.toolTips[i] = after[i].toolTip.toStdU16String();
        }
        m_gate.filled(std::move(remembered));
    }
    m_history.apply(std::move(after));
}

analysis::FieldsShown Form1Interaction::fieldsShown() const
{
    analysis::FieldsShown shown;
    for (std::size_t i = 0; i < m_controls.inputs.size(); ++i) {
        shown.texts[i] = m_controls.inputs[i]->text().toStdU16String();
        shown.toolTips[i] = m_controls.inputs[i]->toolTip().toStdU16String();
    }
    return shown;
}

std::array<std::u16string, form1layout::resultFieldCount>
Form1Interaction::resultsFullValues() const
{
    std::array<std::u16string, form1layout::resultFieldCount> fullValues;
    for (std::size_t i = 0; i < m_controls.results.size(); ++i)
        fullValues[i] = m_controls.results[i]->toolTip().toStdU16String();
    return fullValues;
}

// The point of the newest fill that every field still shows (NetworksGate).
std::optional<touchstone::Point> Form1Interaction::filledPoint() const
{
    const analysis::PointFill *fill = shownFill();
    return fill ? std::optional<touchstone::Point>(fill->point) : std::nullopt;
}

const analysis::PointFill *Form1Interaction::shownFill() const
{
    return m_gate.shownFill(fieldsShown());
}

void Form1Interaction::openGainNoise()
{
    auto *window = qobject_cast<QWidget *>(parent());
    if (const analysis::PointFill *fill = shownFill()) {
        gainnoiseopening::openBox(fill->point, fill->noise, window);
        return;
    }
    const EsitoCalcola *calculation =
        m_gate.shownCalculation(fieldsShown().texts, resultsFullValues());
    if (!calculation) {
        m_showMessage(gainnoiseopening::noTwoPort().toStdU16String());
        return;
    }
    gainnoiseopening::openBox(calculation->z, window);
}

void Form1Interaction::calculated(const EsitoCalcola &esito)
{
    m_gate.calculated(esito);
}

void Form1Interaction::openMatchingNetwork()
{
    const analysis::NetworksOpening opening =
        m_gate.networksOpening(fieldsShown(), resultsFullValues());
    if (!opening.refusal.empty()) {
        m_showMessage(std::u16string(opening.refusal));
        return;
    }
    const RisultatoImmagine &pair = opening.calculation->risultato;
    MatchingBox box(opening.calculation->z, pair.ZI1, pair.ZI2, opening.frequencyHz,
                    opening.reference, qobject_cast<QWidget *>(parent()));
    box.setStabiliser(shownStabiliser());
    if (opening.fill)
        box.setBand(opening.fill->band, opening.fill->point.reference);
    box.exec();
}

void Form1Interaction::chooseAndFill(const std::vector<touchstone::Point> &points,
                                     const std::vector<touchstone::NoisePoint> &noise)
{
    auto *window = qobject_cast<QWidget *>(parent());
    FrequencyChooser chooser(points, window);
    connect(&chooser, &FrequencyChooser::gainNoiseRequested, &chooser, [&](int current) {
        if (current >= 0 && std::size_t(current) < points.size())
            gainnoiseopening::openBox(points[std::size_t(current)],
                                      noiseAt(noise, std::size_t(current)), &chooser);
    });
    // "Tutta la banda": a row picked in the band's box is picked as in the chooser.
    int bandRow = -1;
    StabilisedPick bandPick; // "Inserisci" of a stabilised row of the band's box
    connect(&chooser, &FrequencyChooser::wholeBandRequested, &chooser, [&](int current) {
        bandRow = BandBox::choose(points, current, &chooser, &bandPick, [&](int row, QWidget *box) {
            gainnoiseopening::openBox(points[std::size_t(row)], noiseAt(noise, std::size_t(row)),
                                      box);
        });
        if (bandRow >= 0 || !bandPick.fill.texts.empty())
            chooser.reject();
    });
    bool stabilised = false; // "Stabilizza…" filled the fields from its box
    connect(&chooser, &FrequencyChooser::stabiliseRequested, &chooser, [&](int current) {
        const touchstone::Point &point = points[std::size_t(current)];
        if ((stabilised = stabiliseAndFill(point, point.z, &chooser)))
            chooser.reject();
    });
    chooser.exec();
    if (!bandPick.fill.texts.empty())
        fillStabilised(bandPick);
    if (stabilised || !bandPick.fill.texts.empty())
        return;
    const int row = bandRow >= 0 ? bandRow : chooser.chosen();
    if (row >= 0 && std::size_t(row) < points.size()) {
        m_choosingBand = std::make_shared<const std::vector<touchstone::Point>>(points);
        fill(fillFromPoint(points[std::size_t(row)], noise, std::size_t(row)));
        m_choosingBand.reset();
    }
}

void Form1Interaction::clearAll()
{
    FieldHistory::State after;
    for (std::size_t i = 0; i < m_controls.inputs.size(); ++i)
        after.push_back({m_controls.inputs[i], QString(), m_plainToolTips[i]});
    for (QLineEdit *result : m_controls.results)
        after.push_back({result, QString(), QString()});
    m_history.apply(std::move(after));
}

// The field's own undo first; when it has none, the window's last change of several fields.
void Form1Interaction::undo(QLineEdit *field)
{
    if (field->isUndoAvailable())
        field->undo();
    else
        m_history.undo();
}

void Form1Interaction::redo(QLineEdit *field)
{
    if (field->isRedoAvailable())
        field->redo();
    else
        m_history.redo();
}

// The field's own menu, its "Paste", "Undo" and "Redo" going the way the keys go.
void Form1Interaction::showInputMenu(QLineEdit *input, const QPoint &at)
{
    const std::unique_ptr<QMenu> menu(standardMenu(input));
    const auto reroute = [&](const char *name, void (Form1Interaction::*run)(QLineEdit *)) {
        auto *action = menu->findChild<QAction *>(QString::fromLatin1(name));
        if (action) {
            disconnect(action, nullptr, input, nullptr);
            connect(action, &QAction::triggered, this, [this, input, run] { (this->*run)(input); });
        }
        return action;
    };
    reroute("edit-paste", &Form1Interaction::pasteFromClipboard);
    if (QAction *undoAction = reroute("edit-undo", &Form1Interaction::undo))
        undoAction->setEnabled(input->isUndoAvailable() || m_history.canUndo());
    if (QAction *redoAction = reroute("edit-redo", &Form1Interaction::redo))
        redoAction->setEnabled(input->isRedoAvailable() || m_history.canRedo());
    menu->exec(at);
}

void Form1Interaction::pasteFromClipboard(QLineEdit *input)
{
    paste(input, QClipboard::Clipboard);
}

// A result's menu copies the whole result unless part of it is selected, as the right click on a
// value means it.
void Form1Interaction::showResultMenu(QLineEdit *result, const QPoint &at)
{
    if (!result->hasSelectedText())
        result->selectAll();
    const std::unique_ptr<QMenu> menu(standardMenu(result));
    menu->addSeparator();
    QAction *copyAll = menu->addAction(QStringLiteral("Copia tutti i risultati") +
                                       QLatin1Char('\t') + copyResultsKeysText);
    copyAll->setObjectName(QStringLiteral("copy-all-results"));
    copyAll->setEnabled(!resultsLine().isEmpty());
    connect(copyAll, &QAction::triggered, this, &Form1Interaction::copyResults);
    QAction *gainNoise = menu->addAction(gainnoiseopening::menuEntry());
    gainNoise->setObjectName(QStringLiteral("gain-noise"));
    connect(gainNoise, &QAction::triggered, this, &Form1Interaction::openGainNoise,
            Qt::QueuedConnection);
    QAction *matching = menu->addAction(matchinglayout::menuEntry() + QLatin1Char('\t') +
                                        matchinglayout::openKeysShown());
    matching->setObjectName(QStringLiteral("matching-network"));
    connect(matching, &QAction::triggered, this, &Form1Interaction::openMatchingNetwork,
            Qt::QueuedConnection);
    QAction *stabilise = menu->addAction(
        fromU16(std::u16string(analysis::stabilisebox::menuEntry)) + QLatin1Char('\t') +
        fromU16(std::u16string(analysis::stabilisebox::openKeysShown)));
    stabilise->setObjectName(QStringLiteral("stabilise"));
    connect(stabilise, &QAction::triggered, this, &Form1Interaction::openStabilise,
            Qt::QueuedConnection);
    menu->exec(at);
}

// The meta-object code compiled here rather than in a unit of its own, so that Qt is read once.
#include "moc_Form1Interaction.cpp"
