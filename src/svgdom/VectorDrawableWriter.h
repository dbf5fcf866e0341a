// The VectorDrawable writer's walk over a document.
#pragma once

#include "svgdom/Document.h"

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
    std::string emitVectorPath(const Element& e, const std::string& pathData);

private:
    std::string fmt(float v) const;
    std::string groupAttributes(const Element& e) const;
    std::string children(const Element& e, const std::vector<uint32_t>* ordinals);

    const Document* m_document;
    int m_precision;
    bool m_minify;
    bool m_failed = false;
    // Use targets being written on the current chain, outermost first.
    std::vector<const SVGElement*> m_useChain;
    int m_useWrites = 0;
};

} // namespace svgdom
