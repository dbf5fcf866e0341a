#pragma once

// The ground of the command-line runs over bad input: a small library and a
// new user for each try, and the checks every try makes. A try is a row of
// a table: what it prepares, the arguments, the status, the line standard
// error must hold and the files the run must write; every try also checks
// that nothing outside the destination folder was added or deleted.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/ProgramRun.h"
#include "support/TempDir.h"

// The library's drawing: a blue square on a 32-pixel canvas drawn at ten
// times its size, as ".vxvi" files hold it.
extern const char* const kBadInputDrawing;

// An overlay drawing kept to its corner (1 top-left to 4 bottom-right) in
// black, so that the middle of a composed icon shows the icon's colour.
std::string CornerOverlayDrawing(int corner);

// The item element with its icon colourised ("#RRGGBB"): the item's files
// draw it in that colour.
std::string Colourized(const std::string& item, const std::string& colour);

// Files below the folder, as paths relative to it, sorted.
std::vector<std::string> FilesBelow(const std::string& folder);

// The number of lines of a text.
size_t Lines(const std::string& text);

// A stock library ("library": family F with the set S holding good.vxvi and
// the overlay add at corner 4), the user's custom icons ("custom/F/S/large")
// and a private user whose configuration ("config/Emblemist.ini") points at
// both; the run's destination is "out". Each world is a test folder of its own.
class BadInputWorld {
public:
    BadInputWorld();

    // One "Icon" element of a collection.
    static std::string Item(const std::string& name, const std::string& icon,
                            const std::string& overlay = "", const std::string& position = "4",
                            const std::string& family = "F", const std::string& set = "S");
    // Writes a collection of the items ("c.vxicp") and returns its path.
    std::string Collection(const std::string& items) const;

    // The program with the arguments, as the world's user.
    ProgramRunResult Run(const std::vector<std::string>& arguments) const;

    // The files of the test folder a run must leave as they are: everything
    // but the destination and the program's own settings, data and cache.
    std::vector<std::string> UserFiles() const;

    std::string Out() const { return root.File("out"); }
    // The text with every "{root}" replaced by the test folder's path.
    std::string Expand(std::string text) const;

    TempDir root;
    std::string program; // empty when the program is not built
    std::map<std::string, std::string> environment;
};

// One try of the bad-input table.
struct BadInputTry {
    const char* what;
    // Prepares the world and returns the arguments of the run ("{root}"
    // stands for the test folder in each).
    std::function<std::vector<std::string>(BadInputWorld&)> prepare;
    int status;
    // A line of standard error starts with this ("{root}" as above); empty:
    // standard error is empty.
    std::string line;
    // Files the run writes below "out"; the run may write others.
    std::vector<std::string> written = {};
    // Further checks of the world after the run.
    std::function<void(const BadInputWorld&, const ProgramRunResult&)> check = {};
    // A program with its arguments that runs the program in its place (the
    // program and its arguments follow).
    std::vector<std::string> wrapper = {};
    // Files of the user's the run keeps under another name (a damaged file
    // set aside beside itself), as paths below the test folder.
    std::map<std::string, std::string> renamed = {};
};

// Runs the try in a world of its own and checks its status, its line, the
// files written and that nothing outside the destination was added or deleted
// (but for the files renamed as the try says).
void CheckBadInputTry(const BadInputTry& t);
