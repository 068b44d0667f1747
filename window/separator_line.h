// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QWidget>

// One line of an etched separator pair, drawn in a colour of the system
// palette so that it follows light and dark colour schemes. Both lines of a
// pair stand on the pair's row, given in the parent's pixels; the line is a
// whole number of device pixels thick at any display scale (one pixel per
// whole step of the scale), the first of the pair on the row's device pixel
// and the second right under it, so that every pair looks the same.
class SeparatorLine : public QWidget {
  public:
    enum class Place { First, Second };

    SeparatorLine(QPalette::ColorRole role, Place place, QWidget* parent);

    // Puts the line on the pair's row, across the given width.
    void place(int row, int width);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPalette::ColorRole role_;
    Place place_;
};
