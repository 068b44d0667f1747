// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

// The colours of a dark desktop scheme, as a platform theme would hand them
// to the toolkit: light text on a dark window, a darker base for the boxes,
// a blue selection.
inline QPalette darkScheme(QColor window = QColor(0x35, 0x35, 0x35), QColor base = QColor(0x23, 0x23, 0x23)) {
    const QColor text(0xe8, 0xe8, 0xe8), muted(0x7f, 0x7f, 0x7f);
    QPalette palette(window, window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        palette.setColor(group, QPalette::WindowText, disabled ? muted : text);
        palette.setColor(group, QPalette::Text, disabled ? muted : text);
        palette.setColor(group, QPalette::ButtonText, disabled ? muted : text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::AlternateBase, base.lighter(125));
        palette.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::ToolTipBase, base);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, muted);
    }
    return palette;
}
