/*
 * Reads and writes icon collections as XML, over a record list that derived classes provide
 * through GetRecord and InsertRecord. A reader parses its input, checks the root's name, turns
 * each "Icon" element into an item with ReadIconElement, settles the item's identifiers through an
 * IdentifierSets and inserts it. The writers visit records from last to first, because AddToXml
 * puts each element in front of the earlier ones. An IdentifierSets looks at the records once,
 * when it is made, so each identifier given out afterwards has to be passed to Use before the next
 * one is asked for. Overlay texts add no items but change existing ones.
 */
#include "collections/CollectionDocument.h"

#include <set>
#include <vector>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "app/FolderOptions.h"
#include "app/PackedIconsetData.h"
#include "app/ReplacingFile.h"
#include "app/XmlLoading.h"
#include "library/IconFileNames.h"
#include "library/IconsetInfo.h"
#include "library/LibraryText.h"
#include "render/IconFileTypes.h"

// Root names are written to documents and compared exactly on reading, so a changed string would
// make existing documents unreadable. A file must have the collection root; a clipboard or drag
// text may have the icon list root as well.
const char* const kVxCollectionRootName = "VendrumIconCollection";
const char* const kVxIconListRootName = "VendrumIconList";
const char* const kVxCollectionExtension = ".vxicp";
const char* const kVxOverlayCollectionRootName = "VendrumOverlayCollection";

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
    // At most one level is removed: "lib/nature/trees/large/oak.svg" gives "lib/nature/trees", and
    // a file that lies directly in "trees" gives the same folder.
    if (last == "large" || last == "small")
        folder = folder.BeforeLast('/');
    return folder;
}

// What loading a document does to the library folders its items name. A set
// or overlay folder may still hold its packed data, and an item's icon or
// overlay may be only in there: the stock set folder and the family's
// overlays folder are looked at whether the item's files are there yet or
// not, each once however many items it holds.
class ItemFolders {
public:
    // Expects an item that ReadIconElement has accepted: its names are joined into folder paths
    // here without another check.
    void LookAt(const vxCollectionItem& item)
    {
        const wxString familyFolder = gsStockIconsRootPathname + wxS("/") + item.family;
        // The line break keeps the two names apart, so family "ab" with set "c" and family "a"
        // with set "bc" get different keys.
        const wxString setKey = item.family + wxS("\n") + item.iconSet;
        // The insertion stands last in the condition, so an item that lacks a family or set name
        // records no key. Its result is true only for the first item of a set.
        if (!item.family.empty() && !item.iconSet.empty() && m_stockSets.insert(setKey).second) {
            UnpackOnce(familyFolder + wxS("/") + item.iconSet);
            // The item was completed from its set's description: a set that
            // is not known may have a damaged one, which is said.
            if (!GetIconSetInfo(item.family, item.iconSet)) {
                vxIconsetInfo unknown;
                unknown.LoadInfo(item.family, item.iconSet);
            }
        }
        // An item without an overlay does not mark its family as done; the first item that has one
        // still triggers the unpacking.
        if (!item.family.empty() && !item.overlayFile.empty() &&
            m_families.insert(item.family).second)
            UnpackOnce(VxFamilyOverlaysFolder(familyFolder));
        // A custom icon's own folder likewise, once its file is found.
        if (DetermineImageType(item.iconFile) == vxIMAGE_TYPE_SVG && !m_customSets.count(setKey)) {
            const wxString iconPath =
                GetFullIconFileName(item.iconFile, item.family, item.iconSet, true);
            if (!iconPath.empty()) {
                UnpackOnce(VariantParentFolder(iconPath));
                // Recorded only once a file was found. When the first SVG item of a set has no
                // file, the next item of that set searches again.
                m_customSets.insert(setKey);
            }
        }
    }

private:
    void UnpackOnce(const wxString& folder)
    {
        // The stock, overlay and custom lookups share this set, so a folder reached in two of
        // these ways is still unpacked once.
        if (m_unpacked.insert(folder).second)
            VxUnpackPendingData(folder);
    }

    // These sets live as long as the ItemFolders object, which LoadFromFile makes anew for each
    // load; a later load therefore looks at the folders again. The first holds folder paths, the
    // next two hold family and set keys, the last holds family names.
    std::set<wxString> m_unpacked;
    std::set<wxString> m_stockSets;
    std::set<wxString> m_customSets;
    std::set<wxString> m_families;
};

