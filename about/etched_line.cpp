// SPDX-License-Identifier: GPL-3.0-or-later
#include "etched_line.h"

#include "program_constants.h"

#include <QPainter>

#include <cmath>

namespace {

const QColor grey(0x80, 0x80, 0x80);
const QColor white(0xFF, 0xFF, 0xFF);
// Two pixels at a scale of 1; the widget is taller so that both lines fit at
// any scale, wherever its top falls between device pixels.
constexpr int whiteThickness = 2;
constexpr int widgetHeight = 2 * whiteThickness;

} // namespace

EtchedLine::EtchedLine(QWidget* parent) : QWidget(parent) {
    setFixedHeight(widgetHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EtchedLine::setGreyIndent(int pixels) {
    greyIndent_ = pixels;
    update();
}

int EtchedLine::lineThickness(qreal devicePixelRatio) {
    return merotron::separatorLineThickness(devicePixelRatio);
}

void EtchedLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Rows are worked out in the device pixels of wherever this is painted:
    // at a fractional scale the widget's top falls between two of them.
    const QTransform toDevice = painter.deviceTransform();
    const int line = lineThickness(toDevice.m22());
    const qreal top = std::round(toDevice.map(QPointF(0, 0)).y());
    const QTransform toWidget = toDevice.inverted();
    const auto widgetRow = [&toWidget](qreal deviceRow) { return toWidget.map(QPointF(0, deviceRow)).y(); };
    const qreal y = widgetRow(top);
    painter.fillRect(QRectF(0, y, width(), widgetRow(top + 2 * line) - y), white);
    painter.fillRect(QRectF(greyIndent_, y, width() - greyIndent_, widgetRow(top + line) - y), grey);
}
