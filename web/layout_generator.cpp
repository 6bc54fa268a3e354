// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
// Writes the browser edition's page from the window's design table: one
// element per control, with the control's object name as its id, and a style
// sheet that places, sizes, stacks and colours each one as the design says.
//
// Usage: cambrel_web_layout INDEX_HTML STYLE_CSS BASE_CSS
//   BASE_CSS is the hand-written look shared by all controls (fonts,
//   borders of each kind, the menus, the message box, printing); the
//   generated rules follow it in STYLE_CSS.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "chart_markup.h"
#include "core/form_design.h"
#include "handlers/caption_labels.h"
#include "handlers/platform.h"
#include "html_text.h"
#include "service/chart_texts.h"
#include "service/practice_texts.h"

namespace cambrel::web {
namespace {

constexpr auto pixels = pixelsOf;

constexpr std::string_view loadingNotice = "Loading Cambrel\u2026";
constexpr std::string_view loadFailedNotice = "Cambrel could not start. Reload the page to try again.";

std::string colour(Rgb c)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.red, c.green, c.blue);
    return buffer;
}

bool isDrawing(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Line || kind == ControlKind::Rectangle;
}

const ControlDesign* containerOf(const ControlDesign& d)
{
    return d.container == windowContainer ? nullptr : &designOf(Control{d.container});
}

// The input that a label captions, if any.
const CaptionedInput* captioning(Control label)
{
    const auto* it = std::ranges::find_if(
        captionedInputs, [label](const CaptionedInput& p) { return Control(p.label) == label; });
    return it == captionedInputs.end() ? nullptr : it;
}

// Whether a window-level control lies wholly inside a window-level frame.
bool liesInside(const ControlDesign& inner, const ControlDesign& frame)
{
    return inner.x >= frame.x && inner.y >= frame.y && inner.x + inner.width <= frame.x + frame.width &&
           inner.y + inner.height <= frame.y + frame.height;
}

// On a screen narrower than the window the page is read as a column of
// bands, one per frame of the window with what lies on it (the problem-type
// frame lies on the parameters), in reading order: the window's frames
// column by column, top to bottom in each, then what lies on no frame. A
// band keeps the window's layout inside; on a wide screen it is no box at
// all and the window is drawn as designed.
struct Band {
    const ControlDesign* lead;
    std::vector<const ControlDesign*> members;  // the lead among them, in tab order
};

std::vector<Band> bandsOf(std::span<const ControlDesign> rows)
{
    std::vector<const ControlDesign*> frames;
    for (const ControlDesign& d : rows) {
        if (d.container == windowContainer && d.kind == ControlKind::Frame) frames.push_back(&d);
    }
    auto bearer = [&frames](const ControlDesign& d) -> const ControlDesign* {
        for (const ControlDesign* f : frames) {
            if (f != &d && liesInside(d, *f)) return f;
        }
        return nullptr;
    };
    std::vector<Band> bands;
    std::vector<Band> loose;
    for (const ControlDesign* f : frames) {
        if (!bearer(*f)) bands.push_back({f, {}});
    }
    std::ranges::sort(bands, [](const Band& a, const Band& b) {
        return std::pair(a.lead->x, a.lead->y) < std::pair(b.lead->x, b.lead->y);
    });
    for (const ControlDesign& d : rows) {
        if (d.container != windowContainer) continue;
        const ControlDesign* on = bearer(d);
        const auto band =
            std::ranges::find_if(bands, [&](const Band& b) { return b.lead == (on ? on : &d); });
        if (band != bands.end()) {
            band->members.push_back(&d);
        } else {
            loose.push_back({&d, {&d}});
        }
    }
    bands.insert(bands.end(), loose.begin(), loose.end());
    for (Band& b : bands) std::ranges::stable_sort(b.members, {}, &ControlDesign::tabIndex);
    return bands;
}

