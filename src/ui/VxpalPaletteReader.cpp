// XML palettes (".vxpal"): root "VendrumPalette" holding "Name", "Swatch"
// (with "Name" and "Color") and "Break" elements; other elements are skipped.

#include <wx/log.h>
#include <wx/xml/xml.h>

#include "ui/ColourPalette.h"

bool vxAcoPalette::LoadPaletteVXPAL(const wxString& path)
{
    wxLogNull quiet;
    wxXmlDocument document;
    if (!document.Load(path) || !document.GetRoot() || document.GetRoot()->GetName() != "VendrumPalette")
        return false;

    for (wxXmlNode* node = document.GetRoot()->GetChildren(); node; node = node->GetNext()) {
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& element = node->GetName();
        if (element == "Name") {
            m_sName = node->GetNodeContent();
        } else if (element == "Swatch") {
            wxString name;
            wxColour colour;
            for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
                if (child->GetType() != wxXML_ELEMENT_NODE)
                    continue;
                if (child->GetName() == "Name")
                    name = child->GetNodeContent();
                else if (child->GetName() == "Color") {
                    // Text that is no colour leaves the entry without one.
                    colour = wxColour();
                    colour.Set(child->GetNodeContent());
                }
            }
            AddColor(colour, name);
        } else if (element == "Break") {
            AddColor(wxColour(0, 0, 0), wxString());
        }
    }
    return true;
}
