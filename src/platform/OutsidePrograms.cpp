/*
 * Looks up outside programs by executable name through VxFindProgramOnPath, with an empty path
 * meaning not found. The two finders without a program here clear their output, so no earlier
 * value survives a failed search.
 */
#include "platform/OutsidePrograms.h"

#include "platform/ProgramFinder.h"

namespace {

bool FindOnPath(const char* executable, wxString& path)
{
    path = VxFindProgramOnPath(executable);
    return !path.empty();
}

} // namespace

bool FindVendrumPathquill(wxString& path)
{
    return FindOnPath("pathquill", path);
}

bool FindAdobeIllustrator(wxString& name)
{
    name.clear();
    return false;
}

bool FindAffinityDesigner(wxString& name)
{
    name.clear();
    return false;
}

bool FindInkscape(wxString& path)
{
    return FindOnPath("inkscape", path);
}

wxString GetFontForgeProgram()
{
    return VxFindProgramOnPath("fontforge");
}