// Parses a text of one of our XML formats; null root when it is no XML.
bool ParseText(const wxString& text, wxXmlDocument& document)
{
    // The buffer is kept in a variable because the parser works on its bytes. Its length counts
    // bytes, not characters.
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return VxLoadXmlBytes(utf8.data(), utf8.length(), document) == vxXmlLoad::Loaded;
}

// The first of an item's file and folder names that is not a plain name.
wxString NotPlainPart(const vxCollectionItem& item)
{
    // Only the first bad name is reported, in this order. With family ".." and set "a/b" the
    // result is "..".
    for (const wxString* part : {&item.family, &item.iconSet, &item.iconFile, &item.overlayFile})
        if (!VxIsPlainName(*part))
            return *part;
    return wxString();
}

// The element an item's name is read from: the last "Name" of the item.
const wxXmlNode* NameElement(const wxXmlNode* icon)
{
    // Has to choose the same element as ReadIconElement, where a later "Name" overwrites an
    // earlier one. Otherwise LoadFromFile would look up an entity of a name that the item does not
    // have.
    const wxXmlNode* name = nullptr;
    for (const wxXmlNode* child = icon->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == wxS("Name"))
            name = child;
    return name;
}

// Why an item's name is not the one written through an entity.
wxString NotExpandedReason(const wxString& nameRead)
{
    if (nameRead.empty())
        return "XML entities are not expanded: the item has no name, its files are named after its icon";
    return "XML entities are not expanded: the item's name is read as \"" + nameRead + "\"";
}

wxString WriteText(wxXmlDocument& document)
{
    wxMemoryOutputStream bytes;
    if (!document.Save(bytes, 2))
        return wxString();
    const wxStreamBuffer* buffer = bytes.GetOutputStreamBuffer();
    // The length is passed along because the stream's buffer has no terminating null to stop at.
    return wxString::FromUTF8(static_cast<const char*>(buffer->GetBufferStart()),
                              bytes.GetLength());
}

} // namespace

// This function and the next two make helpers of the unnamed namespace callable from other source
// files.
wxString VxXmlDocumentText(wxXmlDocument& document)
{
    return WriteText(document);
}

bool VxParseXmlText(const wxString& text, wxXmlDocument& document)
{
    return ParseText(text, document);
}

void VxPrependTextElement(wxXmlNode* parent, const wxString& name, const wxString& value)
{
    PrependTextElement(parent, name, value);
}

bool VxIsPlainName(const wxString& name)
{
    if (name.empty())
        return true;
    // Both separators are refused on every platform. A null character is refused because a path
    // passed on as a C string would end there and name something else. "..oak" is accepted, since
    // only the exact names "." and ".." lead to another folder.
    return name != wxS(".") && name != wxS("..") && name.Find('/') == wxNOT_FOUND &&
           name.Find('\\') == wxNOT_FOUND && name.Find(wxUniChar(0)) == wxNOT_FOUND;
}

int vxCollectionContent::AddIconToCollection(const wxString& name, const wxString& iconFile,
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
    // Each call walks all records to collect their identifiers. Code that adds many items should
    // share one IdentifierSets, as the readers below do.
    IdentifierSets used(*this);
    return AddItem(std::move(item), used, index);
}

int vxCollectionContent::AddItem(vxCollectionItem&& item, IdentifierSets& used, int index)
{
    // Overwrites identifiers that the item already carries. The name has to be set before this
    // point, because the text identifier is made from it.
    item.resourceIdValue = used.NextValue();
    item.resourceId = used.NextText(item.name);
    used.Use(item.resourceIdValue, item.resourceId);

    // The count itself is a valid position. With 3 records, index 3 inserts at the end; index 7
    // falls through to the append below, and both return 3.
    if (index >= 0 && static_cast<size_t>(index) <= GetRecordCount()) {
        InsertRecord(std::move(item), index);
        return index;
    }
    InsertRecord(std::move(item), -1);
    return static_cast<int>(GetRecordCount()) - 1;
}

vxCollectionContent::IdentifierSets::IdentifierSets(const vxCollectionContent& content)
{
    // Takes a snapshot: records that are inserted or removed later do not change the sets.
    // Duplicates among the records simply merge.
    for (size_t i = 0; i < content.GetRecordCount(); ++i)
        Use(content.GetRecord(i).resourceIdValue, content.GetRecord(i).resourceId);
}

void vxCollectionContent::IdentifierSets::Use(int value, const wxString& text)
{
    m_values.insert(value);
    m_texts.insert(text);
}

