// The program's XML reader: the same tree as the toolkit's own reader for
// what the program's files hold, and a refusal (never a crash, a hang or an
// expanded entity) for what is too large, too deep or no XML.
#include <string>

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "app/XmlLoading.h"
#include "support/TempDir.h"

namespace {

// Turns a tree into one string, so two trees can be compared with a single equality check.
// Indentation is off so that blanks between elements in the result come from the tree and not from
// the saving.
std::string Saved(wxXmlDocument& document)
{
    wxString text;
    wxStringOutputStream out(&text, wxConvUTF8);
    document.Save(out, wxXML_NO_INDENTATION);
    return text.utf8_string();
}

// Nested(2, "x") gives "<g><g>x</g></g>". An opening tag is three bytes long, and a test below
// counts on that when it cuts the text after the last opening tag.
std::string Nested(int depth, const std::string& inner = "")
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<g>";
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += "</g>";
    return text;
}

class SameTreeAsToolkit : public ::testing::TestWithParam<const char*> {};

TEST_P(SameTreeAsToolkit, Reads)
{
    const std::string text = GetParam();
    // Holds back the toolkit's log messages until the end of the scope, the later load included.
    wxLogNull quiet;
    wxXmlDocument theirs;
    wxMemoryInputStream stream(text.data(), text.size());
    // The toolkit's tree is the yardstick, so a document it can't load ends the test here instead
    // of being compared.
    ASSERT_TRUE(theirs.Load(stream));
    wxXmlDocument ours;
    ASSERT_EQ(VxLoadXmlBytes(text.data(), text.size(), ours), vxXmlLoad::Loaded);
    EXPECT_EQ(Saved(ours), Saved(theirs));
    EXPECT_EQ(ours.GetVersion(), theirs.GetVersion());
    EXPECT_EQ(ours.GetFileEncoding(), theirs.GetFileEncoding());
}

// The two literals of the DOCTYPE entry have no comma between them and form one document. A hex
// escape takes in as many hex digits as follow it, so a character after one must not be 0 to 9 or
// a to f; "\x93q" works because q is not a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Documents, SameTreeAsToolkit,
    ::testing::Values(
        "<a/>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a x=\"1\" b=\"&amp;&lt;\">t&#233;xt</a>",
        "<!-- before --><?pi data?><a><!-- c --><b>one</b>\n  <c> two \n three </c>\n</a>",
        "<a><style>\n\t.a{fill:#111}\r\n.b{}</style><![CDATA[ <raw> ]]><![CDATA[]]>x</a>",
        "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\"><svg><g><path d=\"M0 0\"/></g></svg>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xe9</a>",
        "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a n=\"\x80\">\x93q\x94</a>",
        "<a>\xc3\xbc\xe2\x82\xac<b/>tail\n<c/>  </a>"));

TEST(XmlLoading, RefusesWhatIsTooDeepTooLargeOrNoXml)
{
    // The limits come from the header's constants, so the first two cases stay on either side of
    // the depth limit if it changes. The cut to 150000 * 3 bytes keeps the opening tags alone; it
    // expects TooDeep and not NotXml, so the depth has to be noticed before the missing end tags.
    // The text for TooLarge is seven bytes over the limit, which is the length of "<a>" and
    // "</a>".
    struct Case {
        const char* name;
        std::string text;
        vxXmlLoad expected;
    } cases[] = {
        {"deepest allowed", Nested(kVxMaxXmlDepth, "x"), vxXmlLoad::Loaded},
        {"one level deeper", Nested(kVxMaxXmlDepth + 1), vxXmlLoad::TooDeep},
        // Deep enough that a recursive walk or destructor would overflow.
        {"150,000 levels", Nested(150000), vxXmlLoad::TooDeep},
        {"unclosed 150,000 levels", Nested(150000).substr(0, 150000 * 3), vxXmlLoad::TooDeep},
        {"over 32 MB", "<a>" + std::string(kVxMaxXmlBytes, 'x') + "</a>", vxXmlLoad::TooLarge},
        {"empty", "", vxXmlLoad::NotXml},
        {"no XML", "%PDF-1.4 not a document", vxXmlLoad::NotXml},
        {"unclosed", "<a><b></a>", vxXmlLoad::NotXml},
        {"text only", "just text", vxXmlLoad::NotXml},
    };
    for (const Case& c : cases) {
        // A new document for each case, so the root looked at below can't be left from the case
        // before.
        wxXmlDocument document;
        EXPECT_EQ(VxLoadXmlBytes(c.text.data(), c.text.size(), document), c.expected) << c.name;
        // A root has to be there exactly when the result is Loaded; a refused text must not leave
        // half a tree behind.
        EXPECT_EQ(document.GetRoot() != nullptr, c.expected == vxXmlLoad::Loaded) << c.name;
    }
}

