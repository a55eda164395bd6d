#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn in code and known by their resource ids.
namespace Artwork
{
QPixmap pixmap(int resourceId);
// A button image: the normal picture, with the highlighted one for hover.
QIcon buttonIcon(int normalId);
QIcon applicationIcon();

inline constexpr int Banner = 194;
inline constexpr int AboutBackground = 151;
inline constexpr int ApplicationIcon = 128;
inline constexpr int ListRowIcon = 187;
} // namespace Artwork
