/*
 * Turns CSS text into rules and finds the declarations that apply to an element, in cascade order.
 * StyleSheet::parse() strips comments, cuts the text into selector and block pairs and passes each
 * pair that parses to addRule(), which files every selector under one key of its rightmost
 * compound. collect() looks only in the buckets the element can hit, confirms each candidate with
 * selectorMatches(), and orders the results by specificity and then by rule number. It hands out
 * pointers to declarations that the sheet owns, so the sheet must outlive their use.
 */
#include "svgdom/StyleSheet.h"

#include "svgdom/Nodes.h"

#include <algorithm>
#include <cctype>

namespace svgdom {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Bytes from 0x80 up are accepted, so UTF-8 names pass through whole. The cast to unsigned char is
// required because isalnum() is undefined for negative values.
bool isIdentChar(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '-' || c == '_' || u >= 0x80;
}

std::string_view trim(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b]))
        ++b;
    while (e > b && isSpace(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// Only ASCII letters change, independent of the locale, so the bytes of UTF-8 sequences stay
// intact.
std::string lower(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// Index of the first c at nesting level 0 and outside quotes, or npos.
size_t findTopLevel(std::string_view s, size_t from, char c)
{
    int depth = 0;
    char quote = 0;
    for (size_t i = from; i < s.size(); ++i) {
        const char ch = s[i];
        if (quote) {
            // An escaped character is skipped together with its backslash, so an escaped quote
            // does not end the string.
            if (ch == '\\')
                ++i;
            else if (ch == quote)
                quote = 0;
            continue;
        }
        if (ch == '"' || ch == '\'') {
            quote = ch;
            continue;
        }
        // This test comes before the depth is changed, so c may itself be a bracket: '{' is found
        // where a block opens, and '}' where the block around from closes.
        if (depth == 0 && ch == c)
            return i;
        // One counter serves all three bracket kinds, and a closer without an opener is ignored
        // rather than taking the depth below 0.
        if (ch == '(' || ch == '[' || ch == '{')
            ++depth;
        else if ((ch == ')' || ch == ']' || ch == '}') && depth > 0)
            --depth;
    }
    return std::string_view::npos;
}

std::string stripComments(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    char quote = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            out += c;
            if (c == '\\' && i + 1 < s.size())
                out += s[++i];
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            if (end == std::string_view::npos)
                break;
            // This leaves i on the closing '/', and the loop's own increment then steps past it.
            i = end + 1;
            out += ' ';
            continue;
        }
        if (c == '"' || c == '\'')
            quote = c;
        out += c;
    }
    return out;
}

// Writes a code point as one to four bytes, the lead byte holding the top bits and each following
// byte six more. For example 0xE9 becomes 0xC3 0xA9.
void appendUtf8(std::string& out, unsigned long cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A cursor-based recursive descent parser. Each method continues at m_i and returns false at the
// first thing it does not accept. The cursor and the output may then be half advanced or half
// filled, so a caller has to drop the whole result.
class SelectorParser {
public:
    explicit SelectorParser(std::string_view s) : m_s(s) {}

    // A comma-separated list, up to the end of the text or a closing ")".
    bool list(std::vector<Selector>& out)
    {
        // A comma demands another selector, so "rect," fails as a whole instead of yielding just
        // "rect".
        while (true) {
            Selector sel;
            if (!selector(sel))
                return false;
            out.push_back(std::move(sel));
            skipSpace();
            if (m_i < m_s.size() && m_s[m_i] == ',') {
                ++m_i;
                continue;
            }
            return true;
        }
    }

    bool atEnd() const { return m_i >= m_s.size(); }
    bool at(char c) const { return m_i < m_s.size() && m_s[m_i] == c; }
    void advance() { ++m_i; }

private:
    void skipSpace()
    {
        while (m_i < m_s.size() && isSpace(m_s[m_i]))
            ++m_i;
    }

    // Stores the compounds from left to right. Each combinator is kept on its right-hand compound
    // and says how that one relates to the compound before it, which is the direction matchFrom()
    // walks.
    bool selector(Selector& sel)
    {
        skipSpace();
        // Specificity counts: a for ids, b for classes, attributes and pseudo-classes, c for
        // element types.
        uint32_t a = 0, b = 0, c = 0;
        CompoundSelector comp;
        if (!compound(comp, a, b, c))
            return false;
        sel.compounds.push_back(std::move(comp));
        while (true) {
            // White space is a combinator only if no sign and no end follows it. In "g > rect" the
            // space before '>' is mere padding, in "g rect" it means descendant, and a trailing
            // space ends the selector.
            const size_t before = m_i;
            skipSpace();
            const bool spaced = m_i > before;
            if (atEnd() || at(',') || at(')'))
                break;
            CompoundSelector::Combinator comb;
            if (at('>') || at('+') || at('~')) {
                comb = at('>') ? CompoundSelector::Combinator::Child
                               : at('+') ? CompoundSelector::Combinator::Adjacent : CompoundSelector::Combinator::Sibling;
                ++m_i;
                skipSpace();
            } else if (spaced) {
                comb = CompoundSelector::Combinator::Descendant;
            } else {
                return false;
            }
            CompoundSelector next;
            if (!compound(next, a, b, c))
                return false;
            next.combinator = comb;
            sel.compounds.push_back(std::move(next));
        }
        // Each count is capped at 255 so that it cannot carry into the next byte, which lets
        // specificities be compared as plain integers. "#a .b.c rect" counts 1, 2, 1 and gives
        // 0x010201.
        sel.specificity = (std::min(a, 255u) << 16) | (std::min(b, 255u) << 8) | std::min(c, 255u);
        return true;
    }

    // Reads a name and decodes its escapes; false means that no character was read. A backslash as
    // the very last character is not consumed and ends the name.
    bool ident(std::string& out)
    {
        out.clear();
        while (m_i < m_s.size()) {
            const char ch = m_s[m_i];
            if (ch == '\\' && m_i + 1 < m_s.size()) {
                ++m_i;
                unsigned long cp = 0;
                int n = 0;
                while (n < 6 && m_i < m_s.size() && std::isxdigit(static_cast<unsigned char>(m_s[m_i]))) {
                    const char h = m_s[m_i++];
                    cp = cp * 16 + static_cast<unsigned long>(std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
                    ++n;
                }
                if (n > 0) {
                    // One space after a hex escape belongs to the escape and marks its end. In
                    // "\31 0" the digits 31 give "1", the space is dropped and "0" follows, so the
                    // name is "10".
                    if (m_i < m_s.size() && isSpace(m_s[m_i]))
                        ++m_i;
                    appendUtf8(out, cp);
                } else {
                    out += m_s[m_i++];
                }
            } else if (isIdentChar(ch)) {
                out += ch;
                ++m_i;
            } else {
                break;
            }
        }
        return !out.empty();
    }

    // Reads an optional type or '*' and then any run of '#', '.', '[' and ':' parts, adding to the
    // caller's counts. '*' adds nothing to them. The result is false when nothing at all was read,
    // which is how empty selectors are refused.
    bool compound(CompoundSelector& comp, uint32_t& a, uint32_t& b, uint32_t& c)
    {
        bool any = false;
        std::string name;
        if (at('*')) {
            ++m_i;
            any = true;
        } else if (!atEnd() && (isIdentChar(m_s[m_i]) || m_s[m_i] == '\\')) {
            ident(name);
            comp.type = elementIdFromTag(name);
            ++c;
            any = true;
        }
        while (!atEnd()) {
            const char ch = m_s[m_i];
            SelectorPart part;
            if (ch == '#' || ch == '.') {
                ++m_i;
                if (!ident(part.value))
                    return false;
                part.kind = ch == '#' ? SelectorPart::Kind::Id : SelectorPart::Kind::Class;
                ++(ch == '#' ? a : b);
            } else if (ch == '[') {
                ++m_i;
                if (!attribute(part))
                    return false;
                ++b;
            } else if (ch == ':') {
                ++m_i;
                if (at(':'))
                    return false; // pseudo-elements draw nothing in SVG
                if (!pseudo(part, a, b, c))
                    return false;
            } else {
                break;
            }
            comp.parts.push_back(std::move(part));
            any = true;
        }
        return any;
    }

    // Starts just after the '[' and consumes the closing ']' on success. The operator decides the
    // kind of the part, and a name alone only asks whether the attribute exists.
    bool attribute(SelectorPart& part)
    {
        skipSpace();
        std::string name;
        if (!ident(name))
            return false;
        // A '|' followed by '=' is the dash operator as in [lang|=en], so only another character
        // after it makes it a prefix as in [xlink|href].
        if (at('|') && m_i + 1 < m_s.size() && m_s[m_i + 1] != '=') {
            ++m_i; // a namespace prefix: the local name decides
            if (!ident(name))
                return false;
        }
        part.attribute = propertyIdFromName(name);
        skipSpace();
        if (at(']')) {
            ++m_i;
            part.kind = SelectorPart::Kind::AttrExists;
            return true;
        }
        char op = 0;
        if (at('=')) {
            op = '=';
            ++m_i;
        } else if (m_i + 1 < m_s.size() && m_s[m_i + 1] == '=' &&
                   (at('~') || at('|') || at('^') || at('$') || at('*'))) {
            op = m_s[m_i];
            m_i += 2;
        } else {
            return false;
        }
        switch (op) {
        case '=': part.kind = SelectorPart::Kind::AttrEquals; break;
        case '~': part.kind = SelectorPart::Kind::AttrIncludes; break;
        case '|': part.kind = SelectorPart::Kind::AttrDash; break;
        case '^': part.kind = SelectorPart::Kind::AttrPrefix; break;
        case '$': part.kind = SelectorPart::Kind::AttrSuffix; break;
        default: part.kind = SelectorPart::Kind::AttrContains; break;
        }
        skipSpace();
        // A quoted value may be empty or hold spaces, and running out of text before the closing
        // quote is an error. An unquoted value has to be a non-empty identifier.
        if (at('"') || at('\'')) {
            const char q = m_s[m_i++];
            while (!atEnd() && !at(q)) {
                if (at('\\') && m_i + 1 < m_s.size())
                    ++m_i;
                part.value += m_s[m_i++];
            }
            if (atEnd())
                return false;
            ++m_i;
        } else if (!ident(part.value)) {
            return false;
        }
        skipSpace();
        if (at('i') || at('I') || at('s') || at('S')) {
            part.ignoreCase = at('i') || at('I');
            ++m_i;
            skipSpace();
        }
        if (!at(']'))
            return false;
        ++m_i;
        return true;
    }

    // Reads the argument of the nth pseudo-classes into a and b of "an+b", with white space
    // dropped and case ignored. "2n+1" gives 2 and 1, "-n+3" gives -1 and 3, and a plain "5" gives
    // 0 and 5.
    static bool nth(std::string_view text, int& a, int& b)
    {
        std::string t;
        for (char ch : text)
            if (!isSpace(ch))
                t += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        auto integer = [](const std::string& s, int& v) {
            if (s.empty())
                return false;
            size_t i = (s[0] == '+' || s[0] == '-') ? 1 : 0;
            if (i == s.size())
                return false;
            long r = 0;
            for (; i < s.size(); ++i) {
                if (!std::isdigit(static_cast<unsigned char>(s[i])))
                    return false;
                // Capping at every digit keeps a long run of digits from overflowing r and lets
                // the result fit an int.
                r = std::min(r * 10 + (s[i] - '0'), 1000000L);
            }
            v = static_cast<int>(s[0] == '-' ? -r : r);
            return true;
        };
        if (t == "odd") {
            a = 2;
            b = 1;
            return true;
        }
        if (t == "even") {
            a = 2;
            b = 0;
            return true;
        }
        const size_t n = t.find('n');
        if (n == std::string::npos) {
            a = 0;
            return integer(t, b);
        }
        const std::string head = t.substr(0, n), tail = t.substr(n + 1);
        if (head.empty() || head == "+")
            a = 1;
        else if (head == "-")
            a = -1;
        else if (!integer(head, a))
            return false;
        b = 0;
        // What follows the 'n' must carry a sign, so "2n3" is refused while "2n" alone leaves b at
        // 0.
        return tail.empty() || ((tail[0] == '+' || tail[0] == '-') && integer(tail, b));
    }

    bool pseudo(SelectorPart& part, uint32_t& a, uint32_t& b, uint32_t& c)
    {
        std::string name;
        if (!ident(name))
            return false;
        name = lower(name);
        if (at('(')) {
            ++m_i;
            // The search starts inside the parenthesis at depth 0, so nested pairs are passed over
            // and the ')' found is the one that closes this argument.
            const size_t close = findTopLevel(m_s, m_i, ')');
            if (close == std::string_view::npos)
                return false;
            const std::string_view arg = m_s.substr(m_i, close - m_i);
            m_i = close + 1;
            if (name == "not") {
                SelectorParser inner(arg);
                // list() also returns true when it stops at a ")", so atEnd() is needed to refuse
                // leftover text in the argument.
                if (!inner.list(part.selectors) || !inner.atEnd())
                    return false;
                part.kind = SelectorPart::Kind::Not;
                // :not() itself adds nothing and counts as its most specific argument. For
                // ":not(.a, #b)" best is 0x010000, so only a grows, by one.
                uint32_t best = 0;
                for (const Selector& s : part.selectors)
                    best = std::max(best, s.specificity);
                a += best >> 16;
                b += (best >> 8) & 0xFF;
                c += best & 0xFF;
                return true;
            }
            if (name == "nth-child")
                part.kind = SelectorPart::Kind::NthChild;
            else if (name == "nth-last-child")
                part.kind = SelectorPart::Kind::NthLastChild;
            else if (name == "nth-of-type")
                part.kind = SelectorPart::Kind::NthOfType;
            else if (name == "nth-last-of-type")
                part.kind = SelectorPart::Kind::NthLastOfType;
            else
                return false;
            ++b;
            return nth(arg, part.a, part.b);
        }
        // States such as hover parse successfully but are mapped to Never. Refusing them would
        // make list() fail and lose the whole rule, including the other selectors in "a:hover,
        // rect".
        static const struct
        {
            const char* name;
            SelectorPart::Kind kind;
        } kSimple[] = {
            {"first-child", SelectorPart::Kind::FirstChild},   {"last-child", SelectorPart::Kind::LastChild},
            {"only-child", SelectorPart::Kind::OnlyChild},     {"first-of-type", SelectorPart::Kind::FirstOfType},
            {"last-of-type", SelectorPart::Kind::LastOfType},  {"only-of-type", SelectorPart::Kind::OnlyOfType},
            {"root", SelectorPart::Kind::Root},                {"empty", SelectorPart::Kind::Empty},
            {"hover", SelectorPart::Kind::Never},              {"active", SelectorPart::Kind::Never},
            {"focus", SelectorPart::Kind::Never},              {"visited", SelectorPart::Kind::Never},
            {"link", SelectorPart::Kind::Never},               {"target", SelectorPart::Kind::Never},
        };
        for (const auto& s : kSimple) {
            if (name == s.name) {
                part.kind = s.kind;
                ++b;
                return true;
            }
        }
        return false;
    }

    // A view, not a copy: the text must stay alive while the parser runs. m_i is the index of the
    // next unread character.
    std::string_view m_s;
    size_t m_i = 0;
};

// --- Matching ---------------------------------------------------------------------------

std::vector<const SVGElement*> elementSiblings(const SVGElement& e)
{
    std::vector<const SVGElement*> out;
    if (const SVGElement* p = e.parentElement()) {
        for (const auto& c : p->children())
            if (c->isElement())
                out.push_back(static_cast<const SVGElement*>(c.get()));
    } else {
        // An element without a parent is its own only sibling, so it matches :first-child and
        // :only-child.
        out.push_back(&e);
    }
    return out;
}

// Tells whether position, counted from 1, equals a*n + b for some n of 0 or more. With 2 and 1,
// position 3 gives d = 2 and n = 1, a match. With -1 and 3, position 5 gives n = -2, no match. The
// case a == 0 is split off to avoid dividing by zero.
bool nthMatches(int a, int b, int position)
{
    if (a == 0)
        return position == b;
    const int d = position - b;
    return d % a == 0 && d / a >= 0;
}

// An attribute name that maps to Unknown matches no element, not even in the plain existence form.
bool attributeMatches(const SelectorPart& p, const SVGElement& e)
{
    if (p.attribute == PropertyID::Unknown || !e.hasAttribute(p.attribute))
        return false;
    std::string v = e.getAttribute(p.attribute);
    std::string want = p.value;
    if (p.ignoreCase) {
        v = lower(v);
        want = lower(want);
    }
    switch (p.kind) {
    case SelectorPart::Kind::AttrExists: return true;
    case SelectorPart::Kind::AttrEquals: return v == want;
    // An empty wanted value matches nothing in the prefix, suffix and contains forms, although
    // every string technically starts with it. The suffix form also checks the length first,
    // because the subtraction would wrap around for a shorter value.
    case SelectorPart::Kind::AttrPrefix: return !want.empty() && v.compare(0, want.size(), want) == 0;
    case SelectorPart::Kind::AttrSuffix:
        return !want.empty() && v.size() >= want.size() && v.compare(v.size() - want.size(), want.size(), want) == 0;
    case SelectorPart::Kind::AttrContains: return !want.empty() && v.find(want) != std::string::npos;
    // "en" matches "en" and "en-US" but not "english", since the dash is part of the comparison.
    case SelectorPart::Kind::AttrDash: return v == want || v.compare(0, want.size() + 1, want + "-") == 0;
    case SelectorPart::Kind::AttrIncludes: {
        size_t i = 0;
        while (i < v.size()) {
            while (i < v.size() && isSpace(v[i]))
                ++i;
            size_t j = i;
            while (j < v.size() && !isSpace(v[j]))
                ++j;
            // Whole words are compared, so a wanted value that is empty or contains white space
            // never matches.
            if (j > i && v.compare(i, j - i, want) == 0)
                return true;
            i = j;
        }
        return false;
    }
    default: return false;
    }
}

// Compares complete, case-sensitive words of the class attribute: "big" is not found in "bigger".
bool hasClass(const SVGElement& e, std::string_view cls)
{
    const std::string& v = e.getAttribute(PropertyID::Class);
    size_t i = 0;
    while (i < v.size()) {
        while (i < v.size() && isSpace(v[i]))
            ++i;
        size_t j = i;
        while (j < v.size() && !isSpace(v[j]))
            ++j;
        if (j > i && std::string_view(v).substr(i, j - i) == cls)
            return true;
        i = j;
    }
    return false;
}

bool partMatches(const SelectorPart& p, const SVGElement& e)
{
    using K = SelectorPart::Kind;
    switch (p.kind) {
    case K::Id: return e.getAttribute(PropertyID::Id) == p.value;
    case K::Class: return hasClass(e, p.value);
    case K::AttrExists:
    case K::AttrEquals:
    case K::AttrIncludes:
    case K::AttrDash:
    case K::AttrPrefix:
    case K::AttrSuffix:
    case K::AttrContains: return attributeMatches(p, e);
    case K::Root: return e.parentElement() == nullptr;
    // Any child node counts here, not just elements.
    case K::Empty: return e.children().empty();
    // Recurses through selectorMatches(), and one matching selector in the list is enough to
    // reject the element.
    case K::Not:
        for (const Selector& s : p.selectors)
            if (selectorMatches(s, e))
                return false;
        return true;
    case K::Never: return false;
    default: break;
    }
    // Positions among the element siblings; "of type" counts the same kind.
    const std::vector<const SVGElement*> sibs = elementSiblings(e);
    const bool ofType = p.kind == K::FirstOfType || p.kind == K::LastOfType || p.kind == K::OnlyOfType ||
                        p.kind == K::NthOfType || p.kind == K::NthLastOfType;
    // The element itself is in neither count, so its position is before + 1 from the front and
    // after + 1 from the back.
    int before = 0, after = 0;
    bool seen = false;
    for (const SVGElement* s : sibs) {
        if (s == &e) {
            seen = true;
            continue;
        }
        if (ofType && s->id() != e.id())
            continue;
        ++(seen ? after : before);
    }
    switch (p.kind) {
    case K::FirstChild:
    case K::FirstOfType: return before == 0;
    case K::LastChild:
    case K::LastOfType: return after == 0;
    case K::OnlyChild:
    case K::OnlyOfType: return before == 0 && after == 0;
    case K::NthChild:
    case K::NthOfType: return nthMatches(p.a, p.b, before + 1);
    case K::NthLastChild:
    case K::NthLastOfType: return nthMatches(p.a, p.b, after + 1);
    default: return false;
    }
}

bool compoundMatches(const CompoundSelector& c, const SVGElement& e)
{
    if (c.type != ElementID::Star && c.type != e.id())
        return false;
    for (const SelectorPart& p : c.parts)
        if (!partMatches(p, e))
            return false;
    return true;
}

const SVGElement* previousElementSibling(const SVGElement& e)
{
    const SVGElement* parent = e.parentElement();
    if (!parent)
        return nullptr;
    const SVGElement* prev = nullptr;
    for (const auto& c : parent->children()) {
        if (c.get() == &e)
            return prev;
        if (c->isElement())
            prev = static_cast<const SVGElement*>(c.get());
    }
    return nullptr;
}

// Tests the compound at index against e, then looks for an element that satisfies the compounds to
// its left, down to index 0. Working from the right rejects most candidates at the first compound,
// before any walk through the tree.
bool matchFrom(const Selector& s, size_t index, const SVGElement& e)
{
    const CompoundSelector& c = s.compounds[index];
    if (!compoundMatches(c, e))
        return false;
    if (index == 0)
        return true;
    using C = CompoundSelector::Combinator;
    switch (c.combinator) {
    case C::Child: return e.parentElement() && matchFrom(s, index - 1, *e.parentElement());
    // Every ancestor is tried, not just the nearest that fits. For ".x > g rect" the closest g may
    // have the wrong parent while one further out has the right one.
    case C::Descendant:
        for (const SVGElement* p = e.parentElement(); p; p = p->parentElement())
            if (matchFrom(s, index - 1, *p))
                return true;
        return false;
    case C::Adjacent: {
        const SVGElement* prev = previousElementSibling(e);
        return prev && matchFrom(s, index - 1, *prev);
    }
    case C::Sibling:
        for (const SVGElement* prev = previousElementSibling(e); prev; prev = previousElementSibling(*prev))
            if (matchFrom(s, index - 1, *prev))
                return true;
        return false;
    case C::None: break;
    }
    return false;
}

} // namespace

// Matching begins at the last compound, the one that describes the element itself. A selector
// without compounds matches nothing.
bool selectorMatches(const Selector& selector, const SVGElement& element)
{
    return !selector.compounds.empty() && matchFrom(selector, selector.compounds.size() - 1, element);
}

// A declaration without a colon, with an unknown property or with an empty value is skipped, and
// the others are kept. Names are compared in lower case while values keep their case. Order and
// duplicates are preserved, so a later declaration can override an earlier one.
std::vector<Declaration> parseDeclarations(std::string_view text)
{
    std::vector<Declaration> out;
    const std::string clean = stripComments(text);
    const std::string_view s(clean);
    size_t start = 0;
    while (start <= s.size()) {
        // Only a ';' outside quotes and brackets ends a declaration, so one inside
        // "url(data:image/png;base64,...)" stays in the value.
        size_t end = findTopLevel(s, start, ';');
        if (end == std::string_view::npos)
            end = s.size();
        const std::string_view decl = s.substr(start, end - start);
        start = end + 1;
        const size_t colon = decl.find(':');
        if (colon == std::string_view::npos)
            continue;
        const PropertyID id = propertyIdFromCssName(lower(trim(decl.substr(0, colon))));
        if (id == PropertyID::Unknown)
            continue;
        std::string_view value = trim(decl.substr(colon + 1));
        bool important = false;
        const size_t bang = value.rfind('!');
        // Spaces around the word and its case do not matter, so "red ! IMPORTANT" gives the value
        // "red" with the flag set. Any other text after the '!' stays in the value.
        if (bang != std::string_view::npos && lower(trim(value.substr(bang + 1))) == "important") {
            important = true;
            value = trim(value.substr(0, bang));
        }
        if (value.empty())
            continue;
        out.push_back({id, std::string(value), important});
    }
    return out;
}

// Each selector must hold at least one compound, since its last one is read without a check. All
// selectors of a rule share one declaration list through the rule number, and that number also
// records source order for the cascade.
void StyleSheet::addRule(std::vector<Selector> selectors, std::vector<Declaration> declarations)
{
    if (declarations.empty())
        return;
    const uint32_t rule = static_cast<uint32_t>(m_rules.size());
    m_rules.push_back(std::move(declarations));
    for (Selector& sel : selectors) {
        const uint32_t index = static_cast<uint32_t>(m_entries.size());
        const CompoundSelector& last = sel.compounds.back();
        const SelectorPart* id = nullptr;
        const SelectorPart* cls = nullptr;
        for (const SelectorPart& p : last.parts) {
            if (p.kind == SelectorPart::Kind::Id && !id)
                id = &p;
            else if (p.kind == SelectorPart::Kind::Class && !cls)
                cls = &p;
        }
        // Each selector goes into exactly one bucket, the narrowest key first: "rect.a#b" is filed
        // under id "b" only. The bucket merely preselects, and collect() still tests the full
        // selector.
        if (id)
            m_byId[id->value].push_back(index);
        else if (cls)
            m_byClass[cls->value].push_back(index);
        else if (last.type != ElementID::Star)
            m_byType[static_cast<uint8_t>(last.type)].push_back(index);
        else
            m_universal.push_back(index);
        // The move comes last because last, id and cls all point into sel.
        m_entries.push_back({std::move(sel), rule});
    }
}

// Adds to the rules already held, so sheets parsed later rank after earlier ones at equal
// specificity. If any selector in a list fails to parse, that rule is dropped and reading resumes
// after its block.
void StyleSheet::parse(std::string_view input)
{
    const std::string clean = stripComments(input);
    const std::string_view s(clean);
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i]))
            ++i;
        if (i >= s.size())
            break;
        if (s.compare(i, 4, "<!--") == 0) {
            i += 4;
            continue;
        }
        if (s.compare(i, 3, "-->") == 0) {
            i += 3;
            continue;
        }
        const size_t brace = findTopLevel(s, i, '{');
        if (s[i] == '@') {
            // At-rules are not applied: skip up to their ";" or their block.
            const size_t semi = findTopLevel(s, i, ';');
            // Whichever comes first decides the form. In "@media print { ... } a { ... }" a ';'
            // found further on belongs to later text, so it must not end the at-rule.
            if (semi != std::string_view::npos && (brace == std::string_view::npos || semi < brace)) {
                i = semi + 1;
                continue;
            }
        }
        if (brace == std::string_view::npos)
            break;
        // Starting behind the brace makes the matching '}' the first one at depth 0, so an
        // at-rule's nested rules are skipped along with it.
        const size_t close = findTopLevel(s, brace + 1, '}');
        // A block left open runs to the end of the text, and its declarations are still read.
        const size_t blockEnd = close == std::string_view::npos ? s.size() : close;
        if (s[i] != '@') {
            std::vector<Selector> selectors;
            SelectorParser parser(trim(s.substr(i, brace - i)));
            if (parser.list(selectors) && parser.atEnd())
                addRule(std::move(selectors), parseDeclarations(s.substr(brace + 1, blockEnd - brace - 1)));
        }
        i = blockEnd + 1;
    }
}

