// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// The page's view of the program: Page's events and its update as plain
// JavaScript values. Nothing here decides anything.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "page.h"
#include "page_chart.h"
#include "page_practice.h"
#include "service/chart_texts.h"

namespace cambrel::web {
namespace {

using emscripten::val;

// Today from the browser's clock, in the student's own time zone.
CalendarDate browserToday()
{
    // One Date object supplies all three parts, so a call around midnight cannot mix two days.
    const val now = val::global("Date").new_();
    // JavaScript counts months from 0: January arrives as 0 and becomes 1. The day of the month
    // already starts at 1.
    return {now.call<int>("getFullYear"), now.call<int>("getMonth") + 1, now.call<int>("getDate")};
}

// The page tells the controls apart by these words, so changing one changes what its scripts must
// compare with. Without a default case a compiler can point out a kind that has no word yet; the
// empty string is left for a value outside the enumeration.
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

// Name, kind and shown are set for every control, the other properties only for the kinds that use
// them. A script has to look at the kind first, because a property left out reads as undefined.
val toValue(const ControlState& s)
{
    val v = val::object();
    v.set("name", s.name);
    v.set("kind", kindName(s.kind));
    v.set("shown", s.shown);
    // Text boxes and lists go out without a caption. Frames, labels, lines, rectangles and menus
    // fall to the default and carry nothing but the caption besides the common properties.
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
    // Left out altogether when the control is not described, so the page can tell that from a
    // description that is empty.
    if (s.described) v.set("description", s.description);
    return v;
}

// Bound as a method of Page: embind passes the object as the first argument. The whole result is
// built from a single call of page.takeUpdate(), so controls, focus, messages and beeps belong to
// the same update.
val takeUpdate(Page& page)
{
    const PageUpdate u = page.takeUpdate();
    val controls = val::array();
    for (const ControlState& s : u.controls) controls.call<void>("push", toValue(s));
    val messages = val::array();
    for (const Message& m : u.messages) {
        val message = val::object();
        message.set("text", m.text);
        // The icon is reduced to a yes or no: every icon other than Stop arrives as false.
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

// Registered as a class function, so the page can ask for the names before it has made a Page.
val panelFigureNames()
{
    val names = val::array();
    for (const std::string& name : Page::panelFigureNames()) names.call<void>("push", name);
    return names;
}

// measured: [{name, x, y, width, height}], the panel's width -> [{name, scale, lowered}]
val fitPanel(const Page& page, const val& measured, double panelWidth)
{
    // The figures are copied out of the JavaScript array first, since Page works on C++ values. An
    // empty array gives an empty vector, and the call is still made.
    std::vector<MeasuredFigure> figures;
    const int count = measured["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const val m = measured[i];
        // The inner braces fill the rectangle by position, so the order x, y, width, height
        // matters.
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

// Builds new JavaScript objects on each call. They are copies: a script that changes them changes
// nothing in the exercise, and one that keeps them has to ask again after an action.
val practiceState(const PagePractice& practice)
{
    const PracticeState s = practice.state();
    val labels = val::array();
    for (const std::string& label : s.answerLabels) labels.call<void>("push", label);
    val v = val::object();
    v.set("question", s.question);
    v.set("answerLabels", labels);
    v.set("canCheck", s.canCheck);
    v.set("feedback", s.feedback);
    v.set("verdict", s.verdict);
    v.set("mark", s.mark);
    v.set("markMeaning", s.markMeaning);
    // This announcement is a list of texts, unlike exerciseAnnouncement below, which is handed
    // over as one value.
    val spoken = val::array();
    for (const std::string& text : s.checkAnnouncement) spoken.call<void>("push", text);
    v.set("checkAnnouncement", spoken);
    v.set("exerciseAnnouncement", s.exerciseAnnouncement);
    v.set("solutionOffered", s.solutionOffered);
    v.set("score", s.score);
    v.set("exercise", s.exercise);
    v.set("attempt", s.attempt);
    return v;
}

// typed: the texts of the answer boxes, in order.
void checkPractice(PagePractice& practice, const val& typed)
{
    // Every text is collected before check() runs, so an attempt is judged in one call on all its
    // boxes. The entries must be JavaScript strings, and their order is what ties each text to its
    // box.
    std::vector<std::string> texts;
    const int count = typed["length"].as<int>();
    for (int i = 0; i < count; ++i) texts.push_back(typed[i].as<std::string>());
    practice.check(texts);
}

// The new object belongs to the JavaScript side, which has to call delete() on it; embind does not
// rely on garbage collection to free it. Page is given the function browserToday and not a date,
// so it can ask for the day whenever it needs it.
Page* makePage()
{
    return new Page(browserToday);
}

// Unlike Page, the chart is given the date itself, read once as the chart is made. This object too
// is the script's to delete.
PageChart* makeChart(Page& page)
{
    return new PageChart(page, browserToday());
}

// Calls each once per item, in order, and pushes what it returns, which must be a type embind can
// convert. An empty vector gives an empty array, not null, so the page can loop over the result
// without a test.
template <typename T, typename F>
val arrayOf(const std::vector<T>& items, F&& each)
{
    val out = val::array();
    for (const T& item : items) out.call<void>("push", each(item));
    return out;
}

val strings(const std::vector<std::string>& texts)
{
    return arrayOf(texts, [](const std::string& t) { return val(t); });
}

val rectOf(const PixelRect& r)
{
    val v = val::object();
    v.set("left", r.left);
    v.set("top", r.top);
    v.set("width", r.width);
    v.set("height", r.height);
    return v;
}

val textOf(const PictureText& t)
{
    val v = val::object();
    v.set("text", t.text);
    v.set("x", t.x);
    v.set("baseline", t.baseline);
    v.set("box", rectOf(t.box));
    return v;
}

// An axis that is not shown still brings its ticks, labels and title, so the drawing code has to
// test shown itself.
val axisOf(const PictureAxis& axis)
{
    val v = val::object();
    v.set("shown", axis.shown);
    v.set("ticks", arrayOf(axis.ticks, [](double at) { return val(at); }));
    v.set("labels", arrayOf(axis.labels, textOf));
    v.set("title", textOf(axis.title));
    return v;
}

// Tests whether there is a number, not its value: an optional holding 0 gives 0, and only an empty
// one gives null. Scripts should compare with null, since 0 counts as false in JavaScript.
val optionalNumber(const std::optional<double>& x)
{
    return x ? val(*x) : val::null();
}

const char* symbolName(LegendEntry::Symbol symbol)
{
    switch (symbol) {
        case LegendEntry::Symbol::Line:
            return "line";
        case LegendEntry::Symbol::Marker:
            return "marker";
        case LegendEntry::Symbol::Parity:
            return "parity";
        case LegendEntry::Symbol::Crossing:
            return "crossing";
    }
    return "";
}

// The chart drawn at a size: {width, height, plot, inputAxis, valueAxes,
// lines, marker, parityForward, crossings, labels, legend}, or null.
val chartPicture(PageChart& chart, double width, double height, double fontSize)
{
    // The pointer is only borrowed from the chart. Everything in it is copied into JavaScript
    // values before the function returns, and nothing here deletes it.
    const ChartPicture* p = chart.picture({width, height, fontSize});
    if (!p) return val::null();
    val v = val::object();
    // The size reported is the one stored in the picture, not the arguments of this call.
    v.set("width", p->size.width);
    v.set("height", p->size.height);
    v.set("fontSize", p->size.fontSize);
    v.set("plot", rectOf(p->plot));
    v.set("inputAxis", axisOf(p->inputAxis));
    val axes = val::array();
    for (const PictureAxis& axis : p->valueAxes) axes.call<void>("push", axisOf(axis));
    v.set("valueAxes", axes);
    v.set("lines", arrayOf(p->lines, [](const PictureLine& line) {
              val l = val::object();
              l.set("name", line.name);
              l.set("colour", line.colour);
              l.set("path", line.path);
              return l;
          }));
    v.set("marker", optionalNumber(p->marker));
    v.set("parityForward", optionalNumber(p->parityForward));
    // Each crossing becomes a plain array of two numbers in the same order: {120.5, 80} arrives as
    // [120.5, 80].
    v.set("crossings", arrayOf(p->crossings, [](const std::array<double, 2>& at) {
              val c = val::array();
              c.call<void>("push", at[0]);
              c.call<void>("push", at[1]);
              return c;
          }));
    v.set("labels", arrayOf(p->labels, textOf));
    v.set("legend", arrayOf(p->legend, [](const LegendEntry& e) {
              val l = val::object();
              l.set("symbol", symbolName(e.symbol));
              l.set("colour", e.colour);
              l.set("swatch", rectOf(e.swatch));
              l.set("text", textOf(e.text));
              return l;
          }));
    return v;
}

// What the chart's controls show, apart from the plot.
val chartState(const PageChart& page)
{
    const SensitivityChart& chart = page.chart();
    val v = val::object();
    v.set("parameterNames", strings(chart.parameterNames()));
    // The cast gives the page an ordinary JavaScript number, whatever integer type the chart uses
    // for the index.
    v.set("parameterIndex", static_cast<int>(chart.parameterIndex()));
    v.set("rangeLow", chart.rangeLow());
    v.set("rangeHigh", chart.rangeHigh());
    // Taken from the plotted data and not from the chosen index; empty while there is no data.
    v.set("rangeOf", chart.data() ? chart.data()->parameterName : std::string());
    v.set("message", chart.message());
    v.set("pointer", chart.pointer());
    v.set("parity", chart.parityText());
    v.set("textAlternative", chart.textAlternative());
    return v;
}

// The plotted values: {headers, rows}, each row the input's text and each
// line's figure there.
val chartTable(const PageChart& page)
{
    val v = val::object();
    // Without data both arrays stay empty, so the page always gets a table and never null.
    const ChartData* d = page.chart().data();
    val headers = val::array();
    val rows = val::array();
    if (d) {
        headers.call<void>("push", d->parameterName);
        for (const ChartLine& line : d->lines) headers.call<void>("push", line.name);
        // One row per point, with the input first, so the cells line up with the headers: 2 lines
        // and 5 points give 3 headers and 5 rows of 3 cells.
        for (std::size_t i = 0; i < d->points.size(); ++i) {
            val row = val::array();
            row.call<void>("push", d->points[i].text);
            // The point's index is used for every line, so each line needs a value for each point.
            for (const ChartLine& line : d->lines) row.call<void>("push", line.values[i].text);
            rows.call<void>("push", row);
        }
    }
    v.set("headers", headers);
    v.set("rows", rows);
    return v;
}

// The bits of takeChanges(), by name.
val chartChanges()
{
    // The page tests the result of takeChanges() against these masks, which spares its scripts a
    // copy of the numbers. The casts turn the enumerators into plain numbers, as the enumeration
    // itself is not registered with embind.
    val v = val::object();
    v.set("parameterNames", static_cast<unsigned>(SensitivityChart::ParameterNames));
    v.set("rangeTexts", static_cast<unsigned>(SensitivityChart::RangeTexts));
    v.set("data", static_cast<unsigned>(SensitivityChart::Data));
    v.set("message", static_cast<unsigned>(SensitivityChart::Message));
    v.set("pointer", static_cast<unsigned>(SensitivityChart::Pointer));
    v.set("parityText", static_cast<unsigned>(SensitivityChart::ParityText));
    return v;
}

int paritySettleMs()
{
    return SensitivityChart::paritySettleMs;
}

std::string imageName()
{
    return std::string(imageFileName);
}

}  // namespace

// Runs when the module starts and registers the classes. The quoted names are what the page's
// scripts call, so renaming a C++ method leaves them alone, while changing a string here breaks
// its callers. Free functions whose first parameter is the object are bound as methods; they do
// the conversion for types embind does not know.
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
        .function("tabStopFrom", &Page::tabStopFrom)
        .function("hasControl", &Page::hasControl)
        .function("takeUpdate", &takeUpdate)
        .function("fitPanel", &fitPanel)
        .class_function("panelFigureNames", &panelFigureNames);
    // Made from a Page that the script already holds, passed by reference and so not copied.
    emscripten::class_<PagePractice>("PagePractice")
        .constructor<Page&>()
        .function("sync", &PagePractice::sync)
        .function("check", &checkPractice)
        .function("newExercise", &PagePractice::newExercise)
        .function("showSolution", &PagePractice::showSolution)
        .function("startAfresh", &PagePractice::startAfresh)
        .function("state", &practiceState);
    // The class functions need no chart, so the page can read the change masks, the delay and the
    // image name before it makes one.
    emscripten::class_<PageChart>("PageChart")
        .constructor(&makeChart, emscripten::allow_raw_pointers())
        .function("chooseParameter", &PageChart::chooseParameter)
        .function("editRange", &PageChart::editRange)
        .function("useDefaultRange", &PageChart::useDefaultRange)
        .function("hoverAt", &PageChart::hoverAt)
        .function("clickAt", &PageChart::clickAt)
        .function("takeChanges", &PageChart::takeChanges)
        .function("parityWaiting", &PageChart::parityWaiting)
        .function("parityToSay", &PageChart::parityToSay)
        .function("picture", &chartPicture)
        .function("state", &chartState)
        .function("table", &chartTable)
        .class_function("changes", &chartChanges)
        .class_function("paritySettleMs", &paritySettleMs)
        .class_function("imageName", &imageName);
}

}  // namespace cambrel::web
