// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>
#include <QWidget>

// One line of an etched separator pair, drawn in a colour of the system
// palette so that it follows light and dark colour schemes.
class SeparatorLine : public QWidget {
  public:
    SeparatorLine(QPalette::ColorRole role, int thickness, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPalette::ColorRole role_;
};
