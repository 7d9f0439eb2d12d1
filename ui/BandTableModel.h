#pragma once

#include "Band.h"
#include "BandBoxView.h"

#include <QAbstractTableModel>
#include <QCache>
#include <QStringList>

#include <span>

// The band's table for its box, drawn from its view (analysis/BandBoxView.h): one row per
// frequency, the view's columns (with Fmin and F where the data carry noise data), each cell's
// text the view's row's, each cell's tooltip and accessible description its row's full values,
// built only when a view asks for them (a view with rows of one
// height asks for the rows on screen), so that tens of thousands of frequencies open at once. The
// frequency is aligned left, the figures and the parts right; a row whose figures give a match
// that no verified pair reaches holds the note in its first part, aligned left, for the view to
// span across the parts (noteColumn, noteColumns). The band must be complete and outlive the
// model.
class BandTableModel : public QAbstractTableModel {
public:
    explicit BandTableModel(const analysis::Band &band, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Whether row says "adattabile in teoria, ma il calcolo non converge" across the parts.
    bool hasNote(int row) const;
    // The column of the first part, where the note is, and the parts' columns from it.
    static int noteColumn();
    static int noteColumns();

    // The box's view of the band: its headers and summary.
    const analysis::BandBoxView &view() const { return m_view; }

private:
    // The cells, the tooltip and the full values of row, built once while the row stays among
    // the recent ones.
    const QStringList &texts(int row) const;

    const analysis::Band &m_band;
    analysis::BandBoxView m_view;
    std::span<const analysis::BandColumnName> m_columns;
    mutable QCache<int, QStringList> m_recent;
};
