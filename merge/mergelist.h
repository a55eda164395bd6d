#pragma once

#include "merge/mergeitem.h"

#include <QList>

#include <vector>

enum class MoveCommand { Up, Down, First, Last };

// What a move did, for the list to show: a row to deselect, a row to
// select, the new current row (-1 for none of each) and whether the list
// takes the focus.
struct MoveOutcome {
    int deselect = -1;
    int select = -1;
    int current = -1;
    bool focusList = false;

    bool operator==(const MoveOutcome&) const = default;
};

// The rows of the merge list in merge order, and what the list page's
// commands do to them. New rows are appended; rows are never sorted.
class MergeList
{
public:
    const std::vector<MergeItem>& items() const { return m_items; }
    const MergeItem& at(int row) const { return m_items.at(row); }
    int size() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }
    bool contains(const QString& path) const { return IsFileListed(m_items, path); }

    void append(MergeItem item);
    // Removes the rows at these indexes; others, repeated or out of range
    // ones are ignored.
    void remove(const QList<int>& rows);
    void clear() { m_items.clear(); }

    void setPageSelection(int row, const PageSelection& selection);
    void setPageSelectionOfAll(const PageSelection& selection);

    // UP and Down exchange the current row with its neighbour; Move First
    // and Move Last exchange it with the first or the last row (the rows
    // between stay where they are). At its own end UP and Down only select
    // the row, while Move First and Move Last deselect it and leave no
    // current row. With no current row (-1) nothing happens.
    MoveOutcome move(MoveCommand command, int current);

    // Takes the row at from out and puts it back so that it stands at to
    // (counted in the list as it is afterwards); the rows between close up
    // and keep their order. Returns where the row stands, -1 when from is
    // no row (nothing moves); a to beyond the ends means that end.
    int moveRow(int from, int to);

private:
    std::vector<MergeItem> m_items;
};
