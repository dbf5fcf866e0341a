#include "export/FontToolScript.h"

#include <cstdint>
#include <memory>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/strconv.h>

#include "app/FilePaths.h"
#include "app/ReplacingFile.h"

namespace {

// The script builds an icon font from the SVG glyph sources listed in a
// settings file. A few lines beyond the plain build keep the fonts valid for
// font validators: outlines are snapped to whole font units before overlaps
// are merged (near-coincident edges then meet exactly and merge cleanly),
// get points at their extrema and are rounded again. Rounding folds parts
// thinner than one unit (slivers a cut edge leaves beside another edge) over
// themselves, and the TrueType curves fold them again: contours less than a
// unit wide on average are dropped. Near-straight edges of the cut come as
// slightly wavy curves whose tiny extrema no rounding keeps: a curve whose
// control points lie within a unit of its chord becomes a line. A glyph still
// crossing itself is merged, turned, given its extrema and rounded again, a
// few passes at most. An empty ".notdef" glyph comes first (FontForge's own stand-in makes a CFF table they refuse); and
// the CFF alignment zones are set empty (icons have no text zones; FontForge's
// guess is then an odd-length list that it drops while keeping BlueShift).
// The script runs in FontForge's own program or in a Python that has its
// module; it ends with kFontScriptWithoutModule in a Python without it.
const char* const kScriptLines[] = {
    "import sys",
    "import os.path",
    "import json",
    "import math",
    "import io",
    "",
    "try:",
    "    import fontforge",
    "except ImportError:",
    "    sys.exit(100)",
    "",
    "IMPORT_OPTIONS = ('removeoverlap', 'correctdir')",
    "SELF_INTERSECTS = 0x4",
    "WRONG_DIRECTION = 0x8",
    "",
    "try:",
    "    unicode",
    "except NameError:",
    "    unicode = str",
    "",
    "def loadConfig(filename='default.json'):",
    "    with io.open(filename, encoding='utf-8') as f:",
    "        return json.load(f)",
    "",
    "def setProperties(font, config):",
    "    props = config['props']",
    "    lang = props.pop('lang', 'English (US)')",
    "    family = props.pop('family', None)",
    "    style = props.pop('style', 'Regular')",
    "    props['encoding'] = props.get('encoding', 'UnicodeFull')",
    "    if family is not None:",
    "        font.familyname = family",
    "        font.fontname = family + '-' + style",
    "        font.fullname = family + ' ' + style",
    "    for k, v in props.items():",
    "        if hasattr(font, k):",
    "            if isinstance(v, list):",
    "                v = tuple(v)",
    "            setattr(font, k, v)",
    "        else:",
    "            font.appendSFNTName(lang, k, v)",
    "    for t in config.get('sfnt_names', []):",
    "        font.appendSFNTName(str(t[0]), str(t[1]), unicode(t[2]))",
    "",
    "def thinnerThanAUnit(contour):",
    "    pts = [(p.x, p.y) for p in contour]",
    "    n = len(pts)",
    "    area = abs(sum(pts[i - 1][0] * pts[i][1] - pts[i][0] * pts[i - 1][1] for i in range(n))) / 2",
    "    length = sum(math.hypot(pts[i][0] - pts[i - 1][0], pts[i][1] - pts[i - 1][1]) for i in range(n))",
    "    return 2 * area < length",
    "",
    "def nearChord(a, b, p):",
    "    dx, dy = b.x - a.x, b.y - a.y",
    "    length = math.hypot(dx, dy)",
    "    if length == 0:",
    "        return math.hypot(p.x - a.x, p.y - a.y) <= 1",
    "    return abs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length <= 1",
    "",
    "def straightened(contour):",
    "    pts = list(contour)",
    "    n = len(pts)",
    "    drop = set()",
    "    for i in range(n):",
    "        a, c1, c2, b = pts[i], pts[(i + 1) % n], pts[(i + 2) % n], pts[(i + 3) % n]",
    "        if n > 4 and a.on_curve and b.on_curve and not c1.on_curve and not c2.on_curve:",
    "            if nearChord(a, b, c1) and nearChord(a, b, c2):",
    "                drop.update(((i + 1) % n, (i + 2) % n))",
    "    if not drop:",
    "        return contour",
    "    straight = fontforge.contour()",
    "    for i in range(n):",
    "        if i not in drop:",
    "            straight += fontforge.point(pts[i].x, pts[i].y, pts[i].on_curve)",
    "    straight.closed = contour.closed",
    "    return straight",
    "",
    "def cleanRounded(g):",
    "    kept = fontforge.layer()",
    "    for contour in g.foreground:",
    "        if not thinnerThanAUnit(contour):",
    "            kept += straightened(contour)",
    "    g.foreground = kept",
    "    for attempt in range(4):",
    "        if not g.validate(True) & (SELF_INTERSECTS | WRONG_DIRECTION):",
    "            break",
    "        g.removeOverlap()",
    "        g.correctDirection()",
    "        g.addExtrema('all')",
    "        g.round()",
    "",
    "def addGlyphs(font, config):",
    "    for k, v in config['glyphs'].items():",
    "        g = font.createMappedChar(int(k, 0))",
    "        src = '%s.svg' % k",
    "        if not isinstance(v, dict):",
    "            v = {'src': v or src}",
    "        src = '%s%s%s' % (config.get('input', '.'), os.path.sep, v.pop('src', src))",
    "        g.importOutlines(src, IMPORT_OPTIONS)",
    "        g.round()",
    "        g.removeOverlap()",
    "        g.addExtrema('all')",
    "        g.round()",
    "        cleanRounded(g)",
    "        for k2, v2 in v.items():",
    "            if hasattr(g, k2):",
    "                if isinstance(v2, list):",
    "                    v2 = tuple(v2)",
    "                setattr(g, k2, v2)",
    "",
    "def main(config_file):",
    "    config = loadConfig(config_file)",
    "    os.chdir(os.path.dirname(config_file) or '.')",
    "    font = fontforge.font()",
    "    setProperties(font, config)",
    "    font.createChar(-1, '.notdef').width = font.em",
    "    addGlyphs(font, config)",
    "    font.private['BlueValues'] = ()",
    "    for outfile in config['output']:",
    "        font.generate(outfile)",
    "",
    "if __name__ == '__main__':",
    "    main(sys.argv[1])",
    "",
    "# vim: set filetype=python:"
};

const char* const kMakerNotice = "Generated by Vendrum Emblemist";

void AddMac(wxTextFile* file, const wxString& line)
{
    file->AddLine(line, wxTextFileType_Mac);
}

// The text for use inside a JSON string, without the quotes.
wxString JsonInner(const wxString& text)
{
    return VxJsonQuoted(text).Mid(1).RemoveLast();
}

} // namespace

