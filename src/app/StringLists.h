#pragma once

// Text helpers shared by the whole program: integer and string lists in the
// configuration file's forms ("20;40;100", "a|b|c"), fields of separated
// texts, and small searches.

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

// Values in decimal separated by ";" (no spaces); empty for an empty array.
void IntArrayToString(const wxArrayInt& values, wxString& text);
// Clears the array, then adds one value per ";"-separated field. An empty
// field between two delimiters counts; a trailing delimiter adds nothing. A
// field that holds no number gives 0.
void StringToIntArray(const wxString& text, wxArrayInt& values);
// Elements separated by "|", written as they are.
void StringArrayToString(const wxArrayString& strings, wxString& text);
// Clears the array, then adds one element per "|"-separated field, with the
// same field rules as StringToIntArray.
void StringToStringArray(const wxString& text, wxArrayString& strings);

// Comparison functions for wxArrayInt::Sort: ascending and descending.
int wxCMPFUNC_CONV ArrayInt_CMP_Up(int* first, int* second);
int wxCMPFUNC_CONV ArrayInt_CMP_Down(int* first, int* second);

// The text before the first occurrence of the marker; the whole text when the
// marker does not occur.
wxString vxTrimAtString(const wxString& text, const wxString& marker);

// How many times the character occurs in the text.
int vxCountChar(const wxString& text, wxUniChar character);

// Field n (from 0) of a text whose fields are separated by the separator; the
// last field runs to the end of the text. Empty for a negative n or when the
// text has fewer fields.
wxString GetStringAtColumn(const wxString& text, int n, wxUniChar separator);

// Splits at the first separator, which is dropped. Without one, before gets
// the whole text and after is emptied.
void SplitString(const wxString& text, wxUniChar separator, wxString& before, wxString& after);
