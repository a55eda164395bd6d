/*
 * Keeps the files to merge as a plain vector in merge order and carries out the commands that
 * append, remove, reorder and restrict them to pages. Row numbers are vector indexes, so removing
 * or moving rows changes which file a number means. The two move functions differ: move()
 * exchanges two rows, while moveRow() shifts the rows between.
 */
#include "mergelist.h"

#include <QFileInfo>

#include <algorithm>

PageFile PicturedFile(const MergeItem& item)
{
    // The working copy goes out without a password, and only while it still exists as a file;
    // otherwise the listed file is used.
    if (!item.workingCopy.isEmpty() && QFileInfo(item.workingCopy).isFile())
        return {item.workingCopy, {}};
    if (item.password.kind != PasswordState::Kind::User)
        return {item.path, {}};
    return {item.path, item.password.userPassword};
}

bool IsFileListed(const std::vector<MergeItem>& items, const QString& path)
{
    return std::any_of(items.begin(), items.end(), [&path](const MergeItem& item) {
        return item.path.compare(path, Qt::CaseInsensitive) == 0;
    });
}

void MergeList::append(MergeItem item)
{
    m_items.push_back(std::move(item));
}

void MergeList::remove(const QList<int>& rows)
{
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // From the back, so the indexes still to go stay valid.
    for (auto it = sorted.crbegin(); it != sorted.crend(); ++it)
        if (*it >= 0 && *it < size())
            m_items.erase(m_items.begin() + *it);
}

void MergeList::setPageSelection(int row, const PageSelection& selection)
{
    m_items.at(row).pageSelection = selection;
}

void MergeList::setPageSelectionOfAll(const PageSelection& selection)
{
    for (MergeItem& item : m_items)
        item.pageSelection = selection;
}

MoveOutcome MergeList::move(MoveCommand command, int current)
{
    if (current < 0 || current >= size())
        return {};
    const int last = size() - 1;
    int target = 0;
    bool atEnd = false;
    switch (command) {
    case MoveCommand::Up:
        target = current - 1;
        atEnd = current == 0;
        break;
    case MoveCommand::Down:
        target = current + 1;
        atEnd = current == last;
        break;
    case MoveCommand::First:
        target = 0;
        atEnd = current == 0;
        break;
    case MoveCommand::Last:
        target = last;
        atEnd = current == last;
        break;
    }
    if (atEnd) {
        const bool stepwise = command == MoveCommand::Up || command == MoveCommand::Down;
        // With four rows, Down on row 3 gives {-1, 3, 3, true}, while Last gives {3, -1, -1,
        // false}.
        if (stepwise)
            return {-1, current, current, true};
        return {current, -1, -1, false};
    }
    std::swap(m_items[current], m_items[target]);
    return {current, target, target, true};
}

int MergeList::moveRow(int from, int to)
{
    if (from < 0 || from >= size())
        return -1;
    // The check above guarantees at least one row, so the upper bound is never below 0.
    to = std::clamp(to, 0, size() - 1);
    const auto first = m_items.begin();
    // Moving A from 0 to 2 in A B C D rotates the first three rows and gives B C A D.
    if (to < from)
        std::rotate(first + to, first + from, first + from + 1);
    else if (to > from)
        std::rotate(first + from, first + from + 1, first + to + 1);
    return to;
}
