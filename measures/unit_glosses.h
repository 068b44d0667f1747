// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace measures {

// The English name of a unit whose caption is Polish, for readers of the
// English reference and of the converter's list of units: "Polish ells" for
// "łokcie" among the Polish units.
// The system is named by its list text (empty for the temperature scales).
// Empty for a caption that is English already; nothing for a unit it does
// not know, which the reference refuses, so that a new unit cannot go into
// it unexplained.
std::optional<std::string_view> englishGloss(std::string_view listText, std::string_view caption);

} // namespace measures
