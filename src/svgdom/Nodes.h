// The document model's nodes: elements and text nodes, their attributes,
// their children and the tree-editing operations. Every node takes a number
// (its ordinal) from one process-wide counter when it is constructed.
#pragma once

#include "svgdom/ElementKinds.h"
#include "svgdom/Geometry.h"
#include "svgdom/PathData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace svgdom {

class Document;
class SVGElement;

// The next node constructed takes this value as its ordinal.
void setLunaSvgGlobalOrdinal(uint32_t value);

class SVGNode {
public:
    explicit SVGNode(Document* document);
    virtual ~SVGNode() = default;
    SVGNode(const SVGNode&) = delete;
    SVGNode& operator=(const SVGNode&) = delete;

    Document* document() const { return m_document; }
    SVGElement* parentElement() const { return m_parent; }
    uint32_t ordinal() const { return m_ordinal; }
    void setOrdinal(uint32_t ordinal) { m_ordinal = ordinal; }

    virtual bool isTextNode() const { return false; }
    virtual bool isElement() const { return false; }

private:
    friend class SVGElement;
    Document* m_document;
    SVGElement* m_parent = nullptr;
    uint32_t m_ordinal;
};

class SVGTextNode final : public SVGNode {
public:
    explicit SVGTextNode(Document* document, std::string data = {});
    bool isTextNode() const override { return true; }
    const std::string& data() const { return m_data; }
    void setData(std::string data) { m_data = std::move(data); }

private:
    std::string m_data;
};

struct Attribute
{
    PropertyID id;
    std::string value;
};

// What layout hands down: the viewport that percentages refer to, and the
// stroke an element inherits.
struct LayoutState
{
    float viewportWidth = 0.0f;
    float viewportHeight = 0.0f;
    bool strokePainted = false;
    float strokeWidth = 1.0f;
};

class SVGElement : public SVGNode {
public:
    // A new element of the kind, or none for a kind the factory does not
    // build. Circles are built as ellipse elements.
    static std::unique_ptr<SVGElement> create(Document* document, ElementID id);

    bool isElement() const override { return true; }
    ElementID id() const { return m_id; }

    // Attributes by id or by name; a name outside the registry is never
    // present and is not stored.
    bool hasAttribute(PropertyID id) const;
    const std::string& getAttribute(PropertyID id) const;
    void setAttribute(PropertyID id, std::string value);
    bool hasAttribute(std::string_view name) const;
    const std::string& getAttribute(std::string_view name) const;
    // "style" sets the properties its declarations name.
    void setAttribute(std::string_view name, const std::string& value);
    const std::vector<Attribute>& attributes() const { return m_attributes; }

    const std::vector<std::unique_ptr<SVGNode>>& children() const { return m_children; }
    // The parser's append; no checks.
    SVGNode* appendChild(std::unique_ptr<SVGNode> child);

    // Tree editing. The inserts take the child out of the caller's pointer
    // and return it; an empty child, one built for another document, or one
    // that holds this element is refused: the result is none and the caller
    // keeps it. Inserted ids are registered where they are still free.
    SVGNode* insertChildAfter(const SVGNode* reference, std::unique_ptr<SVGNode>& child);
    SVGNode* insertChildBefore(const SVGNode* reference, std::unique_ptr<SVGNode>& child);
    void prependChild(std::unique_ptr<SVGNode>& child);
    // Hands a direct child to the caller (its ids unregistered, its parent
    // link cleared), or none.
    std::unique_ptr<SVGNode> removeChild(const SVGNode* child);

    // The copy of a use element's target, made after parsing.
    bool isUseCopy() const { return m_useCopy; }
    void setUseCopy(bool copy) { m_useCopy = copy; }

    // Results of the last layout.
    const Transform& localTransform() const { return m_localTransform; }
    const Rect& fillBoundingBox() const { return m_fillBox; }
    const Rect& paintBoundingBox() const { return m_paintBox; }
    const Path& path() const { return m_path; }

    // Lays this element and its subtree out.
    void layout(const LayoutState& state);

    // The box of the element's path data mapped through its local
    // transform, or else its fill box.
    Rect exactBoundingBox() const;

protected:
    SVGElement(Document* document, ElementID id);
    // Fills the emptied path of a shape and returns the shape's box.
    virtual Rect updateShape(Path& path, const LayoutState& state) const;

private:
    friend class DocumentBuilder;
    bool acceptsChild(const std::unique_ptr<SVGNode>& child) const;
    SVGNode* adopt(std::vector<std::unique_ptr<SVGNode>>::iterator where, std::unique_ptr<SVGNode>& child);
    Attribute* findAttribute(PropertyID id);

    ElementID m_id;
    bool m_useCopy = false;
    // While use targets are copied: the element a copy was made from.
    const SVGElement* m_copySource = nullptr;
    std::vector<Attribute> m_attributes;
    std::vector<std::unique_ptr<SVGNode>> m_children;
    Transform m_localTransform;
    Rect m_fillBox;
    Rect m_paintBox;
    Path m_path;
};

} // namespace svgdom
