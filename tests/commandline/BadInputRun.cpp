/*
 * Builds a test folder with a tiny library, settings and a user, runs the program in it and
 * compares the outcome with a row of expectations. CheckBadInputTry drives this: it makes a new
 * world, lets the row's prepare function add files and give the arguments, lists the user's files,
 * runs the program and then checks status, standard error, written files and the list. The listing
 * has to come after prepare and before the run. "{root}" is replaced late because rows are written
 * before their world exists.
 */
#include "BadInputRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "fixtures/LibraryFixtures.h"
#include "support/CollectionDocumentText.h"

namespace fs = std::filesystem;

const char* const kBadInputDrawing =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" viewBox=\"0 0 320 320\">"
    "<rect x=\"40\" y=\"40\" width=\"240\" height=\"240\" fill=\"#3C78D8\"/></svg>";

// The square is 80 units wide, so an offset of 240 puts it against the far edge of 320. Corner 2
// gives x=240, y=0 and corner 3 gives x=0, y=240; a number outside 2 to 4 lands at the top left.
std::string CornerOverlayDrawing(int corner)
{
    const int x = corner == 2 || corner == 4 ? 240 : 0;
    const int y = corner == 3 || corner == 4 ? 240 : 0;
    const std::string place = "x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"";
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"320\" height=\"320\" viewBox=\"0 0 320 320\">"
           "<rect " +
           place + " width=\"80\" height=\"80\" fill=\"#000000\"/></svg>";
}

// The item must end in exactly "</Icon>", as Item builds it: that many characters are cut off and
// put back after the new element.
std::string Colourized(const std::string& item, const std::string& colour)
{
    const std::string end = "</Icon>";
    return item.substr(0, item.size() - end.size()) + "<Colorize>" + colour + "</Colorize>" + end;
}

// A missing folder gives an empty list, not an error. Directories are walked but not listed, so an
// empty one does not show, and a link to a directory is neither listed nor entered.
std::vector<std::string> FilesBelow(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return files;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error))
        if (!it->is_directory(error))
            files.push_back(fs::relative(it->path(), folder).string());
    std::sort(files.begin(), files.end());
    return files;
}

size_t Lines(const std::string& text)
{
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

BadInputWorld::BadInputWorld()
{
    program = EmblemistProgramPath();
    environment = PrivateUserEnvironment(root.Path());
    root.Write("config/Emblemist.ini", "[Folders]\nStockIconsRootPathname=" + root.File("library") +
                                           "\nCustomIconsRootPathname=" + root.File("custom") + "\n");
    root.Write("library/F/S/large/good.vxvi", fixtures::MakeVxvi(kBadInputDrawing));
    root.Write("library/F/Overlays/large/add.4.vxvi", fixtures::MakeVxvi(kBadInputDrawing));
    fs::create_directories(root.File("custom/F/S/large"));
}

// The values go into the XML unescaped, which lets a test pass an entity such as "&n;" through a
// name.
std::string BadInputWorld::Item(const std::string& name, const std::string& icon,
                                const std::string& overlay, const std::string& position,
                                const std::string& family, const std::string& set)
{
    return "<Icon><Name>" + name + "</Name><StockIconName>" + icon +
           "</StockIconName><StockIconFamily>" + family + "</StockIconFamily><StockIconSet>" + set +
           "</StockIconSet><StockOverlayName>" + overlay + "</StockOverlayName><StockOverlayPos>" +
           position + "</StockOverlayPos></Icon>";
}

std::string BadInputWorld::Collection(const std::string& items) const
{
    return root.Write("c.vxicp", CollectionDocumentText("c", items));
}

ProgramRunResult BadInputWorld::Run(const std::vector<std::string>& arguments) const
{
    return RunProgram(program, arguments, environment, 60000);
}

std::vector<std::string> BadInputWorld::UserFiles() const
{
    std::vector<std::string> files = FilesBelow(root.Path());
    // The prefixes end in "/", so a file "outer.txt" is still counted as the user's. Names are
    // compared, not contents.
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const std::string& f) {
                                   for (const char* own : {"out/", "data/", "cache/", "run/"})
                                       if (f.rfind(own, 0) == 0)
                                           return true;
                                   return false;
                               }),
                files.end());
    return files;
}

std::string BadInputWorld::Expand(std::string text) const
{
    const std::string mark = "{root}";
    // The search resumes where the path was put in, so the loop relies on that path not holding
    // the mark.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), root.Path());
    return text;
}

void CheckBadInputTry(const BadInputTry& t)
{
    SCOPED_TRACE(t.what);
    BadInputWorld world;
    if (world.program.empty())
        GTEST_SKIP() << "the program is not built";
    std::vector<std::string> arguments = t.prepare(world);
    for (std::string& argument : arguments)
        argument = world.Expand(argument);
    std::vector<std::string> before = world.UserFiles();
    // The files are expected under their new names, and the list is sorted again because UserFiles
    // returns a sorted one.
    for (const auto& [from, to] : t.renamed)
        std::replace(before.begin(), before.end(), from, to);
    std::sort(before.begin(), before.end());

    ProgramRunResult run;
    if (t.wrapper.empty()) {
        run = world.Run(arguments);
    } else {
        // The wrapper's first entry is the program to start; the rest of it comes before the
        // tested program and its arguments.
        std::vector<std::string> wrapped(t.wrapper.begin() + 1, t.wrapper.end());
        wrapped.push_back(world.program);
        wrapped.insert(wrapped.end(), arguments.begin(), arguments.end());
        run = RunProgram(t.wrapper[0], wrapped, world.environment, 60000);
    }
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitStatus, t.status) << run.standardError;
    if (t.line.empty()) {
        EXPECT_EQ(run.standardError, "");
    } else {
        const std::string line = world.Expand(t.line);
        bool found = false;
        std::istringstream lines(run.standardError);
        for (std::string text; std::getline(lines, text) && !found;)
            found = text.rfind(line, 0) == 0;
        EXPECT_TRUE(found) << "no line starts with: " << line << "\n"
                           << run.standardError;
    }
    for (const std::string& file : t.written)
        EXPECT_TRUE(fs::is_regular_file(world.Out() + "/" + file)) << file << "\n"
                                                                   << run.standardError;
    EXPECT_EQ(world.UserFiles(), before);
    if (t.check)
        t.check(world, run);
}
