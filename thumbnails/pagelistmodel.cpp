/*
 * Keeps one tick per page in a vector whose length is the page count, and shows it as a list
 * model. Ticks set by a view and by code end in the same vector, and views hear of them through
 * ticksChanged. Rows count from 0, pages from 1.
 */
#include "pagelistmodel.h"

#include "common/uilanguage.h"

#include <algorithm>

void PageListModel::setPageCount(int count)
{
    beginResetModel();
    // A negative count gives an empty list.
    m_ticked.assign(std::size_t(std::max(count, 0)), true);
    endResetModel();
}

bool PageListModel::ticked(int row) const
{
    return row >= 0 && row < pageCount() && m_ticked[std::size_t(row)];
}

void PageListModel::setTicked(int row, bool ticked)
{
    // Rows outside the list are ignored, and an unchanged tick sends no signal.
    if (row < 0 || row >= pageCount() || m_ticked[std::size_t(row)] == ticked)
        return;
    m_ticked[std::size_t(row)] = ticked;
    ticksChanged(row, row);
}

void PageListModel::invertTicks()
{
    m_ticked.flip();
    ticksChanged(0, pageCount() - 1);
}

void PageListModel::untickAll()
{
    m_ticked.assign(m_ticked.size(), false);
    ticksChanged(0, pageCount() - 1);
}

QList<int> PageListModel::tickedPages() const
{
    QList<int> pages;
    for (int row = 0; row < pageCount(); ++row)
        if (m_ticked[std::size_t(row)])
            pages << row + 1;
    return pages;
}

void PageListModel::ticksChanged(int first, int last)
{
    // With no pages last is -1, and no signal is sent for rows that do not exist.
    if (first <= last)
        emit dataChanged(index(first), index(last), {Qt::CheckStateRole});
}

int PageListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the root has rows.
    return parent.isValid() ? 0 : pageCount();
}

QVariant PageListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::DisplayRole)
        return ShownNumber(index.row() + 1);
    if (role == Qt::CheckStateRole)
        return int(ticked(index.row()) ? Qt::Checked : Qt::Unchecked);
    return {};
}

bool PageListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole ||
        !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return false;
    // Anything but Checked unticks, a partial check too.
    setTicked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags PageListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}
