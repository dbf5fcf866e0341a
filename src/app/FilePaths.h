#pragma once

// Small path and folder operations used everywhere instead of the toolkit's
// file-name class. Paths use "/" as their only separator; nothing here
// normalises a path, resolves ".." or makes it absolute.

#include <wx/string.h>

// Folder part of a path (text before the last "/"); empty without a "/".
wxString VxGetDir(wxString path);

// Splits at the last "/": folder gets the text before it, name the text after
// it. Without a "/" the name is the whole path and the folder is left as the
// caller passed it.
void VxSplitPathName(wxString path, wxString& folder, wxString& name);

// The same rule on the last "|": "label|link". Without a "|" the link is the
// whole text and the label is left as the caller passed it.
void VxSplitLabelLink(wxString text, wxString& label, wxString& link);

// The new root followed by the path without as many leading characters as the
// old root has (the prefix itself is not checked).
wxString VxRedirectRelativePathname(wxString path, wxString oldRoot, wxString newRoot);

// True when the path is not empty and names an existing regular file.
bool VxFileExists(wxString path);
// True when the path is not empty and names an existing folder.
bool VxFolderExists(wxString path);
// Creates the folder with all missing parents (mode 0777 before the umask)
// unless it exists; true when it exists afterwards.
bool VxEnsureFolderExists(wxString folder);

// Copies a file as a new file beside the destination renamed over it: a link
// at the destination is replaced, never written through. On failure the
// destination is unchanged (VxLastWriteErrorReason says why).
bool VxCopyFileReplacing(const wxString& source, const wxString& destination);

// Removes the temporary files of the program's own naming that an
// interrupted run left in the folder and its subfolders (two levels down):
// ".vxtmp<process>_<n>" (or "<name>.vxtmp<process>_<n>") of a process no
// longer running, ".emblemist-<process>-XXXXXX.<ext>" likewise, and the work
// folders ".emblemist-<process>-XXXXXX" with all they hold. The number of
// files and folders removed.
int VxRemoveLeftoverTemporaries(const wxString& folder);

// Copies a folder tree; with overwrite false, existing destination files are
// kept. True when every entry of the source was handled.
bool vxCopyFolder(wxString source, wxString destination, bool overwrite);
// Removes a folder tree without following symbolic links (a link is removed,
// never what it points to). Paths shorter than 4 characters are refused.
bool vxRemoveFolder(wxString folder);

// False when a name typed for an icon file (without extension) holds one of
// * ? \ / : " < > | .
bool isValidRootFileName(wxString name);
