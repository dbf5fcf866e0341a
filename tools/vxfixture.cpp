// vxfixture: packs files into the icon library's formats.
//   vxfixture vxvi    <svg file>    <out .vxvi>
//   vxfixture iconset <xml file>    <out _iconset>
//   vxfixture data    <folder>      <out _data>
#include <cstdio>
#include <cstring>
#include <string>

#include "fixtures/LibraryFixtures.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: vxfixture vxvi|iconset|data <input> <output>\n");
        return 2;
    }
    const std::string mode = argv[1];
    std::string input, output;
    if (mode == "data") {
        if (!fixtures::PackFolder(argv[2], output)) {
            std::fprintf(stderr, "vxfixture: cannot pack folder %s\n", argv[2]);
            return 1;
        }
    } else if (mode == "vxvi" || mode == "iconset") {
        if (!fixtures::ReadBytes(argv[2], input)) {
            std::fprintf(stderr, "vxfixture: cannot read %s\n", argv[2]);
            return 1;
        }
        output = mode == "vxvi" ? fixtures::MakeVxvi(input) : fixtures::MakeIconset(input);
    } else {
        std::fprintf(stderr, "vxfixture: unknown mode %s\n", argv[1]);
        return 2;
    }
    if (!fixtures::WriteBytes(argv[3], output)) {
        std::fprintf(stderr, "vxfixture: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
