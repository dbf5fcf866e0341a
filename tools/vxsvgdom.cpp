// vxsvgdom: developer tool over the SVG document layer (src/svgdom).
//   vxsvgdom nodes [--first-ordinal N] [--canvas W,H[,clear]] FILE
//   vxsvgdom svg|old|xaml [--minify] [--precision N] [--ordinals LIST]
//                         [--element ORDINAL] [--first-ordinal N] FILE
//   vxsvgdom vd [--minify] [--precision N] [--ordinals LIST] [--first-ordinal N] FILE
//   vxsvgdom bbox [--element ORDINAL] [--first-ordinal N] FILE
// Writes to standard output (the writers' text exactly); a file that cannot
// be read or loaded gives one line on standard error and exit status 1, a
// usage error exit status 2.
#include "svgdom/Document.h"
#include "svgdom/NumberText.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

using namespace svgdom;

namespace {

const char* kUsage =
    "usage: vxsvgdom nodes [--first-ordinal N] [--canvas W,H[,clear]] FILE\n"
    "       vxsvgdom svg|old|xaml [--minify] [--precision N] [--ordinals LIST] [--element ORDINAL]\n"
    "                             [--first-ordinal N] FILE\n"
    "       vxsvgdom vd [--minify] [--precision N] [--ordinals LIST] [--first-ordinal N] FILE\n"
    "       vxsvgdom bbox [--element ORDINAL] [--first-ordinal N] FILE\n";

// The value of --canvas, which main hands to setCanvas. "640,480" leaves clear false, while
// "640,480,clear" sets it.
struct Canvas
{
    float width = 0.0f;
    float height = 0.0f;
    bool clear = false;
};

// Accepts decimal digits alone, with no sign, space or prefix, and writes value only on success,
// so a caller's default survives a refused text.
bool parseUnsigned(const std::string& text, uint32_t& value)
{
    // Ten digits are the length of 4294967295, the largest 32-bit value. The limit also keeps the
    // 64-bit sum below from overflowing. Leading zeros count towards it.
    if (text.empty() || text.size() > 10)
        return false;
    unsigned long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    // Ten digits can still be too many: 4294967296 passes the length check and is refused here,
    // before the cast would wrap it to 0.
    if (v > 0xFFFFFFFFull)
        return false;
    value = static_cast<uint32_t>(v);
    return true;
}

// What parseOptions read from the command line. The optional fields tell an option that was not
// given from one given as 0 or as an empty list.
struct Options
{
    std::string command;
    std::string file;
    std::optional<uint32_t> firstOrdinal;
    std::optional<Canvas> canvas;
    bool minify = false;
    int precision = 3;
    // Without --ordinals the writers get a null pointer; with an empty text they get a pointer to
    // an empty list.
    std::optional<std::vector<uint32_t>> ordinals;
    std::optional<uint32_t> element;
};

// The commands that take both the writing options and --element. "vd" is tested apart because it
// takes no --element.
bool isWriter(const std::string& command)
{
    return command == "svg" || command == "old" || command == "xaml";
}

// Strips one leading minus and leaves the digits to parseUnsigned, so "-" and "--5" fail. The
// bound of 1000000 either way keeps the casts to int in range.
bool parseInt(const std::string& text, int& value)
{
    const bool negative = !text.empty() && text[0] == '-';
    uint32_t v = 0;
    if (!parseUnsigned(negative ? text.substr(1) : text, v) || v > 1000000u)
        return false;
    value = negative ? -static_cast<int>(v) : static_cast<int>(v);
    return true;
}

// "5,7"; an empty text is an empty list.
bool parseOrdinalList(const std::string& text, std::vector<uint32_t>& list)
{
    list.clear();
    if (text.empty())
        return true;
    // For "5,7" the first round takes "5" and moves start to 2; the second finds no comma, takes
    // "7" and ends. A doubled or trailing comma yields an empty piece, which parseUnsigned
    // refuses.
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        uint32_t v = 0;
        if (!parseUnsigned(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), v))
            return false;
        list.push_back(v);
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

bool parseFloatText(const std::string& text, float& value)
{
    if (text.empty())
        return false;
    float v = 0.0f;
    if (toFloatC(text, v) != NumberStatus::Ok)
        return false;
    value = v;
    return true;
}

// Splits at every comma before judging the pieces, so "640,,clear" has three parts and fails on
// its empty height. On failure canvas may be partly filled; the caller drops it.
bool parseCanvas(const std::string& text, Canvas& canvas)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    if (parts.size() == 3) {
        if (parts[2] != "clear")
            return false;
        canvas.clear = true;
    }
    return parseFloatText(parts[0], canvas.width) && parseFloatText(parts[1], canvas.height);
}

// Options and the file may come in any order after the command, and a repeated option overrides
// the earlier one. An option that the command does not take is an error, not ignored.
bool parseOptions(int argc, char** argv, Options& o)
{
    if (argc < 2)
        return false;
    o.command = argv[1];
    const bool nodes = o.command == "nodes";
    const bool vd = o.command == "vd";
    const bool bbox = o.command == "bbox";
    const bool writer = isWriter(o.command);
    if (!nodes && !writer && !vd && !bbox)
        return false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch of its own and ends in the
        // one for unknown options.
        const bool hasValue = i + 1 < argc;
        if (arg == "--first-ordinal" && hasValue) {
            uint32_t v = 0;
            if (!parseUnsigned(argv[++i], v))
                return false;
            o.firstOrdinal = v;
        } else if ((writer || vd) && arg == "--minify") {
            o.minify = true;
        } else if ((writer || vd) && arg == "--precision" && hasValue) {
            if (!parseInt(argv[++i], o.precision))
                return false;
        } else if ((writer || vd) && arg == "--ordinals" && hasValue) {
            std::vector<uint32_t> list;
            if (!parseOrdinalList(argv[++i], list))
                return false;
            o.ordinals = list;
        } else if ((writer || bbox) && arg == "--element" && hasValue) {
            uint32_t v = 0;
            if (!parseUnsigned(argv[++i], v))
                return false;
            o.element = v;
        } else if (nodes && arg == "--canvas" && hasValue) {
            Canvas c;
            if (!parseCanvas(argv[++i], c))
                return false;
            o.canvas = c;
        } else if (arg.size() > 1 && arg[0] == '-' ) {
            // A lone "-" is one character long, so it does not come here and counts as a file
            // name.
            return false;
        } else if (o.file.empty()) {
            o.file = arg;
        } else {
            return false;
        }
    }
    return !o.file.empty();
}

