// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// Installs a factory of accessible interfaces with the toolkit the first
// time it is named, and never again: the toolkit would ask a factory
// installed twice twice for every object.
void installAccessibleFactoryOnce(QAccessible::InterfaceFactory factory);
