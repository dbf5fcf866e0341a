// Seeded damage to valid files of every format the application layer reads:
// the readers must neither crash (the sanitizer build runs these) nor write
// outside their folder.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <gtest/gtest.h>
#include <wx/buffer.h>
#include <wx/log.h>

#include "app/Compression.h"
#include "app/PackedIconsetData.h"
#include "app/ZipExtraction.h"
#include "fixtures/LibraryFixtures.h"
#include "support/TempDir.h"

namespace {

// One random change: a cut, flipped bytes, or a random 32-bit field.
std::string Damage(const std::string& good, std::mt19937& rng)
{
    std::string bytes = good;
    // The input must not be empty, or size() - 1 would wrap around to a huge bound.
    std::uniform_int_distribution<size_t> anywhere(0, bytes.size() - 1);
    switch (rng() % 3) {
    case 0:
        // The new size is at most one less than the old, so something is always cut, possibly
        // everything.
        bytes.resize(anywhere(rng));
        break;
    case 1:
        for (int i = 0, n = 1 + static_cast<int>(rng() % 4); i < n; ++i)
            bytes[anywhere(rng)] = static_cast<char>(rng());
        break;
    default: {
        const size_t at = anywhere(rng);
        // The second bound shortens a field that begins within the last three bytes.
        for (size_t i = at; i < at + 4 && i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(rng());
        break;
    }
    }
    return bytes;
}

// Every path below the folder, except those below the one allowed sub-folder.
std::vector<std::string> EntriesOutside(const std::string& folder, const std::string& allowed)
{
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string path = e.path().string();
        // The slash in the prefix matters: without it, a sibling such as "set2" would pass as
        // lying below "set".
        if (path != allowed && path.rfind(allowed + "/", 0) != 0)
            out.push_back(path);
    }
    // Directory iteration has no fixed order, and callers compare two lists taken at different
    // times.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(DamagedInput, DamagedBlocksNeverCrashTheInflaters)
{
    const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\">"
                            "<path d=\"M10 10 L300 300 Z\" fill=\"#ff0000\"/></svg>";
    const std::string good = fixtures::PackBlock(svg);
    // A fixed seed repeats the same damage in every run, so a failing step can be reproduced.
    std::mt19937 rng(20240315);
    for (int i = 0; i < 2000; ++i) {
        const std::string bytes = Damage(good, rng);
        wxMemoryBuffer buffer;
        buffer.AppendData(bytes.data(), bytes.size());
        unsigned char* out = nullptr;
        const uint32_t length = vxUncompressFromBuffer(&out, buffer);
        if (length > 0) {
            // Writes one byte past the reported data, into the spare room callers rely on for a
            // terminator; the sanitizer reports it if that room is missing.
            out[length] = 0;
            std::free(out);
        }
        // The form without the block length starts at byte 4. The guard keeps the subtraction from
        // wrapping on a buffer that was cut short.
        if (bytes.size() > 4) {
            size_t inflated = 0;
            unsigned char* data = vxUncompress(bytes.data() + 4, bytes.size() - 4, &inflated);
            if (data)
                data[inflated] = 0;
            std::free(data);
        }
    }
}

TEST(DamagedInput, DamagedDataArchivesStayInTheirFolder)
{
    // Entry names use both kinds of slash, so damage reaches either form of sub-folder path.
    const std::string good = fixtures::MakeDataArchive(
        {{"large\\a.vxvi", fixtures::MakeVxvi("<svg/>")}, {"small/b.vxvi", "bb"}, {"_iconset", "info"}});
    std::mt19937 rng(7);
    for (int i = 0; i < 300; ++i) {
        TempDir tmp;
        tmp.Write("family/neighbour.txt", "n");
        // The archive lies inside the allowed folder, so whether it is kept or deleted doesn't
        // affect the comparison.
        const std::string archive = tmp.Write("family/set/_data", Damage(good, rng));
        const auto before = EntriesOutside(tmp.Path(), tmp.File("family/set"));
        // The result is ignored because damage may leave a readable archive; only paths that
        // appear or vanish outside the set count.
        vxUnpack(archive);
        EXPECT_EQ(EntriesOutside(tmp.Path(), tmp.File("family/set")), before) << "seed step " << i;
    }
}

TEST(DamagedInput, DamagedZipArchivesStayInTheirFolder)
{
    fixtures::ZipEntry deflated;
    deflated.name = "set/large/a.vxvi";
    deflated.content = std::string(2000, 'a');
    deflated.deflate = true;
    fixtures::ZipEntry folder;
    folder.name = "set/";
    folder.unixMode = 040755;
    folder.directory = true;
    fixtures::ZipEntry plain;
    plain.name = "set/_iconset";
    plain.content = "info";
    const std::string good = fixtures::MakeZip({folder, plain, deflated});
    // Silences the toolkit's log messages until the end of the test, as damaged archives are
    // expected to cause them.
    wxLogNull quiet;
    std::mt19937 rng(11);
    for (int i = 0; i < 300; ++i) {
        TempDir tmp;
        const std::string zip = tmp.Write("in.zip", Damage(good, rng));
        // The target folder doesn't exist yet, and the list holds the archive itself, which must
        // therefore survive the extraction.
        const auto before = EntriesOutside(tmp.Path(), tmp.File("out"));
        ExtractZipFiles(zip, tmp.File("out"));
        EXPECT_EQ(EntriesOutside(tmp.Path(), tmp.File("out")), before) << "seed step " << i;
    }
}
