#include "export/IconFontGeneration.h"

#include <cctype>
#include <climits>
#include <memory>
#include <vector>

#include <unistd.h>

#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/textfile.h>
#include <wx/utils.h>

#include "app/FilePaths.h"
#include "export/FontToolScript.h"
#include "export/FormatDrivers.h"
#include "export/GenerationState.h"
#include "export/IconFontStyleSheet.h"
#include "export/IconGenerationJob.h"
#include "export/JobNames.h"
#include "export/JobPool.h"
#include "library/IconImageLoading.h"
#include "library/IconsetInfoCache.h"
#include "platform/FolderLock.h"
#include "platform/ProgramFinder.h"
#include "platform/ProgramRuns.h"
#include "platform/TerminationSignals.h"
#include "render/IconFileTypes.h"

namespace {

// The font files the settings file asks for, in the order they are moved.
const char* const kFontExtensions[] = {".ttf", ".otf", ".woff", ".woff2", ".eot", ".svg"};

// Files FontForge may leave beside the fonts; never shipped.
const char* const kByproducts[] = {".afm", ".pfb", ".pfa"};

wxString WithSlash(const wxString& folder)
{
    return folder.EndsWith("/") ? folder : folder + "/";
}

// Removes font files an earlier run may have left, so a stale font never
// passes for the output of this run.
void RemoveFontFiles(const wxString& folder, const wxString& fontName)
{
    for (const char* ext : kFontExtensions)
        if (VxFileExists(folder + fontName + ext))
            wxRemoveFile(folder + fontName + ext);
    for (const char* ext : kByproducts)
        if (VxFileExists(folder + fontName + ext))
            wxRemoveFile(folder + fontName + ext);
}

// FontForge's own program spends most of a small font's run finding its
// plugins before it reads the script. Where the Python beside it (the one its
// module is built for) is there, the script runs in that Python instead: the
// same library makes the same fonts. Empty when the tool is not FontForge's
// program or has no Python beside it.
wxString FontToolPython(const wxString& program)
{
    const wxFileName tool(program);
    if (!tool.IsAbsolute() || tool.GetFullName() != "fontforge")
        return wxString();
    const wxString python = wxFileName(tool.GetPath(), "python3").GetFullPath();
    return wxFileName::IsFileExecutable(python) ? python : wxString();
}

// A font tool run under way in a run folder.
struct FontToolRun {
    long pid = -1;
    bool inPython = false;
};

// Starts the script and settings of a run folder, in the Python beside the
// tool when there is one. The script has no extension, so the tool is told
// its language.
FontToolRun StartFontForge(const wxString& program, const wxString& runFolder)
{
    const wxString python = FontToolPython(program);
    if (!python.empty())
        return {VxStartProgramInFolder({python, "svgtofonts", "default.json"}, runFolder), true};
    return {VxStartProgramInFolder({program, "-lang=py", "-nosplash", "-script", "svgtofonts", "default.json"},
                                   runFolder),
            false};
}

// Waits for a run; a Python without FontForge's module hands the run to the
// tool's own program. True when the tool ended with status 0.
bool FinishFontForge(const FontToolRun& run, const wxString& program, const wxString& runFolder)
{
    const int status = VxWaitForProgram(run.pid);
    if (run.inPython && status == kFontScriptWithoutModule)
        return VxWaitForProgram(VxStartProgramInFolder(
                   {program, "-lang=py", "-nosplash", "-script", "svgtofonts", "default.json"}, runFolder)) == 0;
    return status == 0;
}

bool RunFontForge(const wxString& program, const wxString& runFolder)
{
    return FinishFontForge(StartFontForge(program, runFolder), program, runFolder);
}

// Why the ".eot" beside a font could not be made.
wxString EotFailureReason()
{
    return VxFindProgramOnPath("mkeot").empty()
               ? "not written: the EOT maker mkeot is not installed (Debian package eot-utils)"
               : "not written: the EOT maker mkeot failed";
}

// Moves the fonts of one run to their destination; the ".eot" is made from
// the TrueType font, as FontForge writes no Embedded OpenType. A font that
// cannot be made or written is reported, and the others are still moved: the
// result fails only when the tool made no font or the folder cannot be made.
vxJobResult MoveFonts(const wxString& source, const wxString& destination, const wxString& fontName,
                      vxGenerationReport* report)
{
    if (!VxEnsureFolderExists(destination))
        return vxJobResult::FolderFailure(destination);
    const wxString ttf = source + fontName + ".ttf";
    if (!VxFileExists(ttf))
        return vxJobResult::Failure(ttf, "the font tool made no font", vxGenerationError::FontTool);
    if (VxFileExists(source + fontName + ".eot"))
        wxRemoveFile(source + fontName + ".eot");
    if (!VxMakeEotFromTtf(ttf, source + fontName + ".eot"))
        report->Add(vxOutputFormat::FONT, -1,
                    vxJobResult::Failure(destination + fontName + ".eot", EotFailureReason()));
    for (const char* ext : kFontExtensions) {
        const wxString from = source + fontName + ext;
        if (!VxFileExists(from))
            continue;
        // A new file renamed over the old one: a link in the destination is
        // replaced, never written through.
        const wxString to = destination + fontName + ext;
        if (!VxCopyFileReplacing(from, to))
            report->Add(vxOutputFormat::FONT, -1, vxJobResult::WriteFailure(to));
        wxRemoveFile(from);
    }
    for (const char* ext : kByproducts)
        if (VxFileExists(source + fontName + ext))
            wxRemoveFile(source + fontName + ext);
    return vxJobResult::Success();
}

// The font tool's run in one folder and the move of its fonts.
vxJobResult BuildFont(const vxGenerationRequest& request, const wxString& runFolder,
                      const wxString& destination, vxGenerationReport* report)
{
    if (!RunFontForge(request.fontToolProgram, runFolder))
        return vxJobResult::Failure(runFolder, "the font tool failed");
    return MoveFonts(runFolder, destination, request.fontName, report);
}

// The style sheet or the demo page; a page not written is reported.
void WritePages(const vxGenerationRequest& request, const wxString& folder, wxArrayString& glyphs,
                int startCode, bool css, vxGenerationReport* report)
{
    const wxString path = folder + request.fontName + (css ? "-stylesheet.css" : "-demo.html");
    const bool written = css ? VxWriteFontCSS(path, request.fontName, glyphs, startCode)
                             : VxWriteFontHTMLDemo(path, request.fontName, glyphs, startCode,
                                                   VxFontStartIsHex(request.fontStartIndex));
    if (!written)
        report->Add(vxOutputFormat::FONT, -1, vxJobResult::WriteFailure(path));
    else if (!css && request.openFontDemoPage)
        wxLaunchDefaultBrowser(path);
}

void RemoveIfThere(const wxString& path)
{
    if (!path.empty() && VxFileExists(path))
        wxRemoveFile(path);
}

} // namespace

