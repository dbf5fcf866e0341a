#pragma once

// Comparison of two generated output trees where the outside tools and the
// icon font stamp the time of the run: PDF, PostScript and EPS creation dates, the font's
// unique id, the dates in its tables, its SVG form and its demo page. Everything else must
// be the same byte for byte.

#include <string>
#include <vector>

#include "support/FileTrees.h"

// The file's bytes with those stamps blanked. Fonts (".ttf", ".otf",
// ".eot", ".woff", ".woff2") are compared as their tables: the compressed
// containers are unpacked, table checksums, which follow the stamps, are
// left out. False when a font cannot be read as its format.
bool MaskRunStamps(const std::string& fileName, const std::string& bytes, std::string& masked);

// The differences of two trees: files present on one side only and files
// whose masked bytes differ; empty when the trees are the same.
std::vector<std::string> CompareOutputTrees(const std::string& left, const std::string& right);
