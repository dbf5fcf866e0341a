/*
 * Checks how icon jobs become PDF, EPS and PS files through an external converter program. The
 * job's writers convert one job at a time, while VxComposeConvertedDrawings collects the drawings
 * of several jobs for VxConvertRunDrawings to convert together. VxRunVectorConverter and
 * VxConvertSvgFile are tested below that, on a single SVG. Where arguments, exit codes or the
 * number of processes matter, a shell script in a temporary folder stands in for the converter.
 * Tests that need the real program are skipped where it is not installed.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include "VectorTestLibrary.h"
#include "app/FilePaths.h"
#include "support/TempDir.h"
#include "vectorout/VectorConverter.h"

namespace {

using vectortest::Entries;
using vectortest::Library;

const char* const kInkscape = "/usr/bin/inkscape";

// A request whose converter is the program.
vxGenerationRequest ConverterRequest(const wxString& program)
{
    vxGenerationRequest request;
    request.converterFound = true;
    request.converterProgram = program;
    return request;
}

// X_OK asks for permission to execute, so a file that exists but cannot be run counts as no
// converter.
bool HasInkscape()
{
    return ::access(kInkscape, X_OK) == 0;
}

// A text shorter than the prefix, such as an empty file, compares unequal and gives false without
// reading past its end.
bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The blank and the double quotes in the folder name would split or change a path that went
// through a shell unquoted, so a file in the right place shows that the path arrived whole.
TEST(ConvertedVectorFiles, EachFormatLeavesOnlyItsFileInAFolderWithBlankAndQuote)
{
    if (!HasInkscape())
        GTEST_SKIP() << "no converter installed";
    Library lib;
    TempDir root;
    const vxGenerationRequest request = ConverterRequest(kInkscape);
    struct Case {
        const char* type;
        // A pointer to member lets one loop run all three writers, which share a signature.
        vxJobResult (vxIconGenerationJob::*writer)(const vxGenerationRequest&, const wxString&);
        // The EPS header begins with the PS header. The longer text in the eps row therefore tells
        // EPS from plain PS, while the ps row would accept either.
        const char* header;
    };
    const Case cases[] = {
        {"pdf", &vxIconGenerationJob::CreatePDF, "%PDF-"},
        {"eps", &vxIconGenerationJob::CreateEPS, "%!PS-Adobe-3.0 EPSF-3.0"},
        {"ps", &vxIconGenerationJob::CreatePS, "%!PS-Adobe-3.0"},
    };
    for (const Case& c : cases) {
        const std::string folder = root.File(std::string("out ") + c.type + " \"quoted\"");
        ASSERT_TRUE(VxEnsureFolderExists(wxString::FromUTF8(folder)));
        // A user's SVG of the same base name must survive the temporary SVG.
        const std::string userSvg = folder + "/open-lock.4.svg";
        // Write takes a path relative to the temporary root, so the root and the slash after it
        // are cut off.
        root.Write(userSvg.substr(root.Path().size() + 1), "mine");
        auto job = lib.Job("", 4, false);
        ASSERT_TRUE((job.get()->*c.writer)(request, wxString::FromUTF8(folder))) << c.type;
        const std::string output = std::string("open-lock.4.") + c.type;
        // The extensions eps, pdf and ps all sort before svg, so one expected order serves all the
        // rows.
        EXPECT_EQ(Entries(folder), (std::vector<std::string>{output, "open-lock.4.svg"})) << c.type;
        EXPECT_EQ(TempDir::Read(userSvg), "mine");
        const std::string bytes = TempDir::Read(folder + "/" + output);
        EXPECT_TRUE(StartsWith(bytes, c.header)) << c.type << ": " << bytes.substr(0, 30);
        // The SVG made for the conversion is temporary, so its path must not stay in the job,
        // whereas CreateSVG records the file it writes there.
        EXPECT_TRUE(job->largeGlyphFile.empty());
    }
    // An exit code of 0 from pdfinfo means that the document can be read beyond its first bytes,
    // which is all the header check looks at.
    EXPECT_EQ(vectortest::Run("pdfinfo " + vectortest::Quoted(root.File("out pdf \"quoted\"/open-lock.4.pdf"))),
              0);
}

TEST(ConvertedVectorFiles, SmallIconsGiveOneFilePerVariantFolder)
{
    if (!HasInkscape())
        GTEST_SKIP() << "no converter installed";
    Library lib;
    TempDir out;
    const vxGenerationRequest request = ConverterRequest(kInkscape);
    // With small icons on, both variants have the base name mine, and only the folders large and
    // small keep one from overwriting the other.
    auto job = lib.Job("mine", 0, true);
    ASSERT_TRUE(job->CreatePDF(request, wxString::FromUTF8(out.Path())));
    EXPECT_EQ(Entries(out.Path()), (std::vector<std::string>{"large/", "small/"}));
    EXPECT_EQ(Entries(out.File("large")), std::vector<std::string>{"mine.pdf"});
    EXPECT_EQ(Entries(out.File("small")), std::vector<std::string>{"mine.pdf"});
}

TEST(ConvertedVectorFiles, AConverterThatFailsGivesFalseAndLeavesNothing)
{
    Library lib;
    TempDir out;
    // The script gets no chmod, unlike those in the tests that run theirs, so the system refuses
    // to start it.
    const std::string script = out.Write("tools/fake", "");
    const struct {
        const char* what;
        std::string program;
    } cases[] = {
        {"missing executable", out.File("tools/none")},
        {"not executable", script},
        {"exits with an error", "/bin/false"},
        {"exits 0 without output", "/bin/true"},
        {"empty configuration", ""},
    };
    // The output folder is kept apart from tools, so its listing shows only what a conversion left
    // behind. It must be empty after each row, which covers the temporary SVG as well as the
    // output. The /bin/true row shows that an exit code of 0 is not enough without a file.
    const std::string folder = out.File("out");
    ASSERT_TRUE(VxEnsureFolderExists(wxString::FromUTF8(folder)));
    for (const auto& c : cases) {
        const vxGenerationRequest request = ConverterRequest(wxString::FromUTF8(c.program));
        auto job = lib.Job("mine", 0, false);
        EXPECT_FALSE(job->CreatePDF(request, wxString::FromUTF8(folder))) << c.what;
        EXPECT_TRUE(Entries(folder).empty()) << c.what;
    }
}

TEST(ConvertedVectorFiles, FailedConversionKeepsAnExistingOutput)
{
    Library lib;
    TempDir out;
    // The earlier file has the very name the job would write. It may be replaced only once the
    // converter has delivered, so a failed run must leave its content alone.
    out.Write("mine.ps", "earlier");
    const vxGenerationRequest request = ConverterRequest("/bin/false");
    auto job = lib.Job("mine", 0, false);
    EXPECT_FALSE(job->CreatePS(request, wxString::FromUTF8(out.Path())));
    EXPECT_EQ(TempDir::Read(out.File("mine.ps")), "earlier");
    EXPECT_EQ(Entries(out.Path()), std::vector<std::string>{"mine.ps"});
}

TEST(VectorConverter, ArgumentsArriveWholeAndOutputIsCaptured)
{
    TempDir dir;
    // The script prints each argument in brackets on a line of its own, so an argument that was
    // split, joined or expanded changes the captured text. It then cuts the option name off the
    // third argument and writes a file at the path that remains.
    const std::string script =
        dir.Write("bin/echoargs", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n"
                                  "printf x > \"${3#--export-filename=}\"\n");
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    // Blanks, both kinds of quotes and $(c) all mean something to a shell and must reach the
    // program unchanged. The SVG need not exist, because the script never opens it.
    const wxString svg = wxString::FromUTF8(dir.File("a \"b\" $(c).svg"));
    const wxString output = wxString::FromUTF8(dir.File("o 'p'.pdf"));
    const vxConverterRun run = VxRunVectorConverter(wxString::FromUTF8(script), svg, "pdf", output);
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "[" + svg.utf8_string() + "]\n[--export-type=pdf]\n[--export-filename=" +
                              output.utf8_string() + "]\n");
    EXPECT_TRUE(VxConvertSvgFile(wxString::FromUTF8(script), svg, "pdf", output));
}

TEST(VectorConverter, UnwritableHomeIsReplacedForTheRun)
{
    TempDir dir;
    // The script succeeds only if it can create a file in its home folder, and it prints that
    // folder, so run.output is the path the converter was given.
    const std::string script = dir.Write("bin/home", "#!/bin/sh\ntouch \"$HOME/probe\" && printf '%s' \"$HOME\"\n");
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    const char* saved = std::getenv("HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. The pointer
    // itself still tells an unset HOME from an empty one when the variable is restored.
    const std::string savedHome = saved ? saved : "";
    ::setenv("HOME", dir.File("no such home").c_str(), 1);
    const vxConverterRun run = VxRunVectorConverter(wxString::FromUTF8(script), "in.svg", "pdf", "out.pdf");
    if (saved)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output, dir.File("no such home"));
    EXPECT_FALSE(run.output.empty());
    // The home folder exists only for the run, so looking up the printed path afterwards must
    // fail.
    EXPECT_EQ(::access(run.output.c_str(), F_OK), -1) << "private home removed afterwards";
}

// The converter of a run over its drawings: one process for them all; a
// drawing it makes no file for fails its job alone; a process that fails as a
// whole is followed by one process per drawing.
TEST(ConvertedRunDrawings, OneProcessForTheRunAndFailuresStayWithTheirJob)
{
    Library lib;
    const struct {
        const char* what;
        bool batchFails;      // the converter exits 1 when given several files
        const char* skipped;  // the drawing file the converter makes nothing for
        // How often the program starts: once when the batch works, 1 + 3 = 4 times when the batch
        // fails and each of the three drawings is tried alone, and 0 times when there is no
        // program.
        int processes;
        std::vector<bool> written;
        bool missing = false; // no converter where the run looks for it
    } cases[] = {
        {"all made", false, "", 1, {true, true, true}},
        {"second not made", false, "1.svg", 1, {true, false, true}},
        {"the run fails as a whole", true, "", 4, {true, true, true}},
        {"no converter", false, "", 0, {false, false, false}, true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string log = dir.File("log");
        // Each start adds a line to the log, which makes processes countable. A first argument of
        // --export-type= marks the batch form, where every file gets its output beside it, 1.svg
        // giving 1.pdf for the type pdf. Anything else is the form for a single file, with the
        // output path in the third argument.
        const std::string script = dir.Write(
            "bin/converter",
            std::string("#!/bin/sh\necho run >> '") + log + "'\n" +
                "case \"$1\" in --export-type=*)\n" + (c.batchFails ? "  exit 1\n" : "") +
                "  type=${1#--export-type=}; shift\n"
                "  for f in \"$@\"; do case \"$f\" in */" + c.skipped + ") ;; *) printf '%s' \"$type\" > \"${f%.svg}.$type\";; esac; done;;\n"
                "*) printf x > \"${3#--export-filename=}\";;\nesac\n");
        ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
        const vxGenerationRequest request =
            ConverterRequest(wxString::FromUTF8(c.missing ? dir.File("bin/none") : script));
        const std::string folder = dir.File("out");
        ASSERT_TRUE(VxEnsureFolderExists(wxString::FromUTF8(folder)));

        std::vector<vxConverterDrawing> drawings;
        std::vector<vxJobResult> results;
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            auto job = lib.Job(names[i], 0, false);
            vxJobOutput output;
            ASSERT_TRUE(VxComposeConvertedDrawings(request, *job, wxString::FromUTF8(folder), "pdf",
                                                   output))
                << c.what;
            for (vxConverterDrawing& drawing : output.drawings) {
                // The index ties a drawing to its job's place in results, so a drawing without a
                // file fails that job and no other.
                drawing.jobIndex = i;
                drawings.push_back(drawing);
            }
            // A job that was composed starts as a success, and the run then has to turn it into a
            // failure if its drawing yields no file.
            results.push_back(vxJobResult::Success());
        }
        EXPECT_TRUE(Entries(folder).empty()) << c.what << ": nothing is written before the run ends";
        VxConvertRunDrawings(request, wxString::FromUTF8(folder), "pdf", drawings, 1, results);

        std::vector<std::string> expected;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(bool(results[size_t(i)]), c.written[size_t(i)]) << c.what << ", job " << i;
            if (c.written[size_t(i)])
                expected.push_back(std::string(names[i]) + ".pdf");
            else
                EXPECT_EQ(results[size_t(i)].reason, "the vector converter made no file") << c.what;
        }
        // The work folder is gone; only the jobs' files remain.
        EXPECT_EQ(Entries(folder), expected) << c.what;
        std::string runs = TempDir::Read(log);
        // Each start wrote one line, so the newlines are the processes. Without a converter
        // nothing creates the log, and the count must be 0.
        EXPECT_EQ(int(std::count(runs.begin(), runs.end(), '\n')), c.processes) << c.what;
    }
}