class Generator {
public:
    Generator()
    {
        const auto rows = formDesign();
        // Front to back within each container: the first row gets the
        // highest place. Drawings lie behind every control of their
        // container, the rectangle behind every drawing.
        int n = static_cast<int>(rows.size());
        for (int i = 0; i < n; ++i) {
            const ControlDesign& d = rows[static_cast<std::size_t>(i)];
            const int base = d.kind == ControlKind::Rectangle ? 0 : isDrawing(d.kind) ? 200 : 400;
            stack_[d.control] = base + (n - i);
        }
    }

    std::string html() const;
    std::string css() const;

private:
    void element(std::ostringstream& out, const ControlDesign& d, int depth) const;
    void rule(std::ostringstream& out, const ControlDesign& d) const;
    void narrowRules(std::ostringstream& out) const;
    static void studyMenu(std::ostringstream& out);
    static void practicePanel(std::ostringstream& out);
    static void practiceRules(std::ostringstream& out);

    std::map<Control, int> stack_;
    std::vector<Band> bands_ = bandsOf(formDesign());
};

std::string indent(int depth)
{
    return std::string(static_cast<std::size_t>(depth) * 2, ' ');
}

// The inputs the program describes (a box by its unit, the payment days by
// the due date): the description is an unseen element the page fills in.
bool isDescribed(Control c)
{
    return c == ctl::cboPaymentDays ||
           std::ranges::any_of(unitsOfBoxes, [c](const UnitOfBox& pair) { return Control(pair.box) == c; });
}

void description(std::ostringstream& out, const std::string& id, int depth)
{
    out << indent(depth) << "<span id=\"" << id << "-description\" hidden></span>\n";
}

void Generator::element(std::ostringstream& out, const ControlDesign& d, int depth) const
{
    const std::string id = objectName(d.control);
    const std::string caption = escaped(d.caption);
    const std::string hidden = d.shown ? "" : " hidden";
    const std::string tab = " tabindex=\"" + std::to_string(d.tabIndex + 1) + "\"";
    out << indent(depth);
    switch (d.kind) {
        case ControlKind::Frame: {
            out << "<div id=\"" << id << "\" class=\"frame\" role=\"group\" aria-labelledby=\"" << id
                << "-caption\"" << hidden << ">\n"
                << indent(depth + 1) << "<span class=\"caption\" id=\"" << id << "-caption\">" << caption
                << "</span>\n";
            for (const ControlDesign& member : formDesign()) {
                if (member.container == d.control.id) element(out, member, depth + 1);
            }
            out << indent(depth) << "</div>\n";
            return;
        }
        case ControlKind::Label: {
            const CaptionedInput* captioned = captioning(d.control);
            const char* tag = captioned ? "label" : "div";
            out << "<" << tag << " id=\"" << id << "\" class=\"label\"";
            if (captioned) out << " for=\"" << objectName(captioned->input) << "\"";
            out << hidden << ">" << caption << "</" << tag << ">\n";
            return;
        }
        case ControlKind::TextBox: {
            out << "<input type=\"text\" id=\"" << id
                << "\" class=\"textbox\" autocomplete=\"off\" spellcheck=\"false\"";
            out << (d.tabStop ? tab : " tabindex=\"-1\"");
            if (d.locked) out << " readonly";
            if (std::ranges::find(headedInputs, d.control) != headedInputs.end()) {
                out << " aria-describedby=\"" << objectName(depositRatesHeading) << "\"";
            }
            if (isDescribed(d.control)) out << " aria-describedby=\"" << id << "-description\"";
            out << hidden << ">\n";
            if (isDescribed(d.control)) description(out, id, depth);
            return;
        }
        case ControlKind::List:
            out << "<select id=\"" << id << "\" class=\"list\"" << tab;
            if (isDescribed(d.control)) out << " aria-describedby=\"" << id << "-description\"";
            out << hidden << "></select>\n";
            if (isDescribed(d.control)) description(out, id, depth);
            return;
        case ControlKind::Option:
            // The option group is the frame it lies in: one tab stop, the
            // arrow keys move between its members.
            out << "<label class=\"option\" id=\"" << id << "-box\"" << hidden
                << "><input type=\"radio\" id=\"" << id << "\" name=\"" << objectName(Control{d.container})
                << "\"" << tab << "><span id=\"" << id << "-caption\">" << caption << "</span></label>\n";
            return;
        case ControlKind::Button:
            out << "<button type=\"button\" id=\"" << id << "\" class=\"button\"" << tab << hidden << ">"
                << caption << "</button>\n";
            return;
        case ControlKind::Line:
            out << "<div id=\"" << id << "\" class=\"line\" role=\"presentation\"" << hidden << "></div>\n";
            return;
        case ControlKind::Rectangle:
            out << "<div id=\"" << id << "\" class=\"rectangle\" role=\"presentation\"" << hidden
                << "></div>\n";
            return;
        case ControlKind::Menu:
            return;
    }
}

