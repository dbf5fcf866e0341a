/*
 * Copies the page from left to right in one pass, deciding at each start marker whether the
 * block's text goes along.
 */
#include "app/HtmlLanguageBlocks.h"

wxString vxSelectLanguageInHtml(const wxString& html, const wxString& languageCode)
{
    static const wxString startMarker = "<!-- START:";
    static const wxString commentEnd = "-->";
    wxString result;
    result.reserve(html.length());
    size_t position = 0;
    for (;;) {
        const size_t start = html.find(startMarker, position);
        if (start == wxString::npos) {
            result.append(html, position, wxString::npos);
            break;
        }
        result.append(html, position, start - position);
        const size_t startClose = html.find(commentEnd, start);
        if (startClose == wxString::npos) {
            result.append(html, start, wxString::npos);
            break;
        }
        const size_t codeStart = start + startMarker.length();
        wxString code = codeStart <= startClose ? html.substr(codeStart, startClose - codeStart) : wxString();
        code.Trim(true);
        // Built from the trimmed code, so "<!-- START:de  -->" pairs with "<!-- END:de -->", whose
        // single blank is required.
        const wxString endMarker = wxString::Format("<!-- END:%s -->", code);
        const size_t contentStart = startClose + commentEnd.length();
        const size_t end = html.find(endMarker, contentStart);
        if (end == wxString::npos) {
            // Without an end marker the rest of the page is copied as it is, later blocks
            // included.
            result.append(html, start, wxString::npos);
            break;
        }
        if (code == languageCode)
            result.append(html, contentStart, end - contentStart);
        // Continues behind the end marker, so markers inside a kept block are copied as plain
        // text.
        position = end + endMarker.length();
    }
    return result;
}
