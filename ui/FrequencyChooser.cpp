#include "FrequencyChooser.h"

#include "BandBoxTexts.h"
#include "BandBoxView.h"
#include "ChooserRow.h"
#include "ChooserRowDelegate.h"
#include "ChooserRowModel.h"
#include "Form1Layout.h"
#include "Form1Style.h"
#include "FrequencyList.h"
#include "GainNoiseOpening.h"
#include "PasteMessages.h"
#include "PlainText.h"
#include "StabiliseBoxTexts.h"
#include "StabilityFigures.h"
#include "U16Text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The box's width in pixels, and how many frequencies its list shows at most before it scrolls;
// fewer frequencies get a list just tall enough for them all.
constexpr int chooserWidth = 300;
constexpr int rowsShown = 12;

// The widest texts of the columns after the frequency: K, the gain and the verdict; K has more
// decimals near one (widestK).
constexpr std::array<const char16_t *, 3> widestColumns{u"K = 00000.00", u"MSG = -000.0 dB",
                                                        analysis::matchWithoutPair.data()};

// The K text of the points with the most characters, or an empty text when none has more than
// two decimals' worth.
QString widestK(std::span<const touchstone::Point> points)
{
    std::u16string widest(widestColumns[0]);
    for (const touchstone::Point &point : points) {
        const double k = analysis::stabilityFigures(point.z, point.reference).k;
        if (std::isfinite(k) && std::fabs(k - 1.0) < 0.01) {
            std::u16string text = u"K = " + analysis::figureText(k);
            if (text.size() > widest.size())
                widest = std::move(text);
        }
    }
    return fromU16(widest);
}

// The widest texts of the noise columns, Fmin and F a MAG: that of a figure below 100 dB, or of
// a point's own where one is wider. Only the points with a noise line have them.
std::pair<QString, QString> widestNoise(std::span<const touchstone::Point> points)
{
    std::u16string minimum(u"Fmin = 00.00 dB"), match(u"F a MAG = 00.00 dB");
    for (const touchstone::Point &point : points) {
        if (!point.noise)
            continue;
        const analysis::ChooserRow row =
            analysis::chooserRow(point, analysis::stabilityFigures(point.z, point.reference), true);
        if (row.minimumNoise.size() > minimum.size())
            minimum = row.minimumNoise;
        if (row.matchNoise.size() > match.size())
            match = row.matchNoise;
    }
    return {fromU16(minimum), fromU16(match)};
}

} // namespace

