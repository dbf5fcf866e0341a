// Reading a document: expat events to nodes, style sheets and style
// attributes folded into attributes, the id table, the copies of use
// targets, and the first layout.
#include "svgdom/Document.h"
#include "svgdom/StyleSheet.h"
#include "app/AsciiCase.h"

#include <expat.h>

#include <climits>

#include <unordered_map>
#include <utility>

namespace svgdom {

namespace {

template <typename F>
void forEachElement(SVGElement* root, F&& f)
{
    // Explicit stack: document order without recursion.
    std::vector<SVGElement*> stack{root};
    while (!stack.empty()) {
        SVGElement* e = stack.back();
        stack.pop_back();
        // The children are read after the call, so any that f adds are visited too. Callers that
        // grow the tree therefore collect their elements first and change them afterwards.
        f(e);
        const auto& children = e->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->isElement())
                stack.push_back(static_cast<SVGElement*>(it->get()));
    }
}

// The result points into the given string and must not outlive it.
std::string_view trimmedHref(const std::string& href)
{
    size_t b = 0, e = href.size();
    while (b < e && (href[b] == ' ' || href[b] == '\t' || href[b] == '\n' || href[b] == '\r'))
        ++b;
    while (e > b && (href[e - 1] == ' ' || href[e - 1] == '\t' || href[e - 1] == '\n' || href[e - 1] == '\r'))
        --e;
    return std::string_view(href).substr(b, e - b);
}

// Values are read as CSS reads them, so keywords, numbers, lengths,
// colours, paints, dash lists and transforms lose the white space around
// them, as in a style declaration ("round " is round). Names, references
// and the lists whose own grammar covers white space keep it.
bool keepsWhiteSpace(PropertyID id)
{
    switch (id) {
    case PropertyID::Unknown:
    case PropertyID::Id:
    case PropertyID::Class:
    case PropertyID::Href:
    case PropertyID::D:
    case PropertyID::Points:
    case PropertyID::ViewBox:
    case PropertyID::PreserveAspectRatio:
    case PropertyID::XmlSpace:
        return true;
    default:
        return false;
    }
}

} // namespace

// Serves one build call. While expat runs, the growing tree belongs to m_root here and the
// document stays empty; only after a successful parse and the style pass does the tree move into
// the document, where ids are registered and uses expanded.
class DocumentBuilder {
public:
    static std::unique_ptr<Document> build(std::string_view data);

private:
    explicit DocumentBuilder(Document* document) : m_doc(document) {}

    // Expat takes plain function pointers, so these static functions get the builder back from the
    // user data and pass the event on.
    static void XMLCALL onStart(void* self, const XML_Char* name, const XML_Char** attributes);
    static void XMLCALL onEnd(void* self, const XML_Char* name);
    static void XMLCALL onCharacters(void* self, const XML_Char* s, int length);
    static void XMLCALL onComment(void* self, const XML_Char*);
    static void XMLCALL onInstruction(void* self, const XML_Char*, const XML_Char*);

    void start(const char* name, const char** attributes);
    void end();
    void characters(const char* s, int length);
    void flushText();
    void fail();
    void applyStyles();
    void expandUses();
    void expandUse(SVGElement* use);
    std::unique_ptr<SVGNode> copyTree(const SVGNode* source, int depth);

    Document* m_doc;
    XML_Parser m_parser = nullptr;
    std::unique_ptr<SVGSVGElement> m_root;
    // The open elements, innermost last. Skipped elements are not in it, though m_depth counts
    // them.
    std::vector<SVGElement*> m_open;
    int m_depth = 0;
    int m_skipFrom = 0; // depth of the unknown element being skipped, or 0
    bool m_failed = false;
    // Expat may deliver one run of text in several pieces; they gather here until flushText makes
    // a single node of them.
    std::string m_text;
    std::string m_sheet;
    std::vector<std::pair<SVGElement*, std::string>> m_styleAttributes;
    // Use expansion: nodes copied so far, and the copies whose sources
    // are noted.
    int m_copied = 0;
    std::vector<SVGElement*> m_copies;
};

