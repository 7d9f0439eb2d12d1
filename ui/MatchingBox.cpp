#include "MatchingBox.h"

#include "Form1Layout.h"
#include "Form1MessageBox.h"
#include "Form1Style.h"
#include "FormattaRisultato.h"
#include "MatchingChart.h"
#include "MatchingInput.h"
#include "MatchingLayout.h"
#include "PlainText.h"
#include "ResponseInput.h"
#include "ResponsePlotView.h"
#include "SimulatorCopies.h"
#include "SmithChartView.h"
#include "TwipsUnits.h"
#include "U16Text.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

constexpr analysis::Ink sideInks[2] = {analysis::Ink::Source, analysis::Ink::Load};

// The substrate's fields as last read in any box, while the program runs: never stored.
std::array<QString, 3> &keptSubstrate()
{
    static std::array<QString, 3> texts;
    return texts;
}

QLabel *plainLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    plaintext::showAsWritten(*label);
    label->setWordWrap(true);
    return label;
}

} // namespace

MatchingBox::MatchingBox(const ParametriZ &z, const Complesso &zi1, const Complesso &zi2,
                         std::optional<double> frequency, double reference, QWidget *parent)
    : QDialog(parent)
    , m_z(z)
    , m_zi1(zi1)
    , m_zi2(zi2)
{
    setObjectName(QStringLiteral("MatchingBox"));
    setWindowTitle(matchinglayout::title());
    setPalette(form1Palette());
    setFont(form1Font(form1layout::smallPoints));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(page(), 1);
    layout->addWidget(buttons());

    if (frequency) {
        const analysis::FrequencyField field = analysis::frequencyField(*frequency);
        m_frequency->setText(fromU16(field.text));
        m_unit->setCurrentIndex(int(field.unit));
    } else {
        m_unit->setCurrentIndex(int(analysis::frequencyUnits.size()) - 1);
    }
    m_reference->setText(fromU16(testoCompleto(reference)));
    m_shownReferences = {reference, reference};
    if (frequency)
        recompute();
    else
        showReport(reportAt(reference, std::nullopt), reference);
    fitToScreen();
    m_frequency->setFocus();
    m_frequency->selectAll();
}

// Everything but the buttons, on a page that scrolls where the box is smaller than it.
QWidget *MatchingBox::page()
{
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("matchingScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *page = new QWidget(area);
    page->setObjectName(QStringLiteral("matchingPage"));
    m_pageLayout = new QVBoxLayout(page);
    m_pageLayout->setContentsMargins(0, 0, 0, 0);
    m_pageLayout->addWidget(fields());
    m_pageLayout->addWidget(responseFields());
    m_stability = plainLabel(page, "stability");
    m_note = plainLabel(page, "note");
    m_pageLayout->addWidget(m_stability);
    m_pageLayout->addWidget(m_note);
    m_panels = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        m_panelWidgets[std::size_t(i)] = side(i);
        addSideLines(i, m_panelWidgets[std::size_t(i)]);
    }
    m_panelWidgets[2] = responseColumn();
    m_pageLayout->addLayout(m_panels, 1);
    area->setWidget(page);
    m_scroll = area;
    return area;
}

// The panels' places: the two sides and the plot in a row, under one row of the parts' and the
// substrate's fields; else the fields in two rows, the lists at their least height, and the sides
// in a row with the plot under them, or all three in a column.
void MatchingBox::arrange(Arrangement arrangement)
{
    if (arrangement == m_arrangement)
        return;
    m_arrangement = arrangement;
    for (QWidget *panel : m_panelWidgets)
        m_panels->removeWidget(panel);
    for (int i = 0; i < 3; ++i) {
        m_panels->setColumnStretch(i, 0);
        m_panels->setRowStretch(i, 0);
    }
    switch (arrangement) {
    case Arrangement::Row:
        for (int i = 0; i < 3; ++i)
            m_panels->addWidget(m_panelWidgets[std::size_t(i)], 0, i);
        m_panels->setColumnStretch(2, 1);
        m_panels->setRowStretch(0, 1);
        break;
    case Arrangement::PlotUnder:
        m_panels->addWidget(m_panelWidgets[0], 0, 0);
        m_panels->addWidget(m_panelWidgets[1], 0, 1);
        m_panels->addWidget(m_panelWidgets[2], 1, 0, 1, 2);
        m_panels->setColumnStretch(0, 1);
        m_panels->setColumnStretch(1, 1);
        m_panels->setRowStretch(1, 1);
        break;
    case Arrangement::Column:
        for (int i = 0; i < 3; ++i)
            m_panels->addWidget(m_panelWidgets[std::size_t(i)], i, 0);
        m_panels->setColumnStretch(0, 1);
        m_panels->setRowStretch(2, 1);
        break;
    }
    m_responseRows->setDirection(arrangement == Arrangement::Row ? QBoxLayout::LeftToRight
                                                                 : QBoxLayout::TopToBottom);
    // On a page that scrolls the lists keep to their rows, where a row of panels shares the height.
    for (QListWidget *list : m_lists)
        list->setMaximumHeight(arrangement == Arrangement::Row ? QWIDGETSIZE_MAX
                                                               : list->minimumHeight());
}

