#include "BandBox.h"

#include "BandBoxTexts.h"
#include "BandBoxView.h"
#include "BandLayout.h"
#include "BandRun.h"
#include "BandTable.h"
#include "BandTableModel.h"
#include "CopyWithHtml.h"
#include "Form1Layout.h"
#include "Form1Style.h"
#include "GainNoiseOpening.h"
#include "PlainText.h"
#include "SmithChartView.h"
#include "U16Text.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

BandBox::BandBox(std::unique_ptr<analysis::Band> band, int current, QWidget *parent)
    : QDialog(parent)
    , m_band(std::move(band))
    , m_summary(new QLabel(this))
    , m_model(new BandTableModel(*m_band, this))
    , m_table(new QTableView(this))
    , m_chart(new SmithChartView(this))
{
    setObjectName(QStringLiteral("BandBox"));
    setWindowTitle(fromU16View(analysis::bandbox::title));
    setPalette(form1Palette());
    setFont(form1Font(form1layout::smallPoints));
    setModal(true);

    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setText(fromU16(m_model->view().summary));
    plaintext::showAsWritten(*m_summary);
    m_summary->setWordWrap(true);
    m_summary->setAccessibleName(m_summary->text());

    fillTable();
    m_chart->setPalette(form1Palette());
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { showChart(); });
    connect(m_table, &QAbstractItemView::doubleClicked, this, &QDialog::accept);
    if (current >= 0 && current < m_model->rowCount())
        m_table->setCurrentIndex(m_model->index(current, 0));
    showChart();

    auto *middle = new QHBoxLayout;
    middle->addWidget(m_table, 3);
    middle->addWidget(m_chart, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addLayout(middle, 1);
    layout->addWidget(buttons());
    m_table->setFocus();
}

// The table and its model go before the band they read.
BandBox::~BandBox()
{
    delete m_table;
    delete m_model;
}

void BandBox::fillTable()
{
    m_table->setObjectName(QStringLiteral("bandTable"));
    m_table->setAccessibleName(fromU16View(analysis::bandbox::tableName));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setWordWrap(false);
    // Tab and Shift+Tab leave the table for the buttons, as in any box; the arrows move in it.
    m_table->setTabKeyNavigation(false);
    // A row without its pair whose figures give one says so across the four parts: a span for
    // such rows alone, so that a band of verified rows holds none.
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->hasNote(r))
            m_table->setSpan(r, BandTableModel::noteColumn(), 1, BandTableModel::noteColumns());
    }
    m_table->resizeColumnsToContents();
    fitSpannedNotes();
    m_table->setMinimumWidth(bandlayout::tableWidth);
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              bandlayout::rowsShown *
                                  m_table->verticalHeader()->defaultSectionSize());
}

// A note across the four parts is not counted by the columns' fit to their contents: the last
// part's column takes what the four lack for it.
void BandBox::fitSpannedNotes()
{
    const int first = BandTableModel::noteColumn(),
              last = first + BandTableModel::noteColumns() - 1;
    int widest = 0;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->hasNote(r)) {
            const int padding = 2 * m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
            widest = m_table->fontMetrics().horizontalAdvance(
                         m_model->index(r, first).data().toString()) +
                     padding;
            break; // every note has the same words
        }
    }
    int partsWidth = 0;
    for (int c = first; c <= last; ++c)
        partsWidth += m_table->columnWidth(c);
    if (widest > partsWidth)
        m_table->setColumnWidth(last, m_table->columnWidth(last) + widest - partsWidth);
}

void BandBox::showChart()
{
    const int row = m_table->currentIndex().row();
    m_chart->setChart(
        analysis::smithChart(m_band->points(), m_band->rows(),
                             row >= 0 ? std::optional<std::size_t>(row) : std::nullopt));
}

void BandBox::copyTable()
{
    copyWithHtml(fromU16(analysis::bandTable(m_band->points(), m_band->rows())),
                 fromU16(analysis::bandTableHtml(m_band->points(), m_band->rows())));
}

void BandBox::copyImage()
{
    QApplication::clipboard()->setImage(m_chart->image(analysis::bandbox::imageScale));
}

QWidget *BandBox::buttons()
{
    auto *box = new QDialogButtonBox(this);
    const auto add = [&](const QString &text, const char *name, QDialogButtonBox::ButtonRole role) {
        QPushButton *button = box->addButton(text, role);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        return button;
    };
    connect(
        add(fromU16View(analysis::bandbox::copyTable), "copyTable", QDialogButtonBox::ActionRole),
        &QPushButton::clicked, this, &BandBox::copyTable);
    connect(
        add(fromU16View(analysis::bandbox::copyImage), "copyImage", QDialogButtonBox::ActionRole),
        &QPushButton::clicked, this, &BandBox::copyImage);
    addStabiliseButtons(box);
    connect(add(gainnoiseopening::chooserButton(), "gainNoise", QDialogButtonBox::ActionRole),
            &QPushButton::clicked, this,
            [this] { emit gainNoiseRequested(m_table->currentIndex().row()); });
    QPushButton *insert =
        add(fromU16View(analysis::bandbox::insert), "insert", QDialogButtonBox::AcceptRole);
    insert->setDefault(true);
    add(fromU16View(analysis::bandbox::close), "close", QDialogButtonBox::RejectRole);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return box;
}

int BandBox::chosen() const
{
    if (result() != QDialog::Accepted)
        return -1;
    return m_table->currentIndex().row();
}

int BandBox::choose(const std::vector<touchstone::Point> &points, int current, QWidget *parent,
                    StabilisedPick *stabilised,
                    const std::function<void(int row, QWidget *box)> &gainNoise)
{
    std::unique_ptr<analysis::Band> band = runBand(points, parent);
    if (!band)
        return -1;
    BandBox box(std::move(band), current, parent);
    connect(&box, &BandBox::gainNoiseRequested, &box, [&](int row) {
        if (gainNoise && row >= 0)
            gainNoise(row, &box);
    });
    box.exec();
    if (stabilised && !box.stabilisedPick().fill.texts.empty()) {
        *stabilised = box.stabilisedPick();
        return -1;
    }
    return box.chosen();
}

#include "moc_BandBox.cpp"