// Only proposes a value; without a call of Use the next call returns the same one. With 100, 101
// and 103 in use it gives 102, and once that is marked as used, 104.
int vxCollectionContent::IdentifierSets::NextValue()
{
    // Values are only ever added, so the smallest free one never goes down.
    while (m_values.count(m_nextValue))
        ++m_nextValue;
    return m_nextValue;
}

wxString vxCollectionContent::IdentifierSets::NextText(const wxString& name)
{
    // Upper-casing comes before the lookup, so "oak" and "Oak" compete for the same "ID_OAK". An
    // empty name gives "ID_".
    const wxString base = (wxS("ID_") + name).Upper();
    if (!m_texts.count(base))
        return base;
    // The emplace stores 2 for a new base and otherwise finds the stored number. As a reference, n
    // keeps its progress between calls, so a long run of equal names does not start again at 2.
    // Three items named "Oak" get ID_OAK, ID_OAK_2 and ID_OAK_3: the third call finds _2 taken and
    // moves on to 3.
    int& n = m_nextSuffix.emplace(base, 2).first->second;
    wxString text = wxString::Format("%s_%d", base, n);
    while (m_texts.count(text))
        text = wxString::Format("%s_%d", base, ++n);
    return text;
}

bool vxCollectionContent::ItemValueIDExists(int value) const
{
    for (size_t i = 0; i < GetRecordCount(); ++i)
        if (GetRecord(i).resourceIdValue == value)
            return true;
    return false;
}

bool vxCollectionContent::ItemStringIDExists(const wxString& text) const
{
    // The comparison is case-sensitive, so "ID_Oak" does not count as "ID_OAK".
    for (size_t i = 0; i < GetRecordCount(); ++i)
        if (GetRecord(i).resourceId == text)
            return true;
    return false;
}

void vxCollectionContent::AddToXml(const vxCollectionItem& item, wxXmlNode* parent)
{
    auto* icon = new wxXmlNode(wxXML_ELEMENT_NODE, "Icon");
    parent->InsertChild(icon, parent->GetChildren());
    // Added while the element is still empty, so the customisation ends up behind all the fields
    // that are put in front below.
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

// Expects a fresh item, because a field without an element keeps the value it had. When an element
// occurs twice, the later one wins. On a false result the item is still filled, and LoadFromFile
// uses its names to report the refusal.
bool vxCollectionContent::ReadIconElement(const wxXmlNode* icon, vxCollectionItem& item)
{
    vxIconCustomization customization;
    // An absent corner reads as bottom-right.
    customization.StockOverlayPos = 4;
    for (const wxXmlNode* child = icon->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString name = child->GetName();
        const wxString text = child->GetNodeContent();
        if (name == wxS("Name")) {
            item.name = text;
        } else if (name == wxS("HasBackground")) {
            int number = 0;
            // Just the number 1 switches the option on; "0" and "2" both read as off.
            item.hasBackground = VxReadLeadingInt(text, number) && number == 1;
        } else if (name == wxS("StockIconName")) {
            item.iconFile = text;
        } else if (name == wxS("StockIconFamily")) {
            item.family = text;
        } else if (name == wxS("StockIconSet")) {
            item.iconSet = text;
        } else if (name == wxS("StockOverlayName")) {
            item.overlayFile = text;
        } else if (name == wxS("ResourceIDValue")) {
            item.hasStoredValue = VxReadLeadingInt(text, item.resourceIdValue);
        } else if (name == wxS("ResourceID")) {
            item.resourceId = text;
            // An empty element counts as no identifier, so LoadFromFile makes one from the name.
            item.hasStoredText = !text.empty();
        } else if (name == wxS("OverlayOffset")) {
            // The offset always comes from the icon set.
        } else {
            customization.ReadXmlElement(child);
        }
    }

    // Done after the loop because the family and set elements may come in any order among the
    // children. An unknown set leaves the offset at 0.
    customization.OverlayOffset = 0;
    if (const vxIconsetInfo* set = GetIconSetInfo(item.family, item.iconSet)) {
        customization.OverlayOffset = set->OverlayOffset;
        // Mode 0 gives way to the set's own mode; any other stored mode stays.
        if (customization.ColorizeMode == 0)
            customization.ColorizeMode = set->Colorization;
    }
    item.customization = customization;
    return VxIsPlainName(item.iconFile) && VxIsPlainName(item.family) &&
           VxIsPlainName(item.iconSet) && VxIsPlainName(item.overlayFile);
}

// Appends to the records already held. Each failure returns before the first insertion, so a file
// that cannot be used leaves the list and the collection name as they were.
bool vxCollectionContent::LoadFromFile(const wxString& path, wxString* reason,
                                       std::vector<vxSkippedItem>* refused,
                                       std::vector<vxSkippedItem>* notExpanded)
{
    // A damaged file is reported by the result, never by the toolkit's log.
    wxLogNull noLog;
    wxXmlDocument document;
    vxXmlLoadDetails details;
    const vxXmlLoad loaded = VxLoadXmlFile(path, document, &details);
    if (loaded != vxXmlLoad::Loaded) {
        if (reason)
            *reason = VxXmlLoadDescription(loaded, details);
        return false;
    }
    const wxString root = document.GetRoot()->GetName();
    if (root != kVxCollectionRootName) {
        if (reason)
            *reason = wxString::Format("not an icon collection (its root element is <%s>, not <%s>)",
                                       root, kVxCollectionRootName);
        return false;
    }

    // The names written through entities, by their element.
    std::map<const wxXmlNode*, wxString> writtenNames;
    // The keys point into the parsed document, which has to stay alive as long as this map is
    // used.
    for (const vxXmlUnexpandedEntity& entity : details.unexpanded)
        writtenNames[entity.element] = entity.written;

    // Starts with the identifiers of the records already held, so the loaded items are unique
    // against those as well.
    IdentifierSets used(*this);
    size_t icons = 0;
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == wxS("Icon"))
            ++icons;
    // The count may be too high, since refused items are counted too; that costs room but nothing
    // else.
    ReserveRecords(GetRecordCount() + icons);
    ItemFolders libraryFolders;
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child;
         child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == wxS("Name")) {
            collectionName = child->GetNodeContent();
        } else if (child->GetName() == wxS("Icon")) {
            vxCollectionItem item;
            if (!ReadIconElement(child, item)) {
                if (refused)
                    refused->push_back({item.name, NotPlainPart(item), kVxNotInLibraryReason});
                continue;
            }

            libraryFolders.LookAt(item);
            if (notExpanded && !writtenNames.empty()) {
                const auto written = writtenNames.find(NameElement(child));
                if (written != writtenNames.end())
                    notExpanded->push_back({written->second, path, NotExpandedReason(item.name)});
            }

            // Identifiers the user set are kept when they are still unique.
            const bool keepValue = item.hasStoredValue && !used.HasValue(item.resourceIdValue);
            // Value and text are judged separately, so an item may keep one and get a new one of
            // the other. Items are settled in file order: when two of them store 105 and neither
            // 105 nor 100 is in use, the first keeps 105 and the second gets 100.
            const bool keepText = item.hasStoredText && !used.HasText(item.resourceId);
            if (!keepValue)
                item.resourceIdValue = used.NextValue();
            if (!keepText)
                item.resourceId = used.NextText(item.name);
            // Has to come before the next item is judged, and before the move below empties the
            // item.
            used.Use(item.resourceIdValue, item.resourceId);
            InsertRecord(std::move(item), -1);
        }
    }
    return true;
}

