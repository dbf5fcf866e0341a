/*
 * Turns chosen entries of a file list into the XML texts that a collection reads as an icon list
 * or an overlay collection. Both text functions go through ListText, which makes the root, picks
 * the entries and hands each path to a callback that adds one element. Elements and their fields
 * are inserted at the front of their parent, so the code creates them in the reverse of the order
 * in which they stand in the text.
 */
#include "collections/BrowserDragTexts.h"

#include <functional>

#include <wx/xml/xml.h>

#include "collections/CollectionDocument.h"
#include "library/IconFileNames.h"

const char* const kVxDragTextEnd = "@@";

namespace {

// Only the last dot counts: "oak.tree.svg" becomes "oak.tree". A name without a dot is returned
// whole, because BeforeLast would give an empty string for it.
wxString WithoutExtension(const wxString& name)
{
    return name.Find('.') == wxNOT_FOUND ? name : name.BeforeLast('.');
}

// One root element with an element per index, made from the last index to
// the first so that each lands in front of the ones after it.
wxString ListText(const char* rootName, const wxArrayString& files, const wxArrayInt& indexes,
                  const std::function<void(const wxString&, wxXmlNode*)>& addElement)
{
    // No indexes give an empty text, which callers can test for. Indexes that all lie outside
    // files still give a text, holding a root without elements.
    if (indexes.empty())
        return wxString();
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, rootName);
    // The document owns the root from here on and deletes it with all its children.
    document.SetRoot(root);
    // The test runs before the decrement, so position 0 is still handled and the unsigned counter
    // ends the loop there. With indexes {4, 1}, files[1] is added first and files[4] goes in front
    // of it, which gives the order 4, 1.
    for (size_t i = indexes.size(); i-- > 0;) {
        const int index = indexes[i];
        if (index >= 0 && static_cast<size_t>(index) < files.GetCount())
            addElement(files[index], root);
    }
    return VxXmlDocumentText(document);
}

} // namespace

void VxAddIconListElement(const wxString& path, wxXmlNode* parent,
                          const vxIconCustomization& customization, bool hasBackground)
{
    wxString file, set, family;
    VxSplitLibraryIconPath(path, file, set, family);
    auto* icon = new wxXmlNode(wxXML_ELEMENT_NODE, "Icon");
    parent->InsertChild(icon, parent->GetChildren());
    // Identifiers are placeholders here: LoadItemsFromXmlString gives each inserted item a fresh
    // value and text through AddItem, whatever the element holds.
    VxPrependTextElement(icon, "ResourceID", wxString());
    VxPrependTextElement(icon, "ResourceIDValue", "0");
    VxPrependTextElement(icon, "StockOverlayName", wxString());
    VxPrependTextElement(icon, "StockIconSet", set);
    VxPrependTextElement(icon, "StockIconFamily", family);
    VxPrependTextElement(icon, "StockIconName", file);
    VxPrependTextElement(icon, "HasBackground", hasBackground ? "1" : "0");
    VxPrependTextElement(icon, "Name", WithoutExtension(file));
    customization.AddToXml(icon);
}

void VxAddOverlayElement(const wxString& path, wxXmlNode* parent, int corner)
{
    wxString file, overlays, family;
    VxSplitLibraryIconPath(path, file, overlays, family);
    auto* overlay = new wxXmlNode(wxXML_ELEMENT_NODE, "Overlay");
    parent->InsertChild(overlay, parent->GetChildren());
    // The corner is written as a plain number, which LoadOverlaysFromXmlString reads back together
    // with the name and the family.
    VxPrependTextElement(overlay, "StockOverlayPos", wxString::Format("%d", corner));
    VxPrependTextElement(overlay, "StockOverlayName", file);
    VxPrependTextElement(overlay, "StockIconFamily", family);
}

wxString VxIconListXmlString(const wxArrayString& files, const wxArrayInt& indexes,
                             const vxIconCustomization& customization, bool hasBackground)
{
    return ListText(kVxIconListRootName, files, indexes,
                    [&](const wxString& path, wxXmlNode* root) {
                        VxAddIconListElement(path, root, customization, hasBackground);
                    });
}

wxString VxOverlayCollectionXmlString(const wxArrayString& files, const wxArrayInt& indexes,
                                      int corner)
{
    return ListText(kVxOverlayCollectionRootName, files, indexes,
                    [corner](const wxString& path, wxXmlNode* root) {
                        VxAddOverlayElement(path, root, corner);
                    });
}
