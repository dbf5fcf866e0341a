/*
 * Makes two generated output trees comparable by blanking what changes with the time of the run
 * and then comparing the remaining bytes. The ending of the file name picks the method: patterns
 * for PDF and text formats, table by table reading for fonts, and unchanged bytes for the rest.
 * The font readers turn their container into a few header bytes and one record per table, so the
 * way tables were compressed does not count. A reader gives up with false when sizes or offsets do
 * not fit, and the tree comparison then reports the file as unreadable.
 */
#include "GeneratedFileMasks.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <regex>

#include <brotli/decode.h>
#include <zlib.h>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The size test comes first because the subtraction would wrap around for a text shorter than the
// ending.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Most significant byte first: 00 01 00 00 gives 65536. Each char goes through uint8_t so that a
// byte of 0x80 or more is not sign-extended. There is no bounds check, so callers must have made
// sure that four bytes exist.
uint32_t Read32(const std::string& bytes, size_t at)
{
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
           (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

uint16_t Read16(const std::string& bytes, size_t at)
{
    return uint16_t((uint8_t(bytes[at]) << 8) | uint8_t(bytes[at + 1]));
}

// The EOT header stores its numbers least significant byte first, unlike the sfnt inside it.
uint32_t Read32LittleEndian(const std::string& bytes, size_t at)
{
    return uint32_t(uint8_t(bytes[at])) | (uint32_t(uint8_t(bytes[at + 1])) << 8) |
           (uint32_t(uint8_t(bytes[at + 2])) << 16) | (uint32_t(uint8_t(bytes[at + 3])) << 24);
}

// Overwrites in place and keeps the length. A range that does not fit is left alone as a whole, so
// a table that is too short is compared as it stands.
void Blank(std::string& bytes, size_t at, size_t count)
{
    if (at + count <= bytes.size())
        std::fill(bytes.begin() + at, bytes.begin() + at + count, '\0');
}

bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// The font's unique id ends in "-" and eight hexadecimal digits of the time
// it was made; names are stored in one-byte and in UTF-16 forms.
void BlankUniqueIdStamps(std::string& name)
{
    // The step is the number of bytes per character, so the dash and eight digits span 9 bytes in
    // the first pass and 18 in the second. The scan moves by single bytes because a UTF-16 name
    // may start at an odd offset.
    for (size_t step : {1u, 2u}) {
        const size_t span = 9 * step;
        for (size_t i = 0; i + span <= name.size(); ++i) {
            if (name[i + step - 1] != '-')
                continue;
            bool stamp = true;
            for (size_t k = 1; k <= 8 && stamp; ++k) {
                // This is the low byte of the k-th digit. With step 2 and k = 1 it is i + 3, and
                // the high byte at i + 2 must be zero.
                const size_t at = i + k * step + step - 1;
                stamp = IsHexDigit(name[at]) && (step == 1 || name[at - 1] == '\0');
            }
            if (stamp)
                for (size_t k = 1; k <= 8; ++k)
                    name[i + k * step + step - 1] = '#';
        }
    }
}

// One table of a font with its stamps blanked.
std::string MaskTable(const std::string& tag, std::string data)
{
    if (tag == "head") {
        Blank(data, 8, 4);   // checkSumAdjustment
        Blank(data, 20, 16); // created, modified
    } else if (tag == "FFTM") {
        Blank(data, 0, data.size()); // the font tool's own dates
    } else if (tag == "name") {
        BlankUniqueIdStamps(data);
    }
    return data;
}

// Tag, length and masked data; a head table of 54 bytes starts with "head:54:". Offsets and
// checksums from the font's directory are not passed in, so they cannot cause a difference.
std::string TableRecord(const std::string& tag, const std::string& data)
{
    return tag + ":" + std::to_string(data.size()) + ":" + MaskTable(tag, data) + "\n";
}

// An sfnt font (TrueType or CFF): its tables in directory order.
bool MaskSfnt(const std::string& bytes, std::string& masked)
{
    if (bytes.size() < 12)
        return false;
    const uint16_t tables = Read16(bytes, 4);
    // The header takes 12 bytes and each directory entry 16, so a font with 10 tables needs at
    // least 172 bytes before its entries can be read.
    if (bytes.size() < 12 + 16 * size_t(tables))
        return false;
    masked = bytes.substr(0, 12);
    for (uint16_t t = 0; t < tables; ++t) {
        const size_t entry = 12 + 16 * size_t(t);
        const std::string tag = bytes.substr(entry, 4);
        const size_t offset = Read32(bytes, entry + 8);
        const size_t length = Read32(bytes, entry + 12);
        if (offset + length > bytes.size())
            return false;
        masked += TableRecord(tag, bytes.substr(offset, length));
    }
    return true;
}

// An embedded OpenType font: its header (the copy of checkSumAdjustment
// blanked) and the plain sfnt it carries.
bool MaskEot(const std::string& bytes, std::string& masked)
{
    if (bytes.size() < 82)
        return false;
    const size_t eotSize = Read32LittleEndian(bytes, 0);
    const size_t fontSize = Read32LittleEndian(bytes, 4);
    const uint32_t flags = Read32LittleEndian(bytes, 12);
    // The size check also keeps the subtraction below from wrapping. A font with either flag bit
    // set is refused, since the code below can only read a plain sfnt. The font is the tail of the
    // file: 800 bytes of font in a file of 1000 leave a header of 200.
    if (eotSize != bytes.size() || fontSize > eotSize || (flags & 0x10000004) != 0)
        return false;
    std::string header = bytes.substr(0, eotSize - fontSize);
    Blank(header, 60, 4);
    std::string font;
    if (!MaskSfnt(bytes.substr(eotSize - fontSize), font))
        return false;
    masked = header + font;
    return true;
}

// The length must be the exact unpacked size: uncompress fails if the data needs more room, and
// the last comparison catches data that ends early.
bool Inflate(const std::string& packed, size_t length, std::string& out)
{
    out.assign(length, '\0');
    uLongf size = length;
    return uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                      reinterpret_cast<const Bytef*>(packed.data()), packed.size()) == Z_OK &&
           size == length;
}

bool MaskWoff(const std::string& bytes, std::string& masked)
{
    if (bytes.size() < 44 || bytes.compare(0, 4, "wOFF") != 0)
        return false;
    const uint16_t tables = Read16(bytes, 12);
    if (bytes.size() < 44 + 20 * size_t(tables))
        return false;
    // Only these four header bytes are kept, because the sizes elsewhere in the header depend on
    // how well the tables were packed.
    masked = bytes.substr(4, 4);
    for (uint16_t t = 0; t < tables; ++t) {
        const size_t entry = 44 + 20 * size_t(t);
        const std::string tag = bytes.substr(entry, 4);
        const size_t offset = Read32(bytes, entry + 4);
        const size_t packedLength = Read32(bytes, entry + 8);
        const size_t length = Read32(bytes, entry + 12);
        if (offset + packedLength > bytes.size())
            return false;
        std::string data = bytes.substr(offset, packedLength);
        // A table is compressed only if that made it smaller: 300 bytes for a length of 500 are
        // inflated, while 500 for 500 are used as stored.
        if (packedLength < length && !Inflate(bytes.substr(offset, packedLength), length, data))
            return false;
        masked += TableRecord(tag, data);
    }
    return true;
}

// Seven bits per byte, highest first, with the top bit meaning that more follow: 81 00 gives 128.
// On success the position is just past the number; five bytes without an end, or the end of the
// data, give false.
bool ReadBase128(const std::string& bytes, size_t& at, uint32_t& value)
{
    value = 0;
    for (int i = 0; i < 5 && at < bytes.size(); ++i) {
        const uint8_t byte = uint8_t(bytes[at++]);
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0)
            return true;
    }
    return false;
}

