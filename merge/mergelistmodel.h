#pragma once

#include "merge/mergelist.h"

#include <QAbstractTableModel>
#include <QIcon>

// The merge list as its table shows it: one row per file, in merge order,
// with the texts of its columns. Every change to the rows goes through
// here, so the table shows each as it happens.
class MergeListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column : int { FileNameColumn, SizeColumn, PagesColumn, PasswordColumn, RangeColumn };
    static constexpr int ColumnCount = 5;

    // Every row shows rowIcon beside its file name.
    explicit MergeListModel(const QIcon& rowIcon, QObject* parent = nullptr);

    const MergeList& list() const { return m_list; }

    // The list that adding files appends to; rows appended to it show once
    // showAppendedRows() is called. Rows are only ever appended there.
    MergeList& listToAppendTo() { return m_list; }
    void showAppendedRows();

    // As the list's own commands; removing, clearing and moving a row
    // elsewhere show every row afresh, none selected.
    void remove(const QList<int>& rows);
    void clear();
    void setPageSelection(int row, const PageSelection& selection);
    void setPageSelectionOfAll(const PageSelection& selection);
    MoveOutcome move(MoveCommand command, int current);
    int moveRow(int from, int to);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString text(int row, int column) const;
    void rowsChanged(int first, int last);

    MergeList m_list;
    int m_rowsShown = 0; // the rows the views know of
    const QIcon m_rowIcon;
};