// The least width of the page in each arrangement, in pixels, measured once the box is built;
// the widest arrangement whose page fits beside a vertical scroll bar is the one shown.
void MatchingBox::measureArrangements()
{
    for (const Arrangement a : {Arrangement::Column, Arrangement::PlotUnder, Arrangement::Row}) {
        arrange(a);
        m_pageLayout->activate();
        m_pageWidths[std::size_t(a)] = m_pageLayout->totalMinimumSize().width();
    }
}

int MatchingBox::pageRoom(int boxWidth) const
{
    const QMargins margins = layout()->contentsMargins();
    return boxWidth - margins.left() - margins.right() -
           style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

MatchingBox::Arrangement MatchingBox::fittingArrangement(int boxWidth) const
{
    Arrangement fitting = Arrangement::Column;
    for (const Arrangement a : {Arrangement::PlotUnder, Arrangement::Row})
        if (m_pageWidths[std::size_t(a)] <= pageRoom(boxWidth))
            fitting = a;
    return fitting;
}

void MatchingBox::resizeEvent(QResizeEvent *event)
{
    arrange(fittingArrangement(event->size().width()));
    QDialog::resizeEvent(event);
}

// As wide as a desktop makes a box, at most two thirds of the screen's free area, where the
// panels fit in a row in it, else the whole free area less a window frame (not known before the
// box is shown: taken as the window's is), and never narrower than the page in a column beside a
// scroll bar; as tall as the page at that width, within the free area.
void MatchingBox::fitToScreen()
{
    measureArrangements();
    const QMargins margins = layout()->contentsMargins();
    const int beside =
        margins.left() + margins.right() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setMinimumWidth(m_pageWidths[std::size_t(Arrangement::Column)] + beside);
    const int border = twipsToPixels(form1layout::frameBorder);
    const QSize available = screen()->availableGeometry().size();
    const QMargins frame(border, twipsToPixels(form1layout::titleBar) + border, border, border);
    const QSize room = available.shrunkBy(frame);
    QWidget *page = m_scroll->widget();
    const bool large =
        m_pageWidths[std::size_t(Arrangement::Row)] + beside <= available.width() * 2 / 3;
    const int width = std::max(
        minimumWidth(),
        large ? std::max(m_pageWidths[std::size_t(Arrangement::Row)] + beside,
                         std::min(page->sizeHint().width() + beside, available.width() * 2 / 3))
              : room.width());
    arrange(fittingArrangement(width));
    m_pageLayout->activate();
    const int pageHeight = page->hasHeightForWidth() ? page->heightForWidth(pageRoom(width))
                                                     : page->sizeHint().height();
    const int buttonsHeight = layout()->itemAt(1)->sizeHint().height() + layout()->spacing();
    const int height = std::min(pageHeight + buttonsHeight + margins.top() + margins.bottom(),
                                std::max(room.height(), minimumSizeHint().height()));
    resize(width, height);
    // Centred over the window it came from, as a desktop puts a box, moved inside the free area.
    const QSize outer = size().grownBy(frame);
    const QRect over =
        parentWidget() ? parentWidget()->window()->frameGeometry() : screen()->availableGeometry();
    move(placeWindow(screen()->availableGeometry(), outer,
                     over.center() - QPoint(outer.width() / 2, outer.height() / 2)));
}

MatchingBox::MatchingBox(const ParametriZ &z, const analysis::MatchingTargets &targets,
                         std::optional<double> frequency, double reference, QWidget *parent)
    : MatchingBox(z, analysis::conjugate(targets.source), analysis::conjugate(targets.load),
                  frequency, reference, parent)
{
    m_targets = targets;
    setWindowTitle(fromU16(targets.title));
    if (frequency)
        recompute();
    else
        showReport(reportAt(reference, std::nullopt), reference);
}

analysis::MatchingReport MatchingBox::reportAt(double reference,
                                               std::optional<double> frequency) const
{
    return analysis::matchingBoxReport({m_z, m_zi1, m_zi2, m_targets}, {reference, reference},
                                       frequency);
}

QWidget *MatchingBox::fields()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_frequency = new QLineEdit(row);
    m_frequency->setObjectName(QStringLiteral("frequency"));
    m_frequency->setAccessibleName(matchinglayout::frequencyName());
    m_unit = new QComboBox(row);
    m_unit->setObjectName(QStringLiteral("frequencyUnit"));
    m_unit->setAccessibleName(matchinglayout::unitName());
    for (const analysis::FrequencyUnit &unit : analysis::frequencyUnits)
        m_unit->addItem(fromU16(std::u16string(unit.name)));
    m_reference = new QLineEdit(row);
    m_reference->setObjectName(QStringLiteral("reference"));
    m_reference->setAccessibleName(matchinglayout::referenceName());
    auto *frequencyLabel = new QLabel(matchinglayout::frequencyLabel(), row);
    frequencyLabel->setBuddy(m_frequency);
    auto *unitLabel = new QLabel(matchinglayout::unitLabel(), row);
    unitLabel->setObjectName(QStringLiteral("frequencyUnitLabel"));
    unitLabel->setAccessibleName(matchinglayout::unitName());
    unitLabel->setBuddy(m_unit);
    auto *referenceLabel = new QLabel(matchinglayout::referenceLabel(), row);
    referenceLabel->setBuddy(m_reference);
    auto *update = new QPushButton(matchinglayout::update(), row);
    update->setObjectName(QStringLiteral("update"));
    update->setDefault(true);
    connect(update, &QPushButton::clicked, this, &MatchingBox::recompute);
    layout->addWidget(frequencyLabel);
    layout->addWidget(m_frequency, 1);
    layout->addWidget(unitLabel);
    layout->addWidget(m_unit);
    layout->addSpacing(12);
    layout->addWidget(referenceLabel);
    layout->addWidget(m_reference, 1);
    layout->addWidget(update);
    return row;
}

