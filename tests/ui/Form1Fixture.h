#pragma once

#include "Form1.h"
#include "Form1Controls.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class FrequencyChooser;
class MatchingBox;
class QAction;
class QListView;
class QMenu;

// What every window test starts from: Qt's Italian texts once, then for each test function a
// fresh Form1, shown, exposed and (where the platform lets a client take the focus) active, and a
// cleanup that fails when a window, box or menu is left open, so that one test cannot answer for
// the next. Its helpers find a control by name (a test that asks for one the window lacks stops at
// once); MessageBoxCatcher catches the boxes. A test class derives from it and may call its slots
// from slots of its own of the same name.
class Form1Fixture : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<Form1> m_form;

    template <typename W = QWidget> W *child(const QString &name) const
    {
        return form1controls::find<W>(*m_form, name);
    }
    QStringList texts(const QStringList &names) const;
    void click(const char *button);
    // Gives the window back the focus, as the platform does after a message box; nothing on
    // Wayland, whose compositor gives it back itself.
    void activate();
    // Runs the event loop until something ends it; 99 when nothing did within the guard's time.
    static int runEventLoop(int guardMs);
    // Opens the control's context menu and hands the open menu to use, which must close it.
    static void withContextMenu(QWidget *control, const std::function<void(QMenu *)> &use);
    static QAction *menuAction(QMenu *menu, const char *name);
    // Runs paste, which must open the frequency chooser, and hands the chooser to use once it is
    // open and holds the focus; use must close it. Fails when no chooser opened or it stayed open.
    static void withChooser(const std::function<void()> &paste,
                            const std::function<void(FrequencyChooser *)> &use);
    static QListView *chooserList(FrequencyChooser *chooser);
    // Ctrl+V in the named field, which takes the focus, with text on the clipboard.
    void paste(const QString &field, const QString &text);
    // Pastes text into Text1, which must open the frequency chooser, and hands it to use.
    void pasteWithChooser(const QString &text, const std::function<void(FrequencyChooser *)> &use);
    // The tooltips of the named fields (the eight fields), in order.
    QStringList toolTips(const QStringList &names = form1controls::inputNames) const;
    // "Calcola" on the fields, which must verify their pair; then the window has the focus again.
    void calculate();
    // After a verified "Calcola": opens the networks' box with the window's key where the focus
    // is, hands it to opened, types 2 (GHz) into its frequency, presses "Aggiorna", hands it to
    // use and closes it. False when the box did not open or the test has already failed.
    bool withNetworksBoxAt2GHz(const std::function<void(MatchingBox *)> &use,
                               const std::function<void(MatchingBox *)> &opened = {});

protected slots:
    void initTestCase();
    void init();
    void cleanup();
};
