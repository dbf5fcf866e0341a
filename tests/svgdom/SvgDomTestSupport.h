// Helpers of the SVG document layer's tests: loading a text, finding nodes,
// and listing attributes.
#pragma once

#include "svgdom/Document.h"
#include "svgdom/NumberText.h"

#include <memory>
#include <string>
#include <vector>

namespace svgdomtest {

inline std::unique_ptr<svgdom::Document> Load(const std::string& text)
{
    return svgdom::Document::loadFromData(text);
}

// Every node under the root, the root first, in document order.
inline void Collect(const svgdom::SVGNode* node, std::vector<const svgdom::SVGNode*>& out)
{
    out.push_back(node);
    if (node->isElement())
        for (const auto& c : static_cast<const svgdom::SVGElement*>(node)->children())
            Collect(c.get(), out);
}

inline std::vector<const svgdom::SVGNode*> Nodes(const svgdom::Document& doc)
{
    std::vector<const svgdom::SVGNode*> out;
    if (doc.rootElement())
        Collect(doc.rootElement(), out);
    return out;
}

// The first element of the kind in document order.
inline svgdom::SVGElement* First(const svgdom::Document& doc, svgdom::ElementID id, int skip = 0)
{
    for (const svgdom::SVGNode* n : Nodes(doc))
        if (n->isElement() && static_cast<const svgdom::SVGElement*>(n)->id() == id && skip-- == 0)
            return const_cast<svgdom::SVGElement*>(static_cast<const svgdom::SVGElement*>(n));
    return nullptr;
}

inline svgdom::SVGElement* ById(const svgdom::Document& doc, const std::string& id)
{
    return doc.getElementById(id).get();
}

// name="value" pairs as stored, separated by spaces.
inline std::string Attributes(const svgdom::SVGElement& e)
{
    std::string out;
    for (const svgdom::Attribute& a : e.attributes()) {
        if (!out.empty())
            out += ' ';
        out += std::string(svgdom::propertyName(a.id)) + "=\"" + a.value + "\"";
    }
    return out;
}

// "x y w h" of a box.
inline std::string BoxText(const svgdom::Rect& r)
{
    return svgdom::formatGeneral(r.x) + " " + svgdom::formatGeneral(r.y) + " " + svgdom::formatGeneral(r.w) + " " +
           svgdom::formatGeneral(r.h);
}

} // namespace svgdomtest
