#include "Form1Fixture.h"

#include "FrequencyChooser.h"
#include "ItalianTranslation.h"
#include "MatchingBox.h"
#include "MatchingLayout.h"
#include "MessageBoxCatcher.h"
#include "WithModalBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

QStringList Form1Fixture::texts(const QStringList &names) const
{
    return form1controls::texts(*m_form, names);
}

void Form1Fixture::click(const char *button)
{
    child<QPushButton>(QString::fromLatin1(button))->click();
}

// On Wayland the compositor alone gives the focus (it has none to give when it has no seat, as a
// headless one): there a window made active by the client itself crashes Qt 6.4 as it closes.
void Form1Fixture::activate()
{
    if (QGuiApplication::platformName() == u"wayland")
        return;
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
}

int Form1Fixture::runEventLoop(int guardMs)
{
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(guardMs);
    return QCoreApplication::exec();
}

void Form1Fixture::withContextMenu(QWidget *control, const std::function<void(QMenu *)> &use)
{
    bool opened = false;
    QTimer::singleShot(0, control, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        opened = menu != nullptr;
        if (menu) {
            use(menu);
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, control->rect().center(),
                            control->mapToGlobal(control->rect().center()));
    QApplication::sendEvent(control, &event);
    QVERIFY2(opened, qPrintable(control->objectName()));
}

QAction *Form1Fixture::menuAction(QMenu *menu, const char *name)
{
    return menu->findChild<QAction *>(QString::fromLatin1(name));
}

void Form1Fixture::withChooser(const std::function<void()> &paste,
                               const std::function<void(FrequencyChooser *)> &use)
{
    const bool opened = withModalBox<FrequencyChooser>(paste, [&](FrequencyChooser *chooser) {
        // Under load the platform may still be handing the focus back to the window after an
        // earlier box when the chooser shows: activate it as a desktop activates a new modal
        // dialog, until it holds the focus.
        QDeadlineTimer deadline(2000);
        while (QApplication::activeWindow() != chooser && !deadline.hasExpired()) {
            QApplication::setActiveWindow(chooser);
            QTest::qWait(10);
        }
        if (QApplication::activeWindow() != chooser)
            QTest::qFail("the chooser never became the active window", __FILE__, __LINE__);
        use(chooser);
        if (chooser->isVisible()) {
            QTest::qFail("the chooser stayed open", __FILE__, __LINE__);
            chooser->reject();
        }
    });
    QVERIFY2(opened, "no frequency chooser opened");
}

QListView *Form1Fixture::chooserList(FrequencyChooser *chooser)
{
    return chooser->findChild<QListView *>(QStringLiteral("frequencies"));
}

// Once for all the test classes of a program.
void Form1Fixture::initTestCase()
{
    static const bool installed = installItalianTranslation();
    QVERIFY(installed);
}

void Form1Fixture::init()
{
    m_form = std::make_unique<Form1>();
    m_form->show();
    // At once offscreen; on a real display server once it has put the window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    activate();
}

void Form1Fixture::cleanup()
{
    m_form.reset();
    const QStringList shown = form1controls::shownWindows();
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(", ")));
}

// The meta-object code compiled here rather than in a unit of its own, so that Qt is read once.
#include "moc_Form1Fixture.cpp"

void Form1Fixture::paste(const QString &field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    auto *edit = child<QLineEdit>(field);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void Form1Fixture::pasteWithChooser(const QString &text,
                                    const std::function<void(FrequencyChooser *)> &use)
{
    withChooser([&] { paste(QStringLiteral("Text1"), text); }, use);
}

QStringList Form1Fixture::toolTips(const QStringList &names) const
{
    QStringList tips;
    for (const QString &name : names)
        tips << child<QLineEdit>(name)->toolTip();
    return tips;
}

void Form1Fixture::calculate()
{
    MessageBoxCatcher catcher;
    click("Command1");
    QCOMPARE(catcher.texts(), QStringList{form1controls::positive});
    activate();
}

bool Form1Fixture::withNetworksBoxAt2GHz(const std::function<void(MatchingBox *)> &use,
                                         const std::function<void(MatchingBox *)> &opened)
{
    if (QTest::currentTestFailed())
        return false;
    return withModalBox<MatchingBox>(
        [this] {
            QWidget *focused = QApplication::focusWidget();
            QTest::keySequence(focused ? focused : m_form.get(), matchinglayout::windowOpenKeys());
        },
        [&](MatchingBox *box) {
            if (opened)
                opened(box);
            auto *frequency = box->findChild<QLineEdit *>(QStringLiteral("frequency"));
            frequency->setFocus();
            frequency->selectAll();
            QTest::keyClicks(frequency, QStringLiteral("2"));
            box->findChild<QPushButton *>(QStringLiteral("update"))->click();
            QApplication::processEvents();
            use(box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
}
