#include "BandRun.h"

#include "BandBoxTexts.h"
#include "BandLayout.h"
#include "Form1Layout.h"
#include "Form1Style.h"
#include "U16Text.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <thread>

namespace {

// The least width at which a title bar shows title whole as a window manager writes it ("Tutta la
// banda — Moltrena"), beside its icon and buttons. The title bar's font is the desktop's, which
// Qt does not know: taken as the application's, bold and a third larger.
int titleWidth(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 4 / 3);
    else
        font.setPixelSize(font.pixelSize() * 4 / 3);
    const QString shown = title + QStringLiteral(" — ") + QGuiApplication::applicationDisplayName();
    return QFontMetrics(font).horizontalAdvance(shown) + bandlayout::titleBarControls;
}

// The progress box: a line, a bar and "Annulla", as wide as its title needs.
class ProgressBox : public QDialog {
public:
    ProgressBox(qsizetype total, QWidget *parent)
        : QDialog(parent)
        , m_total(total)
        , m_text(new QLabel(this))
        , m_bar(new QProgressBar(this))
    {
        setObjectName(QStringLiteral("BandProgress"));
        setWindowTitle(fromU16View(analysis::bandbox::progressTitle));
        setPalette(form1Palette());
        setFont(form1Font(form1layout::smallPoints));
        setModal(true);
        m_text->setTextFormat(Qt::PlainText);
        m_bar->setObjectName(QStringLiteral("progress"));
        m_bar->setRange(0, int(total));
        m_bar->setAccessibleName(fromU16View(analysis::bandbox::progressTitle));
        auto *cancel = new QPushButton(fromU16View(analysis::bandbox::cancel), this);
        cancel->setObjectName(QStringLiteral("cancel"));
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(m_text);
        layout->addWidget(m_bar);
        layout->addWidget(cancel, 0, Qt::AlignRight);
        setMinimumWidth(titleWidth(windowTitle()));
        report(0);
    }
    void report(std::size_t done)
    {
        m_text->setText(fromU16(analysis::bandbox::progressText(done, std::size_t(m_total))));
        m_bar->setValue(int(done));
    }

private:
    qsizetype m_total;
    QLabel *m_text;
    QProgressBar *m_bar;
};

} // namespace

std::unique_ptr<analysis::Band> runBand(const std::vector<touchstone::Point> &points,
                                        QWidget *parent)
{
    auto band = std::make_unique<analysis::Band>(&points);
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        band->computeAll();
        finished.store(true, std::memory_order_release);
    });
    QEventLoop loop;
    ProgressBox *progress = nullptr;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished.load(std::memory_order_acquire))
            loop.quit();
        else if (progress)
            progress->report(band->done());
    });
    QTimer delay;
    delay.setSingleShot(true);
    QObject::connect(&delay, &QTimer::timeout, &loop, &QEventLoop::quit);
    poll.start(bandlayout::pollMs);
    delay.start(bandlayout::progressDelayMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished.load(std::memory_order_acquire)) {
        ProgressBox box(qsizetype(points.size()), parent);
        progress = &box;
        QObject::connect(&box, &QDialog::rejected, &loop, [&] { band->cancel(); });
        box.report(band->done());
        box.open();
        loop.exec();
        progress = nullptr;
        box.hide();
    }
    worker.join();
    if (band->cancelled() || !band->complete())
        return nullptr;
    return band;
}
