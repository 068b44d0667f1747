// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reference_model.h"
#include "texts.h"

#include <string>
#include <vector>

namespace reference {

// The whole reference as a Markdown page.
std::string markdownPage(const std::vector<CategoryReference>& categories, const Texts& texts);

// The whole reference as one section of a manual page, in roff with tbl
// tables, to be spliced into a page that declares the tbl preprocessor.
std::string manualSection(const std::vector<CategoryReference>& categories, const Texts& texts);

} // namespace reference
