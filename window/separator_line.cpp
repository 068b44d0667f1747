// SPDX-License-Identifier: GPL-3.0-or-later
#include "separator_line.h"

#include <QPainter>

SeparatorLine::SeparatorLine(QPalette::ColorRole role, int thickness, QWidget* parent)
    : QWidget(parent), role_(role) {
    setFixedHeight(thickness);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SeparatorLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(role_));
}
