#pragma once

// The description of one icon set as its "_iconset" file gives it, the owning
// array of all stock sets in tree order and the lookups built on them.

#include <cstddef>
#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/string.h>

#include "library/ArrayOfColour.h"

// Whether a description file that is there but cannot be used is said (as a
// library problem, app/LibraryProblems.h) when it is read: a set's is read
// quietly only where the whole library is read ahead of its use.
enum class vxDamagedDescription {
    Said,
    Quiet
};

class vxIconsetInfo {
public:
    // The defaults of Empty.
    vxIconsetInfo();

    // Every field back to its default; texts, icon names and both dark-mode
    // lists emptied.
    void Empty();

    // Reads <folder>/_iconset and lists the set's icons. On any failure the
    // record is left at its defaults and the result is false; a file that is
    // there but cannot be read or is damaged is said ("<file>: damaged
    // (<why>); the defaults are used in its place") unless asked not to.
    bool LoadInfoFromFolder(const wxString& folder,
                            vxDamagedDescription damaged = vxDamagedDescription::Said);
    // LoadInfoFromFolder of <stock root>/<family>/<set>.
    bool LoadInfo(const wxString& family, const wxString& set,
                  vxDamagedDescription damaged = vxDamagedDescription::Said);
    // The description of the set that holds an icon file (a custom icon takes
    // the stock set of the same family and set), with the family-wide values
    // of the family's overlays description.
    bool LoadInfoFromIcon(const wxString& iconPath);
    // Takes the values a family's overlays description holds for all its
    // sets: both dark-mode lists, the line stroke settings, HasNoOverlays,
    // OverlayOffset, Colorization, GradientLayer and AutoOvResize.
    void TakeFamilyValues(const vxIconsetInfo& family);

    // Stores LineStroke under the family's configuration key; false when the
    // family is empty or there is no configuration object.
    bool SaveInfo() const;
    // Sets LineStroke and stores it as SaveInfo does.
    bool SetLineStroke(double stroke);
    double GetLineStroke() const { return LineStroke; }

    wxString Name;
    wxString Family;
    wxString FamilyDisplayName;
    int Version;
    int Subversion;
    wxString Date;                  // "day month year"
    wxString Author;
    wxString Copyright;
    wxString Copyright2;
    int Size;                       // nominal pixel size of the large icons
    int SizeSmall;                  // 0: no small icons, icons in the set folder itself
    int Colorization;               // default colorize mode of the set
    int IconCount;
    bool HasNoOverlays;
    int OverlayOffset;
    bool AdjustableLineStroke;
    double DefaultLineStroke;
    double LineStroke;              // 0.0 when not adjustable
    int GradientLayer;
    int AutoOvResize;
    ArrayOfColour DarkModeColorsFrom;
    ArrayOfColour DarkModeColorsTo;
    bool HasFilledVersion;
    bool HasBackgroundOption;
    wxArrayString IconNames;        // "<name>.vxvi", display order
    int NIcons;                     // most icons to show, 0 for no cap
    wxString UrlLink;
    wxString UrlLabel;
};

// The stock set folder whose description LoadInfoFromIcon reads for an icon.
wxString VxIconsetFolderOfIcon(const wxString& iconPath);

// Owning array of descriptions. Add stores a copy on the heap, so a pointer
// to a record stays valid while more are added; it dies when the array is
// cleared or destroyed.
class ArrayOfIconsetInfo {
public:
    ArrayOfIconsetInfo() = default;
    ArrayOfIconsetInfo(const ArrayOfIconsetInfo& other);
    ArrayOfIconsetInfo& operator=(const ArrayOfIconsetInfo& other);
    ArrayOfIconsetInfo(ArrayOfIconsetInfo&&) = default;
    ArrayOfIconsetInfo& operator=(ArrayOfIconsetInfo&&) = default;

    void Add(const vxIconsetInfo& info);
    size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    void Clear() { m_items.clear(); }
    void Empty() { m_items.clear(); }
    vxIconsetInfo& Item(size_t index) { return *m_items[index]; }
    const vxIconsetInfo& Item(size_t index) const { return *m_items[index]; }
    vxIconsetInfo& operator[](size_t index) { return *m_items[index]; }
    const vxIconsetInfo& operator[](size_t index) const { return *m_items[index]; }

private:
    std::vector<std::unique_ptr<vxIconsetInfo>> m_items;
};

// One description per stock icon set, in the order of the library tree.
extern ArrayOfIconsetInfo gaIconsetsInfo;
// The description of the set the icon pane shows.
extern vxIconsetInfo gIconSetInfo;
// True while the icon-set tree's selected node is a "Search Results" node
// (then gIconSetInfo describes no single set). Written by the tree; kept
// here so that the windows below the browser can read it.
extern bool gsCurrentStockIconsIsSearch;

// The first record of gaIconsetsInfo with exactly this family and name, or
// null. The pointer belongs to the array: do not keep it across a refill.
vxIconsetInfo* GetIconSetInfo(const wxString& family, const wxString& name);

// Lookups through a fresh description loaded with LoadInfoFromIcon.
// The set's Colorization, 0 when it cannot be loaded.
int GetColorizationModeFromIconFilename(const wxString& iconPath);
// On success replaces the given lists by copies of the set's dark-mode pairs
// and returns true; on failure leaves them as they were.
bool GetDarkModeColorsFromIconFilename(const wxString& iconPath, ArrayOfColour& from,
                                       ArrayOfColour& to);
// The set's OverlayOffset, 1 when it cannot be loaded.
int GetOverlayOffsetFromIconFilename(const wxString& iconPath);

// Version and subversion of a stock set; the outputs are left unwritten when
// its description cannot be loaded. A damaged one is not said: the update
// that follows replaces it.
bool GetLocalIconSetVersion(const wxString& family, const wxString& set, int& version,
                            int& subversion);
// True when the local set is missing or older than major.minor.
bool StockIconSetMustBeUpdated(const wxString& family, const wxString& set, int major, int minor);

// The configuration key of a family's line stroke, "IconSets/<family>/LineStroke",
// with the family escaped so that it stays one key component whatever the
// description file holds.
wxString VxIconSetLineStrokeKey(const wxString& family);
