// Runs the vxsvgdom tool and outside checkers from an argument vector and
// captures what they write.
#pragma once

#include <string>
#include <vector>

namespace svgdomtest {

struct ToolResult
{
    int exitCode = -1; // -1 when the tool could not run or did not exit
    std::string out;
    std::string err;
};

// Runs a program found on PATH (or by its path) from an argument vector.
ToolResult RunProgram(const std::vector<std::string>& argv);
// Runs vxsvgdom with the arguments.
ToolResult RunTool(const std::vector<std::string>& args);
// xmllint --noout on a text; true when it accepts it. Skips nothing: the
// tests that call it check first that xmllint is there.
bool XmllintAccepts(const std::string& text);
bool XmllintAvailable();

} // namespace svgdomtest