wxTextFile* VxCreateFontTextFile(const wxString& path)
{
    // Only lines in memory: the file is made when it is finished, as a new
    // file renamed over the target (never written through a link there).
    if (path.empty() || !wxDirExists(wxFileName(path).GetPath()))
        return nullptr;
    return new wxTextFile(path);
}

bool VxFinishFontTextFile(wxTextFile* file)
{
    std::unique_ptr<wxTextFile> owned(file);
    if (!owned)
        return false;
    // Each line keeps its own (Mac) line end; the text is UTF-8 without BOM.
    wxString text;
    for (size_t i = 0; i < owned->GetLineCount(); ++i)
        text << owned->GetLine(i) << wxTextFile::GetEOL(owned->GetLineType(i));
    return VxWriteUtf8TextFile(owned->GetName(), text);
}

bool VxWriteFontForgeScript(wxString path)
{
    wxTextFile* file = VxCreateFontTextFile(path);
    if (file == nullptr)
        return false;
    for (const char* line : kScriptLines)
        AddMac(file, wxString::FromUTF8(line));
    return VxFinishFontTextFile(file);
}

wxTextFile* VxFontForgeJSONStart(wxString path, wxString fontName, int em)
{
    wxTextFile* file = VxCreateFontTextFile(path);
    if (file == nullptr)
        return nullptr;
    const wxString name = JsonInner(fontName);
    const int size = em < 0 ? 0 : em;
    AddMac(file, "{ \"props\":");
    AddMac(file, wxString::Format("  { \"ascent\": %d", (3 * size) / 4));
    AddMac(file, wxString::Format("  , \"descent\": %d", size / 4));
    AddMac(file, wxString::Format("  , \"em\": %d", size));
    AddMac(file, "  , \"encoding\": \"UnicodeFull\"");
    AddMac(file, "  , \"lang\": \"English (US)\"");
    AddMac(file, "  , \"family\": \"" + name + "\"");
    AddMac(file, "  , \"style\": \"Regular\"");
    AddMac(file, "  , \"familyname\": \"" + name + "\"");
    AddMac(file, "  , \"fontname\": \"" + name + "-Regular\"");
    AddMac(file, "  , \"fullname\": \"" + name + "-Regular\"");
    AddMac(file, "  }");
    AddMac(file, ", \"glyphs\":");
    AddMac(file, "  { ");
    return file;
}

bool VxFontForgeJSONEnd(wxTextFile* file, wxString fontName)
{
    return VxFontForgeJSONEndAt(file, fontName, std::time(nullptr));
}

bool VxFontForgeJSONEndAt(wxTextFile* file, wxString fontName, std::time_t now)
{
    if (file == nullptr)
        return false;
    const wxString name = JsonInner(fontName);
    const auto stamp = static_cast<unsigned>(static_cast<std::uint32_t>(now));
    AddMac(file, "  }");
    AddMac(file, ", \"sfnt_names\":");
    AddMac(file, "  [ [\"English (US)\", \"Copyright\", " + VxJsonQuoted(kMakerNotice) + "]");
    AddMac(file, "  , [\"English (US)\", \"Family\", \"" + name + "\"]");
    AddMac(file, "  , [\"English (US)\", \"SubFamily\", \"Regular\"]");
    AddMac(file, "  , [\"English (US)\", \"UniqueID\", \"" + name + wxString::Format("-%08X\"]", stamp));
    AddMac(file, "  , [\"English (US)\", \"Fullname\", \"" + name + " Regular\"]");
    AddMac(file, "  , [\"English (US)\", \"Version\", \"Version 001.000\"]");
    AddMac(file, "  , [\"English (US)\", \"PostScriptName\", \"" + name + "-Regular\"]");
    AddMac(file, "  ]");
    AddMac(file, ", \"input\": \".\"");
    AddMac(file, ", \"output\": [ \"" + name + ".ttf\", \"" + name + ".otf\",  \"" + name + ".eot\", \"" +
                     name + ".svg\", \"" + name + ".woff\", \"" + name + ".woff2\" ]");
    AddMac(file, ", \"# vim: set et sw=2 ts=2 sts=2:\": false");
    AddMac(file, "}");
    return VxFinishFontTextFile(file);
}

wxString VxJsonQuoted(const wxString& text)
{
    wxString out = "\"";
    for (wxUniChar c : text) {
        const auto v = static_cast<unsigned>(c.GetValue());
        if (c == '"' || c == '\\')
            out << '\\' << c;
        else if (v < 0x20)
            out << wxString::Format("\\u%04x", v);
        else
            out << c;
    }
    out << '"';
    return out;
}