// The real converter takes several drawings in one process and writes each
// one's file beside it.
TEST(VectorConverter, ManyFilesInOneRunEachGetTheirOutput)
{
    if (!HasInkscape())
        GTEST_SKIP() << "no converter installed";
    Library lib;
    TempDir dir;
    const vxGenerationRequest request = ConverterRequest(kInkscape);
    const std::string folder = dir.File("out");
    ASSERT_TRUE(VxEnsureFolderExists(wxString::FromUTF8(folder)));
    std::vector<vxConverterDrawing> drawings;
    std::vector<vxJobResult> results;
    for (int i = 0; i < 2; ++i) {
        // One base name contains a blank, so the names also have to survive the way from the
        // shared run to the final files.
        auto job = lib.Job(i == 0 ? "first one" : "second", 4, false);
        vxJobOutput output;
        ASSERT_TRUE(VxComposeConvertedDrawings(request, *job, wxString::FromUTF8(folder), "pdf",
                                               output));
        for (vxConverterDrawing& drawing : output.drawings) {
            drawing.jobIndex = i;
            drawings.push_back(drawing);
        }
        results.push_back(vxJobResult::Success());
    }
    VxConvertRunDrawings(request, wxString::FromUTF8(folder), "pdf", drawings, 2, results);
    EXPECT_TRUE(results[0] && results[1]);
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"first one.pdf", "second.pdf"}));
    EXPECT_TRUE(StartsWith(TempDir::Read(folder + "/second.pdf"), "%PDF-"));
}

} // namespace
