#include "GainNoiseBox.h"

#include "Complesso.h"
#include "Form1Layout.h"
#include "Form1Style.h"
#include "GainNoiseBoxTexts.h"
#include "MatchingBox.h"
#include "MatchingLayout.h"
#include "PlainText.h"
#include "SmithChartView.h"
#include "U16Text.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

QString boxWords(std::u16string_view text)
{
    return fromU16(std::u16string(text));
}

QLabel *figureLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    plaintext::showAsWritten(*label);
    label->setWordWrap(true);
    return label;
}

void showText(QLabel *label, const std::u16string &text)
{
    label->setText(fromU16(text));
    label->setAccessibleName(label->text());
}

} // namespace

// The chart that takes the source point: a click picks the point under it, the arrows move the
// point by gainnoisebox::arrowStep.
class SourcePickChart : public SmithChartView {
public:
    using SmithChartView::SmithChartView;
    std::function<void(Complesso)> clicked;
    std::function<void(double, double)> moved;

    // The point of the chart's plane under pixel, as paintSmithChart maps it.
    Complesso at(QPointF pixel) const
    {
        const double side = std::min(width(), height());
        const double scale = side / (2.0 * analysis::chartStyle.extent);
        const QPointF centre = QRectF(rect()).center();
        return {(pixel.x() - centre.x()) / scale, (centre.y() - pixel.y()) / scale};
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && clicked)
            clicked(at(event->position()));
        setFocus(Qt::MouseFocusReason);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        constexpr double step = analysis::gainnoisebox::arrowStep;
        const double dx = event->key() == Qt::Key_Left    ? -step
                          : event->key() == Qt::Key_Right ? step
                                                          : 0.0;
        const double dy = event->key() == Qt::Key_Down ? -step
                          : event->key() == Qt::Key_Up ? step
                                                       : 0.0;
        if ((dx == 0.0 && dy == 0.0) || !moved) {
            SmithChartView::keyPressEvent(event);
            return;
        }
        moved(dx, dy);
    }
};

GainNoiseBox::GainNoiseBox(const analysis::GainNoiseInput &input, std::optional<double> frequencyHz,
                           QWidget *parent)
    : QDialog(parent)
    , m_setting(analysis::gainNoiseSetting(input))
    , m_frequencyHz(frequencyHz)
{
    setObjectName(QStringLiteral("GainNoiseBox"));
    setWindowTitle(fromU16(m_setting.title));
    setPalette(form1Palette());
    setFont(form1Font(form1layout::smallPoints));
    setModal(true);

    auto *layout = new QHBoxLayout(this);
    m_chart = new SourcePickChart(this);
    m_chart->setObjectName(QStringLiteral("sourceChart"));
    m_chart->setAccessibleName(boxWords(analysis::gainnoisebox::chartName));
    m_chart->setMinimumSize(420, 420);
    m_chart->setPalette(form1Palette());
    m_chart->setFocusPolicy(Qt::StrongFocus);
    m_chart->clicked = [this](Complesso g) {
        pick(g);
    };
    m_chart->moved = [this](double dx, double dy) {
        const Complesso g = m_pick.design.gammaS;
        pick({g.Reale + dx, g.Immaginaria + dy});
    };
    layout->addWidget(m_chart, 1);
    auto *side = new QVBoxLayout;
    side->addWidget(figures(), 1);
    side->addWidget(buttons());
    layout->addLayout(side);

    m_pick = analysis::pickSource(m_setting, m_setting.start);
    showPick();
    if (!m_pick.design.error.empty())
        showText(m_message, m_pick.design.error);
    m_chart->setFocus();
}

QWidget *GainNoiseBox::figures()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const auto &[name, text] :
         {std::pair{"conditions", &m_setting.conditions},
          std::pair{"stability", &m_setting.stability}, std::pair{"noise", &m_setting.noise}}) {
        QLabel *label = figureLabel(column, name);
        showText(label, *text);
        layout->addWidget(label);
    }
    auto *row = new QHBoxLayout;
    m_source = new QLineEdit(column);
    m_source->setObjectName(QStringLiteral("source"));
    m_source->setAccessibleName(boxWords(analysis::gainnoisebox::sourceName));
    m_source->setToolTip(fromU16(analysis::sourcePointReminder()));
    auto *sourceLabel = new QLabel(boxWords(analysis::gainnoisebox::sourceLabel), column);
    sourceLabel->setBuddy(m_source);
    connect(m_source, &QLineEdit::returnPressed, this, &GainNoiseBox::typed);
    row->addWidget(sourceLabel);
    row->addWidget(m_source, 1);
    layout->addLayout(row);
    QLabel *reminder = figureLabel(column, "reminder");
    showText(reminder, analysis::sourcePointReminder());
    layout->addWidget(reminder);
    const char *names[] = {"sourcePoint", "figure", "gain", "load", "transducer"};
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i] = figureLabel(column, names[i]);
        layout->addWidget(m_lines[i]);
    }
    m_message = figureLabel(column, "message");
    layout->addWidget(m_message);
    layout->addStretch(1);
    column->setMinimumWidth(380);
    return column;
}

QWidget *GainNoiseBox::buttons()
{
    auto *box = new QDialogButtonBox(this);
    QPushButton *network =
        box->addButton(boxWords(analysis::gainnoisebox::matching), QDialogButtonBox::ActionRole);
    network->setObjectName(QStringLiteral("matching"));
    network->setAutoDefault(false);
    connect(network, &QPushButton::clicked, this, &GainNoiseBox::openMatching);
    QPushButton *copyButton =
        box->addButton(boxWords(analysis::gainnoisebox::copy), QDialogButtonBox::ActionRole);
    copyButton->setObjectName(QStringLiteral("copy"));
    copyButton->setAutoDefault(false);
    connect(copyButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(text()); });
    QPushButton *closeButton =
        box->addButton(boxWords(analysis::gainnoisebox::close), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("close"));
    closeButton->setAutoDefault(false);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return box;
}

bool GainNoiseBox::pick(Complesso gammaS)
{
    analysis::GainNoisePick next = analysis::pickSource(m_setting, gammaS);
    if (!next.design.error.empty()) {
        showText(m_message, next.design.error + std::u16string(analysis::gainnoisebox::keptPoint));
        return false;
    }
    m_pick = std::move(next);
    showText(m_message, {});
    showPick();
    return true;
}

void GainNoiseBox::typed()
{
    const analysis::SourcePointInput input =
        analysis::readSourcePoint(m_source->text().toStdU16String(), m_setting.input.reference[0]);
    if (!input.error.empty()) {
        showText(m_message, input.error + std::u16string(analysis::gainnoisebox::keptPoint));
        m_source->selectAll();
        return;
    }
    if (!pick(input.gammaS))
        m_source->selectAll();
}

void GainNoiseBox::showPick()
{
    const std::u16string *texts[] = {&m_pick.source, &m_pick.figure, &m_pick.gain, &m_pick.load,
                                     &m_pick.transducer};
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        showText(m_lines[i], *texts[i]);
    m_chart->setChart(analysis::gainNoiseChart(m_setting, m_pick));
}

QString GainNoiseBox::text() const
{
    return fromU16(analysis::gainNoiseText(m_setting, m_pick));
}

void GainNoiseBox::openMatching()
{
    if (!m_pick.design.error.empty())
        return;
    MatchingBox box(m_setting.input.z, analysis::gainNoiseTargets(m_setting, m_pick), m_frequencyHz,
                    m_setting.input.reference[0], this);
    box.exec();
}

#include "moc_GainNoiseBox.cpp"
