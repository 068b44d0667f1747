// SPDX-License-Identifier: GPL-3.0-or-later
#include "design.h"

#include "about_texts.h"
#include "category.h"
#include "form1_geometry.h"
#include "form1_texts.h"
#include "json_writer.h"
#include "panel.h"
#include "sys_info.h"
#include "text_edit.h"

#include <array>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace {

// Writes a bare array in the order left, top, width, height. The caller must have written a key
// just before or be inside an array, or the JSON is broken.
void writeBox(JsonWriter& json, int left, int top, int width, int height) {
    json.beginArray().value(left).value(top).value(width).value(height).endArray();
}

// Writes all three keys for every item, so the page can read menus and their entries in one way.
void writeItem(JsonWriter& json, std::string_view name, std::string_view caption, std::string_view shortcut) {
    json.beginObject()
        .key("name")
        .value(name)
        .key("caption")
        .value(caption)
        .key("shortcut")
        .value(shortcut)
        .endObject();
}

// Unpacks a fixed menu item into the form above, which the category entries use directly because
// they have no MenuItem of their own.
void writeItem(JsonWriter& json, const form1::MenuItem& item) {
    writeItem(json, item.name, item.caption, item.shortcut);
}

// Both frames share top, width and height, so only the left edge is passed in.
void writeFrame(JsonWriter& json, const char* title, int left) {
    json.beginObject().key("title").value(title).key("box");
    writeBox(json, left, form1::frameTop, form1::frameWidth, form1::frameHeight);
    json.endObject();
}

// CSS pixels: a viewport narrower than this shows the window's controls in
// one column, since the window's twips would be too small to read and touch.
constexpr int phoneLayoutBelow = 540;

// Adds its keys to the object that writeDesign has opened and opens none of its own. Lengths are
// the window's own units, except phoneLayoutBelow, which is in CSS pixels.
void writeGeometry(JsonWriter& json) {
    json.key("client").beginArray().value(form1::clientWidth).value(form1::clientHeight).endArray();
    json.key("phoneLayoutBelow").value(phoneLayoutBelow);
    // Lets the page split the state's flat list of options, which has twice this many entries,
    // into its two sides.
    json.key("slotsPerSide").value(measures::slotsPerSide);
    json.key("frames").beginArray();
    writeFrame(json, form1::sourceFrameTitle, form1::sourceFrameLeft);
    writeFrame(json, form1::targetFrameTitle, form1::targetFrameLeft);
    json.endArray();
    json.key("textBox");
    writeBox(json, form1::boxLeft, form1::textTop, form1::boxWidth, form1::boxHeight);
    json.key("listBox");
    writeBox(json, form1::boxLeft, form1::listTop, form1::boxWidth, form1::boxHeight);
    json.key("slots").beginArray();
    // The outer array holds the source side first, then the target side. The sides differ only in
    // the widths of their slots; left edge, spacing and height are common.
    for (std::span<const int> widths :
         {std::span<const int>(form1::sourceSlotWidths), std::span<const int>(form1::targetSlotWidths)}) {
        json.beginArray();
        // Each slot sits one pitch below the one before: slot 0 at firstSlotTop, slot 3 at
        // firstSlotTop + 3 * slotPitch. The cast keeps the sum in int, as writeBox takes it.
        for (std::size_t slot = 0; slot < widths.size(); ++slot)
            writeBox(json, form1::slotLeft, form1::firstSlotTop + form1::slotPitch * static_cast<int>(slot),
                     widths[slot], form1::slotHeight);
        json.endArray();
    }
    json.endArray();
    json.key("button").beginObject().key("caption").value(form1::calculateCaption).key("box");
    writeBox(json, form1::buttonLeft, form1::buttonTop, form1::buttonWidth, form1::buttonHeight);
    json.endObject();
    // Two heights only, the upper line first.
    json.key("separators")
        .beginArray()
        .value(form1::upperSeparatorY)
        .value(form1::lowerSeparatorY)
        .endArray();
    json.key("pictures").beginArray();
    // Runs through the same registry in the same order as writeMenus, so picture 2 and entry 2 of
    // the category menu belong to one category.
    for (const measures::Category& category : measures::categories()) {
        const measures::Picture& picture = category.picture;
        json.beginObject().key("toolTip").value(picture.toolTip).key("art").value(picture.art).key("box");
        // Each picture has a place of its own, but all are squares of one size.
        writeBox(json, picture.left, picture.top, form1::pictureSize, form1::pictureSize);
        json.endObject();
    }
    json.endArray();
}