QWidget *MatchingBox::side(int index)
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_headings[index] = plainLabel(column, index == 0 ? "inputHeading" : "outputHeading");
    auto *list = new QListWidget(column);
    list->setObjectName(index == 0 ? QStringLiteral("inputDesigns")
                                   : QStringLiteral("outputDesigns"));
    list->setAccessibleName(matchinglayout::designsName(index));
    list->setMinimumWidth(matchinglayout::listWidth);
    list->setMinimumHeight(matchinglayout::rowsShown * (list->fontMetrics().height() + 4));
    m_lists[index] = list;
    auto *chart = new SmithChartView(column);
    chart->setObjectName(index == 0 ? QStringLiteral("inputChart") : QStringLiteral("outputChart"));
    chart->setAccessibleName(matchinglayout::chartName(index));
    chart->setMinimumSize(matchinglayout::chartSide, matchinglayout::chartSide);
    chart->setPalette(form1Palette());
    m_charts[index] = chart;
    connect(list, &QListWidget::currentRowChanged, this, [this, index] { showChart(index); });
    layout->addWidget(m_headings[index]);
    layout->addWidget(list);
    // Square at its own width, centred between two stretches: as the only item of its column's
    // row it would be asked its height for the column's width.
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addWidget(chart);
    centred->addStretch(1);
    layout->addLayout(centred, 1);
    return column;
}