bool MaskWoff2(const std::string& bytes, std::string& masked)
{
    // The order is fixed by the WOFF2 format, since a directory entry names its table by position
    // here. The 63 entries cover indexes 0 to 62, and 63 means that the tag is spelled out.
    static const char* const kKnownTags[] = {
        "cmap", "head", "hhea", "hmtx", "maxp", "name", "OS/2", "post", "cvt ", "fpgm", "glyf",
        "loca", "prep", "CFF ", "VORG", "EBDT", "EBLC", "gasp", "hdmx", "kern", "LTSH", "PCLT",
        "VDMX", "vhea", "vmtx", "BASE", "GDEF", "GPOS", "GSUB", "EBSC", "JSTF", "MATH", "CBDT",
        "CBLC", "COLR", "CPAL", "SVG ", "sbix", "acnt", "avar", "bdat", "bloc", "bsln", "cvar",
        "fdsc", "feat", "fmtx", "fvar", "gvar", "hsty", "just", "lcar", "mort", "morx", "opbd",
        "prop", "trak", "Zapf", "Silf", "Glat", "Gloc", "Feat", "Sill"};
    if (bytes.size() < 48 || bytes.compare(0, 4, "wOF2") != 0)
        return false;
    const uint16_t tables = Read16(bytes, 12);
    const size_t packedLength = Read32(bytes, 20);
    struct Table {
        std::string tag;
        uint32_t length;
    };
    std::vector<Table> directory;
    size_t at = 48;
    for (uint16_t t = 0; t < tables; ++t) {
        if (at >= bytes.size())
            return false;
        const uint8_t flags = uint8_t(bytes[at++]);
        std::string tag;
        if ((flags & 0x3F) == 0x3F) {
            if (at + 4 > bytes.size())
                return false;
            tag = bytes.substr(at, 4);
            at += 4;
        } else {
            tag = kKnownTags[flags & 0x3F];
        }
        const unsigned version = flags >> 6;
        uint32_t length = 0;
        if (!ReadBase128(bytes, at, length))
            return false;
        // For glyf and loca version 0 means transformed, for other tables a version other than 0
        // does. Flags 0x0A, for example, are index 10, glyf, with version 0. A second length then
        // follows and replaces the first, because it is the size the table has in the stream.
        const bool transformed = (tag == "glyf" || tag == "loca") ? version == 0 : version != 0;
        if (transformed && !ReadBase128(bytes, at, length))
            return false;
        directory.push_back({tag, length});
    }
    if (Read32(bytes, 4) == 0x74746366 || at + packedLength > bytes.size()) // collections: not made
        return false;

    // The tables share one Brotli stream without gaps, so the sum of their lengths must be exactly
    // the decoded size, and the loop below can cut them out in directory order.
    size_t total = 0;
    for (const Table& table : directory)
        total += table.length;
    std::string stream(total, '\0');
    size_t decodedSize = total;
    if (BrotliDecoderDecompress(packedLength, reinterpret_cast<const uint8_t*>(bytes.data() + at),
                                &decodedSize, reinterpret_cast<uint8_t*>(stream.data())) !=
            BROTLI_DECODER_RESULT_SUCCESS ||
        decodedSize != total)
        return false;

    masked = bytes.substr(4, 4);
    size_t offset = 0;
    for (const Table& table : directory) {
        masked += TableRecord(table.tag, stream.substr(offset, table.length));
        offset += table.length;
    }
    return true;
}

