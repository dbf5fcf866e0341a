#pragma once

// Runs the outside readers (Pillow, icotool, icns2png) that check our files
// the way real programs read them. Started with an argument vector; stdout and
// stderr are captured together.
#include <string>
#include <vector>

namespace outside {

struct Result {
    int exitCode = -1; // -1 when the program could not be started
    std::string output;
};

Result Run(const std::vector<std::string>& argv);

// True when the program can be found on PATH (or is an existing path).
bool Available(const std::string& program);

// A Python interpreter that has Pillow, or empty.
std::string PythonWithPillow();

// Runs a Python snippet with Pillow; argv[1..] are the extra arguments.
Result RunPillow(const std::string& script, const std::vector<std::string>& args);

} // namespace outside
