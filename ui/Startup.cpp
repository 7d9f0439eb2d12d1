#include "Startup.h"

#include "Artwork.h"
#include "ItalianTranslation.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <utility>

namespace {

// Runs its action once, on the event loop's next turn after the watched window's first expose,
// or after the fallback time, whichever comes first; then deletes itself.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWindow *window, std::function<void()> action)
        : QObject(window)
        , m_action(std::move(action))
    {
        constexpr int fallbackMs = 1000;
        window->installEventFilter(this);
        QTimer::singleShot(fallbackMs, this, &AfterFirstFrame::run);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QTimer::singleShot(0, this, &AfterFirstFrame::run);
        return false;
    }

private:
    void run()
    {
        if (!m_action)
            return;
        const std::function<void()> action = std::exchange(m_action, nullptr);
        action();
        deleteLater();
    }

    std::function<void()> m_action;
};

} // namespace

std::unique_ptr<Form1> startMoltrena()
{
    QApplication::setApplicationName(QStringLiteral("moltrena"));
    QApplication::setApplicationDisplayName(QStringLiteral("Moltrena"));
    QApplication::setDesktopFileName(QStringLiteral("org.moltrena.moltrena"));
    auto form = std::make_unique<Form1>();
    form->show();
    new AfterFirstFrame(form->windowHandle(), [] {
        QApplication::setWindowIcon(artwork::windowIcon());
        installItalianTranslation();
    });
    return form;
}
