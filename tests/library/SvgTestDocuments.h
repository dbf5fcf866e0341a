#pragma once

// Helpers for tests over the SVG rewriting passes: documents are made from
// short texts and compared as compact markup that shows element order,
// attribute order and values exactly.

#include <memory>
#include <string>

#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace svgtest {

inline std::unique_ptr<wxXmlDocument> Parse(const std::string& text)
{
    auto document = std::make_unique<wxXmlDocument>();
    wxStringInputStream stream(wxString::FromUTF8(text.c_str()));
    if (!document->Load(stream))
        return nullptr;
    return document;
}

// <name a="1" b="2">children</name>, text content as is; no declaration.
inline std::string Markup(const wxXmlNode* node)
{
    if (!node)
        return "";
    if (node->GetType() == wxXML_TEXT_NODE || node->GetType() == wxXML_CDATA_SECTION_NODE)
        return node->GetContent().utf8_string();
    if (node->GetType() != wxXML_ELEMENT_NODE)
        return "";
    std::string text = "<" + node->GetName().utf8_string();
    for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
        text += " " + a->GetName().utf8_string() + "=\"" + a->GetValue().utf8_string() + "\"";
    if (!node->GetChildren())
        return text + "/>";
    text += ">";
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        text += Markup(child);
    return text + "</" + node->GetName().utf8_string() + ">";
}

// Markup of the children of the root only.
inline std::string Body(const wxXmlDocument& document)
{
    std::string text;
    if (!document.GetRoot())
        return text;
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext())
        text += Markup(child);
    return text;
}

// The document made from an svg root around the given body.
inline std::unique_ptr<wxXmlDocument> Svg(const std::string& body)
{
    return Parse("<svg xmlns=\"http://www.w3.org/2000/svg\">" + body + "</svg>");
}

} // namespace svgtest
