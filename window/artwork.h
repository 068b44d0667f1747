// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, rendered from their SVG sources to PNG at build time.
namespace artwork {

// The category picture `name` (the art name of a category's registry row),
// `devicePixels` square: its rendering at that size, or else the nearest
// larger one scaled down smoothly (the largest, scaled up, past the end of
// the renderings).
QPixmap picture(const QString& name, int devicePixels);

// The window icon. It offers the window system its sizes up to 64 pixels
// and draws any size from the nearest larger rendering; each rendering is
// read when first needed.
QIcon windowIcon();

} // namespace artwork
