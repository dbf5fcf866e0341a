#pragma once

// The content of one icon collection document, without any window: its items
// and the ".vxicp" file they are read from and written to. The collection
// view shows and edits a document; the command-line run reads one and hands
// its items to the job list builder.

#include <vector>

#include <wx/string.h>

#include "export/JobListBuilders.h"
#include "library/IconCustomization.h"

class wxXmlNode;

// The file's root element and the document extension.
extern const char* const kVxCollectionRootName;      // "VendrumIconCollection"
extern const char* const kVxIconListRootName;        // "VendrumIconList"
extern const char* const kVxCollectionExtension;     // ".vxicp"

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

class vxCollectionDocument : public vxJobItemSource {
public:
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
    // or parsed or its root is not the collection root.
    bool LoadFromFile(const wxString& path);
    // Writes every item as a document file; the "Name" element is the name,
    // without folder and extension, of the file being written. False when the file cannot be written completely, in
    // which case no partial file is left.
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
    size_t GetJobItemCount() const override { return items.size(); }
    void GetJobItem(size_t index, vxJobItem& item) const override;

private:
    wxString UniqueStringID(const wxString& name) const;
    int UniqueValueID() const;

public:
    wxString filePath;             // empty until the document was opened or saved
    wxString collectionName;
    bool modified = false;
    std::vector<vxCollectionItem> items;
};