void XMLCALL DocumentBuilder::onStart(void* self, const XML_Char* name, const XML_Char** attributes)
{
    static_cast<DocumentBuilder*>(self)->start(name, attributes);
}

void XMLCALL DocumentBuilder::onEnd(void* self, const XML_Char*)
{
    static_cast<DocumentBuilder*>(self)->end();
}

void XMLCALL DocumentBuilder::onCharacters(void* self, const XML_Char* s, int length)
{
    static_cast<DocumentBuilder*>(self)->characters(s, length);
}

// Ends the current text node, so text before and after a comment becomes two nodes, not one.
void XMLCALL DocumentBuilder::onComment(void* self, const XML_Char*)
{
    static_cast<DocumentBuilder*>(self)->flushText();
}

void XMLCALL DocumentBuilder::onInstruction(void* self, const XML_Char*, const XML_Char*)
{
    static_cast<DocumentBuilder*>(self)->flushText();
}

void DocumentBuilder::fail()
{
    // Expat may still deliver an event after being stopped, so the start, end and character
    // handlers test m_failed first.
    if (!m_failed) {
        m_failed = true;
        XML_StopParser(m_parser, XML_FALSE);
    }
}

void DocumentBuilder::flushText()
{
    if (m_text.empty() || m_open.empty())
        return;
    m_open.back()->appendChild(std::make_unique<SVGTextNode>(m_doc, std::move(m_text)));
    // A moved-from string has unspecified content, so it is emptied explicitly before more text is
    // added.
    m_text.clear();
}

void DocumentBuilder::start(const char* name, const char** attributes)
{
    if (m_failed)
        return;
    // Comes before the test for unknown tags: in a text element, "ab", an unknown element and "cd"
    // give two text nodes, "ab" and "cd".
    flushText();
    // The root has depth 1, so depth 1000 is accepted and 1001 refused. Elements inside a skipped
    // one count as well.
    if (++m_depth > Document::kMaxDepth) {
        fail();
        return;
    }
    if (m_skipFrom)
        return;
    const std::string_view tag(name);
    ElementID id;
    if (!m_root) {
        // Names are compared with their prefix, so a root written as "svg:svg" is refused.
        if (tag != "svg") {
            fail();
            return;
        }
        id = ElementID::Svg;
    } else {
        id = elementIdFromTag(tag);
        if (id == ElementID::Unknown) {
            m_skipFrom = m_depth;
            return;
        }
    }
    std::unique_ptr<SVGElement> element = SVGElement::create(m_doc, id);
    // Expat passes names and values alternately, ended by a null pointer.
    for (const char** a = attributes; a[0]; a += 2) {
        const std::string_view attr(a[0]);
        if (attr == "style") {
            // Set aside because style declarations must win over plain attributes wherever they
            // stand in the tag, and over normal style sheet rules, which are known only after the
            // whole text is read. The pointer stays valid when the element moves into the tree.
            m_styleAttributes.emplace_back(element.get(), a[1]);
            continue;
        }
        const PropertyID property = propertyIdFromName(attr);
        element->setAttribute(property, std::string(keepsWhiteSpace(property) ? std::string_view(a[1])
                                                                             : VxTrimCssSpace(a[1])));
    }
    SVGElement* e = element.get();
    if (!m_root)
        m_root.reset(static_cast<SVGSVGElement*>(element.release()));
    else
        m_open.back()->appendChild(std::move(element));
    m_open.push_back(e);
}

void DocumentBuilder::end()
{
    if (m_failed)
        return;
    if (m_skipFrom) {
        // Compares the depth before lowering it. With an unknown element at depth 3 and a child at
        // 4, the child's end only lowers the depth to 3; the next end matches, clears the skip and
        // leaves 2.
        if (m_depth-- == m_skipFrom)
            m_skipFrom = 0;
        return;
    }
    flushText();
    if (!m_open.empty())
        m_open.pop_back();
    --m_depth;
}

