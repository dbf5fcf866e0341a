// The one-pass XML writer: byte for byte what the toolkit saves, at every
// indentation, and a refusal (so the toolkit saves) for what it does not take.
#include <string>

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include "app/XmlWriting.h"

namespace {

// Copies as many bytes as the stream's length says, since the buffer behind it may be larger than
// what was written. The result stays in the document's own encoding, which makes the comparison
// one of bytes.
std::string ToolkitText(const wxXmlDocument& document, int indentStep)
{
    wxMemoryOutputStream stream;
    EXPECT_TRUE(document.Save(stream, indentStep));
    const char* start = static_cast<const char*>(stream.GetOutputStreamBuffer()->GetBufferStart());
    return std::string(start, static_cast<size_t>(stream.GetLength()));
}

bool Parse(const std::string& text, wxXmlDocument& document)
{
    wxLogNull quiet;
    wxMemoryInputStream stream(text.data(), text.size());
    return document.Load(stream);
}

void ExpectSameAsToolkit(const wxXmlDocument& document)
{
    // A step of 0 still breaks lines but adds no blanks, while wxXML_NO_INDENTATION turns both
    // off, so the two are separate cases.
    for (const int step : {2, 1, 0, wxXML_NO_INDENTATION}) {
        const std::string theirs = ToolkitText(document, step);
        // The writer has to append: what the caller already has in the string must come through in
        // front of the document.
        std::string bytes = "kept|";
        ASSERT_TRUE(VxAppendXmlText(document, step, bytes)) << "indentation " << step;
        EXPECT_EQ(bytes, "kept|" + theirs) << "indentation " << step;
    }
}

class WrittenLikeToolkit : public ::testing::TestWithParam<const char*> {};

TEST_P(WrittenLikeToolkit, Parsed)
{
    wxXmlDocument document;
    ASSERT_TRUE(Parse(GetParam(), document));
    ExpectSameAsToolkit(document);
}

// The writer must take these by itself; a refusal already fails the test. The DOCTYPE here has a
// public and a system identifier, whereas one with a system identifier alone is among the refused
// documents below.
INSTANTIATE_TEST_SUITE_P(
    Documents, WrittenLikeToolkit,
    ::testing::Values(
        "<a/>",
        "<svg><g id=\"icon\"><rect x=\"1\" y=\"2\"/><g/><path d=\"M0 0L1 1\"/></g><g><g><g/></g></g></svg>",
        // Every character an attribute or a text escapes, and some that
        // neither does, non-ASCII ones of two, three and four bytes among them.
        "<a v=\"&amp;&lt;&gt;&quot;'&#9;&#10;&#13; \xc3\xbc\xe2\x82\xac\xf0\x9f\x98\x80\">"
        "&amp;&lt;&gt;\"'\t\n&#13; \xc3\xbc\xe2\x82\xac\xf0\x9f\x98\x80</a>",
        // Text beside elements keeps its place; only other nodes are indented.
        "<a>before<b/>between<c>inner</c>after</a>",
        "<a><b>one</b><c/>tail</a>",
        "<a><!-- a comment & < --><?pi some data?><style><![CDATA[.a{fill:#111} x<y]]></style></a>",
        "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\"><svg version=\"1.1\"><g/></svg>",
        "<?xml version=\"1.1\" encoding=\"UTF-8\"?><a/>"));

// Builds trees by hand to get nodes that parsing would not give, such as texts without a
// character. The document owns the root and a parent owns its children, so nothing made with new
// here is deleted.
TEST(WrittenLikeToolkit, BuiltDocuments)
{
    wxXmlDocument built;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "svg");
    built.SetRoot(root);
    built.SetDoctype(wxXmlDoctype("svg", "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd",
                                  "-//W3C//DTD SVG 1.1//EN"));
    root->AddAttribute("id", "Layer_1");
    // An empty text node still opens the element.
    auto* empty = new wxXmlNode(wxXML_ELEMENT_NODE, "text");
    root->AddChild(empty);
    empty->AddChild(new wxXmlNode(wxXML_TEXT_NODE, "text", wxString()));
    auto* group = new wxXmlNode(wxXML_ELEMENT_NODE, "g");
    root->AddChild(group);
    // An empty text followed by an element: the line breaks around rect have to fall where the
    // toolkit puts them.
    group->AddChild(new wxXmlNode(wxXML_TEXT_NODE, "text", wxString()));
    group->AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, "rect"));
    // The content ends in the same two brackets that begin the section's closing mark, an edge
    // case for writing the end.
    root->AddChild(new wxXmlNode(wxXML_CDATA_SECTION_NODE, "cdata", "a]]"));
    ExpectSameAsToolkit(built);
}

// Covers an encoding other than UTF-8, a DOCTYPE without a public identifier and a comment before
// the root. The toolkit reads them all, so the refusal is the writer's own choice.
TEST(WrittenLikeToolkit, LeavesOtherDocumentsToTheToolkit)
{
    const char* const refused[] = {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>caf\xe9</a>",
        "<!DOCTYPE a SYSTEM \"a.dtd\"><a/>",
        "<!-- before the root --><a/>",
    };
    for (const char* text : refused) {
        wxXmlDocument document;
        ASSERT_TRUE(Parse(text, document)) << text;
        std::string bytes = "kept";
        EXPECT_FALSE(VxAppendXmlText(document, 2, bytes)) << text;
        // A refusal must leave the string as it was, so the caller can go on to append the
        // toolkit's text without first removing a part.
        EXPECT_EQ(bytes, "kept") << text;
    }
    // A document without a root is refused too.
    wxXmlDocument empty;
    std::string bytes;
    EXPECT_FALSE(VxAppendXmlText(empty, 2, bytes));
}

} // namespace