QWidget *MatchingBox::buttons()
{
    auto *box = new QDialogButtonBox(this);
    QPushButton *copy = box->addButton(matchinglayout::copy(), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copy"));
    copy->setAutoDefault(false);
    connect(copy, &QPushButton::clicked, this, &MatchingBox::copy);
    const std::array<QString, 2> texts{matchinglayout::copyTouchstone(),
                                       matchinglayout::copyNetlist()};
    const std::array<void (MatchingBox::*)(), 2> actions{&MatchingBox::copyTouchstone,
                                                         &MatchingBox::copyNetlist};
    for (std::size_t i = 0; i < 2; ++i) {
        m_simulatorCopies[i] = box->addButton(texts[i], QDialogButtonBox::ActionRole);
        m_simulatorCopies[i]->setObjectName(i == 0 ? QStringLiteral("copyTouchstone")
                                                   : QStringLiteral("copyNetlist"));
        m_simulatorCopies[i]->setAutoDefault(false);
        m_simulatorCopies[i]->setEnabled(false);
        connect(m_simulatorCopies[i], &QPushButton::clicked, this, actions[i]);
    }
    QPushButton *close = box->addButton(matchinglayout::close(), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("close"));
    close->setAutoDefault(false);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return box;
}

// The fields read as the window's are; a faulty one is named in the window's message box, gets
// the focus back with its text selected, and nothing shown changes.
void MatchingBox::recompute()
{
    const analysis::MatchingInput input = analysis::readMatchingInput(
        m_frequency->text().toStdU16String(), std::size_t(m_unit->currentIndex()),
        m_reference->text().toStdU16String());
    if (!input.ok) {
        const std::unique_ptr<QMessageBox> box(makeMessageBox(*this));
        box->setText(fromU16(input.message));
        box->exec();
        QLineEdit *field =
            input.faulty == analysis::MatchingField::Frequency ? m_frequency : m_reference;
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return;
    }
    double reference2 = input.reference;
    if (!readResponseFields(input.reference, reference2))
        return;
    m_shownReferences = {input.reference, reference2};
    m_shownFrequency = input.frequency;
    showReport(analysis::matchingBoxReport({m_z, m_zi1, m_zi2, m_targets}, m_shownReferences,
                                           input.frequency),
               input.reference);
}

// Without a frequency (report of 1 Hz, never shown as such) only the stability line and the
// headings are shown, and the lists ask for it.
void MatchingBox::showReport(const analysis::MatchingReport &report, double reference)
{
    m_shownReference = reference;
    const bool withDesigns = !m_frequency->text().isEmpty();
    m_report = report;
    m_stability->setText(fromU16(report.stability));
    m_stability->setAccessibleName(m_stability->text());
    m_note->setText(
        fromU16(report.targets.empty() ? report.note : report.targets + u"\n" + report.note));
    for (int i = 0; i < 2; ++i) {
        m_headings[i]->setText(fromU16(report.sides[i].heading));
        m_headings[i]->setAccessibleName(m_headings[i]->text());
        QListWidget *list = m_lists[i];
        const QSignalBlocker quiet(list);
        list->clear();
        if (!withDesigns) {
            list->addItem(matchinglayout::needsFrequency());
        } else {
            for (const analysis::MatchingLine &line : report.sides[i].lines) {
                auto *item = new QListWidgetItem(fromU16(line.text), list);
                if (line.design < 0)
                    item->setFlags(Qt::ItemIsEnabled);
            }
        }
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->flags() & Qt::ItemIsSelectable) {
                list->setCurrentRow(row);
                break;
            }
        }
        showChart(i);
    }
    showResponse();
}

void MatchingBox::showChart(int index)
{
    const analysis::MatchingSide &side = m_report.sides[std::size_t(index)];
    const int row = m_lists[index]->currentRow();
    const analysis::MatchingDesign *design = nullptr;
    if (row >= 0 && std::size_t(row) < side.lines.size() && side.lines[row].design >= 0)
        design = &side.networks.families[side.lines[row].family]
                      .designs[std::size_t(side.lines[row].design)];
    m_charts[index]->setChart(
        analysis::matchingChart(side.target, m_shownReferences[std::size_t(index)], design,
                                side.name, sideInks[index], side.stabilityCircle));
    for (QPushButton *button : m_simulatorCopies)
        if (button)
            button->setEnabled(chosenSides().has_value());
}

std::optional<std::array<analysis::ResponseSide, 2>> MatchingBox::chosenSides() const
{
    return analysis::chosenSides(m_report, {m_lists[0]->currentRow(), m_lists[1]->currentRow()},
                                 m_shownReferences);
}

