#pragma once

#include <wx/file.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>
#include <vector>

#include "render/ArrayOfImages.h"

// macOS icon files (big-endian): typed elements made from square renders by
// their width, written in a fixed order of type codes. Elements are complete
// PNG files, 24-bit colour in the ICNS run-length packing (one packed plane
// per colour) or unpacked 8-bit alpha masks.

struct MacIconSpec {
    char type[5]; // four ASCII characters
    int width;
    int height;
    int depth;
    int mask;
};

constexpr int kMacIconKinds = 35;
// The element kinds the writer knows; a kind is its index here.
extern const MacIconSpec MacIconSpecs[kMacIconKinds];
// The type codes in the order in which elements are written.
extern const char* const RscTypes_Order[kMacIconKinds];

// One element being built.
struct MacIconImage {
    int kind = 0;
    int width = 0;
    int height = 0;
    int depth = 0; // 24 for image elements, 0 for mask elements
    std::vector<unsigned char> data;
    int maskDepth = 0; // 8 when a mask is attached
    std::vector<unsigned char> mask;
};
using MacIconImageList = std::vector<MacIconImage>;

// Writes the images into one ICNS file, replacing a file there. False, with no
// file left behind, when no element can be made or a write fails.
bool SaveICNS(const ArrayOfImages& images, const wxString& path);

// Appends the elements of every image, by width: 16 icp4 is32 s8mk; 32 icp5
// il32 (ic11 from a second 32 directly after it) l8mk; 48 ih32 h8mk; 64 icp6;
// 128 ic07 it32 t8mk; 256 ic08 ic13; 512 ic09 ic14; 1024 ic10; other widths
// nothing. An element whose encoding fails is kept without data.
bool CreateMacImagesFromIcon(const ArrayOfImages& images, MacIconImageList& elements);

// The bytes of a PNG file of the image.
bool MakePngMacImage(const wxImage& image, std::vector<unsigned char>& png);

// The packed red, green and blue planes one after the other, and the alpha
// plane unpacked. False, with both empty, without alpha or for an invalid image.
bool Make32bppMacImage(const wxImage& image, std::vector<unsigned char>& packed, std::vector<unsigned char>& alpha);

// ICNS run-length packing: control 0..127 is followed by that many + 1 literal
// bytes, control 128..255 by one byte repeated control - 125 times.
std::vector<unsigned char> AppleRleCompress(const unsigned char* bytes, size_t count);

// Unsigned big-endian integers on an open file.
bool ReadAppleWord(wxFile& file, wxUint16* value);
bool WriteAppleWord(wxFile& file, wxUint16 value);
bool ReadAppleDWord(wxFile& file, wxUint32* value);
bool WriteAppleDWord(wxFile& file, wxUint32 value);

// One element of the given kind: kinds below 24 packed with the alpha plane
// attached as 8-bit mask, the others PNG.
bool MakeMacImage(const wxImage& image, int kind, MacIconImage& element);

// Position of a type code in RscTypes_Order; 0 when absent.
int RsrcTypeOrder(const char* type);

// Orders elements by RsrcTypeOrder, keeping elements of equal type in the
// order they were made.
void SortMacImages(MacIconImageList& elements);
