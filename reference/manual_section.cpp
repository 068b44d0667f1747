// SPDX-License-Identifier: GPL-3.0-or-later
#include "document.h"
#include "pages.h"

namespace reference {
namespace {

// Text for roff: a backslash is written \e, a minus sign \- (the numbers'
// signs and exponents), and a line may not begin with a control character.
std::string roff(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\\')
            escaped += "\\e";
        else if (c == '-')
            escaped += "\\-";
        else
            escaped += c;
    }
    if (!escaped.empty() && (escaped[0] == '.' || escaped[0] == '\'')) escaped.insert(0, "\\&");
    return escaped;
}

class Manual final : public Markup {
  public:
    void opening(const Texts& texts) override {
        text += ".\\\" " + std::string(texts.generatedNote) + "\n";
        text += ".SH " + std::string(texts.manualSection) + "\n";
        text += roff(texts.introduction()) + "\n";
    }
    void category(std::string_view name) override { text += ".SS " + roff(name) + "\n"; }
    void system(std::string_view heading) override { text += ".PP\n.B " + roff(heading) + "\n"; }
    void paragraph(std::string_view words) override { text += ".PP\n" + roff(words) + "\n"; }
    // The heading row bold, the unit left-aligned, the numbers right-aligned.
    void table(const Row& columns, const std::vector<Row>& rows) override {
        text += ".TS\n";
        format(columns.size(), "lB", "rB");
        text += "\n";
        format(columns.size(), "l", "r");
        text += ".\n";
        line(columns);
        text += "_\n";
        for (const Row& row : rows)
            line(row);
        text += ".TE\n";
    }

  private:
    void format(std::size_t count, std::string_view first, std::string_view rest) {
        text += first;
        for (std::size_t i = 1; i < count; ++i) {
            text += ' ';
            text += rest;
        }
    }
    void line(const Row& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i != 0) text += '\t';
            text += roff(cells[i]);
        }
        text += "\n";
    }
};

} // namespace

std::string manualSection(const std::vector<CategoryReference>& categories, const Texts& texts) {
    Manual section;
    writeReference(categories, texts, section);
    return section.text;
}

} // namespace reference