int VxParseFontStartCode(const wxString& text)
{
    const std::string s = text.utf8_string();
    size_t i = 0;
    bool hex = false;
    if (!s.empty() && (s[0] == 'x' || s[0] == 'X')) {
        hex = true;
        i = 1;
    }
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    if (hex && i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X'))
        i += 2;
    long long value = 0;
    for (; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int digit;
        if (std::isdigit(c))
            digit = c - '0';
        else if (hex && std::isxdigit(c))
            digit = std::tolower(c) - 'a' + 10;
        else
            break;
        value = value * (hex ? 16 : 10) + digit;
        if (value > INT_MAX)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    if (value < INT_MIN)
        value = INT_MIN;
    return static_cast<int>(value);
}

wxString VxFontGlyphEntry(int code, const wxString& name, int em, const wxString& separator)
{
    const wxString src = VxJsonQuoted(name + ".svg");
    return wxString::Format("  \"0x%X\": { \"src\": %s, \"width\": %d } %s ", static_cast<unsigned>(code), src,
                            em, separator);
}

bool VxMakeEotFromTtf(const wxString& ttfPath, const wxString& eotPath)
{
    // The tool writes the font on its standard output; a complete font is at
    // least its 82-byte header.
    const wxString mkeot = VxFindProgramOnPath("mkeot");
    if (mkeot.empty())
        return false;
    // A short name of its own beside the font, whatever the font's name.
    const wxString temporary =
        VxGetDir(eotPath) + wxString::Format("/.emblemist-%ld-eot.part", static_cast<long>(::getpid()));
    const int status = VxWaitForProgram(VxStartProgramInFolder({mkeot, ttfPath}, wxString(), temporary));
    wxStructStat info;
    const bool made = status == 0 && wxStat(temporary, &info) == 0 && info.st_size >= 82;
    if (!made || !wxRenameFile(temporary, eotPath, true)) {
        if (VxFileExists(temporary))
            wxRemoveFile(temporary);
        return false;
    }
    return true;
}

bool VxGenerateFontIcons(const vxGenerationRequest& request, ArrayOfJobs* jobs, wxString folder,
                         bool subFolder, vxGenerationProgress* progress, wxString* message,
                         int* counter, bool* continueGeneration, vxGenerationReport* report)
{
    vxGenerationReport localReport;
    if (report == nullptr)
        report = &localReport;
    const auto fail = [report](const vxJobResult& result) {
        report->Add(vxOutputFormat::FONT, -1, result);
        return false;
    };
    if (jobs == nullptr || jobs->IsEmpty())
        return true;

    const int startCode = VxParseFontStartCode(request.fontStartIndex);
    const wxString& fontName = request.fontName;

    wxString out = folder;
    if (subFolder)
        out += "/font";
    if (!VxEnsureFolderExists(out))
        return fail(vxJobResult::FolderFailure(out));
    out = WithSlash(out);

    const wxString work = request.fontWorkFolder;
    VxEnsureFolderExists(work);
    // Every process of the user builds its fonts in this one folder: a
    // command-line run beside the window or beside another run waits here
    // until the folder is free.
    const vxFolderLock workLock(work);
    const wxString script = work + "svgtofonts";
    const wxString settings = work + "default.json";
    if (!VxWriteFontForgeScript(script)) {
        RemoveIfThere(script);
        return fail(vxJobResult::Failure(script, VxLastWriteErrorReason(),
                                         vxGenerationError::FontWorkFiles));
    }

    // The em size comes from the first job whose drawing can be read.
    int em = 0;
    for (size_t i = 0; i < jobs->GetCount() && em <= 0; ++i) {
        const wxString& icon = jobs->Item(i).iconFile;
        const int width = GetSvgSize(icon);
        em = DetermineImageType(icon) == vxIMAGE_TYPE_VXVI ? width : width * 10;
    }
    if (em < 0)
        em = 0;

    wxTextFile* json = VxFontForgeJSONStart(settings, fontName, em);
    if (json == nullptr) {
        RemoveIfThere(script);
        return fail(vxJobResult::Failure(settings, VxLastWriteErrorReason(),
                                         vxGenerationError::FontWorkFiles));
    }

    // Two sizes as soon as one set has small drawings.
    bool twoSizes = false;
    for (size_t i = 0; i < jobs->GetCount() && !twoSizes; ++i)
        twoSizes = !jobs->Item(i).smallIconFile.empty();
    const wxString largeRun = work + "large/";
    const wxString smallRun = work + "small/";
    RemoveFontFiles(work, fontName);
    if (twoSizes) {
        RemoveFontFiles(largeRun, fontName);
        RemoveFontFiles(smallRun, fontName);
    }

    wxArrayString largeGlyphs;
    wxArrayString smallGlyphs;
    wxArrayString writtenGlyphs; // every glyph source this call wrote, for the clean-up
    wxString pending;            // the entry written last gets no comma

    // The glyph sources are drawn on the workers; their results are taken in
    // job order here, on the caller's thread, which alone writes the settings,
    // the report and the progress.
    const int jobCount = static_cast<int>(jobs->GetCount());
    const int workers = VxGenerationWorkerCount();
    if (workers > 1)
        for (size_t i = 0; i < jobs->GetCount(); ++i)
            jobs->Item(i).UnshareColours();
    // Each set's description is read once for all the glyphs, by the first
    // worker that asks, also where the font is made outside a generation run.
    vxIconsetInfoRun setDescriptions;
    std::vector<vxJobResult> drawn(static_cast<size_t>(jobCount));
    std::vector<char> ran(static_cast<size_t>(jobCount), 0);
    // Two jobs of one glyph name: the earlier one's drawing is the glyph.
    vxFileClaims claims(jobCount);
    vxOrderedJobs pool(workers, jobCount, [&](int i, int) {
        // A failure names the drawing this job could not load.
        VxClearSvgLoadFailure();
        vxJobOutput output;
        output.claims = &claims;
        output.jobIndex = i;
        drawn[size_t(i)] = jobs->Item(size_t(i)).CreateFontIcons(work, twoSizes, &output);
        ran[size_t(i)] = 1;
    });
    size_t taken = 0;
    for (size_t i = 0; i < jobs->GetCount(); ++i) {
        vxIconGenerationJob& job = jobs->Item(i);
        pool.WaitFor(static_cast<int>(i));
        taken = i + 1;
        report->Add(vxOutputFormat::FONT, static_cast<int>(i), drawn[i]);
        const auto replaced = claims.TakeLost(static_cast<int>(i));
        for (const auto& [path, earlier] : replaced)
            report->Add(vxOutputFormat::FONT, static_cast<int>(i),
                        VxReplacedFileFailure(path, jobs->Item(size_t(earlier))));
        const bool usable = replaced.empty() && VxFileExists(job.largeGlyphFile) &&
                            (!twoSizes || VxFileExists(job.smallGlyphFile));
        if (usable) {
            // A glyph that could not be written is left out; its code stays reserved.
            if (!pending.empty())
                json->AddLine(pending + ", ", wxTextFileType_Mac);
            // The glyph's own file name: a job without a name has one after its icon.
            pending = VxFontGlyphEntry(startCode + static_cast<int>(i), VxFontGlyphName(job.largeGlyphFile),
                                       em, wxString());
            pending = pending.Left(pending.length() - 1);
        }
        if (!job.largeGlyphFile.empty())
            writtenGlyphs.Add(job.largeGlyphFile);
        if (!job.smallGlyphFile.empty())
            writtenGlyphs.Add(job.smallGlyphFile);

        // A run asked to end by a signal stops as a cancelled one.
        if (VxTerminationSignal() != 0) {
            *continueGeneration = false;
            break;
        }
        *continueGeneration = progress->Update(*counter, *message);
        if (!*continueGeneration) {
            if (progress->Ask(_("Do you really want to cancel icon generation?"), wxYES_NO | wxICON_EXCLAMATION) ==
                wxYES)
                break;
            *continueGeneration = true;
            progress->Resume();
        }
        if (usable) {
            largeGlyphs.Add(job.largeGlyphFile);
            if (twoSizes)
                smallGlyphs.Add(job.smallGlyphFile);
        }
        ++*counter;
    }
    pool.Stop();
    // Jobs drawn ahead of a cancel leave their glyph sources for the clean-up.
    for (size_t i = taken; i < jobs->GetCount(); ++i) {
        if (!ran[i])
            continue;
        const vxIconGenerationJob& job = jobs->Item(i);
        if (!job.largeGlyphFile.empty())
            writtenGlyphs.Add(job.largeGlyphFile);
        if (!job.smallGlyphFile.empty())
            writtenGlyphs.Add(job.smallGlyphFile);
    }
    if (!pending.empty())
        json->AddLine(pending + " ", wxTextFileType_Mac);
    const bool settingsWritten = VxFontForgeJSONEnd(json, fontName);

    if (twoSizes) {
        VxEnsureFolderExists(largeRun);
        VxEnsureFolderExists(smallRun);
        for (const wxString& run : {largeRun, smallRun}) {
            wxCopyFile(script, run + "svgtofonts", true);
            wxCopyFile(settings, run + "default.json", true);
        }
        wxRemoveFile(script);
        wxRemoveFile(settings);
    }

    vxJobResult built;
    if (VxTerminationSignal() != 0) {
        // A run asked to end builds no font; the clean-up below still runs.
        built = vxJobResult::Failure(out, "the run was stopped", vxGenerationError::FontTool);
    } else if (!settingsWritten) {
        built = vxJobResult::Failure(settings, VxLastWriteErrorReason(), vxGenerationError::FontWorkFiles);
    } else if (largeGlyphs.IsEmpty()) {
        // Nothing to build a font from.
        built = vxJobResult::Failure(out, "no glyph could be drawn", vxGenerationError::FontTool);
    } else if (!twoSizes) {
        built = BuildFont(request, work, out, report);
        if (built && request.fontStyleSheet) {
            WritePages(request, out, largeGlyphs, startCode, true, report);
            WritePages(request, out, largeGlyphs, startCode, false, report);
        }
    } else {
        // Both runs are made, side by side, before either font is moved.
        const FontToolRun largeTool = StartFontForge(request.fontToolProgram, largeRun);
        const FontToolRun smallTool = StartFontForge(request.fontToolProgram, smallRun);
        const bool largeBuilt = FinishFontForge(largeTool, request.fontToolProgram, largeRun);
        const bool smallBuilt = FinishFontForge(smallTool, request.fontToolProgram, smallRun);
        if (!largeBuilt)
            built = vxJobResult::Failure(largeRun, "the font tool failed");
        else if (!smallBuilt)
            built = vxJobResult::Failure(smallRun, "the font tool failed");
        else {
            // Both sizes are moved, whatever became of the other.
            built = MoveFonts(largeRun, out + "large/", fontName, report);
            const vxJobResult small = MoveFonts(smallRun, out + "small/", fontName, report);
            if (built)
                built = small;
            else
                report->Add(vxOutputFormat::FONT, -1, small);
        }
        if (built && request.fontStyleSheet) {
            WritePages(request, out + "large/", largeGlyphs, startCode, true, report);
            WritePages(request, out + "small/", largeGlyphs, startCode, true, report);
            WritePages(request, out + "large/", largeGlyphs, startCode, false, report);
            WritePages(request, out + "small/", largeGlyphs, startCode, false, report);
        }
    }
    // A failed build carries code 3 unless the run already has a code.
    if (!built && built.error == vxGenerationError::None && report->error == vxGenerationError::None)
        built.error = vxGenerationError::FontTool;
    const bool result = built.ok;
    report->Add(vxOutputFormat::FONT, -1, built);

    // Clean-up: nothing of this call stays in the work folders.
    if (twoSizes) {
        for (const wxString& run : {largeRun, smallRun}) {
            RemoveIfThere(run + "svgtofonts");
            RemoveIfThere(run + "default.json");
            RemoveFontFiles(run, fontName);
        }
    } else {
        RemoveIfThere(settings);
        RemoveIfThere(script);
        RemoveFontFiles(work, fontName);
    }
    for (const wxString& glyph : writtenGlyphs)
        RemoveIfThere(glyph);
    return result;
}
