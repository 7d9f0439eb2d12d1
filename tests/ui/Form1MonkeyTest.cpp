// A long seeded run of random use of the real window: typing and pasting any kind of text into
// the eight fields, Touchstone data of several frequencies with a pick or a cancel in the
// frequency chooser, clicks on "Calcola" and "Azzera", focus moves and Enter. After every step
// the window must be consistent: one message for each command and none otherwise, the four
// results all in the result shape or all empty (and untouched after a rejected field), and every
// input field holding exactly what was typed into it, or what planPaste made of a paste (a paste
// it refuses shows one message and changes nothing; a chooser left without a pick changes
// nothing). A failure names the seed and the step;
// MOLTRENA_MONKEY_SEED and MOLTRENA_MONKEY_STEPS replay it.
#include "Escaped.h"
#include "Form1Fixture.h"
#include "FrequencyChooser.h"
#include "MessageBoxCatcher.h"
#include "PastePlan.h"
#include "ResultShape.h"
#include "TextSource.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <cstdint>
#include <memory>

namespace {

using namespace form1controls;

std::uint64_t environmentNumber(const char *name, std::uint64_t fallback)
{
    bool ok = false;
    const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

// A short, printable picture of a text for the failure report.
QString describe(const QString &text)
{
    QString shown = QString::fromStdString(escaped(text.left(40).toStdU16String()));
    if (text.size() > 40)
        shown += QStringLiteral("... (%1 code units)").arg(text.size());
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

} // namespace

class Form1MonkeyTest : public Form1Fixture {
    Q_OBJECT

private:
    std::unique_ptr<MessageBoxCatcher> m_catcher;
    QStringList m_typed; // what each input field must hold
    qsizetype m_refusedPastes = 0;
    qsizetype m_picks = 0;   // frequencies picked in the chooser
    qsizetype m_cancels = 0; // choosers left without a pick

    // Clicks somewhere in an input field, as a user does to start typing there.
    QLineEdit *clickInput(TextSource &source, int field)
    {
        auto *edit = child<QLineEdit>(inputNames[field]);
        const QPoint at(1 + int(source.below(edit->width() - 2)), edit->height() / 2);
        QTest::mouseClick(edit, Qt::LeftButton, {}, at);
        return edit;
    }

    QWidget *focusOrWindow() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : m_form.get();
    }

    struct Step {
        QString description;
        bool command = false; // "Calcola" ran
        bool cleared = false; // "Azzera" ran
        bool refused = false; // a paste was refused with a message
    };
    struct Action {
        std::uint64_t weight;
        Step (Form1MonkeyTest::*run)(TextSource &);
    };
    static const Action actions[];

    Step randomStep(TextSource &source);
    Step type(TextSource &source);
    Step paste(TextSource &source);
    Step pasteTouchstone(TextSource &source);
    QString useChooser(TextSource &source, FrequencyChooser *chooser, int &picked);
    Step clear(TextSource &source);
    Step fillAll(TextSource &source);
    Step clickCalcola(TextSource &source);
    Step clickAzzera(TextSource &source);
    Step enter(TextSource &source);
    Step tab(TextSource &source);
    Step backtab(TextSource &source);
    Step clickResult(TextSource &source);
    QString checkStep(const Step &step, const QStringList &resultsBefore, qsizetype boxesBefore);
    void reportOutcomes(std::uint64_t steps);

private slots:
    void initTestCase()
    {
        // The offscreen platform warns at every message box that it cannot resize windows.
        static QtMessageHandler next = nullptr;
        next = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (!message.contains(QLatin1String("propagateSizeHints")))
                    next(type, context, message);
            });
        Form1Fixture::initTestCase();
    }

    void init()
    {
        Form1Fixture::init();
        m_catcher = std::make_unique<MessageBoxCatcher>();
        m_typed = texts(inputNames);
    }
    void cleanup()
    {
        m_catcher.reset();
        Form1Fixture::cleanup();
    }

    void randomUseKeepsTheWindowConsistent()
    {
        const std::uint64_t seed = environmentNumber("MOLTRENA_MONKEY_SEED", 20261222);
        const std::uint64_t steps = environmentNumber("MOLTRENA_MONKEY_STEPS", 3000);
        TextSource source(seed);
        QStringList recent;
        for (std::uint64_t n = 1; n <= steps; ++n) {
            const QStringList resultsBefore = texts(resultNames);
            const qsizetype boxesBefore = m_catcher->seen.size();
            const Step step = randomStep(source);
            if (step.command)
                activate(); // the platform gives the window back its focus after the box
            if (QTest::currentTestFailed())
                return;
            recent.append(QStringLiteral("  %1: %2").arg(n).arg(step.description));
            if (recent.size() > 12)
                recent.removeFirst();
            const QString problem = checkStep(step, resultsBefore, boxesBefore);
            if (!problem.isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3\nlast steps:\n%4\nreplay "
                                                "with MOLTRENA_MONKEY_SEED=%1 "
                                                "MOLTRENA_MONKEY_STEPS=%2")
                                     .arg(seed)
                                     .arg(n)
                                     .arg(problem, recent.join(QLatin1Char('\n')))));
            }
        }
        reportOutcomes(steps);
    }
};

