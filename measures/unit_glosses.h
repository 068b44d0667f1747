// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace measures {

// The English name of a unit whose caption is Polish, for readers of the
// English reference and of the converter's list of units: "Polish ells" for
// "łokcie" among the Polish units.
// The system is named by its list text (empty for the temperature scales).
// Empty for a caption that is English already; throws for a unit it does not
// know, so that a new unit cannot go into the reference unexplained.
std::string_view englishGloss(std::string_view listText, std::string_view caption);

} // namespace measures
