// Files claimed by numbered writers: whatever order the writers reach a file
// in, it ends holding the lowest writer's output, and every higher writer
// that claimed it is told which writer holds it.

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/FileClaims.h"
#include "support/FileTrees.h"
#include "support/TempDir.h"

namespace {

enum class Act {
    Write,
    FailingWrite,
    ClaimLater
};

struct Step {
    int writer;
    Act act = Act::Write;
};

TEST(FileClaims, TheLowestWriterHoldsTheFileWhateverTheOrder)
{
    const struct {
        const char* what;
        std::vector<Step> steps;
        std::string content;                   // "" when no file is left
        std::vector<int> ran;                  // the writers whose write ran, in order
        std::vector<std::pair<int, int>> lost; // writer, the writer that holds its file
    } cases[] = {
        {"one writer", {{0}}, "0", {0}, {}},
        {"the lower first", {{0}, {1}}, "0", {0}, {{1, 0}}},
        {"the higher first", {{1}, {0}}, "0", {1, 0}, {{1, 0}}},
        {"three from the highest down", {{2}, {1}, {0}}, "0", {2, 1, 0}, {{1, 0}, {2, 0}}},
        {"a middle one last", {{2}, {0}, {1}}, "0", {2, 0}, {{1, 0}, {2, 0}}},
        {"one writer writes its file twice", {{0}, {0}}, "0", {0, 0}, {}},
        // A failed write keeps no other writer's output in its place.
        {"the lower fails after the higher wrote", {{1}, {0, Act::FailingWrite}}, "", {1, 0}, {{1, 0}}},
        {"the lower fails before the higher comes", {{0, Act::FailingWrite}, {1}}, "", {0}, {{1, 0}}},
        {"the lower fails after its own write", {{0}, {0, Act::FailingWrite}}, "0", {0, 0}, {}},
        // The vector converter writes the files of a run after it, in writer
        // order: only the claims are made meanwhile.
        {"claimed for later, the higher first", {{1, Act::ClaimLater}, {0, Act::ClaimLater}}, "", {}, {{1, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const wxString path = wxString::FromUTF8(dir.File("icon.png"));
        vxFileClaims claims(3);
        std::vector<int> ran;
        for (const Step& step : c.steps) {
            if (step.act == Act::ClaimLater) {
                claims.ClaimLater(path, step.writer);
                continue;
            }
            const bool fails = step.act == Act::FailingWrite;
            const size_t before = ran.size();
            const bool result = claims.Write(path, step.writer, [&] {
                ran.push_back(step.writer);
                if (!fails)
                    dir.Write("icon.png", std::to_string(step.writer));
                return !fails;
            });
            // False only for a write that ran and failed.
            EXPECT_EQ(result, !(fails && ran.size() > before));
        }
        EXPECT_EQ(ran, c.ran);
        EXPECT_EQ(PathExists(dir.File("icon.png")) ? TempDir::Read(dir.File("icon.png")) : "", c.content);
        std::vector<std::pair<int, int>> lost;
        for (int writer = 0; writer < 3; ++writer)
            for (const auto& [file, holder] : claims.TakeLost(writer)) {
                EXPECT_EQ(file, path);
                lost.emplace_back(writer, holder);
            }
        EXPECT_EQ(lost, c.lost);
    }
}

TEST(FileClaims, EachFileIsToldApartAndOnce)
{
    TempDir dir;
    vxFileClaims claims(2);
    const auto write = [&](const std::string& name, int writer) {
        claims.Write(wxString::FromUTF8(dir.File(name)), writer, [&] {
            dir.Write(name, std::to_string(writer));
            return true;
        });
    };
    write("b.png", 1);
    write("own.png", 1);
    write("a.png", 1);
    write("a.png", 0);
    write("b.png", 0);
    std::vector<std::string> lost;
    for (const auto& [file, holder] : claims.TakeLost(1)) {
        EXPECT_EQ(holder, 0);
        lost.push_back(file.utf8_string().substr(dir.Path().size() + 1));
    }
    // In the order the writer claimed them; its own file is no loss.
    EXPECT_EQ(lost, (std::vector<std::string>{"b.png", "a.png"}));
    EXPECT_TRUE(claims.TakeLost(1).empty());
    EXPECT_EQ(TempDir::Read(dir.File("own.png")), "1");
}

// Writers on threads of their own, the higher ones first: the file holds
// the lowest one's output every time.
TEST(FileClaims, WritersOnThreadsLeaveTheLowestOutput)
{
    for (int round = 0; round < 20; ++round) {
        TempDir dir;
        const wxString path = wxString::FromUTF8(dir.File("icon.png"));
        const int writers = 8;
        vxFileClaims claims(writers);
        std::vector<std::thread> threads;
        for (int writer = 0; writer < writers; ++writer)
            threads.emplace_back([&, writer] {
                std::this_thread::sleep_for(std::chrono::microseconds(200 * (writers - writer)));
                claims.Write(path, writer, [&] {
                    dir.Write("icon.png", std::to_string(writer));
                    return true;
                });
            });
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(TempDir::Read(dir.File("icon.png")), "0") << "round " << round;
        for (int writer = 1; writer < writers; ++writer) {
            const auto lost = claims.TakeLost(writer);
            ASSERT_EQ(lost.size(), 1u);
            EXPECT_EQ(lost[0].second, 0);
        }
    }
}

} // namespace
