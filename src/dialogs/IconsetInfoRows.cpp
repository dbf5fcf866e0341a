#include "dialogs/IconsetInfoRows.h"

#include <wx/intl.h>

#include "app/DateText.h"
#include "library/IconsetInfo.h"

namespace {

vxIconsetInfoRow Text(const wxString& label, const wxString& value, bool grey)
{
    vxIconsetInfoRow row;
    row.label = label;
    row.value = value;
    row.grey = grey;
    return row;
}

vxIconsetInfoRow Gap(int height)
{
    vxIconsetInfoRow row;
    row.kind = vxIconsetInfoRow::kGap;
    row.gap = height;
    return row;
}

// A field the description does not give shows as empty, never as the
// record's defaults ("0x0", "-1.-1") or a lone copyright sign.
wxString CopyrightText(const wxString& holder)
{
    return holder.empty() ? wxString() : wxString::Format(L"\u00A9 %s", holder);
}

wxString SizeText(const vxIconsetInfo& info)
{
    // Size 48 with SizeSmall 16 gives "48x48 (large) - 16x16 (small)"; with SizeSmall 0 it gives
    // "48x48".
    if (info.Size <= 0)
        return wxString();
    if (info.SizeSmall <= 0)
        return wxString::Format("%dx%d", info.Size, info.Size);
    return wxString::Format("%dx%d (large) - %dx%d (small)", info.Size, info.Size, info.SizeSmall,
                            info.SizeSmall);
}

wxString VersionText(const vxIconsetInfo& info)
{
    // Only negative numbers count as missing, so 2 and 0 give "2.0", while 2 and -1 give "2".
    if (info.Version < 0)
        return wxString();
    if (info.Subversion < 0)
        return wxString::Format("%d", info.Version);
    return wxString::Format("%d.%d", info.Version, info.Subversion);
}

} // namespace

bool VxIsOpenableIconsetLink(const wxString& address)
{
    // Only a copy is lowered for the test; the row keeps the address as written, since paths can
    // depend on case.
    const wxString lower = address.Lower();
    return lower.StartsWith("http://") || lower.StartsWith("https://") ||
           lower.StartsWith("mailto:");
}

std::vector<vxIconsetInfoRow> VxIconsetInfoRows(const vxIconsetInfo& info, bool searchNode)
{
    std::vector<vxIconsetInfoRow> rows;
    rows.push_back(Text(_("Family:"), info.Family, true));
    if (!searchNode) {
        rows.push_back(Text(_("Icon Set:"), info.Name, true));
        rows.push_back(Text(_("Size:"), SizeText(info), true));
        rows.push_back(Text(_("Icons in Set:"), wxString::Format("%d icons", info.IconCount), true));
    }
    rows.push_back(Gap(10));
    rows.push_back(Text(_("Copyright:"), CopyrightText(info.Copyright), true));
    if (!info.Copyright2.empty())
        rows.push_back(Text(wxString(), CopyrightText(info.Copyright2), true));
    rows.push_back(Text(_("Author:"), info.Author, false));
    rows.push_back(Gap(10));
    if (!searchNode) {
        rows.push_back(Text(_("Version:"), VersionText(info), false));
        rows.push_back(Text(_("Release Date:"), vxDateAsString(info.Date), false));
        rows.push_back(Gap(10));
    }
    if (!info.UrlLink.empty()) {
        vxIconsetInfoRow link;
        link.kind = vxIconsetInfoRow::kLink;
        // The text falls back to the address when there is no label. A link that is not openable
        // keeps an empty address, which the sheet shows as plain text.
        link.value = info.UrlLabel.empty() ? info.UrlLink : info.UrlLabel;
        if (VxIsOpenableIconsetLink(info.UrlLink))
            link.address = info.UrlLink;
        rows.push_back(link);
    }
    rows.push_back(Gap(5));
    return rows;
}