FrequencyChooser::FrequencyChooser(std::span<const touchstone::Point> points, QWidget *parent)
    : QDialog(parent)
    , m_points(points)
    , m_model(new ChooserRowModel(points, this))
    , m_list(new FrequencyList(m_model, this))
{
    setObjectName(QStringLiteral("FrequencyChooser"));
    setWindowTitle(fromU16(pastemessages::chooserTitle()));
    setPalette(form1Palette());
    setFont(form1Font(form1layout::smallPoints));
    setModal(true);

    auto *prompt = new QLabel(fromU16(pastemessages::chooserPrompt(points.size())), this);
    plaintext::showAsWritten(*prompt);
    prompt->setWordWrap(true);
    prompt->setBuddy(m_list);

    m_list->setObjectName(QStringLiteral("frequencies"));
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAccessibleName(fromU16(pastemessages::chooserTitle()));
    m_list->setCurrentIndex(m_model->index(0));
    connect(m_list, &QListView::doubleClicked, this, &QDialog::accept);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *accept =
        buttons->addButton(fromU16(pastemessages::chooserAccept()), QDialogButtonBox::AcceptRole);
    buttons->addButton(fromU16(pastemessages::chooserCancel()), QDialogButtonBox::RejectRole);
    QPushButton *band = buttons->addButton(fromU16View(analysis::bandbox::chooserButton),
                                           QDialogButtonBox::ActionRole);
    band->setObjectName(QStringLiteral("wholeBand"));
    QPushButton *gainNoise =
        buttons->addButton(gainnoiseopening::chooserButton(), QDialogButtonBox::ActionRole);
    gainNoise->setObjectName(QStringLiteral("gainNoise"));
    gainNoise->setAutoDefault(false);
    connect(gainNoise, &QPushButton::clicked, this,
            [this] { emit gainNoiseRequested(m_list->currentIndex().row()); });
    band->setAutoDefault(false);
    connect(band, &QPushButton::clicked, this,
            [this] { emit wholeBandRequested(m_list->currentIndex().row()); });
    QPushButton *stabilise =
        buttons->addButton(fromU16(std::u16string(analysis::stabilisebox::chooserButton)),
                           QDialogButtonBox::ActionRole);
    stabilise->setObjectName(QStringLiteral("stabilise"));
    stabilise->setAutoDefault(false);
    connect(stabilise, &QPushButton::clicked, this,
            [this] { emit stabiliseRequested(m_list->currentIndex().row()); });
    const auto offerStabilise = [stabilise, points](const QModelIndex &at) {
        stabilise->setEnabled(at.isValid() &&
                              analysis::offersStabilise(points[std::size_t(at.row())]));
    };
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, stabilise,
            offerStabilise);
    offerStabilise(m_list->currentIndex());
    accept->setDefault(true);
    accept->setObjectName(QStringLiteral("accept"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    fitListToRows(alignColumns());
    m_list->setFocus();
}

// Each column from where the widest text of the one before it ends, two spaces' width on; the
// frequencies' column as wide as the one with the most characters; the noise columns, where the
// data have them, before the verdict. The row's width in pixels.
int FrequencyChooser::alignColumns()
{
    const QFontMetrics metrics(m_list->font());
    const int gap = metrics.horizontalAdvance(QStringLiteral("00"));
    // The columns after the frequency in the order shown, each with its widest text.
    std::vector<std::pair<int, QString>> shown{{1, widestK(m_points)},
                                               {2, QString::fromUtf16(widestColumns[1])}};
    if (m_model->hasNoiseColumns()) {
        const auto [minimum, match] = widestNoise(m_points);
        shown.emplace_back(ChooserRowModel::columns, minimum);
        shown.emplace_back(ChooserRowModel::columns + 1, match);
    }
    shown.emplace_back(3, QString::fromUtf16(widestColumns[2]));
    std::vector<int> starts(std::size_t(m_model->shownColumns()), 0);
    int end = metrics.horizontalAdvance(m_model->longestFrequency());
    for (const auto &[column, widest] : shown) {
        starts[std::size_t(column)] = end + gap;
        end = starts[std::size_t(column)] + metrics.horizontalAdvance(widest);
    }
    m_list->setItemDelegate(new ChooserRowDelegate(std::move(starts), end + gap, m_list));
    return end + gap;
}

// The list as tall as its rows, up to rowsShown of them, as wide as a row and a scroll bar, and the
// box as small as that allows; the user may still make it larger.
void FrequencyChooser::fitListToRows(int rowWidth)
{
    const int rows = std::min(m_model->rowCount(), rowsShown);
    const int height = rows * m_list->sizeHintForRow(0) + 2 * m_list->frameWidth();
    m_list->setMinimumHeight(height);
    m_list->setMinimumWidth(rowWidth + 2 * m_list->frameWidth() +
                            m_list->verticalScrollBar()->sizeHint().width());
    const int width = std::max(chooserWidth, minimumSizeHint().width());
    resize(width, layout()->minimumHeightForWidth(width));
}

int FrequencyChooser::chosen() const
{
    if (result() != QDialog::Accepted || !m_list->currentIndex().isValid())
        return -1;
    return m_list->currentIndex().row();
}

int FrequencyChooser::choose(std::span<const touchstone::Point> points, QWidget *parent)
{
    FrequencyChooser chooser(points, parent);
    chooser.exec();
    return chooser.chosen();
}

// The meta-object code compiled here rather than in a unit of its own, so that Qt is read once.
#include "moc_FrequencyChooser.cpp"
