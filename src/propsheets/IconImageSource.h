#pragma once

// What an image page and its copy and save commands read of one composed
// icon, for each size variant. Each property sheet answers from its own
// data (the generated sheet from its fixed names and record, the collection
// sheet from its working copy), so both share one page and one command set.

#include <wx/string.h>

#include "library/IconCustomization.h"

class vxIconImageSource {
public:
    virtual ~vxIconImageSource() = default;

    // The composed code of a variant as the page shows it; "" when composing
    // it failed.
    virtual wxString GetImageCode(bool large, bool xaml) const = 0;
    // The variant's native pixel size (never 0).
    virtual int GetImageNativeSize(bool large) const = 0;
    // The name every save dialog offers.
    virtual wxString GetImageFileName() const = 0;
    // The files and record a bitmap of the variant is composed from; false
    // when there is nothing to compose.
    virtual bool GetImageInputs(bool large, wxString& iconPath, wxString& overlayPath,
                                vxIconCustomization& customization) const = 0;
};
