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
    // Bytes of the form 10xxxxxx continue a character. For a three-byte sign such as the euro, the
    // loop moves the end from at + 1 to at + 3. `at` itself must be the first byte of a character.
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

std::optional<EntryError> selectItem(MemoryControls& controls, EventDriver& driver, const FieldInfo& field,
                                     std::string_view text)
{
    const ListRef list{field.control.id, field.control.index};
    const auto items = controls.listItems(list);
    // The text has to equal the item exactly, capitals and blanks included.
    const auto it = std::find(items.begin(), items.end(), text);
    if (it == items.end()) {
        const std::string what =
            field.field == Field::days ? "one of the payment days " : "one of the countries ";
        // Returned before the focus moves or an item is chosen, so a refused text leaves the
        // window as it was.
        return EntryError{std::string(field.name), quoted(text) + " is not " + what + itemsJoined(items)};
    }
    controls.setFocus(field.control);
    // The distance from the start of the copied items is the item's index in the list.
    driver.chooseAsStudent(list, static_cast<int>(it - items.begin()));
    return std::nullopt;
}

}  // namespace

std::optional<std::string> typingRefusal(EventDriver& driver, const FieldInfo& field, std::string_view text)
{
    const TextBoxRef box{field.control.id, field.control.index};
    const int limit = designOf(field.control).maxLength;
    // A limit of 0 means the box sets none. Length is tested before the key rules, so a text that
    // breaks both is reported as too long.
    if (limit > 0 && static_cast<int>(text.size()) > limit) {
        return quoted(text) + " is longer than the " + std::to_string(limit) + " characters " +
               std::string(field.box) + " takes";
    }
    // Gives the position of the first character the box's key rules refuse, or nothing when they
    // take the whole text. The messages below are built from that position.
    const auto at = driver.firstRefused(box, text);
    if (!at) return std::nullopt;
    // A point refused after an earlier one: the box takes one point at most.
    if (text[*at] == '.' && text.substr(0, *at).find('.') != std::string_view::npos)
        return quoted(text) + " is not a number " + std::string(field.box) + " takes";
    return quoted(text) + " has " + quoted(characterAt(text, *at)) + ", a character " +
           std::string(field.box) + " does not take";
}

std::optional<EntryError> typeInto(MemoryControls& controls, EventDriver& driver, Field field,
                                   std::string_view text)
{
    const FieldInfo& info = fieldInfo(field);
    // Lists have no typing limit or key rules, so they leave before the checks made for text
    // boxes.
    if (controlKind(info.control.id) == ControlKind::List) return selectItem(controls, driver, info, text);

    // All checks come before setFocus: a text that is refused must not leave the box half changed
    // or the focus moved.
    if (auto reason = typingRefusal(driver, info, text)) return EntryError{std::string(info.name), *reason};
    // The date box keeps the student in it until it holds a date.
    if (field == Field::date && !readDate(text)) {
        // The key rules judge single characters only, so a text made of allowed characters can
        // still fail to be a date.
        return EntryError{std::string(info.name), quoted(text) + " is not a date " + std::string(info.box) +
                                                      " takes (month/day/year)"};
    }
    controls.setFocus(info.control);
    driver.enterChecked(TextBoxRef{info.control.id, info.control.index}, text);
    return std::nullopt;
}

std::vector<EntryStep> entrySteps(const Scenario& wanted, const Scenario& present)
{
    std::vector<EntryStep> steps;
    // Each field carries a pointer to its member of Scenario, so the steps follow the order of
    // scenarioFields without naming the fields here.
    for (const FieldInfo& f : scenarioFields()) steps.push_back({f.field, wanted.*f.member});
    // The plain order will do unless the new exporter is still the importer in the window. A
    // scenario that names one country twice also keeps it, so that the same-country rule does
    // speak.
    if (wanted.exporter != present.importer || wanted.importer == wanted.exporter) return steps;

    const auto exporterStep = std::find_if(steps.begin(), steps.end(),
                                           [](const EntryStep& s) { return s.field == Field::exporter; });
    if (wanted.importer == present.exporter) {
        // Exchanged: the importer moves aside to a country neither side wants.
        for (const CountryRow& row : countryTable) {
            if (row.name != wanted.exporter && row.name != wanted.importer && row.name != present.exporter) {
                // From US/Britain (exporter/importer) to Britain/US, the steps become: importer to
                // a third country, exporter to Britain, importer to US. The insert may move the
                // vector's storage and make exporterStep invalid, so the loop must end right after
                // it.
                steps.insert(exporterStep, {Field::importer, std::string(row.name)});
                break;
            }
        }
    } else {
        // Relies on the importer coming directly after the exporter in scenarioFields. From
        // US/Britain to Britain and a third country, the importer leaves Britain first, and the
        // exporter can then take it.
        std::iter_swap(exporterStep, exporterStep + 1);
    }
    return steps;
}

std::string withPlainLineBreaks(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a carriage return directly before a line feed is dropped; one that stands alone, or
        // ends the text, is kept.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        plain += text[i];
    }
    return plain;
}

}  // namespace cambrel
