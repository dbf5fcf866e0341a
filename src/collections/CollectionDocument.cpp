#include "collections/CollectionDocument.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "app/PackedIconsetData.h"
#include "app/ReplacingFile.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"
#include "library/LibraryText.h"

const char* const kVxCollectionRootName = "VendrumIconCollection";
const char* const kVxIconListRootName = "VendrumIconList";
const char* const kVxCollectionExtension = ".vxicp";

namespace {

// A new element with one text node (an empty value still gets its text node,
// so it is written as <X></X>) in front of the parent's children.
void PrependTextElement(wxXmlNode* parent, const wxString& name, const wxString& value)
{
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    element->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), value));
    parent->InsertChild(element, parent->GetChildren());
}

// The set folder of an icon or overlay file: its folder without a final
// "large" or "small".
wxString VariantParentFolder(const wxString& file)
{
    wxString folder = wxFileName(file).GetPath();
    const wxString last = folder.AfterLast('/');
    if (last == "large" || last == "small")
        folder = folder.BeforeLast('/');
    return folder;
}

} // namespace

int vxCollectionDocument::AddIconToCollection(const wxString& name, const wxString& iconFile,
                                              const wxString& overlayFile,
                                              const wxString& family, const wxString& iconSet,
                                              bool hasBackground,
                                              const vxIconCustomization& customization,
                                              int index)
{
    vxCollectionItem item;
    item.name = name;
    item.iconFile = iconFile;
    item.family = family;
    item.iconSet = iconSet;
    item.overlayFile = overlayFile;
    item.hasBackground = hasBackground;
    item.customization = customization;

    int value = 100;
    while (ItemValueIDExists(value))
        ++value;
    item.resourceIdValue = value;

    const wxString base = ("ID_" + name).Upper();
    wxString text = base;
    for (int n = 2; ItemStringIDExists(text); ++n)
        text = wxString::Format("%s_%d", base, n);
    item.resourceId = text;

    if (index >= 0 && static_cast<size_t>(index) <= items.size()) {
        items.insert(items.begin() + index, std::move(item));
        return index;
    }
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

bool vxCollectionDocument::ItemValueIDExists(int value) const
{
    for (const vxCollectionItem& item : items)
        if (item.resourceIdValue == value)
            return true;
    return false;
}

bool vxCollectionDocument::ItemStringIDExists(const wxString& text) const
{
    for (const vxCollectionItem& item : items)
        if (item.resourceId == text)
            return true;
    return false;
}

void vxCollectionDocument::AddToXml(const vxCollectionItem& item, wxXmlNode* parent)
{
    auto* icon = new wxXmlNode(wxXML_ELEMENT_NODE, "Icon");
    parent->InsertChild(icon, parent->GetChildren());
    item.customization.AddToXml(icon);
    // Each element goes in front of the previous ones: created last to first.
    PrependTextElement(icon, "ResourceID", item.resourceId);
    PrependTextElement(icon, "ResourceIDValue", wxString::Format("%d", item.resourceIdValue));
    PrependTextElement(icon, "StockOverlayName", item.overlayFile);
    PrependTextElement(icon, "StockIconSet", item.iconSet);
    PrependTextElement(icon, "StockIconFamily", item.family);
    PrependTextElement(icon, "StockIconName", item.iconFile);
    PrependTextElement(icon, "HasBackground", item.hasBackground ? "1" : "0");
    PrependTextElement(icon, "Name", item.name);
}

void vxCollectionDocument::ReadIconElement(const wxXmlNode* icon, vxCollectionItem& item)
{
    vxIconCustomization customization;
    // An absent corner reads as bottom-right.
    customization.StockOverlayPos = 4;
    for (const wxXmlNode* child = icon->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = child->GetName();
        const wxString text = child->GetNodeContent();
        if (name == "Name") {
            item.name = text;
        } else if (name == "HasBackground") {
            int number = 0;
            item.hasBackground = VxReadLeadingInt(text, number) && number == 1;
        } else if (name == "StockIconName") {
            item.iconFile = text;
        } else if (name == "StockIconFamily") {
            item.family = text;
        } else if (name == "StockIconSet") {
            item.iconSet = text;
        } else if (name == "StockOverlayName") {
            item.overlayFile = text;
        } else if (name == "OverlayOffset") {
            // The offset always comes from the icon set.
        } else {
            customization.ReadXmlElement(child);
        }
    }

    customization.OverlayOffset = 0;
    if (const vxIconsetInfo* set = GetIconSetInfo(item.family, item.iconSet)) {
        customization.OverlayOffset = set->OverlayOffset;
        if (customization.ColorizeMode == 0)
            customization.ColorizeMode = set->Colorization;
    }
    item.customization = customization;
}

bool vxCollectionDocument::LoadFromFile(const wxString& path)
{
    if (path.empty() || !wxFileName::FileExists(path))
        return false;
    // A damaged file is reported by the result, never by the toolkit's log.
    wxLogNull noLog;
    wxXmlDocument document;
    if (!document.Load(path) || !document.GetRoot() ||
        document.GetRoot()->GetName() != kVxCollectionRootName)
        return false;

    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child;
         child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == "Name") {
            collectionName = child->GetNodeContent();
        } else if (child->GetName() == "Icon") {
            vxCollectionItem item;
            ReadIconElement(child, item);

            // A set or overlay folder may still hold its packed data.
            const wxString iconPath = GetFullIconFileName(item.iconFile, item.family,
                                                          item.iconSet, true);
            if (!iconPath.empty())
                VxUnpackPendingData(VariantParentFolder(iconPath));
            if (!item.overlayFile.empty()) {
                const wxString overlayPath = GetFullOverlayFileName(
                    item.overlayFile, item.family, item.customization.StockOverlayPos, true);
                if (!overlayPath.empty())
                    VxUnpackPendingData(VariantParentFolder(overlayPath));
            }

            AddIconToCollection(item.name, item.iconFile, item.overlayFile, item.family,
                                item.iconSet, item.hasBackground, item.customization, -1);
        }
    }
    return true;
}

bool vxCollectionDocument::SaveToFile(const wxString& path) const
{
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, kVxCollectionRootName);
    document.SetRoot(root);
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        AddToXml(*it, root);
    PrependTextElement(root, "Name", filePath.empty() ? wxString() : wxFileName(filePath).GetName());

    wxMemoryOutputStream bytes;
    if (!document.Save(bytes, 2))
        return false;
    const wxStreamBuffer* buffer = bytes.GetOutputStreamBuffer();

    vxReplacingFile file(path);
    if (!file.Open() || !file.Write(buffer->GetBufferStart(), bytes.GetLength()))
        return false;
    return file.Commit();
}

void vxCollectionDocument::GetJobItem(size_t index, vxJobItem& item) const
{
    const vxCollectionItem& source = items[index];
    item.family = source.family;
    item.iconSet = source.iconSet;
    item.iconFile = source.iconFile;
    item.overlayFile = source.overlayFile;
    item.name = source.name;
    item.customization = source.customization;
}
