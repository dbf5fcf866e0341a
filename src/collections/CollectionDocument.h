#pragma once

// The content of one icon collection document: its items and the ".vxicp"
// file they are read from and written to. vxCollectionContent holds the
// reader and writer over an item list kept elsewhere: vxCollectionDocument
// keeps plain records (the command-line run reads one and hands its items to
// the job list builder); the collection view keeps thumbnail items in its grid
// (CollectionGridContent.h, IconThumbnailItem.h).

#include <map>
#include <set>
#include <vector>

#include <wx/string.h>

#include "export/JobListBuilders.h"
#include "library/IconCustomization.h"

class wxXmlDocument;
class wxXmlNode;

// The file's root element and the document extension.
extern const char* const kVxCollectionRootName;      // "VendrumIconCollection"
extern const char* const kVxIconListRootName;        // "VendrumIconList"
extern const char* const kVxOverlayCollectionRootName; // "VendrumOverlayCollection"
extern const char* const kVxCollectionExtension;     // ".vxicp"

// The XML texts of the program's formats: written with an indentation step of
// 2 as UTF-8 ("" when writing fails), read from UTF-8 (false when the text is
// no XML document).
wxString VxXmlDocumentText(wxXmlDocument& document);
bool VxParseXmlText(const wxString& text, wxXmlDocument& document);
// A new element holding the text (an empty text is kept, written <X></X>),
// put in front of the parent's children: elements are made last to first.
void VxPrependTextElement(wxXmlNode* parent, const wxString& name, const wxString& value);

// Names from documents and the clipboard become parts of library paths: each
// must be one plain name inside its folder (no "/" or backslash, not "." or "..").
// The empty name is allowed (an item without overlay, an absent element).
bool VxIsPlainName(const wxString& name);

// One icon of a collection: which icon of which set, which overlay, how it is
// customised and the resource identifiers it is exported under.
struct vxCollectionItem {
    wxString name;                 // the item name
    wxString iconFile;             // icon file name with extension, no folder
    wxString family;               // family folder name
    wxString iconSet;              // icon-set folder name
    wxString overlayFile;          // unpositioned overlay file name; empty without overlay
    bool hasBackground = false;    // the icon's set offers the background option
    int resourceIdValue = 0;       // unique in the document, from 100
    wxString resourceId;           // unique in the document, "ID_" + upper-cased name
    vxIconCustomization customization;
    // Set by the reader when the element carried identifiers; a loaded
    // document keeps them when they are unique.
    bool hasStoredValue = false;
    bool hasStoredText = false;
};

// The content of a collection document, read and written in the ".vxicp"
// format: its name and its items. Where the items live is the derived
// class's business (plain records in vxCollectionDocument, thumbnail items in
// a collection view's grid), so every reader and writer is one code path.
class vxCollectionContent : public vxJobItemSource {
public:
    // The item list.
    virtual size_t GetRecordCount() const = 0;
    virtual const vxCollectionItem& GetRecord(size_t index) const = 0;
    virtual vxCollectionItem& GetRecord(size_t index) = 0;
    // Takes a new item at index (0 .. count) or appends it (-1).
    virtual void InsertRecord(vxCollectionItem&& item, int index) = 0;
    // Drops the item at index (0 .. count - 1).
    virtual void RemoveRecord(size_t index) = 0;
    // Room for count items in all, before many are appended.
    virtual void ReserveRecords(size_t count) { (void)count; }
    // The files or customisation of the item at index were changed in place
    // (the overlay reader); a view renders it again.
    virtual void RecordChanged(size_t /*index*/) {}

    // Appends an item made of the values with fresh resource identifiers
    // (the smallest value from 100 that no item uses; "ID_" + the upper-cased
    // name, with "_2", "_3" ... appended until no item has it), or inserts it
    // at index when index is a valid position. Returns the item's index.
    int AddIconToCollection(const wxString& name, const wxString& iconFile,
                            const wxString& overlayFile, const wxString& family,
                            const wxString& iconSet, bool hasBackground,
                            const vxIconCustomization& customization, int index = -1);
    bool ItemValueIDExists(int value) const;
    bool ItemStringIDExists(const wxString& text) const;