void Generator::rule(std::ostringstream& out, const ControlDesign& d) const
{
    const std::string id = objectName(d.control);
    const std::string selector = d.kind == ControlKind::Option ? "#" + id + "-box" : "#" + id;
    out << selector << " { z-index: " << stack_.at(d.control) << "; ";
    if (d.kind == ControlKind::Line) {
        // A line is a one-pixel bar from its first end point, turned
        // towards the second.
        const int x1 = pixels(d.x), y1 = pixels(d.y), x2 = pixels(d.x2), y2 = pixels(d.y2);
        const double dx = x2 - x1, dy = y2 - y1;
        const double length = std::hypot(dx, dy) + 1;
        const double degrees = std::atan2(dy, dx) * 180.0 / 3.14159265358979323846;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "transform: rotate(%.4fdeg); }\n", degrees);
        out << "left: " << rem(x1) << "; top: " << rem(y1) << "; width: " << rem(length) << "; " << buffer;
        return;
    }
    const int left = pixels(d.x), top = pixels(d.y), width = pixels(d.width), height = pixels(d.height);
    if (d.kind == ControlKind::Label && d.autoSize) {
        // The label fits its text; a right-aligned one keeps its right edge.
        if (d.rightAligned) {
            const ControlDesign* in = containerOf(d);
            const int containerWidth = in ? pixels(in->width) : pixels(windowDesign.clientWidth);
            out << "right: " << rem(containerWidth - (left + width)) << "; ";
        } else {
            out << "left: " << rem(left) << "; ";
        }
        out << "top: " << rem(top) << "; min-height: " << rem(height) << "; ";
    } else {
        out << "left: " << rem(left) << "; top: " << rem(top) << "; width: " << rem(width)
            << "; height: " << rem(height) << "; ";
    }
    if (d.kind == ControlKind::Label) {
        out << "white-space: " << (d.autoSize ? "pre" : "pre-wrap") << "; ";
        if (d.rightAligned) out << "text-align: right; ";
        if (d.border) out << "border: 1px solid #000; ";
    }
    if (d.kind == ControlKind::TextBox && d.rightAligned) out << "text-align: right; ";
    // A bold frame has a bold caption; its members keep their own weight.
    if (d.bold && d.kind != ControlKind::Frame) out << "font-weight: bold; ";
    if (d.background) out << "background-color: " << colour(*d.background) << "; ";
    if (d.foreground) out << "color: " << colour(*d.foreground) << "; ";
    out << "}\n";
    if (d.kind == ControlKind::Frame && d.bold) out << "#" << id << " > .caption { font-weight: bold; }\n";
}