TEST(XmlLoading, NeverExpandsInternalEntities)
{
    // Each entity ten of the one before: expanded, e9 would be 4 GB.
    std::string text = "<!DOCTYPE a [<!ENTITY e0 \"boom\">";
    // For i = 1 this writes an entity e1 whose value is "&e0;" ten times, for i = 2 an e2 of ten
    // "&e1;", and so on up to e9. The text itself stays small, as the growth would come from
    // expanding it.
    for (int i = 1; i < 10; ++i) {
        text += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            text += "&e" + std::to_string(i - 1) + ";";
        text += "\">";
    }
    text += "]><a>x&e9;y&lt;</a>";
    wxXmlDocument document;
    ASSERT_EQ(VxLoadXmlBytes(text.data(), text.size(), document), vxXmlLoad::Loaded);
    // The reference to e9 drops out without a trace, while the predefined &lt; still becomes its
    // character, so "x&e9;y&lt;" reads as "xy<".
    EXPECT_EQ(document.GetRoot()->GetNodeContent(), "xy<");
}

// A reader can say where an entity was left out: each element whose own
// text held a reference, with that text as written.
TEST(XmlLoading, NotesTheElementsWhoseTextHeldAnEntity)
{
    // The text of a comes in two pieces around b, "one &n;" and " two&amp;&n;", and is noted
    // joined as "one &n; two&&n;": declared entities stay as written, predefined ones are already
    // replaced. The element c holds just &amp; and &#65;, which have a value without a
    // declaration, so it is not noted.
    const std::string text = "<!DOCTYPE a [<!ENTITY n \"Save\"><!ENTITY m \"x\">]>"
                             "<a>one &n;<b>&m;</b> two&amp;&n;<c>plain &amp; &#65;</c></a>";
    wxXmlDocument document;
    vxXmlLoadDetails details;
    ASSERT_EQ(VxLoadXmlBytes(text.data(), text.size(), document, &details), vxXmlLoad::Loaded);
    const wxXmlNode* a = document.GetRoot();
    // The first child of a is the text "one ", so b is its next sibling.
    const wxXmlNode* b = a->GetChildren()->GetNext();
    ASSERT_EQ(b->GetName(), "b");
    ASSERT_EQ(details.unexpanded.size(), 2u);
    // The noted element is the very node in the document's tree, so it can be used no longer than
    // that tree lives. Here a comes before b although its text goes on after b has ended.
    EXPECT_EQ(details.unexpanded[0].element, a);
    EXPECT_EQ(details.unexpanded[0].written, "one &n; two&&n;");
    EXPECT_EQ(details.unexpanded[1].element, b);
    EXPECT_EQ(details.unexpanded[1].written, "&m;");
    // The tree is what it was: the references are left out.
    EXPECT_EQ(b->GetNodeContent(), "");
    // The saved DOCTYPE has the name alone, without the entity declarations, and &#65; has become
    // a plain A.
    EXPECT_EQ(Saved(document), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE a>\n"
                               "<a>one <b/> two&amp;<c>plain &amp; A</c></a>\n");

    const std::string plain = "<a>one<b>two &amp; &#65;</b></a>";
    // The details still hold the two elements of the load above, so the empty list shows that a
    // load clears what it finds there.
    ASSERT_EQ(VxLoadXmlBytes(plain.data(), plain.size(), document, &details), vxXmlLoad::Loaded);
    EXPECT_TRUE(details.unexpanded.empty());
}

