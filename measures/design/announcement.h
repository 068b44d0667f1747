// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace measures {

// What screen readers are told, in the window and on the page alike, when a
// calculation ends: the result box's name with the result, then the hint
// of a partial read. Either is left out when it is empty; with neither,
// nothing is to be said.
std::string calculationAnnouncement(std::string_view result, std::string_view inputHint);

} // namespace measures
