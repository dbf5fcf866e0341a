/*
 * Checks how the clipboard object presents itself and that its text survives a transfer. One test
 * lists the offered formats in both directions; the other copies the raw bytes from a filled
 * object into an empty one, as a paste would.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/EMDataObject.h"

namespace {

std::vector<wxDataFormat> Formats(const wxDataObject& object, wxDataObject::Direction direction)
{
    // GetAllFormats writes into memory the caller owns, so the vector is sized from the count for
    // the same direction first.
    std::vector<wxDataFormat> formats(object.GetFormatCount(direction));
    if (!formats.empty())
        object.GetAllFormats(formats.data(), direction);
    return formats;
}

TEST(EMDataObject, PrefersTheProgramsFormatButOffersPlainText)
{
    EXPECT_EQ(myDataFormat.GetId(), "VXEMDataFormat");
    wxEMDataObject object("<?xml version=\"1.0\" encoding=\"UTF-8\"?><x/>");
    EXPECT_EQ(object.GetFormat(), myDataFormat);
    EXPECT_EQ(object.GetPreferredFormat(), myDataFormat);
    for (auto direction : {wxDataObject::Get, wxDataObject::Set}) {
        const std::vector<wxDataFormat> formats = Formats(object, direction);
        ASSERT_FALSE(formats.empty());
        ASSERT_EQ(formats.size(), 2u);
        EXPECT_EQ(formats[0], wxDataFormat(wxDF_UNICODETEXT));
        EXPECT_EQ(formats[1], wxDataFormat(wxDF_TEXT));
        EXPECT_TRUE(object.IsSupported(wxDataFormat(wxDF_UNICODETEXT), direction));
        // The preferred format is still not among the supported ones: the data travels as text.
        EXPECT_FALSE(object.IsSupported(myDataFormat, direction));
    }
}

TEST(EMDataObject, CarriesItsTextThroughThePlainTextFormat)
{
    // The accented letter would expose a lossy conversion, and the trailing characters a cut-off
    // end.
    const wxString xml = wxString::FromUTF8("<?xml version=\"1.0\" encoding=\"UTF-8\"?><i n=\"é\"/>@@");
    wxEMDataObject source(xml);
    const wxDataFormat text(wxDF_UNICODETEXT);
    const size_t size = source.GetDataSize(text);
    ASSERT_GT(size, 0u);
    std::vector<char> bytes(size);
    ASSERT_TRUE(source.GetDataHere(text, bytes.data()));

    wxEMDataObject target;
    EXPECT_TRUE(target.GetText().empty());
    ASSERT_TRUE(target.SetData(text, bytes.size(), bytes.data()));
    EXPECT_EQ(target.GetText(), xml);
}

} // namespace
