#pragma once

// The user's colour palettes: XML palettes (".vxpal") and colour swatch files
// (".aco") from the palette folder, read once per run and offered by the
// colour buttons as pop-up menus.

#include <memory>
#include <vector>

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

class vxAcoPalette {
public:
    explicit vxAcoPalette(const wxString& name);
    vxAcoPalette(const vxAcoPalette&) = delete;
    vxAcoPalette& operator=(const vxAcoPalette&) = delete;

    // An XML palette (root "VendrumPalette"); its entries are appended and
    // its "Name" becomes the palette's name. False when it does not parse or
    // has another root.
    bool LoadPaletteVXPAL(const wxString& path);
    // A colour swatch file; the name comes from the file's name. False for a
    // file that cannot be opened, is shorter than it announces, has no
    // colours, an unknown version or an unknown colour space.
    bool LoadPaletteACO(const wxString& path);

    // Appends one entry; an empty name makes it a separator.
    void AddColor(const wxColour& colour, const wxString& name);

    wxString m_sName;
    // Colours in file order, one per name; an entry without a colour holds an
    // invalid colour (drawn black).
    std::vector<std::unique_ptr<wxColour>> m_aColors;
    wxArrayString m_saColorNames;
};

// The palettes in load order; owns them.
class ArrayOfAcoPalette {
public:
    void Add(vxAcoPalette* palette) { m_palettes.emplace_back(palette); }
    size_t GetCount() const { return m_palettes.size(); }
    bool IsEmpty() const { return m_palettes.empty(); }
    void Clear() { m_palettes.clear(); }
    void Empty() { m_palettes.clear(); }
    vxAcoPalette& Item(size_t index) const { return *m_palettes[index]; }
    vxAcoPalette& operator[](size_t index) const { return *m_palettes[index]; }

private:
    std::vector<std::unique_ptr<vxAcoPalette>> m_palettes;
};

extern ArrayOfAcoPalette gaAcoPalettes;

// Fills gaAcoPalettes from gsColorPalettesDir on the first call of the run;
// later calls do nothing, so palette files changed while the program runs are
// seen at the next start.
void LoadPalettes();

// What LoadPalettes reads: "_default.vxpal" first when it loads, then every
// other file of the folder whose path holds ".aco" (read as a swatch file) or
// else ".vxpal", in the folder listing's order. Rejected files are left out
// without a word.
void LoadPalettesFromFolder(const wxString& folder, ArrayOfAcoPalette& palettes);
