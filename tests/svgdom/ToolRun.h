// Runs the vxsvgdom tool from an argument vector and captures what it
// writes.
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

ToolResult RunTool(const std::vector<std::string>& args);

} // namespace svgdomtest
