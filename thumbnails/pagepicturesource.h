#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

// Draws the pages of one PDF on a thread of its own, so that the window's
// thread never waits for poppler, and hands the pictures back to the
// window's thread as signals. The file is opened on that thread too.
class PagePictureSource : public QObject
{
    Q_OBJECT

public:
    // One picture asked for: page (from 0) drawn to fit box, in pixels.
    struct Request {
        int page = 0;
        QSize box;

        bool operator==(const Request&) const = default;
    };

    // Starts opening file with password (see PdfPageRenderer::open).
    PagePictureSource(const QString& file, const QString& password, QObject* parent = nullptr);
    // Gives up the page being drawn and waits for the thread to end.
    ~PagePictureSource() override;

    // The pictures wanted now, the most wanted first. They replace every
    // picture asked for before and not drawn yet; a page being drawn that
    // is no longer wanted is given up.
    void request(const QList<Request>& wanted);
    // One large picture, drawn before any other; it replaces the large
    // picture asked for before.
    void requestLarge(const Request& large);

signals:
    // The file is open: the size of every page in points, rotation applied.
    void opened(const QList<QSizeF>& pageSizes);
    // Poppler cannot open the file, or finds no page in it.
    void unreadable();
    // A picture asked for: page drawn to fit box, as the request said.
    void drawn(int page, const QImage& picture, const QSize& box, bool large);

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};
