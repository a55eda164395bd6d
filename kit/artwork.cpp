/*
 * Draws the program's pictures with QPainter from integer ids, in two ways. Artwork::paint fills a
 * caller's rectangle with one of two backgrounds; Artwork::pixmap returns a new pixmap holding the
 * document mark or a glyph. For a button the id goes through buttonImage for glyph and highlight,
 * mirrored for the layout direction and glyphPixmap for the drawing, while buttonIcon joins the
 * two states in one QIcon. Shapes are given as fractions of their box, so the same code serves
 * different sizes.
 */
#include "artwork.h"

#include "common/product.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace
{

const QColor Navy(6, 32, 153);
const QColor PaleBlue(213, 228, 242);
const QColor LightBlue(237, 244, 250);
const QColor Accent(41, 98, 178);

// Several ids may share a glyph, as 165, 161 and 160 share Close; None draws nothing and stands
// for an id the table lacks.
enum class Glyph { None, Help, Home, Back, Next, Close, Minimize, Maximize, Restore, Ok, Folder, Split, Stop };

struct ButtonImage {
    Glyph glyph;
    bool highlighted;
};

// Every button picture: its normal id, the id of its highlighted twin (0 when
// it has none) and what it shows.
struct ButtonImageIds {
    int normal;
    int highlighted;
    Glyph glyph;
};

// The highlighted id is looked up, never computed: it is 170 for 168 but 202 for 203. A new id
// must appear once only, since the searches stop at the first match.
constexpr ButtonImageIds ButtonImages[] = {
    {168, 170, Glyph::Help},     {171, 172, Glyph::Home},  {156, 157, Glyph::Back},
    {182, 183, Glyph::Next},     {165, 166, Glyph::Close}, {161, 162, Glyph::Close},
    {176, 177, Glyph::Minimize}, {184, 0, Glyph::Ok},      {160, 0, Glyph::Close},
    {153, 154, Glyph::Folder},   {167, 0, Glyph::Help},    {185, 186, Glyph::Folder},
    {203, 202, Glyph::Split},    {205, 204, Glyph::Stop},  {178, 179, Glyph::Maximize},
    {180, 181, Glyph::Restore},
};

// Searches both columns, so 156 gives Back in its plain state and 157 gives Back highlighted.
ButtonImage buttonImage(int id)
{
    for (const ButtonImageIds& ids : ButtonImages) {
        if (ids.normal == id)
            return {ids.glyph, false};
        if (ids.highlighted == id)
            return {ids.glyph, true};
    }
    return {Glyph::None, false};
}

// Searches the normal column only: 168 gives 170, while 184, which has no twin, and 170, itself a
// twin, both give 0.
int highlightedId(int normalId)
{
    for (const ButtonImageIds& ids : ButtonImages) {
        if (ids.normal == normalId)
            return ids.highlighted;
    }
    return 0;
}

// Works from the centre c and the half width s, with y growing downwards; in a 24-pixel box s is
// 12 and the pen 3 wide. r is expected to be square, as s serves for both axes. The painter's pen,
// brush and font are left changed.
void drawGlyph(QPainter& p, Glyph glyph, const QRectF& r, const QColor& ink)
{
    QPen pen(ink, r.width() / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF c = r.center();
    const qreal s = r.width() / 2.0;
    switch (glyph) {
    case Glyph::Help: {
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(int(r.height() * 0.8));
        p.setFont(f);
        p.drawEllipse(c, s * 0.9, s * 0.9);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Glyph::Home: {
        QPainterPath roof;
        roof.moveTo(c.x() - s * 0.9, c.y());
        roof.lineTo(c.x(), c.y() - s * 0.85);
        roof.lineTo(c.x() + s * 0.9, c.y());
        p.drawPath(roof);
        p.drawRect(QRectF(c.x() - s * 0.55, c.y() - s * 0.1, s * 1.1, s * 0.9));
        break;
    }
    case Glyph::Back:
    case Glyph::Next: {
        // dir flips the x offsets alone, so one drawing serves both arrows. For Next with s at 12
        // the shaft ends 8.4 right of the centre, and the barbs run back from there to 1.2 right
        // of it.
        const qreal dir = glyph == Glyph::Next ? 1.0 : -1.0;
        p.drawLine(QPointF(c.x() - dir * s * 0.7, c.y()), QPointF(c.x() + dir * s * 0.7, c.y()));
        p.drawLine(QPointF(c.x() + dir * s * 0.7, c.y()),
                   QPointF(c.x() + dir * s * 0.1, c.y() - s * 0.6));
        p.drawLine(QPointF(c.x() + dir * s * 0.7, c.y()),
                   QPointF(c.x() + dir * s * 0.1, c.y() + s * 0.6));
        break;
    }
    case Glyph::Close:
        p.drawLine(QPointF(c.x() - s * 0.55, c.y() - s * 0.55),
                   QPointF(c.x() + s * 0.55, c.y() + s * 0.55));
        p.drawLine(QPointF(c.x() + s * 0.55, c.y() - s * 0.55),
                   QPointF(c.x() - s * 0.55, c.y() + s * 0.55));
        break;
    case Glyph::Minimize:
        p.drawLine(QPointF(c.x() - s * 0.55, c.y() + s * 0.45),
                   QPointF(c.x() + s * 0.55, c.y() + s * 0.45));
        break;
    case Glyph::Maximize:
        p.drawRect(QRectF(c.x() - s * 0.55, c.y() - s * 0.55, s * 1.1, s * 1.1));
        break;
    case Glyph::Restore: // the window, and the larger one behind it
        p.drawRect(QRectF(c.x() - s * 0.6, c.y() - s * 0.3, s * 0.9, s * 0.9));
        // An open line that leaves out the corner covered by the front window: it starts on the
        // front's top edge and ends on its right edge.
        p.drawPolyline(QPolygonF{QPointF(c.x() - s * 0.3, c.y() - s * 0.3),
                                 QPointF(c.x() - s * 0.3, c.y() - s * 0.6),
                                 QPointF(c.x() + s * 0.6, c.y() - s * 0.6),
                                 QPointF(c.x() + s * 0.6, c.y() + s * 0.3),
                                 QPointF(c.x() + s * 0.3, c.y() + s * 0.3)});
        break;
    case Glyph::Ok:
        p.drawLine(QPointF(c.x() - s * 0.65, c.y()), QPointF(c.x() - s * 0.15, c.y() + s * 0.5));
        p.drawLine(QPointF(c.x() - s * 0.15, c.y() + s * 0.5),
                   QPointF(c.x() + s * 0.7, c.y() - s * 0.55));
        break;
    case Glyph::Folder: {
        QPainterPath folder;
        folder.moveTo(c.x() - s * 0.85, c.y() + s * 0.6);
        folder.lineTo(c.x() - s * 0.85, c.y() - s * 0.6);
        folder.lineTo(c.x() - s * 0.25, c.y() - s * 0.6);
        folder.lineTo(c.x() - s * 0.05, c.y() - s * 0.35);
        folder.lineTo(c.x() + s * 0.85, c.y() - s * 0.35);
        folder.lineTo(c.x() + s * 0.85, c.y() + s * 0.6);
        folder.closeSubpath();
        p.drawPath(folder);
        break;
    }
    case Glyph::Split: // one sheet cut in two
        p.drawRect(QRectF(c.x() - s * 0.8, c.y() - s * 0.75, s * 0.6, s * 1.5));
        p.drawRect(QRectF(c.x() + s * 0.2, c.y() - s * 0.75, s * 0.6, s * 1.5));
        p.drawLine(QPointF(c.x(), c.y() - s * 0.9), QPointF(c.x(), c.y() + s * 0.9));
        break;
    case Glyph::Stop:
        // The one glyph that is filled; the others keep the empty brush set at the top.
        p.setBrush(ink);
        p.drawRoundedRect(QRectF(c.x() - s * 0.55, c.y() - s * 0.55, s * 1.1, s * 1.1), s * 0.15,
                          s * 0.15);
        break;
    case Glyph::None:
        break;
    }
}

// Back and Next point the way the page is read: to the left and the right,
// the other way round in a right-to-left layout.
Glyph mirrored(Glyph glyph, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft)
        return glyph;
    if (glyph == Glyph::Back)
        return Glyph::Next;
    if (glyph == Glyph::Next)
        return Glyph::Back;
    return glyph;
}

QPixmap glyphPixmap(const ButtonImage& image)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The 4-pixel margin takes strokes that overrun the box: a point 0.9 of the half width out
    // lies 10.8 from the centre, and half the pen brings it to 12.3, past the box's 12 but inside
    // the pixmap's 16.
    drawGlyph(p, image.glyph, QRectF(4, 4, 24, 24), image.highlighted ? Accent : Navy);
    return pm;
}

// A small document with two arrows: one file becoming several, several becoming one.
void drawDocumentMark(QPainter& p, const QRectF& r)
{
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = r.width();
    // All measures come from the width, heights included, so r should be square. At 56 wide the
    // sheet is 33.6 by 47.04, set in 11.2 from the left and 4.48 from the top.
    QRectF sheet(r.left() + w * 0.2, r.top() + w * 0.08, w * 0.6, w * 0.84);
    QPainterPath page;
    page.moveTo(sheet.topLeft());
    page.lineTo(sheet.right() - w * 0.16, sheet.top());
    page.lineTo(sheet.right(), sheet.top() + w * 0.16);
    page.lineTo(sheet.bottomRight());
    page.lineTo(sheet.bottomLeft());
    page.closeSubpath();
    p.setPen(QPen(Navy, w / 28.0));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setPen(QPen(QColor(200, 40, 40), w / 14.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal y = sheet.top() + w * (0.3 + 0.17 * i);
        p.drawLine(QPointF(sheet.left() + w * 0.1, y), QPointF(sheet.right() - w * 0.1, y));
    }
}

// Drawn in place rather than scaled from a bitmap, so it is sharp at every
// size and screen scale. The mark and the words start where the page is
// read from, so a right-to-left page has them at its right, away from the
// title-bar buttons at its left.
void drawBanner(QPainter& p, const QRectF& r, Qt::LayoutDirection direction)
{
    const bool rightToLeft = direction == Qt::RightToLeft;
    const qreal width = r.width();
    // A box given from the reading start, placed on the banner.
    const auto fromStart = [&](qreal start, qreal top, qreal w, qreal h) {
        // On a banner 600 wide, the mark's box at start 14 and width 56 has its left edge at 14,
        // or at 600 - 14 - 56 = 530 from right to left.
        return rightToLeft ? QRectF(width - start - w, top, w, h) : QRectF(start, top, w, h);
    };
    // Absolute: a painter on a right-to-left widget would swap them again.
    const Qt::Alignment along =
        (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter;
    p.save();
    // From here coordinates count from the banner's own corner, which fromStart relies on, as it
    // uses only the width.
    p.translate(r.topLeft());
    // The dark end stays under the start of the white words in either direction.
    QLinearGradient g(rightToLeft ? width : 0, 0, rightToLeft ? 0 : width, 0);
    g.setColorAt(0.0, QColor(21, 62, 140));
    g.setColorAt(1.0, QColor(120, 170, 225));
    p.fillRect(QRectF(QPointF(0, 0), r.size()), g);
    drawDocumentMark(p, fromStart(14, 7, 56, 56));
    p.setPen(Qt::white);
    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(30);
    title.setBold(true);
    p.setFont(title);
    p.drawText(fromStart(84, 6, 400, 38), along, Product::Title);
    QFont tagline(QStringLiteral("Sans Serif"));
    tagline.setPixelSize(13);
    p.setFont(tagline);
    p.drawText(fromStart(86, 42, 400, 20), along,
               QCoreApplication::translate("Artwork", "Split and merge PDF files"));
    p.restore();
}

// The mark stands where the version line starts: at the right of a
// right-to-left box.
void drawAboutBackground(QPainter& p, const QRectF& r, Qt::LayoutDirection direction)
{
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, LightBlue);
    g.setColorAt(1.0, PaleBlue);
    p.fillRect(r, g);
    // The painter is not moved here, so r's own offset has to be added. The mark keeps 24 from the
    // side in both directions: for r from 0 to 400 its left edge is at 24 or 304.
    const qreal left = direction == Qt::RightToLeft ? r.right() - 24 - 72 : r.left() + 24;
    drawDocumentMark(p, QRectF(left, r.top() + 24, 72, 72));
    p.restore();
}

QPixmap icon(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    drawDocumentMark(p, QRectF(0, 0, size, size));
    return pm;
}

} // namespace

void Artwork::paint(QPainter& painter, int resourceId, const QRectF& area,
                    Qt::LayoutDirection direction)
{
    // An id other than these two leaves the painter untouched.
    switch (resourceId) {
    case Banner:
        drawBanner(painter, area, direction);
        break;
    case AboutBackground:
        drawAboutBackground(painter, area, direction);
        break;
    }
}

QPixmap Artwork::pixmap(int resourceId, Qt::LayoutDirection direction)
{
    switch (resourceId) {
    case ApplicationIcon:
        return icon(64);
    case ListRowIcon:
        return icon(20);
    default: {
        const ButtonImage image = buttonImage(resourceId);
        // Mirrored after the lookup, so the highlight survives: 157 from right to left becomes a
        // highlighted Next.
        return glyphPixmap({mirrored(image.glyph, direction), image.highlighted});
    }
    }
}

QIcon Artwork::buttonIcon(int normalId, Qt::LayoutDirection direction)
{
    QIcon result(pixmap(normalId, direction));
    // With no twin the icon holds the normal picture alone, and QIcon derives the hover state from
    // that.
    if (const int hot = highlightedId(normalId))
        result.addPixmap(pixmap(hot, direction), QIcon::Active);
    return result;
}

QIcon Artwork::applicationIcon()
{
    QIcon result;
    for (const int size : {16, 32, 48, 64, 128})
        result.addPixmap(icon(size));
    return result;
}
