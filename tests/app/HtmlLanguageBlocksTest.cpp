#include <gtest/gtest.h>

#include "app/HtmlLanguageBlocks.h"

TEST(HtmlLanguageBlocks, BlocksForTheLanguageAreKeptOthersVanish)
{
    const struct {
        const char* html;
        const char* code;
        const char* result;
    } cases[] = {
        {"<p>plain page</p>", "fr", "<p>plain page</p>"},
        {"", "fr", ""},
        {"A<!-- START:fr-->B<!-- END:fr -->C", "fr", "ABC"},
        {"A<!-- START:fr-->B<!-- END:fr -->C", "de", "AC"},
        {"A<!-- START:fr-->B<!-- END:fr -->C<!-- START:de-->D<!-- END:de -->E", "fr", "ABCE"},
        {"A<!-- START:fr-->B<!-- END:fr -->C<!-- START:de-->D<!-- END:de -->E", "de", "ACDE"},
        // Blanks at the end of the start marker's code are ignored...
        {"A<!-- START:fr -->B<!-- END:fr -->C", "fr", "ABC"},
        {"A<!-- START:fr\t\n-->B<!-- END:fr -->C", "fr", "ABC"},
        // ...but not at its start.
        {"A<!-- START: fr-->B<!-- END: fr -->C", "fr", "AC"},
        // Codes are compared case-sensitively and whole.
        {"A<!-- START:fr-->B<!-- END:fr -->C", "FR", "AC"},
        {"A<!-- START:fr-->B<!-- END:fr -->C", "f", "AC"},
        {"A<!-- START:fr-->B<!-- END:fr -->C", "fra", "AC"},
        // An end marker without the blank is not found: the rest stays as it is.
        {"A<!-- START:fr-->B<!-- END:fr-->C", "fr", "A<!-- START:fr-->B<!-- END:fr-->C"},
        // A start marker never closed.
        {"A<!-- START:fr B", "fr", "A<!-- START:fr B"},
        // An end marker for another code does not close the block.
        {"A<!-- START:fr-->B<!-- END:de -->C", "fr", "A<!-- START:fr-->B<!-- END:de -->C"},
        {"<!-- START:fr-->only<!-- END:fr -->", "fr", "only"},
        {"<!-- START:en--><!-- END:en -->x", "en", "x"},
        {"<!-- START:-->empty code<!-- END: -->!", "", "empty code!"},
        {"<!-- START:-->empty code<!-- END: -->!", "en", "!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vxSelectLanguageInHtml(c.html, c.code), c.result) << c.html << " / " << c.code;
}

TEST(HtmlLanguageBlocks, NonAsciiTextPassesThrough)
{
    const wxString html = wxString::FromUTF8("\xc3\xa9<!-- START:fr-->\xc3\xa0<!-- END:fr -->\xe2\x82\xac");
    EXPECT_EQ(vxSelectLanguageInHtml(html, "fr"), wxString::FromUTF8("\xc3\xa9\xc3\xa0\xe2\x82\xac"));
}