std::string ReplaceAll(const std::string& text, const std::regex& pattern, const char* by)
{
    return std::regex_replace(text, pattern, by);
}

} // namespace

bool MaskRunStamps(const std::string& fileName, const std::string& bytes, std::string& masked)
{
    if (EndsWith(fileName, ".pdf")) {
        static const std::regex dates(R"(/(CreationDate|ModDate) *\(D:[^)]*\))");
        masked = ReplaceAll(bytes, dates, "/$1 (D:#)");
        return true;
    }
    if (EndsWith(fileName, ".eps") || EndsWith(fileName, ".ps")) {
        static const std::regex date(R"((%%CreationDate:)[^\n]*)");
        masked = ReplaceAll(bytes, date, "$1 #");
        return true;
    }
    if (EndsWith(fileName, ".html")) {
        static const std::regex stamp(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2})");
        masked = ReplaceAll(bytes, stamp, "####-##-## ##:##:##");
        return true;
    }
    if (EndsWith(fileName, ".svg")) {
        // The SVG font says when the font tool made it: the moment, the day
        // and the year of the copyright line.
        static const std::regex stamp(R"((Created by FontForge [^ ]+ at )[^\n]*)");
        // The text after the day is part of the pattern, so a date elsewhere in the file still
        // counts as a difference.
        static const std::regex day(R"(\d{4}-\d{2}-\d{2}(: Created with FontForge))");
        static const std::regex year(R"((Copyright \(c\) )\d{4})");
        masked = ReplaceAll(ReplaceAll(ReplaceAll(bytes, stamp, "$1#"), day, "####-##-##$1"), year,
                            "$1####");
        return true;
    }
    if (EndsWith(fileName, ".ttf") || EndsWith(fileName, ".otf"))
        return MaskSfnt(bytes, masked);
    if (EndsWith(fileName, ".eot"))
        return MaskEot(bytes, masked);
    if (EndsWith(fileName, ".woff"))
        return MaskWoff(bytes, masked);
    if (EndsWith(fileName, ".woff2"))
        return MaskWoff2(bytes, masked);
    // Files with other endings are compared byte for byte.
    masked = bytes;
    return true;
}

std::vector<std::string> CompareOutputTrees(const std::string& left, const std::string& right)
{
    std::vector<std::string> differences;
    const std::vector<std::string> leftFiles = TreeFiles(left);
    const std::vector<std::string> rightFiles = TreeFiles(right);
    std::vector<std::string> onlyOne;
    // This and the binary search below need both lists sorted in the same order. For a, b on the
    // left and b, c on the right it yields a and c.
    std::set_symmetric_difference(leftFiles.begin(), leftFiles.end(), rightFiles.begin(),
                                  rightFiles.end(), std::back_inserter(onlyOne));
    for (const std::string& file : onlyOne)
        differences.push_back(file + ": on one side only");
    for (const std::string& file : leftFiles) {
        if (!std::binary_search(rightFiles.begin(), rightFiles.end(), file))
            continue;
        std::string a, b;
        const bool readA = MaskRunStamps(file, TempDir::Read(left + "/" + file), a);
        const bool readB = MaskRunStamps(file, TempDir::Read(right + "/" + file), b);
        // A failed reader may leave its masked text incomplete, so the two texts are compared only
        // when both sides were read.
        if (!readA || !readB)
            differences.push_back(file + ": not readable as its format");
        else if (a != b)
            differences.push_back(file + ": differs");
    }
    return differences;
}
