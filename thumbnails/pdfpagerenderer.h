#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

namespace Poppler
{
class Document;
}

// One PDF opened with poppler to draw its pages. A renderer belongs to the
// thread that drew with it first: poppler documents are not to be shared
// between threads, so each drawing thread opens its own.
class PdfPageRenderer
{
public:
    // The file opened with password (tried in each of its byte forms); an
    // empty password opens a file that needs none, and one with an owner
    // password only. Null when poppler cannot open the file or the password
    // does not unlock it.
    static std::unique_ptr<PdfPageRenderer> open(const QString& file, const QString& password);
    ~PdfPageRenderer();
    PdfPageRenderer(const PdfPageRenderer&) = delete;
    PdfPageRenderer& operator=(const PdfPageRenderer&) = delete;

    int pageCount() const;
    // The page's size in points as it is shown, its rotation applied; empty
    // when poppler cannot read the page.
    QSizeF pageSize(int index) const;

    // The page (rotation applied) drawn on white as large as fits in box
    // pixels, keeping its shape. Null when the page cannot be drawn, or when
    // abandon, asked now and then while drawing, says to give up.
    QImage render(int index, const QSize& box, const std::function<bool()>& abandon = {}) const;

private:
    explicit PdfPageRenderer(std::unique_ptr<Poppler::Document> document);

    std::unique_ptr<Poppler::Document> m_document;
};

// The size of a page of pageSize fitted into box, keeping its shape; at
// least one pixel each way.
QSize FittedPageSize(const QSizeF& pageSize, const QSize& box);
