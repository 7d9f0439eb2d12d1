#include "StabiliseBox.h"

#include "Form1Style.h"
#include "StabilisationTexts.h"
#include "StabiliseBoxTexts.h"
#include "StabilityChartView.h"
#include "U16Text.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

StabiliseBox::StabiliseBox(analysis::StabiliseBoxInput input, QWidget *parent)
    : StabiliseBoxOf("StabiliseBox", analysis::stabilisebox::title, std::move(input), parent)
{
    namespace texts = analysis::stabilisebox;
    auto *layout = new QVBoxLayout(this);
    m_device = lineLabel("device");
    layout->addWidget(m_device);
    layout->addWidget(marginRow(m_input.margin));
    kindsTable(texts::columns, 560);
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    columns->addLayout(left, 1);
    layout->addLayout(columns, 1);
    left->addWidget(m_table);
    left->addWidget(standardBox(m_input.standard));
    m_failure = lineLabel("failure");
    m_choice = lineLabel("choice");
    left->addWidget(m_failure);
    left->addWidget(m_choice);
    left->addStretch(1);
    m_chart = new StabilityChartView(this);
    m_chart->setPalette(form1Palette());
    m_chart->setFixedSize(texts::chartSide, texts::chartSide);
    columns->addWidget(m_chart, 0, Qt::AlignTop);
    layout->addWidget(buttons(texts::insert, "insert"));
    start();
}

analysis::StabiliseBoxView StabiliseBox::viewOf(const analysis::StabiliseBoxInput &input) const
{
    return analysis::stabiliseBoxView(input);
}

void StabiliseBox::showView()
{
    m_device->setText(fromU16(m_view.message.empty() ? m_view.device : m_view.message));
    m_device->setAccessibleName(m_device->text());
    const QSignalBlocker quiet(m_table);
    m_table->clearSpans();
    for (std::size_t i = 0; i < m_view.rows.size(); ++i) {
        const analysis::StabiliseRow &r = m_view.rows[i];
        const int row = int(i);
        setCell(row, 0, r.kind, r.stabilises);
        if (!r.stabilises) {
            setCell(row, 1, r.exact, false);
            for (int column = 2; column < m_table->columnCount(); ++column)
                setCell(row, column, u"", false);
            m_table->setSpan(row, 1, 1, m_table->columnCount() - 1);
            continue;
        }
        const std::u16string *cells[] = {&r.exact, &r.standard, &r.k, &r.mu, &r.gain, &r.cost};
        for (int column = 1; column < m_table->columnCount(); ++column)
            setCell(row, column, *cells[column - 1], true);
    }
    fitKinds(m_view.chosen);
    m_failure->setText(fromU16(m_view.failure));
    m_failure->setVisible(!m_view.failure.empty());
    m_choice->setText(m_view.inserted ? fromU16(std::u16string(analysis::stabilisebox::choice) +
                                                m_view.resistor + u", " +
                                                analysis::stabilisedText(*m_view.inserted))
                                      : QString());
    m_chart->setChart(m_view.chart);
    m_accept->setEnabled(m_view.inserted.has_value());
}

#include "moc_StabiliseBox.cpp"
