// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The platform's own style, with one change: in dark colours, where styles
// outline an unchecked option button or check box in a shade close to the
// window's, it strokes that outline again in a colour that stands out from
// the window and from the boxes by at least 3:1. Light colours, the checked
// marks and the keyboard focus are drawn by the style alone.
class LegibleStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Makes the application's style a LegibleStyle over the style it has now,
// once the application's colours are dark; in light colours, and once it is
// a LegibleStyle, it changes nothing.
void useLegibleStyleInDarkColours();
