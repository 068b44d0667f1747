// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace measures {

// A drop-down list of unit systems. Its position is -1 until code or the user
// sets it; every change of the position raises onChange at once, before the
// statement that made it returns. Emptying raises nothing.
class SystemList {
  public:
    void append(std::string entry) { entries_.push_back(std::move(entry)); }
    void clear();
    int position() const { return position_; }
    void setPosition(int position);
    const std::vector<std::string>& entries() const { return entries_; }

    std::function<void()> onChange;

  private:
    std::vector<std::string> entries_;
    int position_ = -1;
};

// The most characters a text box holds, counted in UTF-16 code units as the
// views count them. The views refuse whatever would not fit, so the copy
// path from the input box to the result box never cuts.
inline constexpr int textBoxMaxLength = 32767;

// A single-line text box; every change of its text raises onChange and
// counts one revision, so that a view can tell whether it is up to date
// without comparing the texts.
class TextBox {
  public:
    explicit TextBox(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    void setText(std::string text);
    unsigned long revision() const { return revision_; }

    std::function<void()> onChange;

  private:
    std::string text_;
    unsigned long revision_ = 0;
};

// An option button holding one unit.
struct UnitSlot {
    std::string caption;
    bool selected = false;
    bool visible = true;
    bool enabled = true;
};

enum class Side { Source, Target };

inline constexpr int slotsPerSide = 8;

// The last slot's caption on each side before any category writes one: the
// window was designed with length's eighth Polish unit there.
inline constexpr std::string_view lastSlotDesignCaption = "sznury miernicze";

// The state of the main window: the source side (its system list Combo1,
// Option1 to Option8 and the input box Text1), the target side (the list
// Combo2, Option9 to Option16 and the result box Text2) and the window
// caption. The window's object names stay with the views; here each part is
// named by its role.
class Panel {
  public:
    Panel();

    SystemList sourceList;
    SystemList targetList;
    // Each box starts with its object name, as the window was designed.
    TextBox input{"Text1"};
    TextBox result{"Text2"};
    std::string caption = "Form1";

    // The separator of the user's regional settings, used for results.
    std::string decimalSeparator = ".";

    // What the input box says when the last calculation read only part of
    // its text; kept until the next calculation or the next change of it.
    std::string inputHint;

    // Option1 ... Option16.
    UnitSlot& Option(int number) { return options_.at(static_cast<std::size_t>(number - 1)); }
    const UnitSlot& Option(int number) const { return options_.at(static_cast<std::size_t>(number - 1)); }

    // Slot 1 to 8 of a side.
    UnitSlot& slot(Side side, int slot) { return Option(firstOption(side) + slot - 1); }
    const UnitSlot& slot(Side side, int slot) const { return Option(firstOption(side) + slot - 1); }
    SystemList& list(Side side) { return side == Side::Source ? sourceList : targetList; }
    const SystemList& list(Side side) const { return side == Side::Source ? sourceList : targetList; }

    // Selects Option(number) and deselects every other slot of its side,
    // hidden ones included. Code may select any slot.
    void select(int number);
    void select(Side side, int slot) { select(firstOption(side) + slot - 1); }

    // The user's pick, however it arrives: only a visible and enabled slot
    // can be chosen. False, with nothing changed, for any other.
    bool selectByUser(int number);

    static int firstOption(Side side) { return side == Side::Source ? 1 : 1 + slotsPerSide; }
    static Side sideOf(int number) { return number <= slotsPerSide ? Side::Source : Side::Target; }

  private:
    std::array<UnitSlot, 2 * slotsPerSide> options_;
};

} // namespace measures
