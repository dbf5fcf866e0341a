#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <functional>

// The disk cache of rendered thumbnails: one PNG file per picture in
// gsAppDataImageCacheDir, named after the digest of a text that describes the
// picture completely, so a file is never out of date. Main thread only; the
// cache-trimming thread may delete files at any time, and a file is always
// written whole, so a reader sees a file either complete or gone.

// The cache file name of an identity text: the first 32 hexadecimal digits of
// its SHA-256, then ".v05".
wxString MakeCachedImageName(const wxString& identityText);

// Loads the cache file of that name into the image. False, leaving the image
// as it was, when the file is missing or not a readable PNG.
bool LoadCachedImage(wxImage* image, const wxString& name);

// Writes the image as the cache file of that name, replacing one there. An
// invalid image writes nothing and gives false.
bool SaveCachedImage(wxImage* image, const wxString& name);

// The thumbnail of an identity text: from the cache when gbUseImageCache is on
// and a file is there; otherwise rendered and, with the cache on, stored.
wxImage LoadOrRenderCachedImage(const wxString& identityText, const std::function<wxImage()>& render);
