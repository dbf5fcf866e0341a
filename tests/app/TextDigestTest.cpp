/*
 * Checks the SHA-256 and CRC-32 code on two levels: the functions working on raw bytes, and the
 * ones that digest a wxString and return lower-case hex. The raw functions are held against known
 * values. The text functions are then checked for what happens before hashing: conversion to
 * UTF-8, the stop at a zero character and text that cannot be converted.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/TextDigest.h"

namespace {

// Turns the 32 digest bytes into 64 hex digits, high half first, so byte 0xba becomes "ba".
std::string Sha256Hex(const std::string& bytes)
{
    uint8_t hash[32];
    calc_sha_256(hash, bytes.data(), bytes.size());
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : hash) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

} // namespace

// The published test vectors, including the lengths around the padding
// boundaries (55, 56, 63, 64 bytes).
TEST(TextDigest, Sha256MatchesKnownVectors)
{
    // SHA-256 works on 64-byte blocks and appends one marker byte and an 8-byte length. With 55
    // bytes that makes exactly 64, one block; with 56 it no longer fits and a second block is
    // needed.
    const struct {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(56, 'a'), "b35439a4ac6f0948b6d6f9e3c6af0f5f590ce20f1bde7090ef7970686ec6738a"},
        {std::string(63, 'a'), "7d3e74a05d7db15bce4ad9ec0658ea98e3f06eeecf16b4c6fff2da457ddc2f34"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sha256Hex(c.input), c.digest) << c.input.size() << " bytes";
}

TEST(TextDigest, TextDigestIsSha256OfTheUtf8Bytes)
{
    EXPECT_EQ(MakeSha256StringFromString(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const wxString abc = MakeSha256StringFromString("abc");
    EXPECT_EQ(abc, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The thumbnail cache names its files after the first half.
    EXPECT_EQ(abc.Left(32) + ".v05", "ba7816bf8f01cfea414140de5dae2223.v05");
    // Non-ASCII text is digested as UTF-8, whatever the C library's locale.
    EXPECT_EQ(MakeSha256StringFromString(wxString::FromUTF8("\xc3\xa9")),
              wxString(Sha256Hex("\xc3\xa9")));
    EXPECT_EQ(MakeSha256StringFromString(wxString::FromUTF8("caf\xc3\xa9")).length(), 64u);
}

TEST(TextDigest, DigestStopsAtAnEmbeddedZero)
{
    // The lengths 10 and 11 count the zero, so both strings really hold the differing tails. Texts
    // that differ only after a zero share one digest, which matters wherever the digest serves as
    // a key.
    const wxString first(L"same\0first", 10);
    const wxString second(L"same\0second", 11);
    EXPECT_EQ(MakeSha256StringFromString(first), MakeSha256StringFromString(second));
    EXPECT_EQ(MakeSha256StringFromString(first), MakeSha256StringFromString("same"));
}

// A failed conversion raises no error: the whole text counts as empty, and even the valid "ab" and
// "c" around the bad character are ignored. Different broken texts therefore get the same digest.
TEST(TextDigest, UnconvertibleTextDigestsLikeTheEmptyText)
{
    // A lone surrogate and a value beyond Unicode have no UTF-8 form.
    for (const wxUint32 code : {0xD800u, 0xDFFFu, 0x110000u}) {
        const wxString broken = wxString("ab") + wxUniChar(code) + "c";
        EXPECT_EQ(MakeSha256StringFromString(broken), MakeSha256StringFromString("")) << code;
        EXPECT_EQ(MakeCrc32StringFromString(broken), "00000000") << code;
    }
}

TEST(TextDigest, Crc32MatchesZlib)
{
    EXPECT_EQ(MakeCrc32StringFromString("abc"), "c2412435");
    EXPECT_EQ(MakeCrc32StringFromString(""), "00000000");
    // The array has a tenth byte, the closing zero of the literal, so the length 9 is passed to
    // leave it out.
    const unsigned char nine[] = "123456789";
    EXPECT_EQ(vxcrc32(0, nine, 9), 0xCBF43926u);
    // Continued over two calls gives the same as one call.
    EXPECT_EQ(vxcrc32(vxcrc32(0, nine, 4), nine + 4, 5), 0xCBF43926u);
    // A null buffer gives 0 and drops the running value passed in, whatever length is given.
    EXPECT_EQ(vxcrc32(0x12345678u, nullptr, 5), 0u);
    // Building the table again after it has been used must not change later results.
    make_crc_table();
    EXPECT_EQ(vxcrc32(0, nine, 9), 0xCBF43926u);
}
