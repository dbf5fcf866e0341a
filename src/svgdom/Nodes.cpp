/*
 * Creates the document's elements, stores their attributes and edits the tree. An element owns its
 * children, while the parent link back is a plain pointer that the edits here have to set or
 * clear. Document can look nodes up by id, so id changes, inserts into its tree and removals are
 * reported to it. The insert methods share one path: acceptsChild refuses unsuitable nodes before
 * adopt changes anything.
 */
#include "svgdom/Document.h"
#include "svgdom/StyleSheet.h"

#include <algorithm>

namespace svgdom {

namespace {

// Plain and unlocked: documents are built on one thread at a time.
uint32_t g_ordinal = 1;

// getAttribute returns a reference, so a missing attribute needs a string that outlives the call.
const std::string kEmpty;

} // namespace

void setLunaSvgGlobalOrdinal(uint32_t value)
{
    // Nodes already built keep their ordinals, so going back to a lower value can give two nodes
    // the same one.
    g_ordinal = value;
}

// The node takes the counter's value before the step: with the counter at 5, the next two nodes
// get 5 and 6.
SVGNode::SVGNode(Document* document) : m_document(document), m_ordinal(g_ordinal++) {}

SVGTextNode::SVGTextNode(Document* document, std::string data) : SVGNode(document), m_data(std::move(data)) {}

SVGElement::SVGElement(Document* document, ElementID id) : SVGNode(document), m_id(id) {}

std::unique_ptr<SVGElement> SVGElement::create(Document* d, ElementID id)
{
    switch (id) {
    case ElementID::Circle:
    case ElementID::Ellipse: return std::make_unique<SVGEllipseElement>(d);
    case ElementID::ClipPath: return std::make_unique<SVGClipPathElement>(d);
    case ElementID::Defs: return std::make_unique<SVGDefsElement>(d);
    case ElementID::G: return std::make_unique<SVGGElement>(d);
    case ElementID::Image: return std::make_unique<SVGImageElement>(d);
    case ElementID::Line: return std::make_unique<SVGLineElement>(d);
    case ElementID::LinearGradient: return std::make_unique<SVGLinearGradientElement>(d);
    case ElementID::Marker: return std::make_unique<SVGMarkerElement>(d);
    case ElementID::Mask: return std::make_unique<SVGMaskElement>(d);
    case ElementID::Path: return std::make_unique<SVGPathElement>(d);
    case ElementID::Pattern: return std::make_unique<SVGPatternElement>(d);
    case ElementID::Polygon:
    case ElementID::Polyline: return std::make_unique<SVGPolyElement>(d, id);
    case ElementID::RadialGradient: return std::make_unique<SVGRadialGradientElement>(d);
    case ElementID::Rect: return std::make_unique<SVGRectElement>(d);
    case ElementID::Stop: return std::make_unique<SVGStopElement>(d);
    case ElementID::Style: return std::make_unique<SVGStyleElement>(d);
    case ElementID::Svg: return std::make_unique<SVGSVGElement>(d);
    case ElementID::Symbol: return std::make_unique<SVGSymbolElement>(d);
    case ElementID::Text: return std::make_unique<SVGTextElement>(d);
    case ElementID::Tspan: return std::make_unique<SVGTSpanElement>(d);
    case ElementID::Use: return std::make_unique<SVGUseElement>(d);
    case ElementID::Unknown:
    case ElementID::Star: break;
    }
    // Unknown and Star end here, so callers must check for null.
    return nullptr;
}

// --- Attributes ------------------------------------------------------------------------

Attribute* SVGElement::findAttribute(PropertyID id)
{
    for (Attribute& a : m_attributes)
        if (a.id == id)
            return &a;
    return nullptr;
}

bool SVGElement::hasAttribute(PropertyID id) const
{
    for (const Attribute& a : m_attributes)
        if (a.id == id)
            return true;
    return false;
}

const std::string& SVGElement::getAttribute(PropertyID id) const
{
    for (const Attribute& a : m_attributes)
        if (a.id == id)
            return a.value;
    // A missing attribute reads the same as one set to empty text; hasAttribute tells them apart.
    return kEmpty;
}

void SVGElement::setAttribute(PropertyID id, std::string value)
{
    if (id == PropertyID::Unknown)
        return;
    Attribute* a = findAttribute(id);
    // The document is told before the new value is stored, with the old id copied out. A missing
    // id counts as empty, and setting the same id again reports nothing.
    if (id == PropertyID::Id && document()) {
        const std::string old = a ? a->value : std::string();
        if (old != value)
            document()->idChanged(this, old, value);
    }
    // Overwriting in place keeps one entry per id, at the position where it was first set.
    if (a)
        a->value = std::move(value);
    else
        m_attributes.push_back({id, std::move(value)});
}

bool SVGElement::hasAttribute(std::string_view name) const
{
    const PropertyID id = propertyIdFromName(name);
    return id != PropertyID::Unknown && hasAttribute(id);
}

const std::string& SVGElement::getAttribute(std::string_view name) const
{
    const PropertyID id = propertyIdFromName(name);
    return id == PropertyID::Unknown ? kEmpty : getAttribute(id);
}

void SVGElement::setAttribute(std::string_view name, const std::string& value)
{
    if (name == "style") {
        // The style text itself is not stored. Where a property occurs twice in the list, the
        // later value replaces the earlier.
        for (const Declaration& d : parseDeclarations(value))
            setAttribute(d.id, d.value);
        return;
    }
    setAttribute(propertyIdFromName(name), value);
}

// --- Tree editing ------------------------------------------------------------------------

SVGNode* SVGElement::appendChild(std::unique_ptr<SVGNode> child)
{
    // Ids are not registered here, unlike in adopt, and child must not be null.
    child->m_parent = this;
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

bool SVGElement::acceptsChild(const std::unique_ptr<SVGNode>& child) const
{
    if (!child || child->document() != document())
        return false;
    // A node that holds this element would end up owning itself.
    for (const SVGNode* n = this; n; n = n->parentElement())
        if (n == child.get())
            return false;
    return true;
}

SVGNode* SVGElement::adopt(std::vector<std::unique_ptr<SVGNode>>::iterator where, std::unique_ptr<SVGNode>& child)
{
    SVGNode* node = child.get();
    node->m_parent = this;
    m_children.insert(where, std::move(child));
    // Only nodes inside the document's tree can be looked up.
    if (document() && document()->contains(this))
        document()->registerIds(node);
    return node;
}

SVGNode* SVGElement::insertChildAfter(const SVGNode* reference, std::unique_ptr<SVGNode>& child)
{
    if (!acceptsChild(child))
        return nullptr;
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [&](const std::unique_ptr<SVGNode>& c) { return c.get() == reference; });
    // A reference that is not found puts the child last: X after an unknown node in A, B gives A,
    // B, X.
    return adopt(it == m_children.end() ? m_children.end() : it + 1, child);
}

SVGNode* SVGElement::insertChildBefore(const SVGNode* reference, std::unique_ptr<SVGNode>& child)
{
    if (!acceptsChild(child))
        return nullptr;
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [&](const std::unique_ptr<SVGNode>& c) { return c.get() == reference; });
    // Here a reference that is not found puts the child first, the opposite end from
    // insertChildAfter.
    return adopt(it == m_children.end() ? m_children.begin() : it, child);
}

void SVGElement::prependChild(std::unique_ptr<SVGNode>& child)
{
    // Nothing is returned, but a refused child is still in the caller's pointer.
    if (acceptsChild(child))
        adopt(m_children.begin(), child);
}

std::unique_ptr<SVGNode> SVGElement::removeChild(const SVGNode* child)
{
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [&](const std::unique_ptr<SVGNode>& c) { return c.get() == child; });
    if (it == m_children.end())
        return nullptr;
    // Moved out first, because erasing the slot while it still owned the node would destroy it.
    // Only direct children are searched, so a deeper descendant gives null.
    std::unique_ptr<SVGNode> node = std::move(*it);
    m_children.erase(it);
    node->m_parent = nullptr;
    if (document())
        document()->unregisterIds(node.get());
    return node;
}

} // namespace svgdom
