// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_hint.h"

#include <QAccessible>
#include <QWidget>

void showInputHint(QWidget* box, const std::string& hint) {
    const QString text = QString::fromStdString(hint);
    if (box->toolTip() == text) return;
    box->setToolTip(text);
    box->setAccessibleDescription(text);
    // Qt 6.4 does not tell assistive tools that a description changed.
    QAccessibleEvent changed(box, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}
