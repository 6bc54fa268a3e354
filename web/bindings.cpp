// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The page's view of the program: Page's events and its update as plain
// JavaScript values. Nothing here decides anything.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "page.h"

namespace cambrel::web {
namespace {

using emscripten::val;

// Today from the browser's clock, in the student's own time zone.
CalendarDate browserToday()
{
    const val now = val::global("Date").new_();
    return {now.call<int>("getFullYear"), now.call<int>("getMonth") + 1, now.call<int>("getDate")};
}

const char* kindName(ControlKind kind)
{
    switch (kind) {
        case ControlKind::Frame:
            return "frame";
        case ControlKind::Label:
            return "label";
        case ControlKind::TextBox:
            return "textbox";
        case ControlKind::List:
            return "list";
        case ControlKind::Option:
            return "option";
        case ControlKind::Button:
            return "button";
        case ControlKind::Line:
            return "line";
        case ControlKind::Rectangle:
            return "rectangle";
        case ControlKind::Menu:
            return "menu";
    }
    return "";
}

val toValue(const ControlState& s)
{
    val v = val::object();
    v.set("name", s.name);
    v.set("kind", kindName(s.kind));
    v.set("shown", s.shown);
    switch (s.kind) {
        case ControlKind::TextBox:
            v.set("text", s.text);
            break;
        case ControlKind::List: {
            val items = val::array();
            for (const std::string& item : s.items) items.call<void>("push", item);
            v.set("items", items);
            v.set("index", s.index);
            break;
        }
        case ControlKind::Option:
            v.set("selected", s.selected);
            v.set("caption", s.caption);
            break;
        case ControlKind::Button:
            v.set("enabled", s.enabled);
            v.set("caption", s.caption);
            break;
        default:
            v.set("caption", s.caption);
            break;
    }
    if (s.described) v.set("description", s.description);
    return v;
}

val takeUpdate(Page& page)
{
    const PageUpdate u = page.takeUpdate();
    val controls = val::array();
    for (const ControlState& s : u.controls) controls.call<void>("push", toValue(s));
    val messages = val::array();
    for (const Message& m : u.messages) {
        val message = val::object();
        message.set("text", m.text);
        message.set("stop", m.icon == MessageIcon::Stop);
        messages.call<void>("push", message);
    }
    val update = val::object();
    update.set("controls", controls);
    update.set("focus", u.focus);
    update.set("messages", messages);
    update.set("beeps", u.beeps);
    update.set("title", std::string(messageTitle));
    val announcement = val::array();
    for (const std::string& text : u.announcement) announcement.call<void>("push", text);
    update.set("announcement", announcement);
    return update;
}

val panelFigureNames()
{
    val names = val::array();
    for (const std::string& name : Page::panelFigureNames()) names.call<void>("push", name);
    return names;
}

// measured: [{name, x, y, width, height}], the panel's width -> [{name, scale, lowered}]
val fitPanel(const Page& page, const val& measured, double panelWidth)
{
    std::vector<MeasuredFigure> figures;
    const int count = measured["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val m = measured[i];
        figures.push_back(
            {m["name"].as<std::string>(),
             {m["x"].as<int>(), m["y"].as<int>(), m["width"].as<int>(), m["height"].as<int>()}});
    }
    val sizes = val::array();
    for (const FigureSize& f : page.fitPanel(figures, panelWidth)) {
        val size = val::object();
        size.set("name", f.name);
        size.set("scale", f.scale);
        size.set("lowered", f.lowered);
        sizes.call<void>("push", size);
    }
    return sizes;
}

Page* makePage()
{
    return new Page(browserToday);
}

}  // namespace

EMSCRIPTEN_BINDINGS(cambrel_page)
{
    emscripten::class_<Page>("Page")
        .constructor(&makePage, emscripten::allow_raw_pointers())
        .function("start", &Page::start)
        .function("focusMoved", &Page::focusMoved)
        .function("click", &Page::click)
        .function("messageClosed", &Page::messageClosed)
        .function("chooseItem", &Page::chooseItem)
        .function("typeKey", &Page::typeKey)
        .function("buttonKey", &Page::buttonKey)
        .function("edited", &Page::edited)
        .function("receive", &Page::receive)
        .function("takesDrop", &Page::takesDrop)
        .function("hasControl", &Page::hasControl)
        .function("takeUpdate", &takeUpdate)
        .function("fitPanel", &fitPanel)
        .class_function("panelFigureNames", &panelFigureNames);
}

}  // namespace cambrel::web