TEST(XmlLoading, KeepsLongTextsWhole)
{
    // The loop makes 1,088,890 bytes: six fixed characters for each of the 100,000 lines, and
    // 488,890 digits.
    std::string lines;
    for (int i = 0; i < 100000; ++i)
        lines += "line " + std::to_string(i) + "\n";
    const std::string text = "<a><b>" + lines + "</b></a>";
    wxXmlDocument document;
    ASSERT_EQ(VxLoadXmlBytes(text.data(), text.size(), document), vxXmlLoad::Loaded);
    // GetNodeContent returns the content of the first text child, so the comparison also needs the
    // whole text to be in one node and not spread over several.
    EXPECT_EQ(document.GetRoot()->GetChildren()->GetNodeContent().utf8_string(), lines);
}

TEST(XmlLoading, ReadsFilesAndSaysWhyNot)
{
    TempDir dir;
    const std::string good = dir.Write("good.xml", "<a><b/></a>");
    // 5000 levels are well above the limit of 1000 that the descriptions below name.
    const std::string deep = dir.Write("deep.xml", Nested(5000));
    wxXmlDocument document;
    EXPECT_EQ(VxLoadXmlFile(wxString::FromUTF8(good), document), vxXmlLoad::Loaded);
    EXPECT_EQ(document.GetRoot()->GetName(), "a");
    EXPECT_EQ(VxLoadXmlFile(wxString::FromUTF8(deep), document), vxXmlLoad::TooDeep);
    EXPECT_EQ(VxLoadXmlFile(wxString::FromUTF8(dir.File("missing.xml")), document), vxXmlLoad::NotFound);
    // These short reasons depend on the result alone. The descriptions in the next test also take
    // the details of the load.
    EXPECT_STREQ(VxXmlLoadReason(vxXmlLoad::TooDeep), "too deeply nested");
    EXPECT_STREQ(VxXmlLoadReason(vxXmlLoad::TooLarge), "too large");
    EXPECT_STREQ(VxXmlLoadReason(vxXmlLoad::NotFound), "not found");
}

// What a user who must mend the file is told.
TEST(XmlLoading, DescribesEachFailureWithWhereAndWhy)
{
    const struct {
        const char* name;
        std::string text;
        const char* description;
    } cases[] = {
        {"empty", "", "empty file"},
        {"blank", "  \n", "not an XML document: no element found at line 2, column 1"},
        {"mismatched tag", "<a>\n  <b></a>", "not an XML document: mismatched tag at line 2, column 8"},
        {"text only", "just text", "not an XML document: syntax error at line 1, column 1"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"x-no-such\"?><a/>", "unknown encoding \"x-no-such\""},
        {"too deep", Nested(kVxMaxXmlDepth + 1), "nested deeper than 1000 elements"},
        {"too large", std::string(kVxMaxXmlBytes + 1, ' '), "larger than 32 MB"},
    };
    for (const auto& c : cases) {
        wxXmlDocument document;
        vxXmlLoadDetails details;
        const vxXmlLoad result = VxLoadXmlBytes(c.text.data(), c.text.size(), document, &details);
        EXPECT_EQ(VxXmlLoadDescription(result, details), c.description) << c.name;
    }
    // This result needs nothing from the details, so empty ones will do.
    EXPECT_EQ(VxXmlLoadDescription(vxXmlLoad::NotFound, vxXmlLoadDetails()), "not found");
}

} // namespace
