// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge.h"

#include "announcement.h"
#include "design.h"
#include "json_writer.h"
#include "main_form.h"
#include "text_edit.h"
#include "utf.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

// The page calls these by name; a native build (the fuzzer's) links them.
#if defined(__wasm__)
#define MEROTRON_EXPORT(name) __attribute__((export_name(#name)))
#else
// Natively the macro leaves nothing behind, and extern "C" alone keeps the names plain for the
// linker.
#define MEROTRON_EXPORT(name)
#endif

namespace {

// The one window model behind every exported call, built when first asked for. What one call
// changes, the next one sees.
measures::MainForm& form() {
    static measures::MainForm instance;
    return instance;
}

// Owns the text last handed to the page. It has to outlive the call that made it, since the page
// reads the bytes only after the export has returned.
std::string& result() {
    static std::string text;
    return text;
}

// Moves the text into the shared buffer and returns a pointer into it. The move replaces what was
// there, so a pointer from an earlier call must not be read after this.
const char* handOut(std::string text) {
    result() = std::move(text);
    return result().c_str();
}

// The model's input text in UTF-16, as the page counts it. The model holds
// only what came through here, so it is always UTF-8.
std::u16string inputUnits() { return measures::utf16FromUtf8(form().panel.input.text()).value_or(u""); }

// Puts `inserted` in place of `replaced` units of the input, or refuses it
// whole as the core's rule decides.
int replaceInput(std::u16string text, measures::TextRange replaced, std::string_view insertedBytes) {
    // Decoding comes before any change, so bytes that are not UTF-8 leave the input as it was.
    const std::optional<std::u16string> inserted = measures::utf16FromUtf8(insertedBytes);
    if (!inserted) return merotronTextInvalid;
    // The range to cut is taken from the verdict, not from the caller, because the core may settle
    // on another one than was asked for.
    const measures::InsertionVerdict verdict = measures::judgeInsertion(text, replaced, *inserted);
    if (!verdict.fits()) return merotronTextTooLong;
    // With "12345" in the box, units 1 up to 3 replaced by "9" give "1945". Only this working copy
    // changes here; the model gets the finished text in one step below.
    text.replace(verdict.replaced.start, verdict.replaced.length(), *inserted);
    form().panel.input.setText(measures::utf8FromUtf16(text));
    return merotronTextTaken;
}

// Writes the whole state each time, so the page needs no memory of earlier calls. The exception is
// the input's text, left out when the page already shows it.
void writeState(JsonWriter& json, const measures::MainForm& model, bool inputShown) {
    const measures::Panel& panel = model.panel;
    json.beginObject();
    json.key("caption").value(panel.caption);
    json.key("checked").beginArray();
    for (bool checked : model.measureChecked)
        json.value(checked);
    json.endArray();
    json.key("lists").beginArray();
    // The order is part of the format: entry 0 is the source list and entry 1 the target list,
    // matching the side numbers of merotron_pick_system.
    for (const measures::SystemList* list : {&panel.sourceList, &panel.targetList}) {
        json.beginObject().key("entries").beginArray();
        for (const std::string& entry : list->entries())
            json.value(entry);
        json.endArray().key("position").value(list->position()).endObject();
    }
    json.endArray();
    json.key("options").beginArray();
    // Options are numbered from 1 across both sides in one flat array, so Option(number) lands at
    // index number - 1.
    for (int number = 1; number <= 2 * measures::slotsPerSide; ++number) {
        const measures::UnitSlot& slot = panel.Option(number);
        json.beginObject()
            .key("caption")
            .value(slot.caption)
            .key("selected")
            .value(slot.selected)
            .key("visible")
            .value(slot.visible)
            .key("enabled")
            .value(slot.enabled)
            .endObject();
    }
    json.endArray();
    if (!inputShown) json.key("text1").value(panel.input.text());
    // Written even when the text is left out, so that the page can still tell which revision of
    // the input the state belongs to.
    json.key("text1Revision").value(static_cast<int>(panel.input.revision()));
    json.key("text2").value(panel.result.text());
    json.key("inputHint").value(panel.inputHint);
    // What a screen reader says once a calculation ends, as in the window.
    json.key("announcement").value(measures::calculationAnnouncement(panel.result.text(), panel.inputHint));
    json.endObject();
}

} // namespace

