/*
 * Converts integer and string arrays to and from separated text, and cuts fields out of such text.
 * Both readers go through ForEachField and so share its rules on empty fields, while the writers
 * put a separator only between elements. The functions keep no state, and those with output
 * parameters replace the old content rather than adding to it.
 */
#include "app/StringLists.h"

#include <climits>

#include <wx/tokenzr.h>

namespace {

// The tokenizer's default mode: empty fields inside the text count, a
// delimiter at the end adds none.
template <typename Add>
void ForEachField(const wxString& text, const char* delimiter, Add add)
{
    wxStringTokenizer fields(text, delimiter, wxTOKEN_RET_EMPTY);
    while (fields.HasMoreTokens())
        add(fields.GetNextToken());
}

int ToInt(const wxString& field)
{
    long value = 0;
    // ToLong accepts a field only when all of it is a number, so "40x" gives 0, not 40.
    if (!field.ToLong(&value, 10))
        return 0;
    // Where long is wider than int, "3000000000" converts and is then held at INT_MAX; a plain
    // cast would change its value.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

void IntArrayToString(const wxArrayInt& values, wxString& text)
{
    text.clear();
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += ";";
        text << values[i];
    }
}

void StringToIntArray(const wxString& text, wxArrayInt& values)
{
    values.clear();
    ForEachField(text, ";", [&](const wxString& field) { values.push_back(ToInt(field)); });
}

void StringArrayToString(const wxArrayString& strings, wxString& text)
{
    text.clear();
    for (size_t i = 0; i < strings.size(); ++i) {
        if (i > 0)
            text += "|";
        text += strings[i];
    }
}

void StringToStringArray(const wxString& text, wxArrayString& strings)
{
    strings.clear();
    ForEachField(text, "|", [&](const wxString& field) { strings.push_back(field); });
}

int wxCMPFUNC_CONV ArrayInt_CMP_Up(int* first, int* second)
{
    // The sign of first - second, without its overflow.
    return (*first > *second) - (*first < *second);
}

int wxCMPFUNC_CONV ArrayInt_CMP_Down(int* first, int* second)
{
    return (*second > *first) - (*second < *first);
}

wxString vxTrimAtString(const wxString& text, const wxString& marker)
{
    const size_t at = text.find(marker);
    return at == wxString::npos ? text : text.substr(0, at);
}

int vxCountChar(const wxString& text, wxUniChar character)
{
    int count = 0;
    for (const wxUniChar c : text) {
        if (c == character)
            ++count;
    }
    return count;
}

wxString GetStringAtColumn(const wxString& text, int n, wxUniChar separator)
{
    if (n < 0)
        return wxString();
    // For "a|b|c" and n = 1, one pass moves start to 2, the next separator is at 3, and substr(2,
    // 1) gives "b".
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const size_t at = text.find(separator, start);
        if (at == wxString::npos)
            return wxString();
        start = at + 1;
    }
    const size_t end = text.find(separator, start);
    return text.substr(start, end == wxString::npos ? wxString::npos : end - start);
}

void SplitString(const wxString& text, wxUniChar separator, wxString& before, wxString& after)
{
    const size_t at = text.find(separator);
    if (at == wxString::npos) {
        // before is set ahead of clearing after, so the whole text survives when after is the text
        // itself.
        before = text;
        after.clear();
        return;
    }
    // Copies first: before or after may be the text itself.
    wxString head = text.substr(0, at);
    wxString tail = text.substr(at + 1);
    before = std::move(head);
    after = std::move(tail);
}
