// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu_bar.h"

#include <QPainter>
#include <QRegion>

void MenuBar::paintEvent(QPaintEvent* event) {
    QMenuBar::paintEvent(event);
    // The style draws its edge along the bottom pixel, which at a fractional
    // display scale spreads over the device pixels of the two bottom rows:
    // cover both, except under an open menu's title, whose highlight the
    // style frames down to the bottom.
    QRegion edge(0, height() - 2, width(), 2);
    if (QAction* open = activeAction()) edge -= actionGeometry(open);
    QPainter painter(this);
    painter.setClipRegion(edge);
    painter.fillRect(rect(), palette().color(backgroundRole()));
}
