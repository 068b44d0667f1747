// SPDX-License-Identifier: GPL-3.0-or-later
#include "bridge.h"

#include "design.h"
#include "json_writer.h"
#include "main_form.h"

#include <cstdlib>
#include <string>
#include <string_view>

#define MEROTRON_EXPORT(name) __attribute__((export_name(#name)))

namespace {

measures::MainForm& form() {
    static measures::MainForm instance;
    return instance;
}

std::string& result() {
    static std::string text;
    return text;
}

const char* handOut(std::string text) {
    result() = std::move(text);
    return result().c_str();
}

// The key code a typed character has in the filter: its code point, so that
// every character beyond ASCII is one that the filter discards.
int keyAscii(std::string_view text, std::size_t& index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    int code = lead < 0x80 ? lead : lead & (0x3F >> (length - 1));
    for (int i = 1; i < length && index + 1 < text.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[++index]) & 0x3F);
    ++index;
    return code;
}

void writeState(JsonWriter& json, const measures::MainForm& model) {
    const measures::Panel& panel = model.panel;
    json.beginObject();
    json.key("caption").value(panel.caption);
    json.key("checked").beginArray();
    for (bool checked : model.measureChecked)
        json.value(checked);
    json.endArray();
    json.key("lists").beginArray();
    for (const measures::SystemList* list : {&panel.Combo1, &panel.Combo2}) {
        json.beginObject().key("entries").beginArray();
        for (const std::string& entry : list->entries())
            json.value(entry);
        json.endArray().key("position").value(list->position()).endObject();
    }
    json.endArray();
    json.key("options").beginArray();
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
    json.key("text1").value(panel.Text1.text());
    json.key("text1Revision").value(static_cast<int>(panel.Text1.revision()));
    json.key("text2").value(panel.Text2.text());
    json.key("inputHint").value(panel.calculation.inputHint);
    json.endObject();
}

} // namespace

extern "C" {

MEROTRON_EXPORT(merotron_alloc) char* merotron_alloc(std::size_t size) {
    return static_cast<char*>(std::malloc(size ? size : 1));
}

MEROTRON_EXPORT(merotron_free) void merotron_free(char* buffer) { std::free(buffer); }

MEROTRON_EXPORT(merotron_load) void merotron_load(const char* separator, std::size_t length) {
    form().panel.decimalSeparator.assign(separator, length);
    form().Form_Load();
}

MEROTRON_EXPORT(merotron_choose_measure) void merotron_choose_measure(int index) {
    form().mnuMiaraM_Click(index);
}

MEROTRON_EXPORT(merotron_pick_system) void merotron_pick_system(int side, int position) {
    form().panel.list(side == 0 ? measures::Side::Source : measures::Side::Target).setPosition(position);
}

MEROTRON_EXPORT(merotron_pick_slot) int merotron_pick_slot(int number) {
    if (number < 1 || number > 2 * measures::slotsPerSide) return 0;
    return form().panel.selectByUser(number) ? 1 : 0;
}

MEROTRON_EXPORT(merotron_calculate) void merotron_calculate() { form().Command1_Click(); }

MEROTRON_EXPORT(merotron_set_input) void merotron_set_input(const char* text, std::size_t length) {
    form().panel.Text1.setText(std::string(text, length));
}

MEROTRON_EXPORT(merotron_type) const char* merotron_type(const char* text, std::size_t length) {
    const std::string_view typed(text, length);
    std::string kept;
    for (std::size_t index = 0; index < typed.size();) {
        const std::size_t start = index;
        int key = keyAscii(typed, index);
        form().Text1_KeyPress(key);
        // Enter calculates and inserts nothing into a single-line box.
        if (key != 0 && key != '\r') kept.append(typed.substr(start, index - start));
    }
    return handOut(std::move(kept));
}

MEROTRON_EXPORT(merotron_state) const char* merotron_state() {
    JsonWriter json;
    writeState(json, form());
    return handOut(json.text());
}

MEROTRON_EXPORT(merotron_design) const char* merotron_design() {
    JsonWriter json;
    writeDesign(json);
    return handOut(json.text());
}

MEROTRON_EXPORT(merotron_result_length) std::size_t merotron_result_length() { return result().size(); }
}