// Tells how the commands of the run ended; a run of some length must have reached them all.
void Form1MonkeyTest::reportOutcomes(std::uint64_t steps)
{
    qsizetype positives = 0, negatives = 0;
    for (const MessageBoxCatcher::Seen &box : m_catcher->seen) {
        positives += box.text == positive;
        negatives += box.text == negative;
    }
    const qsizetype commands = m_catcher->seen.size() - m_refusedPastes;
    const qsizetype rejections = commands - positives - negatives;
    qInfo("%lld commands: %lld verified, %lld not verified, %lld rejected fields; %lld pastes "
          "refused; %lld frequencies picked, %lld choosers left",
          qlonglong(commands), qlonglong(positives), qlonglong(negatives), qlonglong(rejections),
          qlonglong(m_refusedPastes), qlonglong(m_picks), qlonglong(m_cancels));
    if (steps >= 1000) {
        QVERIFY(positives > 0);
        QVERIFY(negatives > 0);
        QVERIFY(rejections > 0);
        QVERIFY(m_picks > 0);
        QVERIFY(m_cancels > 0);
    }
}

// What the monkey does, and how often, out of the sum of the weights.
const Form1MonkeyTest::Action Form1MonkeyTest::actions[] = {
    {10, &Form1MonkeyTest::type},
    {6, &Form1MonkeyTest::paste},
    {1, &Form1MonkeyTest::pasteTouchstone},
    {1, &Form1MonkeyTest::clear},
    {4, &Form1MonkeyTest::fillAll},
    {5, &Form1MonkeyTest::clickCalcola},
    {1, &Form1MonkeyTest::clickAzzera},
    {4, &Form1MonkeyTest::enter},
    {3, &Form1MonkeyTest::tab},
    {2, &Form1MonkeyTest::backtab},
    {2, &Form1MonkeyTest::clickResult},
};

Form1MonkeyTest::Step Form1MonkeyTest::randomStep(TextSource &source)
{
    std::uint64_t total = 0;
    for (const Action &action : actions)
        total += action.weight;
    std::uint64_t roll = source.below(total);
    for (const Action &action : actions) {
        if (roll < action.weight)
            return (this->*action.run)(source);
        roll -= action.weight;
    }
    Q_UNREACHABLE();
}

Form1MonkeyTest::Step Form1MonkeyTest::clickCalcola(TextSource &)
{
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    return {QStringLiteral("click Calcola"), true};
}

Form1MonkeyTest::Step Form1MonkeyTest::clickAzzera(TextSource &)
{
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    m_typed.fill(QString());
    return {QStringLiteral("click Azzera"), false, true};
}

Form1MonkeyTest::Step Form1MonkeyTest::tab(TextSource &)
{
    QTest::keyClick(focusOrWindow(), Qt::Key_Tab);
    return {QStringLiteral("Tab")};
}

