// SPDX-License-Identifier: GPL-3.0-or-later
#include "document.h"
#include "pages.h"

namespace reference {
namespace {

// Table cells: a bar would end the cell, and a backslash or an asterisk
// would be read as markup.
std::string cell(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (c == '|' || c == '\\' || c == '*' || c == '_') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

class Markdown final : public Markup {
  public:
    void opening(const Texts& texts) override {
        text += "<!-- " + std::string(texts.generatedNote) + " -->\n\n";
        text += "# " + std::string(texts.title) + "\n\n";
        paragraph(texts.introduction());
    }
    void category(std::string_view name) override { text += "## " + std::string(name) + "\n\n"; }
    void system(std::string_view heading) override { text += "### " + std::string(heading) + "\n\n"; }
    void paragraph(std::string_view words) override { text += std::string(words) + "\n\n"; }
    void table(const Row& columns, const std::vector<Row>& rows) override {
        line(columns);
        Row alignment{"---"};
        alignment.resize(columns.size(), "---:");
        line(alignment, false);
        for (const Row& row : rows)
            line(row);
        text += "\n";
    }

  private:
    void line(const Row& cells, bool escape = true) {
        text += "|";
        for (const std::string& value : cells)
            text += " " + (escape ? cell(value) : value) + " |";
        text += "\n";
    }
};

} // namespace

std::string markdownPage(const std::vector<CategoryReference>& categories, const Texts& texts) {
    Markdown page;
    writeReference(categories, texts, page);
    // One line feed at the end, not the blank line after the last block.
    page.text.pop_back();
    return page.text;
}

} // namespace reference
