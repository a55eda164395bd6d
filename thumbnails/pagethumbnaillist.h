#pragma once

#include "thumbnails/pagelistmodel.h"
#include "thumbnails/pagepicturesource.h"
#include "thumbnails/pagepreview.h"

#include <QCache>
#include <QImage>
#include <QList>
#include <QListView>
#include <QPointer>
#include <QSizeF>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

// A list of a file's pages, one row of its own PageListModel per page with
// its number and its tick, that shows every page as a picture with its tick box and number
// under it, flowing in rows, once poppler has opened the file. Until then,
// and for good when poppler cannot draw the file, it is a plain list of
// numbers. The pictures are drawn on another thread, only for the pages
// coming into view (the latest first), and kept while the list lives, up to
// a memory cap. With pictures:
// - a click on a page toggles its tick, as Ctrl+Space does on the current page;
// - a double click, or Space, shows the page large;
// - Ctrl with the mouse wheel makes the pictures larger or smaller.
// A disabled list takes no tick, yet its pictures still scroll, grow and
// shrink, and show large: they show what another choice takes.
class PageThumbnailList : public QListView
{
    Q_OBJECT

public:
    static constexpr int DefaultPictureHeight = 120;
    static constexpr int SmallestPictureHeight = 48;
    static constexpr int LargestPictureHeight = 480;
    // What the pictures kept may take at most.
    static constexpr qint64 PictureCacheBytes = qint64(64) << 20;

    explicit PageThumbnailList(QWidget* parent = nullptr);
    ~PageThumbnailList() override;

    // The pages listed and their ticks.
    PageListModel* pages() const { return m_pages; }
    int count() const { return m_pages->pageCount(); }
    int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row) { setCurrentIndex(m_pages->index(row)); }

    // Starts opening file with password to show its pages as pictures; the
    // list needs one row per page by then.
    void showPicturesOf(const QString& file, const QString& password);
    bool showsPictures() const { return m_showsPictures; }

    // The pages to mark as taken, one flag per row; without flags the
    // ticks are the marks.
    void setMarks(std::optional<std::vector<bool>> taken);
    // Whether the page of row is marked as taken.
    bool marked(int row) const;

    // The size a page takes in the list, in its shape (rotation applied),
    // with its picture or while the picture is drawn.
    QSize pageSizeShown(int row) const;

    int pictureHeight() const { return m_pictureHeight; }
    void setPictureHeight(int height);

    // The picture kept for row; null when none is.
    QImage picture(int row) const;
    // Whether every page in view has its picture, drawn at the size shown.
    bool picturesInViewDrawn() const;
    qint64 keptPictureBytes() const { return m_cache.totalCost() * 1024; }
    void setPictureCacheLimit(qint64 bytes);
    // The rows in view, first and last; -1 and -2 when none is.
    std::pair<int, int> rowsInView() const;

    // Shows the page of row large; it stays until closed.
    void showLarge(int row);
    PagePreview* largePage() const { return m_preview; }

signals:
    // Poppler opened the file: the pages are shown as pictures from now on.
    void picturesShown();
    // Poppler cannot draw the file: the list stays a list of numbers.
    void picturesUnavailable();
    void pictureDrawn(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;

private:
    class Delegate;
    friend class Delegate;

    void opened(const QList<QSizeF>& pageSizes);
    void drawn(int page, const QImage& picture, const QSize& box, bool large);
    void toggleTick(int row);
    void scrollBy(const QWheelEvent* event);
    void layOutPictures();
    void requestSoon();
    void requestPicturesInView();
    QList<int> rowsAround(int fromPixel, int toPixel) const;

    // The room of one page's picture, in pixels of the list.
    QSize pictureBox() const { return m_pictureBox; }
    // The size in pixels of the screen the page of row is drawn at.
    QSize pictureSizeOnScreen(int row) const;
    QSizeF pageSize(int row) const;

    PageListModel* m_pages;
    std::unique_ptr<PagePictureSource> m_source;
    bool m_showsPictures = false;
    QList<QSizeF> m_pageSizes;
    double m_widestShape = 1.0; // width over height of the widest page
    int m_pictureHeight = DefaultPictureHeight;
    QSize m_pictureBox;
    Delegate* m_delegate = nullptr;
    // A picture kept, with the size it was asked for.
    struct Kept {
        QImage picture;
        QSize asked;
    };
    // Whether row has a picture asked for at the size it is shown at now.
    bool keptAtSizeShown(int row) const;

    mutable QCache<int, Kept> m_cache; // costs in KB
    std::optional<std::vector<bool>> m_marks;
    QTimer m_requestTimer;
    QList<int> m_inView; // what was in view at the last request
    int m_pressedRow = -1;
    int m_lastToggledRow = -1;
    int m_wheelAngle = 0; // turned since the last step, in eighths of a degree
    QPointer<PagePreview> m_preview;
};
