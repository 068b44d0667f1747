// SPDX-License-Identifier: GPL-3.0-or-later
#include "legible_style.h"

#include "contrast_ratio.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace {

// A little above 3:1, so that the edge's anti-aliased pixels still reach it.
constexpr double wantedContrast = 3.4;

bool isDark(const QPalette& palette) {
    return luminance(palette.color(QPalette::Window).rgb()) <
           luminance(palette.color(QPalette::WindowText).rgb());
}

// The window's colour moved towards the text's just far enough to stand out
// from the window, the boxes and the menus (drawn a little lighter than the
// boxes); the text's own colour if nothing less does.
QColor edgeColour(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const QColor backgrounds[] = {window, palette.color(QPalette::Base),
                                  palette.color(QPalette::Base).lighter(110)};
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor edge = QColor::fromRgbF(window.redF() + (text.redF() - window.redF()) * t,
                                             window.greenF() + (text.greenF() - window.greenF()) * t,
                                             window.blueF() + (text.blueF() - window.blueF()) * t);
        if (std::all_of(std::begin(backgrounds), std::end(backgrounds), [&](const QColor& back) {
                return contrast(edge.rgb(), back.rgb()) >= wantedContrast;
            }))
            return edge;
    }
    return text;
}

bool needsEdge(QStyle::PrimitiveElement element, const QStyleOption* option) {
    if (element != QStyle::PE_IndicatorRadioButton && element != QStyle::PE_IndicatorCheckBox) return false;
    // The style's focus outline stays as it draws it.
    const bool keyboardFocus = option->state.testFlag(QStyle::State_HasFocus) &&
                               option->state.testFlag(QStyle::State_KeyboardFocusChange);
    return isDark(option->palette) && !keyboardFocus;
}

} // namespace

void LegibleStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (!needsEdge(element, option)) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(edgeColour(option->palette), 1));
    const QRect rect = option->rect;
    if (element == PE_IndicatorRadioButton) {
        // Over the circle the common styles draw: centred a pixel right and
        // down of the box's centre, a pixel inside its even width.
        const QPointF centre = rect.center() + QPoint(1, 1);
        const qreal radius = (rect.width() + (rect.width() + 1) % 2) / 2.0 - 1;
        painter->drawEllipse(centre, radius, radius);
    } else {
        painter->translate(0.5, 0.5);
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

void useLegibleStyleInDarkColours() {
    // In light colours the style is left alone: it changes nothing there,
    // and replacing the style costs memory at start-up.
    if (dynamic_cast<LegibleStyle*>(QApplication::style()) || !isDark(QApplication::palette())) return;
    // The proxy takes the application's style over as its base (and with it
    // its ownership), rather than making a second instance of it.
    QApplication::setStyle(new LegibleStyle(QApplication::style()));
}
