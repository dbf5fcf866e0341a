// The VectorDrawable writer's walk over a document.
#pragma once

#include "svgdom/Document.h"
#include "svgdom/StyleInForce.h"

namespace svgdom {

class VdWriter {
public:
    VdWriter(const Document* document, int precision, bool minify)
        : m_document(document), m_precision(precision), m_minify(minify)
    {
    }

    // Use targets written per call; past it, uses write nothing, so chains
    // of uses that fan out cannot grow the text without bound.
    static constexpr int kMaxUseWrites = 100000;

    std::string run(const Element& root, const std::vector<uint32_t>* ordinals);
    // A number or colour could not be read somewhere in the walk.
    bool failed() const { return m_failed; }

    std::string serializeElementVD(const Element& e, const std::vector<uint32_t>* ordinals);
    std::string serializeGroup(const Element& e, const std::vector<uint32_t>* ordinals);
    std::string serializeUse(const Element& e, const std::vector<uint32_t>* ordinals);
    std::string serializeSvgChildren(const Element& e, const std::vector<uint32_t>* ordinals);
    std::string serializeDefs(const Element& e, const std::vector<uint32_t>* ordinals);
    std::string serializeChildrenOnly(const Element& e, const std::vector<uint32_t>* ordinals);
    std::string serializePath(const Element& e);
    std::string serializeRect(const Element& e);
    std::string serializeEllipse(const Element& e);
    std::string serializeCircle(const Element& e);
    std::string serializeLine(const Element& e);
    std::string serializePolygon(const Element& e);
    std::string serializePolyline(const Element& e);
    // The path of a shape: its own transform goes on a group around it when
    // it is a plain translation, rotation and scaling, else into its data.
    std::string emitShape(const Element& e, const std::string& pathData);
    // strokeScale: how much a transform applied to the data widens strokes.
    std::string emitVectorPath(const Element& e, const std::string& pathData, float strokeScale = 1.0f);

private:
    std::string fmt(float v) const;
    std::string groupAttributes(const Transform& t) const;
    std::string children(const Element& e, const std::vector<uint32_t>* ordinals);
    // Children under a transform that no group can carry (a skew): from
    // there on every path takes it into its data.
    std::string flattened(const Transform& t, const Element& e, const std::vector<uint32_t>* ordinals);
    std::string transformedData(const std::string& pathData, const Transform& t) const;

    const Document* m_document;
    int m_precision;
    bool m_minify;
    bool m_failed = false;
    // Use targets being written on the current chain, outermost first.
    std::vector<const SVGElement*> m_useChain;
    int m_useWrites = 0;
    StyleResolver m_styles;
    // The transform paths take into their data, while m_flattening.
    Transform m_flatten;
    bool m_flattening = false;
};

} // namespace svgdom