// Keeps characters directly inside text, tspan and style elements only, so the white space between
// shapes makes no nodes. Several style elements add up to one sheet in document order.
void DocumentBuilder::characters(const char* s, int length)
{
    if (m_failed || m_skipFrom || m_open.empty())
        return;
    const ElementID id = m_open.back()->id();
    if (id == ElementID::Text || id == ElementID::Tspan)
        m_text.append(s, static_cast<size_t>(length));
    else if (id == ElementID::Style)
        m_sheet.append(s, static_cast<size_t>(length));
}

// Later writes replace earlier ones, so the order of the loops is the precedence: attributes as
// written, normal sheet rules, normal style declarations, important sheet rules, important style
// declarations. With fill="red", a sheet rule "fill: blue !important" and style="fill: green", the
// fill goes from red to green and ends as blue.
void DocumentBuilder::applyStyles()
{
    std::unordered_map<SVGElement*, std::vector<Declaration>> inline_;
    for (auto& [element, text] : m_styleAttributes) {
        std::vector<Declaration> d = parseDeclarations(text);
        auto& list = inline_[element];
        list.insert(list.end(), d.begin(), d.end());
    }
    StyleSheet sheet;
    sheet.parse(m_sheet);
    if (sheet.empty() && inline_.empty())
        return;

    // Every element is matched before any is changed, so that selectors see
    // the attributes as written.
    struct Pending
    {
        SVGElement* element;
        // These pointers come from the sheet, so it must stay alive and unchanged until they have
        // been applied.
        std::vector<const Declaration*> normal, important;
    };
    std::vector<Pending> pending;
    forEachElement(m_root.get(), [&](SVGElement* e) {
        Pending p{e, {}, {}};
        if (!sheet.empty())
            sheet.collect(*e, p.normal, p.important);
        if (!p.normal.empty() || !p.important.empty() || inline_.count(e))
            pending.push_back(std::move(p));
    });
    for (Pending& p : pending) {
        const auto it = inline_.find(p.element);
        for (const Declaration* d : p.normal)
            p.element->setAttribute(d->id, d->value);
        if (it != inline_.end())
            for (const Declaration& d : it->second)
                if (!d.important)
                    p.element->setAttribute(d.id, d.value);
        for (const Declaration* d : p.important)
            p.element->setAttribute(d->id, d->value);
        if (it != inline_.end())
            for (const Declaration& d : it->second)
                if (d.important)
                    p.element->setAttribute(d.id, d.value);
    }
}

// Copies a node with its descendants, noting the source of each copied element for the cycle test
// in expandUse. Gives null when the node budget or the depth limit is reached, which also bounds
// the recursion.
std::unique_ptr<SVGNode> DocumentBuilder::copyTree(const SVGNode* source, int depth)
{
    if (m_copied >= Document::kMaxCopiedNodes || depth > Document::kMaxDepth)
        return nullptr;
    ++m_copied;
    if (source->isTextNode())
        return std::make_unique<SVGTextNode>(m_doc, static_cast<const SVGTextNode*>(source)->data());
    const SVGElement* from = static_cast<const SVGElement*>(source);
    std::unique_ptr<SVGElement> copy = SVGElement::create(m_doc, from->id());
    if (!copy)
        return nullptr;
    for (const Attribute& a : from->attributes())
        copy->setAttribute(a.id, a.value);
    copy->m_copySource = from;
    m_copies.push_back(copy.get());
    for (const auto& child : from->children()) {
        // A use's own copy is not copied: the copied use gets its own.
        if (child->isElement() && static_cast<const SVGElement*>(child.get())->isUseCopy())
            continue;
        std::unique_ptr<SVGNode> c = copyTree(child.get(), depth + 1);
        if (!c)
            break;
        copy->appendChild(std::move(c));
    }
    return copy;
}

