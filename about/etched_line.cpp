// SPDX-License-Identifier: GPL-3.0-or-later
#include "etched_line.h"

#include <QPainter>

namespace {

const QColor grey(0x80, 0x80, 0x80);
const QColor white(0xFF, 0xFF, 0xFF);
constexpr int whiteThickness = 2;

} // namespace

EtchedLine::EtchedLine(QWidget* parent) : QWidget(parent) { setFixedHeight(whiteThickness); }

void EtchedLine::setGreyIndent(int pixels) {
    greyIndent_ = pixels;
    update();
}

void EtchedLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(0, 0, width(), whiteThickness, white);
    painter.fillRect(greyIndent_, 0, width() - greyIndent_, 1, grey);
}
