// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcement.h"

#include "form1_texts.h"

namespace measures {

// Joins the result, prefixed with the result box's name, and the hint, putting ". " between them
// when both have text.
std::string calculationAnnouncement(std::string_view result, std::string_view inputHint) {
    std::string said;
    if (!result.empty()) said.append(form1::resultBoxName).append(": ").append(result);
    if (!said.empty() && !inputHint.empty()) said += ". ";
    said += inputHint;
    return said;
}

} // namespace measures