std::string Generator::html() const
{
    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        // Its own script, its own WebAssembly and style sheet; nothing else,
        // from anywhere. The chart's PNG is drawn from its SVG through a
        // blob: image the page makes itself.
        // The service worker and the manifest are its own files too.
        << "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
           "script-src 'self' 'wasm-unsafe-eval'; connect-src 'self'; style-src 'self'; img-src 'self' "
           "blob:; "
           "worker-src 'self'; manifest-src 'self'; base-uri 'none'; form-action 'none'\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<meta name=\"referrer\" content=\"no-referrer\">\n"
        << "<title>" << escaped(windowDesign.caption) << "</title>\n"
        << "<link rel=\"icon\" type=\"image/png\" href=\"cambrel-32.png\">\n"

        << "<link rel=\"stylesheet\" href=\"style.css\">\n"
        << "<script src=\"cambrel.js\" defer></script>\n"
        << "</head>\n<body>\n"
        // Until the program runs, this notice and a window that takes no
        // input and is not drawn.
        << "<p id=\"loading\" class=\"notice\" role=\"status\">" << escaped(loadingNotice) << "</p>\n"
        << "<p id=\"loadFailed\" class=\"notice\" role=\"alert\" hidden>" << escaped(loadFailedNotice)
        << "</p>\n"
        << "<div id=\"Form1\" aria-busy=\"true\" inert>\n"
        << "  <div id=\"menuBar\" role=\"menubar\" aria-label=\"" << escaped(windowDesign.caption) << "\">\n";
    for (const MenuDesign& menu : menuDesign) {
        if (menu.menu != windowContainer) continue;
        const std::string id = objectName(menu.control);
        out << "    <div class=\"menu\">\n"
            << "      <button type=\"button\" id=\"" << id << "\" class=\"menu-title\" role=\"menuitem\" "
            << "aria-haspopup=\"menu\" aria-expanded=\"false\" tabindex=\"-1\">" << escaped(menu.caption)
            << "</button>\n"
            << "      <div class=\"menu-entries\" role=\"menu\" aria-labelledby=\"" << id << "\" hidden>\n";
        for (const MenuDesign& entry : menuDesign) {
            if (entry.menu != menu.control.id) continue;
            out << "        <button type=\"button\" id=\"" << objectName(entry.control)
                << "\" class=\"menu-entry\" role=\"menuitem\" tabindex=\"-1\">" << escaped(entry.caption)
                << "</button>\n";
        }
        out << "      </div>\n    </div>\n";
    }
    studyMenu(out);
    out << "  </div>\n  <div id=\"clientArea\">\n";
    for (const Band& band : bands_) {
        out << "    <div class=\"band\">\n";
        for (const ControlDesign* d : band.members) element(out, *d, 3);
        out << "    </div>\n";
    }
    out << "  </div>\n"
        // What a screen reader announces after Problem, New Question and See
        // Solution; unseen, and left in place to be read again.
        << "  <div id=\"announcer\" class=\"spoken\" role=\"status\"></div>\n"
        << "</div>\n";
    out << "<div id=\"studyWindows\">\n";
    practicePanel(out);
    chartPanel(out);
    out << "</div>\n";
    // The message box: a modal dialog with the program's title, the stop
    // icon where the message has one, and one OK button.
    out << "<dialog id=\"messageBox\" role=\"alertdialog\" aria-modal=\"true\" "
           "aria-labelledby=\"messageTitle\" "
           "aria-describedby=\"messageText\">\n"
        << "  <div id=\"messageTitle\" class=\"title-bar\">" << escaped(messageTitle) << "</div>\n"
        << "  <div class=\"message-body\"><div id=\"messageIcon\" class=\"stop-icon\" role=\"img\" "
           "aria-label=\"Stop\" hidden></div><p id=\"messageText\"></p></div>\n"
        << "  <div class=\"message-buttons\"><button type=\"button\" id=\"messageOk\">OK</button></div>\n"
        << "</dialog>\n"
        // What the page shows once the program has ended: a page may not
        // close a tab it did not open.
        << "<template id=\"endedPage\"><p id=\"ended\" role=\"status\">Cambrel has ended. You can close this "
           "tab.</p></template>\n"
        << "</body>\n</html>\n";
    return out.str();
}