// Appends to both lists without clearing them. Entries run from weakest to strongest, so a caller
// that applies them in order lets the last one win.
void StyleSheet::collect(const SVGElement& element, std::vector<const Declaration*>& normal,
                         std::vector<const Declaration*>& important) const
{
    std::vector<std::pair<uint32_t, uint32_t>> matched; // (rule, specificity)
    auto tryEntries = [&](const std::vector<uint32_t>& entries) {
        for (uint32_t index : entries) {
            const Entry& entry = m_entries[index];
            if (selectorMatches(entry.selector, element))
                matched.push_back({entry.rule, entry.selector.specificity});
        }
    };
    tryEntries(m_universal);
    auto t = m_byType.find(static_cast<uint8_t>(element.id()));
    if (t != m_byType.end())
        tryEntries(t->second);
    if (element.hasAttribute(PropertyID::Id)) {
        auto it = m_byId.find(element.getAttribute(PropertyID::Id));
        if (it != m_byId.end())
            tryEntries(it->second);
    }
    if (!m_byClass.empty() && element.hasAttribute(PropertyID::Class)) {
        const std::string& v = element.getAttribute(PropertyID::Class);
        // A class named twice in the attribute is looked up once, which avoids testing the same
        // selectors again.
        std::vector<std::string> seen;
        size_t i = 0;
        while (i < v.size()) {
            while (i < v.size() && isSpace(v[i]))
                ++i;
            size_t j = i;
            while (j < v.size() && !isSpace(v[j]))
                ++j;
            if (j > i) {
                std::string cls = v.substr(i, j - i);
                if (std::find(seen.begin(), seen.end(), cls) == seen.end()) {
                    auto it = m_byClass.find(cls);
                    if (it != m_byClass.end())
                        tryEntries(it->second);
                    seen.push_back(std::move(cls));
                }
            }
            i = j;
        }
    }
    if (matched.empty())
        return;
    // One entry per rule, at the highest specificity it matched with.
    std::sort(matched.begin(), matched.end());
    std::vector<std::pair<uint32_t, uint32_t>> byCascade; // (specificity, rule)
    // matched is sorted by rule and then specificity, so the last entry of each rule's run is its
    // highest. From (0,1), (0,256), (1,1) the pairs (256,0) and (1,1) remain. Sorted by
    // specificity, rule 1 comes first and rule 0 overrides it.
    for (size_t k = 0; k < matched.size(); ++k)
        if (k + 1 == matched.size() || matched[k + 1].first != matched[k].first)
            byCascade.push_back({matched[k].second, matched[k].first});
    std::sort(byCascade.begin(), byCascade.end());
    // Within a rule the declarations keep their written order. Important ones go to a list of
    // their own so that they can be ranked above all normal ones, whatever their specificity.
    for (const auto& m : byCascade)
        for (const Declaration& d : m_rules[m.second])
            (d.important ? important : normal).push_back(&d);
}

} // namespace svgdom
