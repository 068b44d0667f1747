// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"

#include "art_sizes.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <iterator>
#include <map>
#include <span>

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

// The smallest rendering at least this large, or the largest.
int renderedSizeFor(std::span<const int> rendered, int devicePixels) {
    const auto larger = std::lower_bound(rendered.begin(), rendered.end(), devicePixels);
    return larger == rendered.end() ? rendered.back() : *larger;
}

QPixmap atSize(QPixmap pixmap, QSize size) {
    if (pixmap.isNull() || pixmap.size() == size) return pixmap;
    return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The window icon: offers the window manager the small sizes, up to 64
// pixels (desktops take anything larger from the icon theme, and every size
// offered is converted and sent to it), and draws any size asked for from
// the nearest rendering, read only when first needed.
class WindowIconEngine : public QIconEngine {
  public:
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : art::iconSizes)
            if (size <= largestOffered) sizes << QSize(size, size);
        return sizes;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (size.isEmpty()) return {};
        const int rendered = renderedSizeFor(art::iconSizes, std::max(size.width(), size.height()));
        auto [known, added] = renderings_.try_emplace(rendered);
        if (added) known->second = readPng(QStringLiteral(":/art/icon/%1.png").arg(rendered));
        return atSize(known->second, size);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        QPixmap image = pixmap(rect.size() * ratio, mode, state);
        image.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, image);
    }

    QIconEngine* clone() const override { return new WindowIconEngine(*this); }
    QString key() const override { return QStringLiteral("merotron-window-icon"); }

  private:
    static constexpr int largestOffered = 64;
    std::map<int, QPixmap> renderings_;
};

} // namespace

QPixmap picture(const QString& name, int devicePixels) {
    ensureRegistered();
    const int rendered = renderedSizeFor(art::pictureSizes, devicePixels);
    return atSize(readPng(QStringLiteral(":/art/%1/%2.png").arg(rendered).arg(name)),
                  QSize(devicePixels, devicePixels));
}

QIcon windowIcon() {
    ensureRegistered();
    return QIcon(new WindowIconEngine);
}

} // namespace artwork
