// Helpers shared by the SVG parser tests: parsing a text held in a string
// (the parser consumes its input, so it gets a copy) and walking the result.
#pragma once

#include "render/SvgImage.h"
#include "render/SvgParser.h"
#include "render/SvgParserInternal.h"

#include <memory>
#include <string>
#include <vector>

namespace svgtest {

struct ImageDeleter
{
    void operator()(VXSVGimage* image) const { vxsvgDelete(image); }
};
using ImagePtr = std::unique_ptr<VXSVGimage, ImageDeleter>;

struct ParserDeleter
{
    void operator()(VXSVGparser* p) const { vxsvg__deleteParser(p); }
};
using ParserPtr = std::unique_ptr<VXSVGparser, ParserDeleter>;

inline ImagePtr Parse(const std::string& text, const char* units = "px", float dpi = 96.0f)
{
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back('\0');
    return ImagePtr(vxsvgParse(copy.data(), units, dpi));
}

// A document with the given body and no size or view box of its own would be
// moved to its bounds; this wraps the body in a 100 x 100 view of user units.
inline ImagePtr ParseBody(const std::string& body)
{
    return Parse("<svg width='100' height='100' viewBox='0 0 100 100'>" + body + "</svg>");
}

inline std::vector<VXSVGshape*> Shapes(const VXSVGimage* image)
{
    std::vector<VXSVGshape*> shapes;
    for (VXSVGshape* s = image ? image->shapes : nullptr; s; s = s->next)
        shapes.push_back(s);
    return shapes;
}

inline std::vector<VXSVGpath*> Paths(const VXSVGshape* shape)
{
    std::vector<VXSVGpath*> paths;
    for (VXSVGpath* p = shape ? shape->paths : nullptr; p; p = p->next)
        paths.push_back(p);
    return paths;
}

inline std::vector<VXSVGanchor*> Anchors(const VXSVGpath* path)
{
    std::vector<VXSVGanchor*> anchors;
    for (VXSVGanchor* a = path ? path->anchors : nullptr; a; a = a->next)
        anchors.push_back(a);
    return anchors;
}

// Attribute list in the form the tag splitter hands to the element readers.
class AttrList
{
public:
    AttrList(std::initializer_list<std::pair<std::string, std::string>> pairs) : m_pairs(pairs)
    {
        for (const auto& pair : m_pairs) {
            m_ptrs.push_back(pair.first.c_str());
            m_ptrs.push_back(pair.second.c_str());
        }
        m_ptrs.push_back(nullptr);
        m_ptrs.push_back(nullptr);
    }
    const char** Get() { return m_ptrs.data(); }

private:
    std::vector<std::pair<std::string, std::string>> m_pairs;
    std::vector<const char*> m_ptrs;
};

inline ParserPtr NewParser(float dpi = 96.0f)
{
    ParserPtr p(vxsvg__createParser());
    if (p)
        p->dpi = dpi;
    return p;
}

} // namespace svgtest