bool vxCollectionContent::SaveToFile(const wxString& path) const
{
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, kVxCollectionRootName);
    document.SetRoot(root);
    // Records 2, 1 and 0 are put in front one after another, so the file lists them as 0, 1, 2.
    for (size_t i = GetRecordCount(); i-- > 0;)
        AddToXml(GetRecord(i), root);
    // Put in front last, so the name is the root's first child. It comes from the path and not
    // from collectionName: saving to "trees.vxicp" writes "trees" and leaves the member unchanged.
    PrependTextElement(root, "Name", wxFileName(path).GetName());

    // The whole text is made in memory before the target is opened, so a failure to produce it
    // does not touch the file.
    wxMemoryOutputStream bytes;
    if (!document.Save(bytes, 2))
        return false;
    const wxStreamBuffer* buffer = bytes.GetOutputStreamBuffer();

    vxReplacingFile file(path);
    if (!file.Open() || !file.Write(buffer->GetBufferStart(), bytes.GetLength()))
        return false;
    return file.Commit();
}

wxString vxCollectionContent::SaveItemsToXmlString(const std::vector<int>& indexes) const
{
    wxXmlDocument document;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, kVxCollectionRootName);
    document.SetRoot(root);
    // Walked backwards so that the text keeps the order of the indexes. Positions outside the list
    // are skipped, and an empty list still gives a text with a bare root, unlike the browser
    // views' texts.
    for (auto it = indexes.rbegin(); it != indexes.rend(); ++it)
        if (*it >= 0 && static_cast<size_t>(*it) < GetRecordCount())
            AddToXml(GetRecord(*it), root);
    return WriteText(document);
}

