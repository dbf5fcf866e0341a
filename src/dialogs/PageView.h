#pragma once

// The web view of the program's page dialogs (usage, what's new). Pages are
// addressed as "file://" addresses made by the toolkit, so that "#", "%" and
// "?" in a folder name stay part of the path.

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

// Reads a page file as text (any encoding the toolkit recognises); false
// when it cannot be opened or read. Logs nothing.
bool VxReadPageFile(const wxString& path, wxString& text);

// The "file://" address of a local path.
wxString VxPageAddress(const wxString& path);

// A web view on the address, then given the text (when not null) as its page
// with the per-user data folder as its base; a simple HTML view stands in
// where the web view back end is missing. An empty address and no text leave
// the view blank.
wxWindow* VxCreatePageView(wxWindow* parent, const wxString& address, const wxString* text,
                           const wxSize& size);

// A page given as text, drawn at once by the toolkit's own HTML view in this
// process (a web view paints nothing until its web process has started,
// which takes seconds). The view reads no style sheet: the text carries its
// colours as HTML attributes. Empty text leaves the view blank.
wxWindow* VxCreateLocalPageView(wxWindow* parent, const wxString& text, const wxSize& size);
