// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "program_constants.h"

#include <QRect>

#include <cmath>

// Positions are designed in twips, then scaled by one factor so that the
// default font fits every caption.
class TwipScale {
  public:
    explicit TwipScale(double factor = 1.0) : factor_(factor) {}

    double factor() const { return factor_; }
    int px(int twips) const { return static_cast<int>(std::lround(twips * factor_ / twipsPerPixel)); }
    QRect rect(int left, int top, int width, int height) const {
        return {px(left), px(top), px(width), px(height)};
    }

    static constexpr double twipsPerPixel = merotron::twipsPerPixel;

  private:
    double factor_;
};
