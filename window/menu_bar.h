// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenuBar>

// The window's menu bar, without a bottom edge of its own: the window's
// etched separator runs right under it, and the style's edge line just
// above that would read as a third line.
class MenuBar : public QMenuBar {
  public:
    using QMenuBar::QMenuBar;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
