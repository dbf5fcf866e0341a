/*
 * Tests the XAML files that jobs write into an output folder, either one file per icon or entries
 * gathered in resource dictionaries. In a dictionary run each job's CreateXAML fills an output,
 * VxAddXamlDictionaryEntries adds its entries to a list of open dictionaries shared by the run,
 * and VxCloseXamlDictionaries ends them once after the last job; RunJobs keeps that order. The
 * results are then read back as folder entries, as exact text or as parsed XML. The checks for
 * well-formed files run xmllint through the shell and fail where it is not installed.
 */
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "VectorTestLibrary.h"
#include "export/IconGenerationJob.h"
#include "support/TempDir.h"
#include "vectorout/XamlIconFiles.h"

namespace {

using vectortest::Entries;
using vectortest::Library;

// Binary mode keeps the line ends as written, which the exact comparisons rely on. A file that
// cannot be opened gives an empty string and no error of its own.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Only well-formedness is judged, not whether WPF knows the elements. The path is quoted because
// it passes through the shell.
bool XmllintAccepts(const std::string& path)
{
    return vectortest::Run("xmllint --noout " + vectortest::Quoted(path)) == 0;
}

// Cutting is switched off explicitly so that the expected texts do not hang on the request's
// default; fields not named here keep theirs.
vxGenerationRequest XamlRequest(bool dictionary, bool geometry)
{
    vxGenerationRequest request;
    request.xamlDictionary = dictionary;
    request.xamlGeometry = geometry;
    request.cutGeometrically = false;
    return request;
}

// Both namespaces are declared on the root, so the entries can use x:Key without declaring
// anything themselves. Unlike a file for a single icon, a dictionary starts without an XML
// declaration.
const std::string kOpening =
    "<ResourceDictionary xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"\n"
    "                    xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\">\n";

// The jobs written as one XAML run writes them: each job's dictionary
// entries added in job order, the dictionaries ended after the last job.
// The job results, in order.
std::vector<bool> RunJobs(const vxGenerationRequest& request,
                          const std::vector<std::unique_ptr<vxIconGenerationJob>>& jobs,
                          const std::string& folder)
{
    std::vector<bool> results;
    // Lives for the whole run, and this is what puts entries of different jobs into one file. With
    // a list for each job, every job would start its dictionary anew.
    std::vector<vxOpenDictionary> open;
    for (const auto& job : jobs) {
        // A fresh output for each job, so that entries of an earlier job cannot be added a second
        // time.
        vxJobOutput output;
        vxJobResult result = job->CreateXAML(request, wxString::FromUTF8(folder), output);
        // Called for a failed job too, with whatever output it left. A job counts as done only if
        // both its own writing and the adding succeeded.
        const vxJobResult added = VxAddXamlDictionaryEntries(open, output.dictionaryEntries);
        results.push_back(result.ok && added.ok);
    }
    // Reached whatever the last job returned, so a failure at the end cannot leave a dictionary
    // without its closing tag. The list must come back empty.
    EXPECT_TRUE(VxCloseXamlDictionaries(open));
    EXPECT_TRUE(open.empty());
    return results;
}

// Makes one job per name, without an overlay (corner 0), and leaves the run itself to the overload
// above.
std::vector<bool> RunJobs(const vxGenerationRequest& request, const Library& lib,
                          const std::vector<wxString>& names, const std::string& folder,
                          bool small = false)
{
    std::vector<std::unique_ptr<vxIconGenerationJob>> jobs;
    for (const wxString& name : names)
        jobs.push_back(lib.Job(name, 0, small));
    return RunJobs(request, jobs, folder);
}

TEST(XamlIconFiles, PerIconFilesAreCanvasXamlNamedAfterTheJob)
{
    Library lib;
    TempDir out;
    const vxGenerationRequest request = XamlRequest(false, true); // geometry: no effect here
    vxJobOutput output;
    EXPECT_TRUE(lib.Job("first", 0, false)->CreateXAML(request, wxString::FromUTF8(out.Path()), output));
    EXPECT_EQ(Entries(out.Path()), std::vector<std::string>({"first.xaml"}));
    const std::string text = ReadFile(out.Path() + "/first.xaml");
    // A search backwards from position 0 can only match at the very start, so a result of 0 means
    // that the text begins with this string.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Viewbox ", 0), 0u) << text;
    EXPECT_TRUE(XmllintAccepts(out.Path() + "/first.xaml"));

    // Without a job name the file carries the positioned overlay's name.
    EXPECT_TRUE(lib.Job("", 4, true)->CreateXAML(request, wxString::FromUTF8(out.Path()), output));
    // The overlay path given is lock.vxvi; the 4 in the file name comes from the corner. A job
    // with a small icon writes into large/ and small/, where the first job, without one, wrote
    // straight into the folder.
    EXPECT_EQ(Entries(out.Path() + "/large"), std::vector<std::string>({"open-lock.4.xaml"}));
    EXPECT_EQ(Entries(out.Path() + "/small"), std::vector<std::string>({"open-lock.4.xaml"}));

    // A name that would leave the folder writes nothing.
    EXPECT_FALSE(lib.Job("../escape", 0, false)->CreateXAML(request, wxString::FromUTF8(out.Path()), output));
    // The three are first.xaml, large/ and small/, all left by the two calls before.
    EXPECT_EQ(Entries(out.Path()).size(), 3u);
    EXPECT_TRUE(output.dictionaryEntries.empty());
}

TEST(XamlIconFiles, DictionaryOfARunHoldsOneEntryPerJobInOrder)
{
    Library lib;
    TempDir out;
    const vxGenerationRequest request = XamlRequest(true, false);
    RunJobs(request, lib, {"first", "second", wxString::FromUTF8("Café")}, out.Path());
    EXPECT_EQ(Entries(out.Path()),
              std::vector<std::string>({"icons.large.resource.dictionary.xaml"}));
    const std::string path = out.Path() + "/icons.large.resource.dictionary.xaml";
    const std::string text = ReadFile(path);

    // The source rectangle at 40 with a width of 240 comes out at 4 and 24, a tenth of the 320
    // unit drawing. Each entry begins with a line break and ends with an indent, so lines that
    // hold only spaces part the entries.
    const std::string entry =
        "\n    <Viewbox x:Key=\"first\" Stretch=\"Uniform\">\n"
        "      <Canvas Width=\"32\" Height=\"32\" Canvas.Left=\"0\" Canvas.Top=\"0\">\n"
        "        <Canvas>\n"
        "          <Rectangle Canvas.Left=\"4\" Canvas.Top=\"4\" Width=\"24\" Height=\"24\" "
        "Fill=\"#FF0000\"/>\n"
        "        </Canvas>\n"
        "      </Canvas>\n"
        "    </Viewbox>\n"
        "    ";
    std::string expected = kOpening + entry;
    for (const char* key : {"second", "Café"}) {
        std::string next = entry;
        // Only the five letters of "first" are replaced, and the new key may have another length.
        // "Café" has to appear as the UTF-8 bytes of this source, so the comparison also covers
        // the encoding of keys.
        next.replace(next.find("first"), 5, key);
        expected += next;
    }
    expected += "\n</ResourceDictionary>\n";
    EXPECT_EQ(text, expected);
    EXPECT_TRUE(XmllintAccepts(path));

    // A second run into the same folder starts the dictionary afresh.
    RunJobs(request, lib, {"only"}, out.Path());
    // The second run has its own list of open dictionaries. That "first" is gone shows that the
    // file was replaced and not continued.
    const std::string again = ReadFile(path);
    EXPECT_EQ(again.find("first"), std::string::npos);
    EXPECT_NE(again.find("x:Key=\"only\""), std::string::npos);
    EXPECT_TRUE(XmllintAccepts(path));
}

TEST(XamlIconFiles, GeometryEntriesAndSizeVariants)
{
    Library lib;
    TempDir out;
    RunJobs(XamlRequest(true, true), lib, {"first", "a&b \"q\""}, out.Path(), true);
    EXPECT_EQ(Entries(out.Path()), std::vector<std::string>({"large/", "small/"}));
    // The size stands in the folder and in the file name. In such a run it is also added to the
    // keys, as in first-large, while a run without small icons keeps the bare job name.
    const std::string large = out.Path() + "/large/icons.large.resource.dictionary.xaml";
    const std::string small = out.Path() + "/small/icons.small.resource.dictionary.xaml";
    const std::string largeText = ReadFile(large);
    const std::string smallText = ReadFile(small);
    EXPECT_NE(largeText.find("\n    <DrawingImage x:Key=\"first-large\">\n"), std::string::npos)
        << largeText;
    EXPECT_NE(smallText.find("\n    <DrawingImage x:Key=\"first-small\">\n"), std::string::npos);
    // Keys are escaped so that the dictionary stays XML.
    EXPECT_NE(largeText.find("x:Key=\"a&amp;b &quot;q&quot;-large\""), std::string::npos);
    EXPECT_EQ(largeText.find("Viewbox"), std::string::npos);
    EXPECT_TRUE(XmllintAccepts(large));
    EXPECT_TRUE(XmllintAccepts(small));
}

TEST(XamlIconFiles, DictionaryIsClosedWhenTheLastJobFails)
{
    Library lib;
    TempDir out;
    std::vector<std::unique_ptr<vxIconGenerationJob>> jobs;
    for (const char* name : {"missing", "good", "missing"}) {
        jobs.push_back(lib.Job(name, 0, false));
        // Both jobs of this name are pointed at an icon that does not exist, so the run has a
        // failure before and after the one good job.
        if (jobs.back()->name == "missing")
            jobs.back()->iconFile = lib.Icon("large/missing.vxvi");
    }
    // The first job fails too: the dictionary opens with the first entry.
    EXPECT_EQ(RunJobs(XamlRequest(true, false), jobs, out.Path()),
              (std::vector<bool>{false, true, false}));
    const std::string path = out.Path() + "/icons.large.resource.dictionary.xaml";
    const std::string text = ReadFile(path);
    EXPECT_EQ(text.rfind(kOpening, 0), 0u);
    EXPECT_NE(text.find("x:Key=\"good\""), std::string::npos);
    EXPECT_EQ(text.find("missing"), std::string::npos);
    // Well-formed text proves that the root was closed although the last job failed.
    EXPECT_TRUE(XmllintAccepts(path));
}

TEST(XamlIconFiles, ResourceKeysWithoutAJobName)
{
    Library lib;
    lib.WriteIcon("large/open.o.vxvi", vectortest::kIcon);
    // No small icon is set, so the key has no size suffix: "open" from the icon and "lock" from
    // the overlay path.
    auto job = lib.Job("", 4, false);
    // The overlay's name carries no corner digit, and need not exist.
    EXPECT_EQ(VxXamlResourceKey(*job, true), "open-lock");
    job->iconFile = lib.Icon("large/open.o.vxvi");
    job->overlayFile.clear();
    // A small icon is enough to bring in the size suffix, and the flag selects which. The stem
    // still comes from the large icon, without its ".o": the key is open-small although the small
    // file is called small.vxvi.
    job->smallIconFile = "small.vxvi";
    EXPECT_EQ(VxXamlResourceKey(*job, true), "open-large");
    EXPECT_EQ(VxXamlResourceKey(*job, false), "open-small");
}

// The x:Key values of a dictionary in the order of its entries, read as XML.
std::vector<std::string> DictionaryKeys(const std::string& path)
{
    std::vector<std::string> keys;
    const auto document = vectortest::Parse(ReadFile(path));
    // The marker stands in for the keys, so a comparison fails with the reason in its message
    // instead of with an empty list.
    if (!document)
        return {"(not XML)"};
    // Entries are the direct children of the root; elements nested inside them are not visited,
    // and nodes such as comments are passed over.
    for (wxXmlNode* entry = document->GetRoot()->GetChildren(); entry; entry = entry->GetNext())
        if (entry->GetType() == wxXML_ELEMENT_NODE)
            keys.push_back(entry->GetAttribute("x:Key", "(no key)").utf8_string());
    return keys;
}

// WPF refuses a dictionary that holds one key twice: a key an earlier entry
// of the same dictionary holds takes the first free "_n"; any other key is
// kept as it is, also one that differs from another only in case.
TEST(XamlIconFiles, EachKeyOfADictionaryStandsOnce)
{
    Library lib;
    const struct {
        const char* what;
        std::vector<std::pair<const char*, int>> jobs; // name and overlay corner
        // Numbering starts at 2 and the suffix goes on the whole key asked for. For a, a, a_2 the
        // second job takes a_2, so the third finds its own key held and becomes a_2_2. For a_2, a,
        // a the last job finds a and a_2 held and takes a_3.
        std::vector<std::string> keys;
    } cases[] = {
        {"an unnamed item, then one named as its key", {{"", 4}, {"open-lock", 0}}, {"open-lock", "open-lock_2"}},
        {"a named item, then an unnamed one of its key", {{"open-lock", 0}, {"", 4}}, {"open-lock", "open-lock_2"}},
        {"a suffixed key an earlier entry holds", {{"a", 0}, {"a", 0}, {"a_2", 0}}, {"a", "a_2", "a_2_2"}},
        {"the free suffix after those taken", {{"a_2", 0}, {"a", 0}, {"a", 0}}, {"a_2", "a", "a_3"}},
        {"keys apart only in case", {{"Open", 0}, {"open", 0}}, {"Open", "open"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case, so that no dictionary of an earlier case can be read by mistake.
        TempDir out;
        std::vector<std::unique_ptr<vxIconGenerationJob>> jobs;
        for (const auto& [name, corner] : c.jobs)
            jobs.push_back(lib.Job(wxString::FromUTF8(name), corner, false));
        RunJobs(XamlRequest(true, false), jobs, out.Path());
        const std::string path = out.Path() + "/icons.large.resource.dictionary.xaml";
        EXPECT_EQ(DictionaryKeys(path), c.keys);
        EXPECT_TRUE(XmllintAccepts(path));
    }

    // Each dictionary holds its own keys: the large and small entries of a
    // run with small icons, a geometry entry's key made unique as a Canvas
    // entry's is.
    TempDir out;
    std::vector<std::unique_ptr<vxIconGenerationJob>> jobs;
    jobs.push_back(lib.Job("", 4, true));
    jobs.push_back(lib.Job("open-lock", 0, true));
    RunJobs(XamlRequest(true, true), jobs, out.Path());
    // The size suffix belongs to the key before it is made unique, hence open-lock-large_2 and not
    // open-lock_2-large.
    EXPECT_EQ(DictionaryKeys(out.Path() + "/large/icons.large.resource.dictionary.xaml"),
              (std::vector<std::string>{"open-lock-large", "open-lock-large_2"}));
    EXPECT_EQ(DictionaryKeys(out.Path() + "/small/icons.small.resource.dictionary.xaml"),
              (std::vector<std::string>{"open-lock-small", "open-lock-small_2"}));
}

TEST(XamlIconFiles, UnmakeableSubFolderIsAFolderFailure)
{
    Library lib;
    TempDir out;
    // A regular file serves as the output folder. The job has a small icon and so needs
    // sub-folders, which cannot be made below a file.
    const std::string blocker = out.Write("file", "x");
    vxJobOutput output;
    const vxJobResult result = lib.Job("first", 0, true)->CreateXAML(
        XamlRequest(false, false), wxString::FromUTF8(blocker), output);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, vxGenerationError::OutputFolder);
}

} // namespace
