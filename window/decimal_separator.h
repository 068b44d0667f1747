// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The decimal separator in force at this moment, read afresh on every call:
// a result takes the separator of the moment it is written, so a change of
// the regional settings shows without a restart. A default locale that the
// program set (QLocale::setDefault) wins over the system's settings.
std::string currentDecimalSeparator();
