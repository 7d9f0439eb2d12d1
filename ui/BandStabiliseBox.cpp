#include "BandStabiliseBox.h"

#include "StabiliseBoxTexts.h"
#include "U16Text.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

BandStabiliseBox::BandStabiliseBox(const std::vector<touchstone::Point> &points,
                                   analysis::BandStabiliseInput input, QWidget *parent)
    : StabiliseBoxOf("BandStabiliseBox", analysis::stabilisebox::bandTitle, std::move(input),
                     parent)
    , m_points(points)
{
    namespace texts = analysis::stabilisebox;
    auto *layout = new QVBoxLayout(this);
    m_range = lineLabel("range");
    layout->addWidget(m_range);
    layout->addWidget(marginRow(m_input.margin));
    layout->addWidget(kindsTable(texts::bandColumns, 640));
    layout->addWidget(standardBox(m_input.standard));
    m_choice = lineLabel("choice");
    layout->addWidget(m_choice);
    layout->addWidget(buttons(texts::apply, "apply"));
    start();
}

analysis::BandStabiliseView
BandStabiliseBox::viewOf(const analysis::BandStabiliseInput &input) const
{
    return analysis::bandStabiliseView(m_points, input);
}

void BandStabiliseBox::showView()
{
    m_range->setText(fromU16(m_view.message.empty() ? m_view.range : m_view.message));
    const QSignalBlocker quiet(m_table);
    m_table->clearSpans();
    for (std::size_t i = 0; i < m_view.rows.size(); ++i) {
        const analysis::BandStabiliseRow &r = m_view.rows[i];
        const int row = int(i);
        const std::u16string *cells[] = {&r.kind, &r.exact, &r.standard, &r.verdict};
        for (int column = 0; column < m_table->columnCount(); ++column)
            setCell(row, column, *cells[column], r.applicable);
        if (!r.applicable)
            m_table->setSpan(row, 1, 1, m_table->columnCount() - 1);
    }
    fitKinds(m_view.chosen);
    m_choice->setText(
        m_view.chosen ? fromU16(std::u16string(analysis::stabilisebox::choice) + m_view.resistor)
                      : QString());
    m_accept->setEnabled(m_view.chosen.has_value());
}

#include "moc_BandStabiliseBox.cpp"