Form1MonkeyTest::Step Form1MonkeyTest::backtab(TextSource &)
{
    QTest::keyClick(focusOrWindow(), Qt::Key_Backtab, Qt::ShiftModifier);
    return {QStringLiteral("Shift+Tab")};
}

Form1MonkeyTest::Step Form1MonkeyTest::clickResult(TextSource &source)
{
    const QString name = source.pick(resultNames);
    QTest::mouseClick(child<QLineEdit>(name), Qt::LeftButton);
    return {QStringLiteral("click ") + name};
}

Form1MonkeyTest::Step Form1MonkeyTest::type(TextSource &source)
{
    const int field = int(source.below(inputNames.size()));
    QLineEdit *edit = clickInput(source, field);
    const bool replace = source.below(2) == 0;
    if (replace)
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    else
        QTest::keyClick(edit, Qt::Key_End);
    const QString text = source.typed(field);
    // One key event per character, a surrogate pair being one character.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text.mid(i, length), {});
        i += length - 1;
    }
    m_typed[field] = replace ? text : m_typed[field] + text;
    return {QStringLiteral("type %1 %2 %3")
                .arg(describe(text), replace ? u"over" : u"at the end of", inputNames[field])};
}

Form1MonkeyTest::Step Form1MonkeyTest::paste(TextSource &source)
{
    const int field = int(source.below(inputNames.size()));
    QLineEdit *edit = clickInput(source, field);
    const QString text = source.pasted(field);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    const PastePlan plan = planPaste(text.toStdU16String(), std::size_t(field));
    Step step{QStringLiteral("paste %1 over %2").arg(describe(text), inputNames[field])};
    switch (plan.kind) {
    case PastePlan::Kind::IntoFocused:
        m_typed[field] = QString::fromStdU16String(plan.intoFocused);
        break;
    case PastePlan::Kind::Fill:
        for (std::size_t i = 0; i < plan.fill.texts.size(); ++i)
            m_typed[qsizetype(plan.fill.first + i)] = QString::fromStdU16String(plan.fill.texts[i]);
        break;
    case PastePlan::Kind::Refuse:
        step.refused = true;
        ++m_refusedPastes;
        activate(); // the platform gives the window back its focus after the box
        break;
    case PastePlan::Kind::ChooseFrequency:
        QTest::qFail("no random paste holds Touchstone data", __FILE__, __LINE__);
        break;
    }
    return step;
}

// Pastes Touchstone data of several frequencies over a field's text; in the chooser that opens,
// picks one with the keyboard or leaves it. A pick fills all eight fields from that point.
Form1MonkeyTest::Step Form1MonkeyTest::pasteTouchstone(TextSource &source)
{
    const int field = int(source.below(inputNames.size()));
    QLineEdit *edit = clickInput(source, field);
    const QString text = source.touchstone();
    const PastePlan plan = planPaste(text.toStdU16String(), std::size_t(field));
    Step step{
        QStringLiteral("paste Touchstone data %1 over %2").arg(describe(text), inputNames[field])};
    if (plan.kind != PastePlan::Kind::ChooseFrequency) {
        QTest::qFail("Touchstone data of several frequencies offered no choice", __FILE__,
                     __LINE__);
        return step;
    }
    QApplication::clipboard()->setText(text);
    int picked = -1;
    QString how;
    withChooser(
        [&] {
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        },
        [&](FrequencyChooser *chooser) { how = useChooser(source, chooser, picked); });
    step.description += QStringLiteral(", then ") + how;
    if (picked >= 0) {
        const FieldFill fill = fillFromPoint(plan.points[std::size_t(picked)]);
        for (std::size_t i = 0; i < fill.texts.size(); ++i)
            m_typed[qsizetype(fill.first + i)] = QString::fromStdU16String(fill.texts[i]);
    }
    ++(picked >= 0 ? m_picks : m_cancels);
    activate(); // the platform gives the window back its focus after the chooser
    return step;
}