void DocumentBuilder::expandUse(SVGElement* use)
{
    // The budget is shared by the whole document, because nested uses multiply: if each group uses
    // the next one twice, 17 levels ask for 2^17 = 131,072 copies of the innermost.
    if (m_copied >= Document::kMaxCopiedNodes)
        return;
    const std::string_view href = trimmedHref(use->getAttribute(PropertyID::Href));
    // Only references within the document are followed; "#" alone names nothing.
    if (href.size() < 2 || href[0] != '#')
        return;
    const Element target = m_doc->getElementById(std::string(href.substr(1)));
    if (target.isNull())
        return;
    // No copy of the use itself or of what holds it; a copy stands for its
    // source, so cycles through other uses end too.
    int depth = 0;
    for (const SVGElement* n = use; n; n = n->parentElement(), ++depth)
        if (n == target.get() || n->m_copySource == target.get())
            return;
    std::unique_ptr<SVGNode> copy = copyTree(target.get(), depth + 1); // levels as in parsing, the root 1
    if (!copy)
        return;
    SVGElement* root = static_cast<SVGElement*>(copy.get());
    root->setUseCopy(true);
    use->appendChild(std::move(copy));
    // Collected before expanding, as each expansion adds nodes below. The nested calls lie ever
    // deeper in the tree, so the depth limit ends them too.
    std::vector<SVGElement*> inner;
    forEachElement(root, [&](SVGElement* e) {
        if (e->id() == ElementID::Use)
            inner.push_back(e);
    });
    for (SVGElement* u : inner)
        expandUse(u);
}

// Needs the root and the id table in the document. The list holds just the uses present before
// expansion; those inside copies are handled by the expandUse call that made them.
void DocumentBuilder::expandUses()
{
    std::vector<SVGElement*> uses;
    forEachElement(m_doc->rootElement(), [&](SVGElement* e) {
        if (e->id() == ElementID::Use)
            uses.push_back(e);
    });
    for (SVGElement* use : uses)
        expandUse(use);
    // The sources matter only for the cycle test. Cleared, they cannot dangle when a later edit
    // removes a source element.
    for (SVGElement* copy : m_copies)
        copy->m_copySource = nullptr;
    m_copies.clear();
}

// The steps depend on their order: styles are applied while the builder still holds the root, ids
// are registered before copies exist so that they lead to the originals, uses are expanded through
// that table, and layout comes last to include the copies. A failure before that returns null and
// frees the document and any partial tree.
std::unique_ptr<Document> DocumentBuilder::build(std::string_view data)
{
    std::unique_ptr<Document> doc(new Document());
    DocumentBuilder builder(doc.get());
    // No namespace processing: names are matched as written. Expat reads no
    // external DTD or entity unless asked to, and guards entity expansion.
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser)
        return nullptr;
    builder.m_parser = parser;
    XML_SetUserData(parser, &builder);
    XML_SetElementHandler(parser, &DocumentBuilder::onStart, &DocumentBuilder::onEnd);
    XML_SetCharacterDataHandler(parser, &DocumentBuilder::onCharacters);
    XML_SetCommentHandler(parser, &DocumentBuilder::onComment);
    XML_SetProcessingInstructionHandler(parser, &DocumentBuilder::onInstruction);
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    bool ok = true;
    // XML_Parse takes the length as an int, so longer data is refused rather than cut. XML_TRUE
    // marks the data as complete, which makes a text that ends too early an error.
    if (data.size() > static_cast<size_t>(INT_MAX))
        ok = false;
    else
        ok = XML_Parse(parser, data.data(), static_cast<int>(data.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    builder.m_parser = nullptr;
    if (!ok || builder.m_failed || !builder.m_root)
        return nullptr;

    builder.applyStyles();
    doc->m_root = std::move(builder.m_root);
    doc->registerIds(doc->m_root.get());
    builder.expandUses();
    doc->updateLayout();
    return doc;
}

std::unique_ptr<Document> Document::loadFromData(std::string_view data)
{
    return DocumentBuilder::build(data);
}

} // namespace svgdom