std::string Generator::css() const
{
    std::ostringstream out;
    out << "\n/* Generated from the window's design table. */\n"
        << "#clientArea { width: " << rem(pixels(windowDesign.clientWidth))
        << "; height: " << rem(pixels(windowDesign.clientHeight))
        << "; background-color: " << colour(windowDesign.background) << "; }\n"
        << "#Form1 { width: " << rem(pixels(windowDesign.clientWidth)) << "; }\n"
        << "@page { size: " << pixels(windowDesign.clientWidth) << "px " << pixels(windowDesign.clientHeight)
        << "px; margin: 0; }\n";
    for (const ControlDesign& d : formDesign()) rule(out, d);
    narrowRules(out);
    practiceRules(out);
    return out.str();
}

// The menu of the study windows, after the window's own menus.
void Generator::studyMenu(std::ostringstream& out)
{
    out << "    <div class=\"menu\">\n"
        << "      <button type=\"button\" id=\"mnuStudy\" class=\"menu-title\" role=\"menuitem\" "
        << "aria-haspopup=\"menu\" aria-expanded=\"false\" tabindex=\"-1\">" << escaped(studyMenuCaption)
        << "</button>\n"
        << "      <div class=\"menu-entries\" role=\"menu\" aria-labelledby=\"mnuStudy\" hidden>\n"
        << "        <button type=\"button\" id=\"mnuPractice\" class=\"menu-entry\" role=\"menuitem\" "
        << "tabindex=\"-1\">" << escaped(practiceMenuCaption) << "</button>\n"
        << "        <button type=\"button\" id=\"mnuChart\" class=\"menu-entry\" role=\"menuitem\" "
        << "tabindex=\"-1\">" << escaped(chartMenuCaption) << "</button>\n"
        << "      </div>\n    </div>\n";
}

// Practice: a window of its own beside the main window, drawn by the page
// script from the program's practice model; its ids are the desktop's
// object names.
void Generator::practicePanel(std::ostringstream& out)
{
    const auto answerRow = [&out](int i) {
        const std::string n = std::to_string(i);
        out << "      <label id=\"lblAnswer_" << n << "\" for=\"txtAnswer_" << n << "\"></label>"
            << "<input type=\"text\" id=\"txtAnswer_" << n
            << "\" class=\"practice-box\" autocomplete=\"off\" spellcheck=\"false\">\n";
    };
    out << "<section id=\"frmPractice\" class=\"practice\" aria-labelledby=\"frmPractice-title\" hidden>\n"
        << "  <div class=\"title-bar\"><h2 id=\"frmPractice-title\">" << escaped(practiceTitle)
        << "</h2><button type=\"button\" id=\"cmdClose\" class=\"practice-close\" aria-label=\"Close\">"
        << "\u00d7</button></div>\n"
        << "  <div class=\"practice-body\">\n"
        << "    <p id=\"lblQuestion\"></p>\n"
        << "    <div class=\"practice-answers\">\n";
    answerRow(0);
    answerRow(1);
    out << "    </div>\n"
        << "    <div class=\"practice-row\"><button type=\"button\" id=\"cmdCheck\" "
           "class=\"practice-button\">"
        << escaped(checkCaption) << "</button><button type=\"button\" id=\"cmdShowSolution\" "
        << "class=\"practice-button\" hidden>" << escaped(showSolutionCaption) << "</button></div>\n"
        << "    <div class=\"practice-verdict\"><span id=\"lblVerdict\" role=\"img\"></span>"
        << "<p id=\"lblFeedback\"></p></div>\n"
        << "    <p id=\"lblScore\"></p>\n"
        << "    <div class=\"practice-row\"><button type=\"button\" id=\"cmdNewExercise\" "
        << "class=\"practice-button\">" << escaped(newExerciseCaption) << "</button>"
        << "<label id=\"lblSeed\" for=\"txtSeed\">" << escaped(exerciseNumberCaption) << "</label>"
        << "<input type=\"text\" id=\"txtSeed\" class=\"practice-box\" inputmode=\"numeric\" "
        << "maxlength=\"9\" autocomplete=\"off\" aria-label=\"" << escaped(exerciseNumberName) << "\">"
        << "<span id=\"lblExercise\"></span></div>\n"
        << "  </div>\n"
        << "</section>\n";
}

