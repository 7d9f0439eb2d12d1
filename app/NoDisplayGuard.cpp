#include "NoDisplayGuard.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// A message as Qt hands it over; the context's strings are Qt's own static texts.
struct HeldMessage {
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

std::mutex guardMutex;
std::vector<HeldMessage> held;
std::string failureLine;
QtMessageHandler qtHandler = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs(failureLine.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(guardMutex);
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

NoDisplayGuard::NoDisplayGuard(std::string line)
{
    failureLine = std::move(line) + "\n";
    qtHandler = qInstallMessageHandler(holdMessage);
}

void NoDisplayGuard::release()
{
    if (m_released)
        return;
    m_released = true;
    qInstallMessageHandler(qtHandler);
    const std::lock_guard lock(guardMutex);
    for (const HeldMessage &message : held) {
        if (!qtHandler)
            break;
        const QMessageLogContext context(message.file, message.line, message.function,
                                         message.category);
        qtHandler(message.type, context, message.text);
    }
    held.clear();
}