// The amplifier with the parts as chosen, over the file's band; with typed z-parameters (or a
// file of one point) the two-port held at f's values from f/2 to 3f/2, which the copy says.
void MatchingBox::copyTouchstone()
{
    if (const auto sides = chosenSides())
        QApplication::clipboard()->setText(QString::fromStdString(analysis::amplifierCopy(
            m_z, m_shownFrequency, *sides,
            analysis::responseDevice(m_z, m_shownFrequency, m_band.get()), m_choice.parts)));
}

void MatchingBox::copyNetlist()
{
    if (const auto sides = chosenSides())
        QApplication::clipboard()->setText(QString::fromStdString(
            analysis::amplifierNetlist(*sides, m_shownFrequency, m_choice.parts)));
}

QString MatchingBox::text() const
{
    QString text = !m_report.text.empty()
                       ? fromU16(analysis::matchingBoxText(m_report, m_response))
                       : fromU16(analysis::matchingbox::waitingText(m_report.stability));
    if (m_stabiliser && !m_stabiliser->text().isEmpty())
        text.insert(text.indexOf(QLatin1Char('\n')) + 1, m_stabiliser->text() + QLatin1Char('\n'));
    return text;
}

void MatchingBox::setStabiliser(const QString &line)
{
    if (line.isEmpty())
        return;
    if (!m_stabiliser) {
        m_stabiliser = plainLabel(m_scroll->widget(), "stabiliser");
        m_pageLayout->insertWidget(2, m_stabiliser);
    }
    m_stabiliser->setText(line);
}

void MatchingBox::copy()
{
    QApplication::clipboard()->setText(text());
}

// The response's fields, a row under the frequency's: R2, the parts' series and Q, the substrate.
// The parts' fields and the substrate's are two groups, side by side or one above the other
// (arrange).
QWidget *MatchingBox::responseFields()
{
    namespace words = analysis::matchingbox;
    auto *row = new QWidget(this);
    m_responseRows = new QBoxLayout(QBoxLayout::LeftToRight, row);
    m_responseRows->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout *layout = nullptr;
    const auto group = [&] {
        auto *part = new QWidget(row);
        layout = new QHBoxLayout(part);
        layout->setContentsMargins(0, 0, 0, 0);
        m_responseRows->addWidget(part, 1);
    };
    group();
    const auto field = [&](std::u16string_view label, std::u16string_view name, const char *object,
                           int stretch) {
        auto *edit = new QLineEdit(row);
        edit->setObjectName(QLatin1String(object));
        edit->setAccessibleName(matchinglayout::text(name));
        auto *caption = new QLabel(matchinglayout::text(label), row);
        caption->setBuddy(edit);
        layout->addWidget(caption);
        layout->addWidget(edit, stretch);
        connect(edit, &QLineEdit::returnPressed, this, &MatchingBox::recompute);
        return edit;
    };
    m_reference2 = field(words::reference2Label, words::reference2Name, "reference2", 1);
    layout->addSpacing(12);
    m_series = new QComboBox(row);
    m_series->setObjectName(QStringLiteral("partSeries"));
    m_series->setAccessibleName(matchinglayout::text(words::seriesName));
    for (const std::u16string_view name : words::seriesNames)
        m_series->addItem(matchinglayout::text(name));
    auto *seriesLabel = new QLabel(matchinglayout::text(words::seriesLabel), row);
    seriesLabel->setBuddy(m_series);
    layout->addWidget(seriesLabel);
    layout->addWidget(m_series);
    connect(m_series, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_choice.parts.series = static_cast<analysis::PartSeries>(index < 0 ? 0 : index);
        showResponse();
    });
    m_quality[0] = field(words::inductorQLabel, words::inductorQName, "inductorQ", 1);
    m_quality[1] = field(words::capacitorQLabel, words::capacitorQName, "capacitorQ", 1);
    group();
    m_substrate[0] = field(words::permittivityLabel, words::permittivityName, "permittivity", 1);
    m_substrate[1] = field(words::heightLabel, words::heightName, "substrateHeight", 1);
    m_substrate[2] = field(words::thicknessLabel, words::thicknessName, "copperThickness", 1);
    for (std::size_t i = 0; i < m_substrate.size(); ++i)
        m_substrate[i]->setText(keptSubstrate()[i]);
    return row;
}