// Beside the window where the screen has room for both, else below it.
// Practice and the chart are one column beside the window where the screen
// has room for practice beside it, the chart as wide as the room left;
// below the window otherwise.
void Generator::practiceRules(std::ostringstream& out)
{
    constexpr int gap = 8;
    constexpr int practiceWidth = 400;
    const double windowWidth = pixels(windowDesign.clientWidth);
    out << "\n/* Practice and the chart beside the window where there is room. */\n"
        << "#frmPractice { width: " << rem(practiceWidth) << "; }\n"
        << "#frmChart { width: " << rem(chartWidth) << "; }\n"
        << "@media screen and (min-width: " << (windowWidth + gap + practiceWidth) / 16 << "em) {\n"
        << "  #studyWindows { position: absolute; top: 0; left: " << rem(windowWidth + gap) << "; }\n"
        << "  #studyWindows > * { margin: 0 0 " << rem(gap) << "; }\n"
        << "  #frmChart { max-width: calc(100vw - " << rem(windowWidth + 2 * gap) << "); }\n"
        << "}\n";
}

// Narrower than the window: one band under another, each as wide as the
// screen, scrolling sideways when what it holds is wider.
void Generator::narrowRules(std::ostringstream& out) const
{
    constexpr int margin = 8;
    out << "\n/* Narrower than the window: its frames one under another. */\n"
        // A media query's em is the browser's standard text size (16 pixels
        // unless the reader chose another), of which a rem is 11/16.
        << "@media screen and (max-width: " << (pixels(windowDesign.clientWidth) - 0.02) / 16 << "em) {\n"
        << "  #Form1 { width: auto; }\n"
        << "  #clientArea { width: auto; height: auto; padding-bottom: " << rem(margin) << "; }\n"
        << "  .band { display: block; position: relative; overflow-x: auto; overflow-y: hidden; }\n"
        // The parity panel is text: it wraps rather than scroll sideways.
        << "  .practice-body p.parity { white-space: pre-wrap; }\n";
    for (const Band& band : bands_) {
        const ControlDesign& lead = *band.lead;
        for (const ControlDesign* d : band.members) {
            std::string selector = "#";
            selector += objectName(d->control);
            if (d->kind == ControlKind::Option) selector += "-box";
            if (d == &lead) {
                out << "  " << selector
                    << " { position: relative; left: 0; right: auto; top: 0; margin: " << rem(margin) << " "
                    << rem(margin) << " 0; }\n";
            } else {
                out << "  " << selector << " { left: " << rem(margin + pixels(d->x) - pixels(lead.x))
                    << "; right: auto; top: " << rem(margin + pixels(d->y) - pixels(lead.y)) << "; }\n";
            }
        }
    }
    out << "}\n";
}

bool write(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

}  // namespace
}  // namespace cambrel::web

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: cambrel_web_layout INDEX_HTML STYLE_CSS BASE_CSS\n";
        return 2;
    }
    std::ifstream baseFile(argv[3], std::ios::binary);
    if (!baseFile) {
        std::cerr << "cannot read " << argv[3] << "\n";
        return 1;
    }
    std::ostringstream base;
    base << baseFile.rdbuf();
    const cambrel::web::Generator generator;
    if (!cambrel::web::write(argv[1], generator.html()) ||
        !cambrel::web::write(argv[2], base.str() + generator.css())) {
        std::cerr << "cannot write the page\n";
        return 1;
    }
    return 0;
}