// Every caption that each slot can show, in any category and system, so
// that the page can choose a font that fits them all.
void writeSlotCaptions(JsonWriter& json) {
    // One set for each row, shared by both sides. A caption that recurs in several systems is kept
    // once, and the views only point at the registry's texts, without copying them.
    std::array<std::set<std::string_view>, measures::slotsPerSide> captions;
    // A system with three units fills rows 0 to 2 and leaves the others alone. Units beyond the
    // last slot are skipped, which also keeps the index within the array.
    for (const measures::Category& category : measures::categories())
        for (const measures::UnitSystem* system : category.systems)
            for (std::size_t row = 0; row < system->units.size() && row < captions.size(); ++row)
                captions[row].insert(system->units[row].caption);
    json.key("slotCaptions").beginArray();
    // A row that no system reaches is still written, as an empty array, so that the position in
    // the outer array remains the slot's row.
    for (const auto& slot : captions) {
        json.beginArray();
        for (std::string_view caption : slot)
            json.value(caption);
        json.endArray();
    }
    json.endArray();
}

// Writes three menus of one shape, each an object with its own item under "menu" and its entries
// under "items". Only the middle one is filled from the registry; the others have a single fixed
// entry.
void writeMenus(JsonWriter& json) {
    json.key("menus").beginArray();
    json.beginObject().key("menu");
    writeItem(json, form1::mnuPlik);
    json.key("items").beginArray();
    writeItem(json, form1::mnuPlikWyj);
    json.endArray().endObject();

    json.beginObject().key("menu");
    writeItem(json, form1::mnuMiara);
    json.key("items").beginArray();
    for (const measures::Category& category : measures::categories()) {
        // The letter K would give "Ctrl+K". The std::string is needed, as adding a char to a bare
        // literal would move a pointer instead of appending.
        const std::string shortcut = std::string("Ctrl+") + category.shortcutLetter;
        // Every category entry carries the same name, so the page has to tell them apart by their
        // position in the array.
        writeItem(json, "mnuMiaraM", category.menuCaption, shortcut);
    }
    json.endArray().endObject();

    json.beginObject().key("menu");
    writeItem(json, form1::mnuPomoc);
    json.key("items").beginArray();
    writeItem(json, form1::mnuPomocO);
    json.endArray().endObject();
    json.endArray();
}

// These keys, too, go straight into the object writeDesign has open, each holding a nested object
// of its own.
void writeTexts(JsonWriter& json) {
    json.key("names")
        .beginObject()
        .key("Combo1")
        .value(form1::sourceListName)
        .key("Combo2")
        .value(form1::targetListName)
        .key("Text1")
        .value(form1::inputBoxName)
        .key("Text2")
        .value(form1::resultBoxName)
        .endObject();
    json.key("exitQuestion")
        .beginObject()
        .key("title")
        .value(form1::exitQuestion.title)
        .key("text")
        .value(form1::exitQuestion.text)
        .key("yes")
        .value(form1::exitQuestion.yes)
        .key("no")
        .value(form1::exitQuestion.no)
        .endObject();
    json.key("about")
        .beginObject()
        .key("caption")
        .value(about::dialogCaption())
        .key("title")
        .value(about::applicationTitle)
        .key("version")
        .value(about::versionText())
        .key("credits")
        .value(about::credits())
        .key("notice")
        .value(about::notice())
        .key("sysInfoUnavailable")
        .value(about::sysInfoUnavailableMessage)
        .key("ok")
        .value(about::okCaption)
        .key("sysInfo")
        .value(about::sysInfoCaption)
        .endObject();
}

} // namespace

// Opens the single outer object, and the helpers fill it, so they may run only between beginObject
// and endObject. Nothing here reads the MainForm, so calls that change its state do not call for a
// new design.
void writeDesign(JsonWriter& json) {
    json.beginObject();
    writeGeometry(json);
    writeSlotCaptions(json);
    writeMenus(json);
    writeTexts(json);
    // The input box's bound, and what the box says when it refuses.
    json.key("input")
        .beginObject()
        .key("maxLength")
        .value(measures::textBoxMaxLength)
        .key("tooLong")
        .value(measures::tooLongNotice())
        .endObject();
    json.endObject();
}
