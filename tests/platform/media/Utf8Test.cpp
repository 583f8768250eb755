/*
 * Checks that decodeUtf8 accounts for each input byte exactly once, even in malformed text, and
 * that isCjk separates East Asian characters from others.
 */
#include <gtest/gtest.h>

#include "platform/media/Utf8.h"

using namespace engine;

TEST(Utf8, DecodesEveryByteIntoExactlyOneCharacter) {
    struct Case {
        std::string text;
        std::vector<char32_t> codePoints;
    };
    // Each undecodable byte becomes its own U+FFFD: "\xE3\x81" lacks its third byte and gives two.
    const Case cases[] = {
        {"a\xC3\xA9", {'a', 0xE9}},
        {"\xEB\x82\x98\xE3\x81\x82", {0xB098, 0x3042}},  // 나 あ
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"\xE3\x81", {0xFFFD, 0xFFFD}},             // truncated
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},             // overlong '/'
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a surrogate
        {"\xFFz", {0xFFFD, 'z'}},
    };
    for (const Case& c : cases) {
        auto chars = decodeUtf8(c.text);
        ASSERT_EQ(chars.size(), c.codePoints.size()) << c.text;
        size_t next = 0;
        for (size_t i = 0; i < chars.size(); ++i) {
            EXPECT_EQ(chars[i].codePoint, c.codePoints[i]) << c.text << " #" << i;
            // Characters must join without gaps or overlaps: "a\xC3\xA9" has offsets 0 and 1 and
            // lengths 1 and 2, ending at 3, the size of the text.
            EXPECT_EQ(chars[i].offset, next);
            next += chars[i].length;
        }
        EXPECT_EQ(next, c.text.size());
    }
}

TEST(Utf8, CjkCoversHangulKanaAndIdeographsButNotLatin) {
    for (char32_t c : {U'가', U'힣', U'ㄱ', U'あ', U'カ', U'漢', U'。', U'！'}) EXPECT_TRUE(isCjk(c)) << int(c);
    for (char32_t c : {U'a', U'é', U'Ж', U' ', U'€'}) EXPECT_FALSE(isCjk(c)) << int(c);
}
