// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A horizontal etched separator: a white line two pixels high with a grey line
// over its top row, the grey one starting a little to the right. At any
// display scale both are drawn in whole device pixels, the grey one and the
// white one showing under it equally thick, from the device row nearest the
// widget's top.
class EtchedLine : public QWidget {
  public:
    explicit EtchedLine(QWidget* parent);

    // Where the grey line starts, in pixels from the widget's left edge.
    void setGreyIndent(int pixels);

    // Device pixels of the grey line, and of the white one showing under it.
    static int lineThickness(qreal devicePixelRatio);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int greyIndent_ = 0;
};
