#include "BandTableModel.h"

#include "PlainText.h"
#include "U16Text.h"

#include <algorithm>

namespace {

// Rows kept built: several screens of them, so that painting and scrolling rebuild none.
constexpr int recentBandRows = 512;

constexpr int bandColumnCount = int(analysis::bandColumns.size());

constexpr int bandColumnOf(analysis::BandColumn column)
{
    const auto found = std::find_if(analysis::bandColumns.begin(), analysis::bandColumns.end(),
                                    [&](const auto &name) { return name.column == column; });
    return int(found - analysis::bandColumns.begin());
}

constexpr bool isPartColumn(analysis::BandColumn column)
{
    return column == analysis::BandColumn::ReZI1 || column == analysis::BandColumn::ImZI1 ||
           column == analysis::BandColumn::ReZI2 || column == analysis::BandColumn::ImZI2;
}

// The parts' columns side by side from the first part's: in the plain columns, and so in those
// with the noise columns after them (bandColumnsOf).
constexpr int partsFrom(int first)
{
    int last = first;
    while (last < bandColumnCount && isPartColumn(analysis::bandColumns[std::size_t(last)].column))
        ++last;
    return last - first;
}

constexpr int firstPartColumn = bandColumnOf(analysis::BandColumn::ReZI1);
constexpr int partColumns = partsFrom(firstPartColumn);
static_assert(firstPartColumn < bandColumnCount && partColumns == 4,
              "the four parts stand side by side");

} // namespace

BandTableModel::BandTableModel(const analysis::Band &band, QObject *parent)
    : QAbstractTableModel(parent)
    , m_band(band)
    , m_view(analysis::bandBoxView(band.points(), band.rows()))
    , m_columns(m_view.columns)
    , m_recent(recentBandRows)
{
}

int BandTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_band.rows().size());
}

int BandTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant BandTableModel::data(const QModelIndex &index, int role) const
{
    const int columns = int(m_columns.size());
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columns)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return texts(index.row()).at(index.column());
    case Qt::ToolTipRole:
        return texts(index.row()).at(columns);
    // The tooltip's full values are each cell's description too, for those who cannot hover: a
    // screen reader reads them, and so does the accessibility tree's every user.
    case Qt::AccessibleDescriptionRole:
        return texts(index.row()).at(columns + 1);
    case Qt::TextAlignmentRole: {
        const bool left =
            m_columns[std::size_t(index.column())].column == analysis::BandColumn::Frequency ||
            (index.column() == firstPartColumn && hasNote(index.row()));
        return QVariant::fromValue(
            Qt::Alignment((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
    }
    default:
        return {};
    }
}

QVariant BandTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < int(m_columns.size()))
        return fromU16(m_view.headers[std::size_t(section)]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool BandTableModel::hasNote(int row) const
{
    return analysis::bandRowHasNote(m_band.rows()[std::size_t(row)]);
}

int BandTableModel::noteColumn()
{
    return firstPartColumn;
}

int BandTableModel::noteColumns()
{
    return partColumns;
}

const QStringList &BandTableModel::texts(int row) const
{
    if (const QStringList *built = m_recent.object(row))
        return *built;
    const analysis::BandBoxRow shown = analysis::bandBoxRow(
        m_view, m_band.points()[std::size_t(row)], m_band.rows()[std::size_t(row)]);
    auto *built = new QStringList;
    built->reserve(int(m_columns.size()) + 2);
    for (const std::u16string &cell : shown.cells)
        *built << fromU16(cell);
    const QString full = fromU16(shown.toolTip);
    *built << plaintext::plainToolTip(full) << full;
    m_recent.insert(row, built);
    return *built;
}
