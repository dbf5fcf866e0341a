/*
 * Implements the handles and the document's own services: size, id lookup, layout and canvas
 * changes. Element and Node are bare pointers that own nothing; without a target they answer with
 * empty values and ignore writes. The document owns the tree through m_root, while m_ids holds raw
 * pointers into it, so the table must be updated whenever elements enter or leave the tree or
 * change their id. Sizes are read from the root's attributes at each call, but layout results
 * follow an edit only after updateLayout.
 */
#include "svgdom/Document.h"

#include "svgdom/Lengths.h"
#include "svgdom/ViewBox.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace svgdom {

namespace {

// Getters return references, so the empty answer must be an object that outlives the call.
const std::string kEmpty;

// The root's width or height: an absolute length in px; the view box's size
// where the length is relative, unreadable or absent; else 0.
float rootSize(const SVGSVGElement* root, PropertyID id, bool horizontal)
{
    if (!root)
        return 0.0f;
    Length l;
    // A percentage has nothing to refer to at the root, so it falls through to the view box: width
    // "50%" with view box "0 0 200 100" gives 200.
    if (root->hasAttribute(id) && parseLength(root->getAttribute(id), l, false) && l.unit != LengthUnit::Percent)
        return resolveLength(l, horizontal ? LengthDirection::Horizontal : LengthDirection::Vertical, 0.0f, 0.0f);
    Rect vb;
    if (parseViewBox(root->getAttribute(PropertyID::ViewBox), vb))
        return horizontal ? vb.w : vb.h;
    return 0.0f;
}

// Nearest integer, halves away from zero, as plain decimal text.
std::string wholeNumber(float v)
{
    double r = std::round(static_cast<double>(v));
    // A value such as -0.3 rounds to -0.0, which compares equal to 0.0 and is replaced here.
    if (r == 0.0)
        r = 0.0; // no "-0"
    char buf[64];
    // The largest float has 39 digits before the point, so with a sign it fits the buffer.
    // to_chars writes no terminating null, hence the string is built from the end pointer.
    const auto res = std::to_chars(buf, buf + sizeof(buf), r, std::chars_format::fixed, 0);
    return std::string(buf, res.ptr);
}

} // namespace

// --- Handles --------------------------------------------------------------------------

bool Element::hasAttribute(std::string_view name) const
{
    return m_element && m_element->hasAttribute(name);
}

const std::string& Element::getAttribute(std::string_view name) const
{
    return m_element ? m_element->getAttribute(name) : kEmpty;
}

void Element::setAttribute(std::string_view name, const std::string& value)
{
    if (m_element)
        m_element->setAttribute(name, value);
}

// The list is a snapshot: later edits do not show in it, and a handle to a node that has been
// destroyed dangles.
std::vector<Node> Element::children() const
{
    std::vector<Node> out;
    if (m_element)
        for (const auto& c : m_element->children())
            out.emplace_back(c.get());
    return out;
}

Element Element::parentElement() const
{
    return Element(m_element ? m_element->parentElement() : nullptr);
}

const std::string& Node::data() const
{
    return isTextNode() ? static_cast<const SVGTextNode*>(m_node)->data() : kEmpty;
}

// --- Document -------------------------------------------------------------------------

Document::~Document() = default;

std::unique_ptr<Document> Document::loadFromFile(const std::string& path)
{
    // C stdio: a folder or a read error is a failed read, not an exception.
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return nullptr;
    std::string data;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0)
        data.append(buf, n);
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart,
    // and it must be asked before the file is closed.
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return nullptr;
    return loadFromData(data);
}

float Document::width() const
{
    return rootSize(m_root.get(), PropertyID::Width, true);
}

float Document::height() const
{
    return rootSize(m_root.get(), PropertyID::Height, false);
}

Element Document::getElementById(const std::string& id) const
{
    const auto it = m_ids.find(id);
    return Element(it == m_ids.end() ? nullptr : it->second);
}

void Document::updateLayout()
{
    if (m_root)
        m_root->layout(LayoutState{});
}

// A size of 99.5 by 50.2 gives "100px", "50px" and the view box "0 0 100 50". The view box is
// written in both modes.
void Document::setCanvas(float width, float height, bool clearSize)
{
    if (!m_root)
        return;
    const std::string w = wholeNumber(width), h = wholeNumber(height);
    if (clearSize) {
        m_root->setAttribute(PropertyID::Width, std::string());
        m_root->setAttribute(PropertyID::Height, std::string());
    } else {
        m_root->setAttribute(PropertyID::Width, w + "px");
        m_root->setAttribute(PropertyID::Height, h + "px");
    }
    m_root->setAttribute(PropertyID::ViewBox, "0 0 " + w + " " + h);
}

// Climbs to the topmost ancestor and compares it with the root, so a node in a detached subtree
// gives false.
bool Document::contains(const SVGNode* node) const
{
    if (!node || !m_root)
        return false;
    while (node->parentElement())
        node = node->parentElement();
    return node == m_root.get();
}

void Document::registerIds(SVGNode* subtree)
{
    if (!subtree || !subtree->isElement())
        return;
    std::vector<SVGElement*> stack{static_cast<SVGElement*>(subtree)};
    while (!stack.empty()) {
        SVGElement* e = stack.back();
        stack.pop_back();
        const std::string& id = e->getAttribute(PropertyID::Id);
        if (!id.empty())
            m_ids.emplace(id, e); // the first one keeps the id
        const auto& children = e->children();
        // Pushed in reverse so that they are popped in document order, which decides who keeps a
        // duplicate id.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->isElement())
                stack.push_back(static_cast<SVGElement*>(it->get()));
    }
}

// Reads the ids from the elements, so it must run while the subtree still exists.
void Document::unregisterIds(SVGNode* subtree)
{
    if (!subtree || !subtree->isElement())
        return;
    std::vector<SVGElement*> stack{static_cast<SVGElement*>(subtree)};
    while (!stack.empty()) {
        SVGElement* e = stack.back();
        stack.pop_back();
        const auto it = m_ids.find(e->getAttribute(PropertyID::Id));
        // With duplicate ids the entry may belong to another element, which must keep it.
        if (it != m_ids.end() && it->second == e)
            m_ids.erase(it);
        for (const auto& c : e->children())
            if (c->isElement())
                stack.push_back(static_cast<SVGElement*>(c.get()));
    }
}

void Document::idChanged(SVGElement* element, const std::string& oldId, const std::string& newId)
{
    const auto it = m_ids.find(oldId);
    if (it != m_ids.end() && it->second == element)
        m_ids.erase(it);
    // An element outside the tree gets no entry here; registerIds adds it once it is attached.
    if (!newId.empty() && contains(element))
        m_ids.emplace(newId, element);
}

} // namespace svgdom