int vxCollectionContent::LoadItemsFromXmlString(const wxString& text, int index)
{
    wxXmlDocument document;
    if (!ParseText(text, document))
        return 0;
    const wxString rootName = document.GetRoot()->GetName();
    if (rootName != kVxCollectionRootName && rootName != kVxIconListRootName)
        return 0;

    int added = 0;
    IdentifierSets used(*this);
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child;
         child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != "Icon")
            continue;
        vxCollectionItem item;
        if (!ReadIconElement(child, item))
            continue;
        // A position past the end turns into an append for this item and the ones after it.
        if (index > static_cast<int>(GetRecordCount()))
            index = -1;
        // Identifiers stored in the text are dropped, so items copied within one document do not
        // end up sharing them.
        AddItem(std::move(item), used, index);
        // Moving on keeps the text's order: three icons inserted at index 2 land at 2, 3 and 4.
        // Without this step each would push the earlier ones back and reverse them.
        if (index != -1)
            ++index;
        ++added;
    }
    return added;
}

int vxCollectionContent::LoadOverlaysFromXmlString(const wxString& text,
                                                    const std::vector<int>& selection)
{
    wxXmlDocument document;
    if (!ParseText(text, document) ||
        document.GetRoot()->GetName() != kVxOverlayCollectionRootName)
        return 0;

    // Entry i of names and entry i of corners belong to the same overlay, so both lists must grow
    // together.
    std::vector<wxString> names;
    std::vector<int> corners;
    wxString family;
    for (const wxXmlNode* child = document.GetRoot()->GetChildren(); child;
         child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != "Overlay")
            continue;
        wxString name;
        // Applies when the element has no corner field; it is the same default, bottom-right, as
        // in ReadIconElement. A field that is present starts from 0 instead.
        int corner = 4;
        for (const wxXmlNode* field = child->GetChildren(); field; field = field->GetNext()) {
            if (field->GetType() != wxXML_ELEMENT_NODE)
                continue;
            if (field->GetName() == "StockOverlayName") {
                name = field->GetNodeContent();
            } else if (field->GetName() == "StockOverlayPos") {
                corner = 0;
                VxReadLeadingInt(field->GetNodeContent(), corner);
            } else if (field->GetName() == "StockIconFamily") {
                family = field->GetNodeContent();
            }
        }
        // One bad name rejects the whole text, before any item is touched. An empty name passes
        // and leaves its item without an overlay.
        if (!VxIsPlainName(name))
            return 0;
        names.push_back(name);
        corners.push_back(corner);
    }
    // An empty names list must not get past this point, because the remainder below divides by its
    // size.
    if (names.empty() || selection.empty())
        return 0;
    // All or nothing: a family mismatch anywhere leaves every item unchanged.
    for (int index : selection)
        if (index < 0 || static_cast<size_t>(index) >= GetRecordCount() ||
            GetRecord(index).family != family)
            return 0;

    for (size_t i = 0; i < selection.size(); ++i) {
        vxCollectionItem& item = GetRecord(selection[i]);
        // Overlays are dealt out in turn: with A and B for five items the result is A, B, A, B, A.
        // Overlays beyond the number of items stay unused.
        item.overlayFile = names[i % names.size()];
        item.customization.StockOverlayPos = corners[i % names.size()];
        // Called after both fields are set, so that a view renders the item with its new overlay
        // and corner together.
        RecordChanged(selection[i]);
    }
    return static_cast<int>(selection.size());
}

void vxCollectionContent::GetJobItem(size_t index, vxJobItem& item) const
{
    // The index must be below the record count; vxCollectionDocument reads its vector without a
    // check. Resource identifiers and the background flag are not handed on.
    const vxCollectionItem& source = GetRecord(index);
    item.family = source.family;
    item.iconSet = source.iconSet;
    item.iconFile = source.iconFile;
    item.overlayFile = source.overlayFile;
    item.name = source.name;
    item.customization = source.customization;
}

void vxCollectionDocument::InsertRecord(vxCollectionItem&& item, int index)
{
    // The size itself is a valid position and -1 leads to the append. Either way the vector may
    // move its records, so references obtained earlier from GetRecord must not be used afterwards.
    if (index >= 0 && static_cast<size_t>(index) <= items.size())
        items.insert(items.begin() + index, std::move(item));
    else
        items.push_back(std::move(item));
}

void vxCollectionDocument::RemoveRecord(size_t index)
{
    // An index outside the list is ignored. Later records move down by one, so several removals by
    // index have to go from the highest to the lowest.
    if (index < items.size())
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}
