// SPDX-License-Identifier: GPL-3.0-or-later
#include "separator_line.h"

#include "program_constants.h"

#include <QPainter>

#include <cmath>

namespace {

// The widget reaches one pixel above the pair's row and three below it: room
// for both lines at any display scale, wherever the row falls between
// device pixels.
constexpr int rowOffset = 1, span = 4;

} // namespace

SeparatorLine::SeparatorLine(QPalette::ColorRole role, Place place, QWidget* parent)
    : QWidget(parent), role_(role), place_(place) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SeparatorLine::place(int row, int width) { setGeometry(0, row - rowOffset, width, span); }

void SeparatorLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Work out the rows in the device pixels of wherever this is painted: at
    // a fractional scale the pair's row falls between two of them.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.m22();
    const int lines = merotron::separatorLineThickness(ratio);
    const qreal firstRow =
        std::round(toDevice.map(QPointF(0, rowOffset)).y()) + (place_ == Place::Second ? lines : 0);
    const QTransform toWidget = toDevice.inverted();
    const qreal top = toWidget.map(QPointF(0, firstRow)).y();
    const qreal bottom = toWidget.map(QPointF(0, firstRow + lines)).y();
    painter.fillRect(QRectF(0, top, width(), bottom - top), palette().color(role_));
}
