// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "entry_rules.h"

#include <algorithm>

#include "core/due_date.h"
#include "core/form_design.h"
#include "core/scenario.h"

namespace cambrel {
namespace {

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

// The whole UTF-8 sequence that starts at `at`, so a message never shows
// half a character.
std::string_view characterAt(std::string_view text, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return text.substr(at, end - at);
}

std::string itemsJoined(const std::vector<std::string>& items)
{
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
    return joined;
}

std::optional<EntryError> selectItem(MemoryControls& controls, FormHandlers& handlers, const FieldInfo& field,
                                     std::string_view text)
{
    const ListRef list{field.control.id, field.control.index};
    const auto items = controls.listItems(list);
    const auto it = std::find(items.begin(), items.end(), text);
    if (it == items.end()) {
        const std::string what =
            field.field == Field::days ? "one of the payment days " : "one of the countries ";
        return EntryError{std::string(field.name), quoted(text) + " is not " + what + itemsJoined(items)};
    }
    controls.setFocus(field.control);
    handlers.gotFocus(field.control);
    controls.setListIndex(list, static_cast<int>(it - items.begin()));
    handlers.lostFocus(field.control);
    return std::nullopt;
}

}  // namespace

TypingPad::TypingPad() : filter_(pad_, silent_) {}

std::optional<std::string> TypingPad::refusal(const FieldInfo& field, std::string_view text)
{
    const TextBoxRef box{field.control.id, field.control.index};
    const int limit = designOf(field.control).maxLength;
    if (limit > 0 && static_cast<int>(text.size()) > limit) {
        return quoted(text) + " is longer than the " + std::to_string(limit) + " characters " +
               std::string(field.box) + " takes";
    }
    pad_.setText(box, "");
    std::string typed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        if (filter_.keyPress(field.control, code) == 0) {
            // A point refused after an earlier one: the box takes one point at most.
            if (text[i] == '.' && typed.find('.') != std::string::npos)
                return quoted(text) + " is not a number " + std::string(field.box) + " takes";
            return quoted(text) + " has " + quoted(characterAt(text, i)) + ", a character " +
                   std::string(field.box) + " does not take";
        }
        typed += text[i];
        pad_.setText(box, typed);
    }
    return std::nullopt;
}

std::optional<EntryError> typeInto(MemoryControls& controls, FormHandlers& handlers, TypingPad& pad,
                                   Field field, std::string_view text)
{
    const FieldInfo& info = fieldInfo(field);
    if (controlKind(info.control.id) == ControlKind::List) return selectItem(controls, handlers, info, text);

    if (auto reason = pad.refusal(info, text)) return EntryError{std::string(info.name), *reason};
    // The date box keeps the student in it until it holds a date.
    if (field == Field::date && !readDate(text)) {
        return EntryError{std::string(info.name), quoted(text) + " is not a date " + std::string(info.box) +
                                                      " takes (month/day/year)"};
    }
    const TextBoxRef box{info.control.id, info.control.index};
    controls.setFocus(info.control);
    controls.setSelectedText(box, controls.text(box));
    controls.setText(box, text);
    controls.setSelectedText(box, "");
    handlers.lostFocus(info.control);
    return std::nullopt;
}

std::vector<EntryStep> entrySteps(const Scenario& wanted, const Scenario& present)
{
    std::vector<EntryStep> steps;
    for (const FieldInfo& f : scenarioFields()) steps.push_back({f.field, wanted.*f.member});
    if (wanted.exporter != present.importer || wanted.importer == wanted.exporter) return steps;

    const auto exporterStep = std::find_if(steps.begin(), steps.end(),
                                           [](const EntryStep& s) { return s.field == Field::exporter; });
    if (wanted.importer == present.exporter) {
        // Exchanged: the importer moves aside to a country neither side wants.
        for (const CountryRow& row : countryTable) {
            if (row.name != wanted.exporter && row.name != wanted.importer && row.name != present.exporter) {
                steps.insert(exporterStep, {Field::importer, std::string(row.name)});
                break;
            }
        }
    } else {
        std::iter_swap(exporterStep, exporterStep + 1);
    }
    return steps;
}

std::string withPlainLineBreaks(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        plain += text[i];
    }
    return plain;
}

}  // namespace cambrel
