#pragma once

// The owning list of colours that the dark-mode colour pairs are kept in.
// It is a plain value: copying copies every colour, clearing frees them.
// The toolkit-style names are offered beside the standard ones because the
// rest of the program talks about these lists in the toolkit's array terms.

#include <cstddef>
#include <vector>

#include <wx/colour.h>

class ArrayOfColour : public std::vector<wxColour> {
public:
    using std::vector<wxColour>::vector;

    void Add(const wxColour& colour) { push_back(colour); }
    size_t GetCount() const { return size(); }
    bool IsEmpty() const { return empty(); }
    void Clear() { clear(); }
    void Empty() { clear(); }
    wxColour& Item(size_t index) { return (*this)[index]; }
    const wxColour& Item(size_t index) const { return (*this)[index]; }
};