// Picks a frequency with Down and Enter, the last with End and Return, or leaves the chooser with
// Escape; tells what it did, and sets picked to the row picked or -1.
QString Form1MonkeyTest::useChooser(TextSource &source, FrequencyChooser *chooser, int &picked)
{
    QListView *list = chooserList(chooser);
    const int rows = list->model()->rowCount();
    switch (source.below(4)) {
    case 0:
        QTest::keyClick(list, Qt::Key_Escape);
        picked = -1;
        return QStringLiteral("Escape");
    case 1:
        QTest::keyClick(list, Qt::Key_End);
        QTest::keyClick(list, Qt::Key_Return);
        picked = rows - 1;
        return QStringLiteral("End Return");
    default:
        picked = int(source.below(std::uint64_t(rows)));
        for (int down = 0; down < picked; ++down)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Enter);
        return QStringLiteral("Down %1 times, Enter").arg(picked);
    }
}

// Types a number into every field in turn, moving on with Tab, which selects the next field's text.
Form1MonkeyTest::Step Form1MonkeyTest::fillAll(TextSource &source)
{
    QLineEdit *edit = clickInput(source, 0);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    for (int field = 0; field < inputNames.size(); ++field) {
        m_typed[field] = source.number(field);
        QTest::keyClicks(QApplication::focusWidget(), m_typed[field]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return {QStringLiteral("type a number into each field: ") + m_typed.join(QLatin1Char(' '))};
}

Form1MonkeyTest::Step Form1MonkeyTest::clear(TextSource &source)
{
    const int field = int(source.below(inputNames.size()));
    QLineEdit *edit = clickInput(source, field);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    m_typed[field].clear();
    return {QStringLiteral("clear ") + inputNames[field]};
}

// Enter runs "Calcola" from an input field or from "Calcola" itself, presses "Azzera" on
// "Azzera", and does nothing on a result. On "Esci" it would end the run, so it is left out.
Form1MonkeyTest::Step Form1MonkeyTest::enter(TextSource &)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || focus->objectName() == u"Command3")
        return {QStringLiteral("Enter with no focus or on Esci: skipped")};
    const bool runs =
        inputNames.contains(focus->objectName()) || focus->objectName() == u"Command1";
    const bool clears = focus->objectName() == u"Command2";
    if (clears)
        m_typed.fill(QString());
    QTest::keyClick(focus, Qt::Key_Return);
    return {QStringLiteral("Enter in ") + focus->objectName(), runs, clears};
}

QString Form1MonkeyTest::checkStep(const Step &step, const QStringList &resultsBefore,
                                   qsizetype boxesBefore)
{
    const QStringList inputs = texts(inputNames);
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        if (inputs[i] != m_typed[i])
            return QStringLiteral("%1 holds %2, not the %3 typed into it")
                .arg(inputNames[i], describe(inputs[i]), describe(m_typed[i]));
    }
    const qsizetype boxes = m_catcher->seen.size() - boxesBefore;
    if (boxes != (step.command || step.refused ? 1 : 0))
        return QStringLiteral("%1 message boxes").arg(boxes);

    const QStringList results = texts(resultNames);
    const bool empty = results == noResults;
    bool shaped = true;
    for (const QString &result : results)
        shaped = shaped && testsupport::hasResultShape(result.toStdU16String());
    if (!empty && !shaped)
        return QStringLiteral("results neither all shown nor all empty: ") +
               results.join(QLatin1Char(' '));
    if (step.cleared)
        return empty ? QString() : QStringLiteral("Azzera left results");
    if (step.refused)
        return results == resultsBefore ? QString()
                                        : QStringLiteral("a refused paste changed them");
    if (!step.command)
        return results == resultsBefore ? QString() : QStringLiteral("results changed");

    const QString message = m_catcher->seen.last().text;
    if (message == positive)
        return shaped ? QString() : QStringLiteral("a positive verdict without results");
    if (message == negative)
        return empty ? QString() : QStringLiteral("a negative verdict with results");
    return results == resultsBefore ? QString()
                                    : QStringLiteral("a rejected field changed the results");
}

QTEST_MAIN(Form1MonkeyTest)
#include "Form1MonkeyTest.moc"
