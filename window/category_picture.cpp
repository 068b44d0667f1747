#include "category_picture.h"

#include <QIcon>
#include <QMouseEvent>

CategoryPicture::CategoryPicture(const QString& artPath, int size, QWidget* parent) : QLabel(parent) {
    setFixedSize(size, size);
    // QIcon renders the vector artwork for the screen's pixel ratio, so it is
    // sharp at every display scale.
    setPixmap(QIcon(artPath).pixmap(QSize(size, size)));
}

void CategoryPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}
