// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reference_model.h"
#include "texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace reference {

using Row = std::vector<std::string>;

// The markup of one kind of page: each call appends to text.
class Markup {
  public:
    virtual ~Markup() = default;
    virtual void opening(const Texts& texts) = 0;
    virtual void category(std::string_view name) = 0;
    virtual void system(std::string_view heading) = 0;
    virtual void paragraph(std::string_view words) = 0;
    virtual void table(const Row& columns, const std::vector<Row>& rows) = 0;

    std::string text;
};

// Lays the reference out in the one order that every page follows.
void writeReference(const std::vector<CategoryReference>& categories, const Texts& texts, Markup& markup);

} // namespace reference
