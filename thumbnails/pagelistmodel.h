#pragma once

#include <QAbstractListModel>

#include <vector>

// The pages of one file, one row per page in order, each shown by its
// number (from 1) and ticked or not; a view ticks and unticks them.
class PageListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Pages 1 ... count, every one ticked.
    void setPageCount(int count);
    int pageCount() const { return int(m_ticked.size()); }

    bool ticked(int row) const;
    void setTicked(int row, bool ticked);
    // Every page's tick turned over.
    void invertTicks();
    void untickAll();
    // The numbers of the pages ticked, in order.
    QList<int> tickedPages() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void ticksChanged(int first, int last);

    std::vector<bool> m_ticked;
};
