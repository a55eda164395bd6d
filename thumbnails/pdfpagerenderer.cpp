/*
 * Opens a PDF through poppler and draws single pages into images of a bounded size. Opening tries
 * the password's byte forms until one unlocks the document, then sets the render hints and paper
 * colour that later drawing relies on. Rendering fits the page's size in points into the box,
 * turns the result into a resolution for each axis, and lets a callback stop the work midway.
 */
#include "pdfpagerenderer.h"

#include "inspect/pdfpassword.h"

#include <poppler-qt6.h>

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace
{

bool askAbandon(const QVariant& closure)
{
    // The closure carries only the address of the caller's function, so that function must outlive
    // the render call. An empty one never abandons.
    const auto* abandon = reinterpret_cast<const std::function<bool()>*>(closure.value<quintptr>());
    return abandon && *abandon && (*abandon)();
}

std::unique_ptr<Poppler::Document> load(const QString& file, const QByteArray& password)
{
    // As the owner's and as the user's: a protected file opens with either.
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(file, password, password);
    // With a wrong password poppler can still hand back a document, only locked, so a null check
    // alone is not enough.
    if (!document || document->isLocked())
        return nullptr;
    return document;
}

} // namespace

std::unique_ptr<PdfPageRenderer> PdfPageRenderer::open(const QString& file, const QString& password)
{
    std::unique_ptr<Poppler::Document> document;
    if (password.isEmpty()) {
        document = load(file, {});
    } else {
        for (const QByteArray& form : PasswordByteForms(password))
            if ((document = load(file, form)))
                break;
    }
    if (!document || document->numPages() < 1)
        return nullptr;
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    document->setRenderHint(Poppler::Document::TextHinting);
    document->setPaperColor(Qt::white);
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<PdfPageRenderer>(new PdfPageRenderer(std::move(document)));
}

PdfPageRenderer::PdfPageRenderer(std::unique_ptr<Poppler::Document> document)
    : m_document(std::move(document))
{
}

// Defined here because unique_ptr needs the complete Poppler::Document to delete it, and the
// header only declares it.
PdfPageRenderer::~PdfPageRenderer() = default;

int PdfPageRenderer::pageCount() const
{
    return m_document->numPages();
}

QSizeF PdfPageRenderer::pageSize(int index) const
{
    const std::unique_ptr<Poppler::Page> page = m_document->page(index);
    return page ? page->pageSizeF() : QSizeF();
}

QImage PdfPageRenderer::render(int index, const QSize& box,
                               const std::function<bool()>& abandon) const
{
    const std::unique_ptr<Poppler::Page> page = m_document->page(index);
    if (!page || box.isEmpty())
        return {};
    const QSizeF points = page->pageSizeF();
    if (points.isEmpty())
        return {};
    const QSize fitted = FittedPageSize(points, box);
    // Points are 1/72 inch: the resolution that gives the fitted size, a
    // hair over so that rounding never leaves the picture a pixel short.
    const double xres = 72.0 * (fitted.width() + 0.25) / points.width();
    // Each axis has its own resolution since the sides are rounded separately: 612 x 792 points
    // fitted to 198 x 256 gives about 23.32 and 23.30.
    const double yres = 72.0 * (fitted.height() + 0.25) / points.height();
    QImage image = page->renderToImage(xres, yres, 0, 0, fitted.width(), fitted.height(),
                                       Poppler::Page::Rotate0, nullptr, nullptr, askAbandon,
                                       QVariant::fromValue(reinterpret_cast<quintptr>(&abandon)));
    // A stopped drawing may leave a partial image, so abandon is asked once more before anything
    // is returned.
    if (abandon && abandon())
        return {};
    return image;
}

QSize FittedPageSize(const QSizeF& pageSize, const QSize& box)
{
    if (pageSize.isEmpty() || box.isEmpty())
        return box.expandedTo(QSize(1, 1));
    // The tighter side decides: 612 x 792 in 256 x 256 scales by 0.323, giving 198 x 256. A very
    // thin page could round to 0, hence the minimum of 1.
    const double scale = std::min(box.width() / pageSize.width(), box.height() / pageSize.height());
    return QSize(std::max(1, int(std::lround(pageSize.width() * scale))),
                 std::max(1, int(std::lround(pageSize.height() * scale))));
}
