// A parsed SVG document: its tree of elements, lookup by id, layout, and
// the handles through which callers read it.
#pragma once

#include "svgdom/ElementClasses.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace svgdom {

class Node;

// A small value that refers to one element of a document, or to none.
class Element {
public:
    Element() = default;
    explicit Element(SVGElement* element) : m_element(element) {}

    bool isNull() const { return m_element == nullptr; }
    explicit operator bool() const { return m_element != nullptr; }
    SVGElement* get() const { return m_element; }
    bool operator==(const Element& other) const { return m_element == other.m_element; }
    bool operator!=(const Element& other) const { return m_element != other.m_element; }

    // Unknown for a handle without element.
    ElementID id() const { return m_element ? m_element->id() : ElementID::Unknown; }
    bool hasAttribute(std::string_view name) const;
    const std::string& getAttribute(std::string_view name) const;
    void setAttribute(std::string_view name, const std::string& value);
    std::vector<Node> children() const;
    Element parentElement() const;

    // 0 and nothing for a handle without element.
    uint32_t getOrdinal() const { return m_element ? m_element->ordinal() : 0; }
    void setOrdinal(uint32_t ordinal)
    {
        if (m_element)
            m_element->setOrdinal(ordinal);
    }

    Transform getLocalTransform() const { return m_element ? m_element->localTransform() : Transform(); }
    Box fillBoundingBox() const { return m_element ? m_element->fillBoundingBox() : Box(); }
    Box paintBoundingBox() const { return m_element ? m_element->paintBoundingBox() : Box(); }
    // Tight box of the element and its element descendants in its parent's
    // coordinates; (0, 0, 0, 0) for a handle without element.
    Box exactBoundingBox() const;

private:
    SVGElement* m_element = nullptr;
};

// An element or a text node, or none.
class Node {
public:
    Node() = default;
    explicit Node(SVGNode* node) : m_node(node) {}

    bool isNull() const { return m_node == nullptr; }
    bool isTextNode() const { return m_node && m_node->isTextNode(); }
    bool isElement() const { return m_node && m_node->isElement(); }
    Element toElement() const { return Element(isElement() ? static_cast<SVGElement*>(m_node) : nullptr); }
    // The text of a text node; empty otherwise.
    const std::string& data() const;
    uint32_t ordinal() const { return m_node ? m_node->ordinal() : 0; }
    SVGNode* get() const { return m_node; }

private:
    SVGNode* m_node = nullptr;
};

class Document {
public:
    // A document, or none when the text is no XML, its first element is no
    // svg, or it nests deeper than the limit below.
    static std::unique_ptr<Document> loadFromData(std::string_view data);
    static std::unique_ptr<Document> loadFromFile(const std::string& path);

    // Documents nested deeper than this are refused.
    static constexpr int kMaxDepth = 1000;
    // Copies of use targets stop after this many nodes.
    static constexpr int kMaxCopiedNodes = 100000;

    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // The root's size in px; the view box's size where the size is relative
    // or absent; else 0.
    float width() const;
    float height() const;

    Element documentElement() const { return Element(m_root.get()); }
    // The root, open to change; none while no document is loaded.
    SVGSVGElement* documentModifiableElement() { return m_root.get(); }
    SVGSVGElement* rootElement() const { return m_root.get(); }

    Element getElementById(const std::string& id) const;

    // Lays the document out again after edits.
    void updateLayout();

    // Sets the root's width and height to the rounded sizes in px (or clears
    // them) and its view box to the rounded size. Does not lay out.
    void setCanvas(float width, float height, bool clearSize);

    // True when the node belongs to the tree under the root.
    bool contains(const SVGNode* node) const;

    // Writers. Each takes an optional list of node ordinals that selects
    // elements, a minify flag and the number of decimals of shortened
    // numbers, and returns the empty text where a number it must read is
    // unreadable or out of range.
    std::string toSVG(const std::vector<uint32_t>* ordinals, bool minify, int precision) const;
    std::string serializeElement(const Element& element, const std::vector<uint32_t>* ordinals, bool minify,
                                 int precision) const;
    std::string serializeElement_Old(const Element& element, const std::vector<uint32_t>* ordinals, bool minify,
                                     int precision) const;
    std::string serializeCommonElementAttributes(const Element& element, bool minify, int precision) const;
    std::string toXAML(const std::vector<uint32_t>* ordinals, bool minify, int precision) const;
    std::string serializeElementXaml(const Element& element, const std::vector<uint32_t>* ordinals, bool minify,
                                     int precision) const;
    std::string serializeCommonElementAttributesXaml(const Element& element, bool minify, int precision) const;
    // An Android VectorDrawable; the ordinal list selects the groups only.
    std::string toVectorDrawable(const std::vector<uint32_t>* ordinals, bool minify, int precision) const;

    // The id table, kept in step with tree edits.
    void registerIds(SVGNode* subtree);
    void unregisterIds(SVGNode* subtree);
    void idChanged(SVGElement* element, const std::string& oldId, const std::string& newId);

private:
    Document() = default;
    friend class DocumentBuilder;

    std::unique_ptr<SVGSVGElement> m_root;
    std::unordered_map<std::string, SVGElement*> m_ids;
};

} // namespace svgdom
