// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A horizontal etched separator: a white line two pixels high with a grey line
// over its top row, the grey one starting a little to the right.
class EtchedLine : public QWidget {
  public:
    explicit EtchedLine(QWidget* parent);

    // Where the grey line starts, in pixels from the widget's left edge.
    void setGreyIndent(int pixels);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int greyIndent_ = 0;
};
