// SPDX-License-Identifier: GPL-3.0-or-later
#include "category_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

CategoryPicture::CategoryPicture(const QString& artPath, int size, QWidget* parent) : QLabel(parent) {
    setFixedSize(size, size);
    // One parse and one rendering of the vector artwork, at the screen's
    // pixel ratio so it is sharp at every display scale.
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(artPath).render(&painter, QRectF(0, 0, size, size));
    painter.end();
    setPixmap(pixmap);
}

void CategoryPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}
