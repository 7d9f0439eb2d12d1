// The band box's "Stabilizza…" (the current row's point, offered where it is not unconditionally
// stable) and "Stabilizza la banda…" (the rows selected, or the whole band when one or none is):
// an "Inserisci" in either leaves its pick in the box and closes it.
#include "BandBox.h"

#include "BandBoxView.h"
#include "StabiliseBoxTexts.h"
#include "U16Text.h"

#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>

#include <optional>

void BandBox::addStabiliseButtons(QDialogButtonBox *box)
{
    namespace texts = analysis::stabilisebox;
    const auto add = [&](std::u16string_view text, const char *name) {
        QPushButton *button =
            box->addButton(fromU16(std::u16string(text)), QDialogButtonBox::ActionRole);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        return button;
    };
    const auto take = [this](StabilisedPick pick) {
        if (pick.fill.texts.empty())
            return;
        m_stabilisedPick = std::move(pick);
        accept();
    };
    QPushButton *row = add(texts::rowButton, "stabiliseRow");
    connect(row, &QPushButton::clicked, this, [this, take] {
        const int current = m_table->currentIndex().row();
        if (current >= 0)
            take(stabiliseBandRow(m_band->points()[std::size_t(current)], this));
    });
    const auto offer = [this, row](int current) {
        const auto &points = m_band->points();
        row->setEnabled(current >= 0 && std::size_t(current) < points.size() &&
                        analysis::offersStabilise(points[std::size_t(current)]));
    };
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, row,
            [offer](const QModelIndex &current) { offer(current.row()); });
    offer(m_table->currentIndex().row());
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    connect(add(texts::bandButton, "stabiliseBand"), &QPushButton::clicked, this, [this, take] {
        std::optional<analysis::BandRowRange> selected;
        const QItemSelection ranges = m_table->selectionModel()->selection();
        if (ranges.size() == 1)
            selected = analysis::BandRowRange{std::size_t(ranges.front().top()),
                                              std::size_t(ranges.front().bottom())};
        const analysis::BandRowRange rows = analysis::stabiliseRange(m_band->size(), selected);
        take(stabiliseBand(m_band->points(), rows.first, rows.last, m_table->currentIndex().row(),
                           this));
    });
}