extern "C" {

MEROTRON_EXPORT(merotron_alloc) char* merotron_alloc(std::size_t size) {
    // malloc(0) may return null, which the page would take for memory running out; an empty text
    // therefore gets one byte.
    return static_cast<char*>(std::malloc(size ? size : 1));
}

MEROTRON_EXPORT(merotron_free) void merotron_free(char* buffer) { std::free(buffer); }

MEROTRON_EXPORT(merotron_load) int merotron_load(const char* separator, std::size_t length) {
    const std::string_view text(separator, length);
    if (!measures::isValidUtf8(text)) return merotronTextInvalid;
    // The separator is set before Form_Load, so that whatever loading does already finds it in
    // place.
    form().panel.decimalSeparator.assign(text);
    form().Form_Load();
    return merotronTextTaken;
}

MEROTRON_EXPORT(merotron_choose_measure) void merotron_choose_measure(int index) {
    form().mnuMiaraM_Click(index);
}

MEROTRON_EXPORT(merotron_pick_system) void merotron_pick_system(int side, int position) {
    form().panel.list(side == 0 ? measures::Side::Source : measures::Side::Target).setPosition(position);
}

MEROTRON_EXPORT(merotron_pick_slot) int merotron_pick_slot(int number) {
    // Numbers outside 1 to 2 * slotsPerSide never reach the panel. The page gets the same 0 for
    // them as for a slot that refuses the pick.
    if (number < 1 || number > 2 * measures::slotsPerSide) return 0;
    return form().panel.selectByUser(number) ? 1 : 0;
}

MEROTRON_EXPORT(merotron_calculate) void merotron_calculate() { form().Command1_Click(); }

MEROTRON_EXPORT(merotron_insertion_fits)
int merotron_insertion_fits(std::size_t length, std::size_t replaced, std::size_t inserted) {
    return measures::insertionFits(length, replaced, inserted) ? 1 : 0;
}

MEROTRON_EXPORT(merotron_edit_input)
int merotron_edit_input(std::size_t start, std::size_t end, const char* text, std::size_t length) {
    // start and end count UTF-16 units, but length counts UTF-8 bytes: an "é" has length 2 and
    // fills one unit of the box.
    return replaceInput(inputUnits(), {start, end}, std::string_view(text, length));
}

MEROTRON_EXPORT(merotron_set_input) int merotron_set_input(const char* text, std::size_t length) {
    std::u16string units = inputUnits();
    // The size is read here because the next line moves the text away. Replacing the full range
    // sends a whole new text through the same checks as an edit.
    const measures::TextRange whole{0, units.size()};
    return replaceInput(std::move(units), whole, std::string_view(text, length));
}

MEROTRON_EXPORT(merotron_type) const char* merotron_type(const char* text, std::size_t length) {
    const std::optional<std::u16string> typed = measures::utf16FromUtf8(std::string_view(text, length));
    if (!typed) {
        // Emptied so that merotron_result_length gives 0 beside the null pointer, not the length
        // of an older text.
        result().clear();
        return nullptr;
    }
    return handOut(measures::utf8FromUtf16(form().filterTyped(*typed)));
}

MEROTRON_EXPORT(merotron_state) const char* merotron_state(int inputShown) {
    JsonWriter json;
    writeState(json, form(), inputShown != 0);
    return handOut(json.text());
}

MEROTRON_EXPORT(merotron_design) const char* merotron_design() {
    JsonWriter json;
    writeDesign(json);
    return handOut(json.text());
}

// Counts bytes, not characters, and keeps its value through calls that return no text, such as
// merotron_free.
MEROTRON_EXPORT(merotron_result_length) std::size_t merotron_result_length() { return result().size(); }
}
