#include <string>
#include <vector>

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

bool HasInkscape()
{
    return ::access(kInkscape, X_OK) == 0;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

TEST(ConvertedVectorFiles, EachFormatLeavesOnlyItsFileInAFolderWithBlankAndQuote)
{
    if (!HasInkscape())
        GTEST_SKIP() << "no converter installed";
    Library lib;
    TempDir root;
    const vxGenerationRequest request = ConverterRequest(kInkscape);
    struct Case {
        const char* type;
        vxJobResult (vxIconGenerationJob::*writer)(const vxGenerationRequest&, const wxString&);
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
        root.Write(userSvg.substr(root.Path().size() + 1), "mine");
        auto job = lib.Job("", 4, false);
        ASSERT_TRUE((job.get()->*c.writer)(request, wxString::FromUTF8(folder))) << c.type;
        const std::string output = std::string("open-lock.4.") + c.type;
        EXPECT_EQ(Entries(folder), (std::vector<std::string>{output, "open-lock.4.svg"})) << c.type;
        EXPECT_EQ(TempDir::Read(userSvg), "mine");
        const std::string bytes = TempDir::Read(folder + "/" + output);
        EXPECT_TRUE(StartsWith(bytes, c.header)) << c.type << ": " << bytes.substr(0, 30);
        EXPECT_TRUE(job->largeGlyphFile.empty());
    }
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
    const std::string script =
        dir.Write("bin/echoargs", "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n"
                                  "printf x > \"${3#--export-filename=}\"\n");
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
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
    const std::string script = dir.Write("bin/home", "#!/bin/sh\ntouch \"$HOME/probe\" && printf '%s' \"$HOME\"\n");
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    const char* saved = std::getenv("HOME");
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
    EXPECT_EQ(::access(run.output.c_str(), F_OK), -1) << "private home removed afterwards";
}

} // namespace
