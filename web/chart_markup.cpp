// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
#include "chart_markup.h"

#include <string>

#include "html_text.h"
#include "service/chart_texts.h"
#include "service/parity.h"

namespace cambrel::web {
namespace {

// Builds the chart window's HTML as one hidden section, appended to the stream the caller passes
// in. Three small helpers return the repeated pieces (a label, a range box, a button) as strings,
// and chartPanel joins them with the fixed markup around them. Captions pass through escaped,
// while ids are inserted as they stand, so an id must be plain text that needs no escaping. The
// list, the picture, the table and several paragraphs are written empty.
std::string label(const char* id, const char* input, std::string_view caption)
{
    // Starting from a std::string makes each + a concatenation; two bare literals could not be
    // added.
    return std::string("<label id=\"") + id + "\" for=\"" + input + "\">" + escaped(caption) + "</label>";
}

// Both range boxes name the same describing element, rangeOf, which chartPanel writes once after
// them. It stays hidden, yet still serves as their description, so its id must not change alone.
std::string rangeBox(const char* id)
{
    return std::string("<input type=\"text\" id=\"") + id +
           "\" class=\"practice-box chart-range\" maxlength=\"" + std::to_string(rangeBoxLength) +
           "\" autocomplete=\"off\" spellcheck=\"false\" aria-describedby=\"rangeOf\">";
}

// The extra attributes in more go in unescaped straight after the class, so a non-empty value must
// begin with a space, as the one for cmdSaveImage does.
std::string button(const char* id, std::string_view caption, const char* more = "")
{
    return std::string("<button type=\"button\" id=\"") + id + "\" class=\"practice-button\"" + more + ">" +
           escaped(caption) + "</button>";
}

}  // namespace

// Generator::html calls this after practicePanel, inside studyWindows. The frmChart id and the
// practice-body and parity classes are also selectors in the generated style sheet, so renaming
// one here loses its width or wrapping rule there.
void chartPanel(std::ostringstream& out)
{
    out << "<section id=\"frmChart\" class=\"study-window\" aria-labelledby=\"frmChart-title\" hidden>\n"
        << "  <div class=\"title-bar\"><h2 id=\"frmChart-title\">" << escaped(chartTitle)
        << "</h2><button type=\"button\" id=\"cmdCloseChart\" class=\"practice-close\" aria-label=\"Close\">"
        << "\u00d7</button></div>\n"
        << "  <div class=\"practice-body\">\n"
        << "    <div class=\"practice-row\">" << label("lblParameter", "cboParameter", parameterCaption)
        << "<select id=\"cboParameter\" class=\"chart-list\"></select>"
        << label("lblRangeLow", "txtRangeLow", rangeLowCaption) << rangeBox("txtRangeLow")
        << label("lblRangeHigh", "txtRangeHigh", rangeHighCaption) << rangeBox("txtRangeHigh")
        << button("cmdDefaultRange", defaultRangeCaption) << "<span id=\"rangeOf\" hidden></span></div>\n"
        << "    <div class=\"practice-row\"><label class=\"chart-check\"><input type=\"checkbox\" "
        << "id=\"chkShowTable\">" << escaped(showTableCaption)
        << "</label><span class=\"chart-spacer\"></span>" << button("cmdPrint", printCaption)
        << "<span class=\"save-image\">"
        << button("cmdSaveImage", saveImageCaption, " aria-haspopup=\"menu\" aria-expanded=\"false\"")
        << "<span id=\"saveImageChoice\" class=\"menu-entries\" role=\"menu\" "
           "aria-labelledby=\"cmdSaveImage\" "
           "hidden>"
        << "<button type=\"button\" id=\"mnuSavePng\" class=\"menu-entry\" role=\"menuitem\">"
        << escaped(pngImageCaption)
        << "</button><button type=\"button\" id=\"mnuSaveSvg\" class=\"menu-entry\" role=\"menuitem\">"
        << escaped(svgImageCaption) << "</button></span></span></div>\n"
        << "    <p id=\"lblChartMessage\"></p>\n"
        // The plot's text alternative is its description; the table shows
        // the same points as figures.
        << "    <div id=\"chtSensitivity\" class=\"chart-plot\"><svg id=\"chartPicture\" "
        << "xmlns=\"http://www.w3.org/2000/svg\" role=\"img\" aria-label=\"" << escaped(plotName)
        << "\" aria-describedby=\"lblChartText\"></svg></div>\n"
        << "    <div id=\"tblValues-box\" class=\"chart-table\" hidden><table id=\"tblValues\" aria-label=\""
        << escaped(tableName) << "\"></table></div>\n"
        << "    <p id=\"lblPointer\"></p>\n"
        << "    <p id=\"lblChartText\" hidden></p>\n"
        << "    <p id=\"lblParity\" class=\"parity\" tabindex=\"0\" role=\"group\" aria-label=\""
        << escaped(parityName) << "\"></p>\n"
        << "    <p id=\"lblParityNote\">" << escaped(parityPrecisionNote) << "</p>\n"
        << "  </div>\n"
        << "</section>\n";
}

}  // namespace cambrel::web
