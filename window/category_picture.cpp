// SPDX-License-Identifier: GPL-3.0-or-later
#include "category_picture.h"

#include "artwork.h"

#include <QMouseEvent>

CategoryPicture::CategoryPicture(const QString& art, int size, QWidget* parent) : QLabel(parent) {
    setFixedSize(size, size);
    // The rendering for the screen's pixel ratio, so that it is sharp at
    // every display scale.
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = QSize(size, size) * ratio;
    QPixmap pixmap = artwork::picture(art, devicePixels.width());
    pixmap.setDevicePixelRatio(ratio);
    setPixmap(pixmap);
}

void CategoryPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}
