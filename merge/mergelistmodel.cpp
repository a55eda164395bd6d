/*
 * Presents the merge list to its table and tells the views about each change. Appending is split
 * in two: callers add to the list directly, and the new rows stay unknown to the views until they
 * are announced. The count of announced rows, not the size of the list, is therefore what the
 * views are given. Removing, clearing and moving a row reset the model, while changed texts and
 * exchanged files are reported as changed cells.
 */
#include "mergelistmodel.h"

#include "merge/mergetexts.h"

#include <algorithm>

MergeListModel::MergeListModel(const QIcon& rowIcon, QObject* parent)
    : QAbstractTableModel(parent), m_rowIcon(rowIcon)
{
}

void MergeListModel::showAppendedRows()
{
    // Nothing new to announce; an insertion with its last row before its first would be invalid.
    if (m_list.size() <= m_rowsShown)
        return;
    beginInsertRows({}, m_rowsShown, m_list.size() - 1);
    // The count must change between the begin and end calls, since views ask for it again when the
    // insertion ends. With 3 rows shown and 5 listed, rows 3 to 4 are announced.
    m_rowsShown = m_list.size();
    endInsertRows();
}

void MergeListModel::remove(const QList<int>& rows)
{
    beginResetModel();
    m_list.remove(rows);
    // Rows appended but not yet announced become known through this reset too.
    m_rowsShown = m_list.size();
    endResetModel();
}

void MergeListModel::clear()
{
    beginResetModel();
    m_list.clear();
    m_rowsShown = 0;
    endResetModel();
}

void MergeListModel::setPageSelection(int row, const PageSelection& selection)
{
    m_list.setPageSelection(row, selection);
    rowsChanged(row, row);
}

void MergeListModel::setPageSelectionOfAll(const PageSelection& selection)
{
    m_list.setPageSelectionOfAll(selection);
    // With no rows shown the range is 0 to -1, which rowsChanged() ignores.
    rowsChanged(0, m_rowsShown - 1);
}

MoveOutcome MergeListModel::move(MoveCommand command, int current)
{
    // Two rows exchange their files; the rows themselves, and what is
    // selected, stay where they are.
    const MoveOutcome outcome = m_list.move(command, current);
    // Both are set only when two rows were exchanged. Moving row 3 to the first place reports rows
    // 0 to 3, including the untouched ones between.
    if (outcome.deselect >= 0 && outcome.select >= 0)
        rowsChanged(std::min(outcome.deselect, outcome.select),
                    std::max(outcome.deselect, outcome.select));
    return outcome;
}

int MergeListModel::moveRow(int from, int to)
{
    // Checked before the reset, so that a row number out of range does not cost the views their
    // selection.
    if (from < 0 || from >= m_list.size())
        return -1;
    beginResetModel();
    const int moved = m_list.moveRow(from, to);
    endResetModel();
    return moved;
}

void MergeListModel::rowsChanged(int first, int last)
{
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, ColumnCount - 1));
}

int MergeListModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows below a cell, so a valid parent has none.
    return parent.isValid() ? 0 : m_rowsShown;
}

int MergeListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString MergeListModel::text(int row, int column) const
{
    const MergeItem& item = m_list.at(row);
    switch (column) {
    case FileNameColumn:
        return item.path;
    case SizeColumn:
        return MergeTexts::SizeColumn(item.sizeBytes);
    case PagesColumn:
        return MergeTexts::PagesColumn(item.pageCount);
    case PasswordColumn:
        return MergeTexts::PasswordColumn(item.password);
    case RangeColumn:
        return MergeTexts::RangeColumn(item.pageSelection);
    }
    return {};
}

QVariant MergeListModel::data(const QModelIndex& index, int role) const
{
    // The row is checked against the announced rows, which keeps text() within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // the whole text of a clipped cell
        return text(index.row(), index.column());
    case Qt::DecorationRole:
        return index.column() == FileNameColumn ? QVariant(m_rowIcon) : QVariant();
    default:
        return {};
    }
}

QVariant MergeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (section) {
    case FileNameColumn:
        return QCoreApplication::translate("MergeListModel", "File Name");
    case SizeColumn:
        return QCoreApplication::translate("MergeListModel", "File Size");
    case PagesColumn:
        return QCoreApplication::translate("MergeListModel", "No. of pages");
    case PasswordColumn:
        return QCoreApplication::translate("MergeListModel", "Password");
    case RangeColumn:
        return QCoreApplication::translate("MergeListModel", "PDF Page Range");
    }
    return {};
}

Qt::ItemFlags MergeListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}
