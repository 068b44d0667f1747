// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

#include "art_sizes.h"

#include <QImageReader>

#include <algorithm>
#include <iterator>

// The artwork lives in this static library; its resources must be
// registered before the first picture is loaded.
static void registerArtwork() { Q_INIT_RESOURCE(art); }

namespace artwork {

namespace {

void ensureRegistered() {
    static const bool registered = (registerArtwork(), true);
    (void)registered;
}

// Reads a PNG with the toolkit's own decoder. Left to detect the format, the
// reader would first load every image plugin installed (the SVG one among
// them) to ask whether it reads PNG too.
QPixmap readPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

constexpr int largestWindowIcon = 64;

int renderedSizeFor(int devicePixels) {
    const int* const end = std::end(art::pictureSizes);
    const int* const larger = std::lower_bound(std::begin(art::pictureSizes), end, devicePixels);
    return larger == end ? end[-1] : *larger;
}

} // namespace

QPixmap picture(const QString& name, int devicePixels) {
    ensureRegistered();
    const int rendered = renderedSizeFor(devicePixels);
    QPixmap pixmap = readPng(QStringLiteral(":/art/%1/%2.png").arg(rendered).arg(name));
    if (pixmap.isNull() || rendered == devicePixels) return pixmap;
    return pixmap.scaled(devicePixels, devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QIcon windowIcon() {
    ensureRegistered();
    // Not QIcon::addFile, which has every image plugin look at the data.
    // The window manager gets the sizes of window icons, up to 64 pixels;
    // the larger renderings are for the icon theme, which desktops use for
    // anything larger, and would only cost memory here.
    QIcon icon;
    for (int size : art::iconSizes)
        if (size <= largestWindowIcon) icon.addPixmap(readPng(QStringLiteral(":/art/icon/%1.png").arg(size)));
    return icon;
}

} // namespace artwork
