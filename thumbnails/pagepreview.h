#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QWidget>

// One page shown large, over the window that asked for it, until Escape,
// Space or a click (inside or outside it) closes it. It shows what it is
// given: a stand-in picture at once, the large picture when it is drawn.
class PagePreview : public QWidget
{
    Q_OBJECT

public:
    static constexpr int WindowId = 1116;

    // Page number (from 1) of pageCount, shaped as pageSize (in points).
    PagePreview(int pageNumber, int pageCount, const QSizeF& pageSize, QWidget* over);

    int pageNumber() const { return m_pageNumber; }
    // The size, in pixels of the screen, its large picture should have.
    QSize pictureBox() const;
    void setPicture(const QImage& picture, bool large);
    bool showsLargePicture() const { return m_large; }
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_pageNumber;
    int m_pageCount;
    QImage m_picture;
    bool m_large = false;
};
