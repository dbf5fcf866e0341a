#pragma once

// The texts the icon and overlay browser views hand to a collection, by drag
// and drop, by double click and by the add-to-collection commands: an icon
// list ("VendrumIconList") of the chosen icons with the generation pane's
// customisation, or an overlay collection ("VendrumOverlayCollection") of the
// chosen overlays with the pane's corner. Readers cut a drag text at the
// first "@@" (CollectionDocument.h reads both).

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

#include "library/IconCustomization.h"

class wxXmlNode;

// The marker that ends every drag text.
extern const char* const kVxDragTextEnd;   // "@@"

// Adds one "Icon" element for the large icon file at path as the parent's
// first child: the customisation's elements, then Name, HasBackground,
// StockIconName, StockIconFamily, StockIconSet, an empty StockOverlayName,
// ResourceIDValue 0 and an empty ResourceID.
void VxAddIconListElement(const wxString& path, wxXmlNode* parent,
                          const vxIconCustomization& customization, bool hasBackground);

// Adds one "Overlay" element for the unpositioned overlay file at path as the
// parent's first child: StockIconFamily, StockOverlayName and
// StockOverlayPos (the corner).
void VxAddOverlayElement(const wxString& path, wxXmlNode* parent, int corner);

// The icon list of the entries of files at the indexes, in the order of the
// indexes; "" for no index. Indexes outside files are skipped.
wxString VxIconListXmlString(const wxArrayString& files, const wxArrayInt& indexes,
                             const vxIconCustomization& customization, bool hasBackground);

// The overlay collection of the entries of files at the indexes, the same way.
wxString VxOverlayCollectionXmlString(const wxArrayString& files, const wxArrayInt& indexes,
                                      int corner);