    // Reads a document file and appends its items; a "Name" element sets the
    // collection name. False, with nothing added, when the file cannot be read
    // or parsed or its root is not the collection root; the reason then goes
    // to *reason ("not found", "empty file", "not an XML document: ... at
    // line 3, column 7", "too large (more than 32 MB)" ...). Items whose file
    // or folder names are not plain names are left out; each goes to *refused
    // with the name and kVxNotInLibraryReason. XML entities are never
    // expanded: an item whose name holds one is read without it, and goes
    // to *notExpanded with its name as written ("&n;"), the document's path
    // and what its name became.
    bool LoadFromFile(const wxString& path, wxString* reason = nullptr,
                      std::vector<vxSkippedItem>* refused = nullptr,
                      std::vector<vxSkippedItem>* notExpanded = nullptr);
    // Writes every item as a document file; the "Name" element is the name,
    // without folder and extension, of the file being written. False when the
    // file cannot be written completely, in which case no partial file is left.
    bool SaveToFile(const wxString& path) const;

    // The clipboard and drag text of the items at the indexes, in their order.
    wxString SaveItemsToXmlString(const std::vector<int>& indexes) const;
    // Inserts the items of a collection or icon list text at index, index + 1
    // ... (-1 appends) with fresh identifiers; the number of items added, 0
    // for a bad text.
    int LoadItemsFromXmlString(const wxString& text, int index);
    // Gives the items at the ascending indexes the overlays of an overlay
    // collection text, in turn. Every item must belong to the text's family:
    // otherwise nothing changes. The number of items changed.
    int LoadOverlaysFromXmlString(const wxString& text, const std::vector<int>& selection);

    // Adds the item's "Icon" element as the first child of the parent.
    static void AddToXml(const vxCollectionItem& item, wxXmlNode* parent);
    // Reads one "Icon" element into an item: the file fields, and the
    // customisation completed from the icon set's description when the set
    // is known (its overlay offset; its colorize mode in place of 0).
    // False when one of its file or folder names is not a single plain name
    // (such an item is refused).
    static bool ReadIconElement(const wxXmlNode* icon, vxCollectionItem& item);

    // The job list builder's view of the items.
    size_t GetJobItemCount() const override { return GetRecordCount(); }
    void GetJobItem(size_t index, vxJobItem& item) const override;

private:
    // The identifiers the items use, taken once per load or insertion so that
    // a document of many items is read in n log n, not n^3.
    class IdentifierSets {
    public:
        explicit IdentifierSets(const vxCollectionContent& content);
        bool HasValue(int value) const { return m_values.count(value) != 0; }
        bool HasText(const wxString& text) const { return m_texts.count(text) != 0; }
        void Use(int value, const wxString& text);
        // The smallest value from 100 that no item uses.
        int NextValue();
        // "ID_" + the upper-cased name, with "_2", "_3" ... until unused.
        wxString NextText(const wxString& name);

    private:
        std::set<int> m_values;
        std::set<wxString> m_texts;
        int m_nextValue = 100;
        std::map<wxString, int> m_nextSuffix;
    };
    int AddItem(vxCollectionItem&& item, IdentifierSets& used, int index);

public:
    wxString filePath;             // empty until the document was opened or saved
    wxString collectionName;
    bool modified = false;
};

// A document without any window: its items are plain records.
class vxCollectionDocument : public vxCollectionContent {
public:
    size_t GetRecordCount() const override { return items.size(); }
    const vxCollectionItem& GetRecord(size_t index) const override { return items[index]; }
    vxCollectionItem& GetRecord(size_t index) override { return items[index]; }
    void InsertRecord(vxCollectionItem&& item, int index) override;
    void RemoveRecord(size_t index) override;
    // Growing the list item by item copied every item each time it grew.
    void ReserveRecords(size_t count) override { items.reserve(count); }

    std::vector<vxCollectionItem> items;
};
