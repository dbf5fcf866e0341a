#pragma once

// Windows that must keep their own colours in the dark interface register
// here. This platform's dark appearance comes from the GTK theme as a whole,
// so there is nothing to exclude.

class wxWindow;

inline void ExcludeFromDarkExplorerTheme(wxWindow* /*window*/) {}

inline bool IsExcludedFromDarkExplorerTheme(wxWindow* /*window*/)
{
    return false;
}
