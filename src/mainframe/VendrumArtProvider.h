#pragma once

// The program's art provider: its art ids served from the interface images
// of the resources folder, every scale found in one bundle.

#include <wx/artprov.h>

// What one art id of the program stands for.
struct vxArtImage {
    const char* name;    // image name after the "sm_<scale>_" or "tb_<scale>_" prefix
    bool darkVariant;    // darkened in the dark interface (menu-size images only)
    bool toolbar;        // a toolbar image ("tb_") rather than a menu-size one ("sm_")
};

// The image of an art id asked for by a client; null when the provider
// serves nothing for the pair, so the toolkit asks the next provider.
const vxArtImage* VxFindArtImage(const wxString& id, const wxString& client);

class VendrumArtProvider : public wxArtProvider {
protected:
    // The size asked for is not used: the bundle carries every scale found.
    wxBitmapBundle CreateBitmapBundle(const wxArtID& id, const wxArtClient& client,
                                      const wxSize& size) override;
};