// Values and texts printed in double quotes, with C escapes for what would
// break the line.
std::string quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c; break;
        }
    }
    return out + "\"";
}

// Prints one line per node, parents before children, indented two spaces per level. A text node at
// depth 1 with ordinal 7 gives two spaces, then 7 #text "abc".
void printNodes(const SVGNode& node, int depth, std::string& out)
{
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += std::to_string(node.ordinal());
    if (node.isTextNode()) {
        out += " #text " + quoted(static_cast<const SVGTextNode&>(node).data()) + "\n";
        return;
    }
    const SVGElement& e = static_cast<const SVGElement&>(node);
    out += ' ';
    out += elementTagName(e.id());
    for (const Attribute& a : e.attributes())
        out += std::string(" ") + propertyName(a.id) + "=" + quoted(a.value);
    out += '\n';
    for (const auto& c : e.children())
        printNodes(*c, depth + 1, out);
}

// The first element with the ordinal, in document order.
const SVGElement* findByOrdinal(const SVGElement& e, uint32_t ordinal)
{
    // Testing the element before its children is what makes the result the first in document
    // order.
    if (e.ordinal() == ordinal)
        return &e;
    for (const auto& c : e.children())
        if (c->isElement())
            if (const SVGElement* found = findByOrdinal(static_cast<const SVGElement&>(*c), ordinal))
                return found;
    return nullptr;
}

// Output is buffered, so a full disk may show only at the flush; both results are needed to report
// a failed write. An empty text succeeds.
bool writeAll(const std::string& text)
{
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

} // namespace

// The whole output is gathered in one string and written last, so a failed load or an unknown
// ordinal leaves standard output empty.
int main(int argc, char** argv)
{
    Options o;
    if (!parseOptions(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Opening alone proves too little, since on some systems a directory opens and fails only when
    // read. One byte is tried; an empty file passes, as reaching its end is no error.
    if (std::FILE* probe = std::fopen(o.file.c_str(), "rb")) {
        char c;
        const bool readable = std::fread(&c, 1, 1, probe) == 1 || !std::ferror(probe);
        std::fclose(probe);
        if (!readable) {
            std::fprintf(stderr, "vxsvgdom: cannot read %s\n", o.file.c_str());
            return 1;
        }
    } else {
        std::fprintf(stderr, "vxsvgdom: cannot read %s\n", o.file.c_str());
        return 1;
    }
    // This is global state, not a setting of the document, so it has to be in place before the
    // load creates the nodes.
    if (o.firstOrdinal)
        setLunaSvgGlobalOrdinal(*o.firstOrdinal);
    std::unique_ptr<Document> doc = Document::loadFromFile(o.file);
    if (!doc) {
        std::fprintf(stderr, "vxsvgdom: cannot load %s as an SVG document\n", o.file.c_str());
        return 1;
    }
    std::string out;
    if (o.command == "nodes") {
        // The layout is updated after the canvas is set and before the nodes are printed, so the
        // printout comes from the document laid out for that canvas.
        if (o.canvas) {
            doc->setCanvas(o.canvas->width, o.canvas->height, o.canvas->clear);
            doc->updateLayout();
        }
        printNodes(*doc->rootElement(), 0, out);
    } else {
        // Points into o, which outlives the writer calls below.
        const std::vector<uint32_t>* list = o.ordinals ? &*o.ordinals : nullptr;
        Element target = doc->documentElement();
        if (o.element) {
            // The search works on const elements while Element takes a mutable pointer, hence the
            // cast. A failed search gives a null Element, caught next.
            target = Element(const_cast<SVGElement*>(findByOrdinal(*doc->rootElement(), *o.element)));
            if (target.isNull()) {
                std::fprintf(stderr, "vxsvgdom: no element has the ordinal %u\n", *o.element);
                return 1;
            }
        }
        // "svg" and "xaml" call the whole-document writer unless --element was given. "old" and
        // "bbox" work on target either way, which is then the document element. The last branch
        // can only be "xaml", as parseOptions admits no other command.
        if (o.command == "vd") {
            out = doc->toVectorDrawable(list, o.minify, o.precision);
        } else if (o.command == "bbox") {
            const Box b = target.exactBoundingBox();
            out = formatGeneral(b.x) + " " + formatGeneral(b.y) + " " + formatGeneral(b.w) + " " + formatGeneral(b.h) +
                  "\n";
        } else if (o.command == "svg")
            out = o.element ? doc->serializeElement(target, list, o.minify, o.precision)
                            : doc->toSVG(list, o.minify, o.precision);
        else if (o.command == "old")
            out = doc->serializeElement_Old(target, list, o.minify, o.precision);
        else
            out = o.element ? doc->serializeElementXaml(target, list, o.minify, o.precision)
                            : doc->toXAML(list, o.minify, o.precision);
    }
    return writeAll(out) ? 0 : 1;
}
