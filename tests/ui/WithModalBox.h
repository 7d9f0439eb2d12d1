#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

// For the window tests of a modal box: runs action, which must open a box of kind Box, and hands
// the box to use once it is shown; use must close it. A box opened from a menu's entry opens only
// once the menu has closed, after action returns: it is waited for up to ten seconds, since a
// box that opened after the wait would be left open with no one to close it (a loaded machine
// can take seconds where an idle one takes milliseconds). True when the box opened.
template <typename Box>
bool withModalBox(const std::function<void()> &action, const std::function<void(Box *)> &use)
{
    bool opened = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<Box *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        opened = true;
        use(box);
    });
    poll.start();
    action();
    for (int i = 0; i < 2000 && !opened; ++i)
        QTest::qWait(5);
    return opened;
}