// The plot of the current designs' response and the line of its figures under it.
QWidget *MatchingBox::responseColumn()
{
    auto *column = new QWidget(this);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_plot = new ResponsePlotView(column);
    m_plot->setObjectName(QStringLiteral("responsePlot"));
    m_plot->setAccessibleName(matchinglayout::text(analysis::matchingbox::plotName));
    m_plot->setPalette(form1Palette());
    m_figures = plainLabel(column, "responseFigures");
    layout->addWidget(m_plot, 1);
    layout->addWidget(m_figures);
    return column;
}

// Under a side's chart: its design's standard values, mismatch and microstrip lines; a change of
// its design shows the response again at once.
void MatchingBox::addSideLines(int index, QWidget *column)
{
    m_sideLines[index] = plainLabel(column, index == 0 ? "inputResponse" : "outputResponse");
    column->layout()->addWidget(m_sideLines[index]);
    connect(m_lists[index], &QListWidget::currentRowChanged, this, &MatchingBox::showResponse);
}

// R2 (empty: R), the parts' Q (empty: ideal) and the substrate (all empty: none), each read as
// the window's fields are; the first faulty one gets the window's message box and the focus, and
// nothing read is kept.
bool MatchingBox::readResponseFields(double r1, double &r2)
{
    analysis::ResponseFieldTexts texts;
    texts.reference2 = m_reference2->text().toStdU16String();
    for (std::size_t i = 0; i < m_quality.size(); ++i)
        texts.quality[i] = m_quality[i]->text().toStdU16String();
    for (std::size_t i = 0; i < m_substrate.size(); ++i)
        texts.substrate[i] = m_substrate[i]->text().toStdU16String();
    const analysis::ResponseFieldsInput input = analysis::readResponseFields(texts, r1, !m_targets);
    if (!input.ok) {
        using analysis::ResponseField;
        QLineEdit *field = m_reference2;
        switch (input.faulty) {
        case ResponseField::InductorQ:
        case ResponseField::CapacitorQ:
            field = m_quality[input.faulty == ResponseField::InductorQ ? 0 : 1];
            break;
        case ResponseField::Permittivity:
        case ResponseField::Height:
        case ResponseField::Thickness:
            field =
                m_substrate[std::size_t(input.faulty) - std::size_t(ResponseField::Permittivity)];
            break;
        default:
            break;
        }
        const std::unique_ptr<QMessageBox> box(makeMessageBox(*this));
        box->setText(fromU16(input.message));
        box->exec();
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return false;
    }
    r2 = input.reference2;
    for (std::size_t i = 0; i < m_substrate.size(); ++i)
        keptSubstrate()[i] = m_substrate[i]->text();
    m_choice.parts.quality = input.quality;
    m_choice.substrate = input.substrate;
    return true;
}

void MatchingBox::setBand(std::shared_ptr<const std::vector<touchstone::Point>> band,
                          std::array<double, 2> references)
{
    m_band = std::move(band);
    const std::u16string reference2 = analysis::reference2Field(references);
    if (!reference2.empty())
        m_reference2->setText(fromU16(reference2));
    if (!m_frequency->text().isEmpty())
        recompute();
}

// The response of each side's current design, with the parts as chosen, over the file's band
// or the pair's z-parameters held across f0/2 to 3 f0/2.
void MatchingBox::showResponse()
{
    const std::optional<std::array<analysis::ResponseSide, 2>> sides = chosenSides();
    analysis::MatchingBoxResponse shown;
    if (sides && m_shownFrequency > 0.0)
        shown = analysis::matchingBoxResponse(
            m_report, m_z, m_shownFrequency, sides,
            analysis::responseDevice(m_z, m_shownFrequency, m_band.get()), m_choice);
    else
        shown = analysis::matchingBoxResponse(m_report, m_z, m_shownFrequency, std::nullopt, {},
                                              m_choice);
    m_response = std::move(shown.report);
    m_plot->setResponse(m_response ? std::optional(m_response->response) : std::nullopt,
                        m_shownFrequency);
    m_figures->setText(fromU16(shown.figures));
    if (m_response)
        m_figures->setAccessibleName(m_figures->text());
    for (std::size_t i = 0; i < 2; ++i) {
        m_sideLines[i]->setText(fromU16(shown.sideLines[i]));
        m_sideLines[i]->setAccessibleName(m_sideLines[i]->text());
    }
}

#include "moc_MatchingBox.cpp"
