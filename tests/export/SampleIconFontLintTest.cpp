// The icon fonts of the sample collection, built from the sample library's
// drawings cut under their overlays, must pass FontForge's font validator.
// The cut leaves slivers thinner than a font unit beside other edges; rounded
// carelessly they fold into self-crossing glyphs that the validator refuses.

#include <gtest/gtest.h>

#include <string>

#include <wx/dir.h>
#include <wx/xml/xml.h>

#include "IconFontTestSupport.h"
#include "app/FolderOptions.h"

namespace {

using fonttest::FontRun;
using fonttest::Output;

// Both paths are appended to the build directory, hence the leading slashes.
const char* const kSampleIcons = "/samples/Stock Icons";
const char* const kSampleCollection = "/samples/Sample.vxicp";

// Text of the first direct child element with this name, trimmed at both ends. A missing element
// and an empty one both give an empty string, which callers take as "not set".
wxString ChildText(const wxXmlNode* parent, const wxString& name)
{
    for (const wxXmlNode* child = parent->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child->GetNodeContent().Trim(true).Trim(false);
    return wxString();
}

// One two-size job per icon of the sample collection, placed as it places
// its overlays.
bool AddSampleJobs(FontRun& run, const wxString& root, const wxString& collection)
{
    wxXmlDocument document;
    if (!document.Load(collection) || document.GetRoot() == nullptr)
        return false;
    for (const wxXmlNode* icon = document.GetRoot()->GetChildren(); icon; icon = icon->GetNext()) {
        // Text nodes and elements other than Icon are passed over.
        if (icon->GetType() != wxXML_ELEMENT_NODE || icon->GetName() != "Icon")
            continue;
        // Overlays lie beside the icon sets of a family, not inside one. For family F and set S,
        // the large drawing is looked for in F/S/large and its overlay in F/Overlays/large, both
        // below the root.
        const wxString set = root + "/" + ChildText(icon, "StockIconFamily") + "/";
        const wxString drawing = ChildText(icon, "StockIconName");
        const wxString overlay = ChildText(icon, "StockOverlayName");
        vxIconCustomization custom;
        // A missing element reads as 0 here, since wxAtoi gives 0 for empty text.
        custom.StockOverlayPos = wxAtoi(ChildText(icon, "StockOverlayPos"));
        custom.OverlayOffset = wxAtoi(ChildText(icon, "OverlayOffset"));
        const wxString line = set + ChildText(icon, "StockIconSet") + "/";
        const wxString overlays = set + "Overlays/";
        run.jobs.Add(new vxIconGenerationJob(ChildText(icon, "Name"), line + "large/" + drawing,
                                             overlay.empty() ? wxString() : overlays + "large/" + overlay,
                                             line + "small/" + drawing,
                                             overlay.empty() ? wxString() : overlays + "small/" + overlay, custom));
    }
    // A collection without icons counts as a failure, so the test cannot go on with no jobs.
    return !run.jobs.IsEmpty();
}

TEST(SampleIconFontLint, SampleCollectionFontsPassTheValidator)
{
    const wxString root = wxString::FromUTF8(EMBLEMIST_BINARY_DIR) + kSampleIcons;
    const wxString collection = wxString::FromUTF8(EMBLEMIST_BINARY_DIR) + kSampleCollection;
    if (!wxDir::Exists(root) || !VxFileExists(collection))
        GTEST_SKIP() << "the sample library is not built";
    // FontForge and its separate validator program are both needed, so the test is skipped if
    // either is absent.
    if (!fonttest::HaveFontForge() || !VxFileExists("/usr/bin/fontlint"))
        GTEST_SKIP() << "FontForge is not installed";

    FontRun run;
    // Saves the global root before it is changed below and puts it back on every way out,
    // including the early return of a failed ASSERT. Without it, later tests in the process would
    // see the sample root.
    struct RootGuard {
        wxString saved = gsStockIconsRootPathname;
        ~RootGuard() { gsStockIconsRootPathname = saved; }
    } guard;
    gsStockIconsRootPathname = root;
    ASSERT_TRUE(AddSampleJobs(run, root, collection));
    ASSERT_TRUE(run.Run()) << "code " << static_cast<int>(run.report.error);

    // Each size has its own folder with a TrueType and an OpenType font, so four fonts are
    // validated.
    for (const char* size : {"large", "small"}) {
        for (const char* extension : {".ttf", ".otf"}) {
            const std::string font = run.out.File(std::string(size) + "/Icons" + extension);
            SCOPED_TRACE(font);
            ASSERT_TRUE(VxFileExists(font));
            // Starts as a failure, so a status that is never filled in cannot pass for success.
            int status = -1;
            const std::string report = Output("/usr/bin/fontlint " + vectortest::Quoted(font), &status);
            EXPECT_EQ(status, 0) << report;
            // The report is searched too, so an error the exit status does not reflect still fails
            // the test.
            EXPECT_EQ(report.find("ERROR"), std::string::npos) << report;
        }
    }
}

} // namespace
