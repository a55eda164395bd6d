#pragma once

#include <QIcon>
#include <QPixmap>
#include <QRectF>

class QPainter;

// The program's pictures, drawn in code and known by their resource ids.
namespace Artwork
{
// Draws the banner or the About background over area at the painter's
// resolution: they fill any size, sharp at every screen scale. Their mark
// (and the banner's words) start at the right in a right-to-left layout.
void paint(QPainter& painter, int resourceId, const QRectF& area,
           Qt::LayoutDirection direction = Qt::LeftToRight);
// An icon or button picture at its own size; Back and Next point the other
// way in a right-to-left layout.
QPixmap pixmap(int resourceId, Qt::LayoutDirection direction = Qt::LeftToRight);
// A button image: the normal picture, with the highlighted one for hover.
QIcon buttonIcon(int normalId, Qt::LayoutDirection direction = Qt::LeftToRight);
QIcon applicationIcon();

inline constexpr int Banner = 194;
inline constexpr int BannerHeight = 70;
inline constexpr int AboutBackground = 151;
inline constexpr int ApplicationIcon = 128;
inline constexpr int ListRowIcon = 187;
} // namespace Artwork
