/*
 * Checks static text helpers of GameManager: league titles, byte-limited shortening, nickname and
 * enemy lookup, comparison without case and number parsing. Titles and nicknames depend on static
 * tables loaded from files, so those tests first write a small file under the fixture's resource
 * root and load it. The others work on their arguments alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "foundation/GameManager.h"
#include "tests/foundation/TextsFixture.h"

namespace {

// The nickname list is static and the base fixture does not clear it, so names loaded here would
// otherwise reach later tests.
class TextUtilitiesTest : public textstest::TextsTest {
protected:
    void TearDown() override {
        GameManager::nickNames.clear();
        TextsTest::TearDown();
    }
};

TEST_F(TextUtilitiesTest, LeagueTitlesJoinTheTextGradeAndStep) {
    std::string sheet = "key,korean,japanese,english";
    // Only the English column is filled, which matches the device language the base fixture sets.
    for (int i = 0; i <= 12; ++i) sheet += "\r\nleague" + std::to_string(i) + ",,,L" + std::to_string(i);
    loadSheet(sheet);
    // Steps count down from 5 inside each block: 6 opens the second grade of L1 and gives "II -
    // 5", 15 closes the third with "I - 1". L12 takes whatever fits no earlier block and shows n -
    // 74, so 100 gives 26 and -3 gives -77. For INT_MIN that difference lies below the int range,
    // so it needs a wider type.
    const std::pair<int, const char*> cases[] = {
        {0, "L0"},          {1, "L1 III - 5"},  {5, "L1 III - 1"},  {6, "L1 II - 5"},  {15, "L1 I - 1"},
        {16, "L2 B - 5"},   {25, "L2 A - 1"},   {26, "L3 - 5"},     {33, "L4 - 3"},    {40, "L5 - 1"},
        {41, "L6 - C"},     {44, "L6 - S"},     {45, "L7 - C"},     {48, "L7 - S"},    {49, "L8"},
        {50, "L9 - 5"},     {54, "L9 - 1"},     {55, "L10 III - 5"}, {69, "L10 I - 1"}, {70, "L11 - 5"},
        {75, "L12 - 1"},    {100, "L12 - 26"},  {-3, "L12 - -77"},  {INT_MIN, "L12 - -2147483722"},
    };
    for (auto [n, expected] : cases) EXPECT_EQ(GameManager::getVillageName(n), expected) << n;
}

// The limit counts bytes of kept text, and the "..." comes on top of it. With limit 7, two
// characters take 6 bytes and a third would reach 9, so the cut falls after the second. A text
// that fits exactly, 9 bytes at limit 9, gets no dots.
TEST_F(TextUtilitiesTest, ShortenedTextsCutOnCharacterBoundaries) {
    const std::string korean = "사바나";  // three 3-byte characters
    EXPECT_EQ(GameManager::getShortenedKoreanString("short", 10), "short");
    EXPECT_EQ(GameManager::getShortenedKoreanString(korean, 9), korean);
    EXPECT_EQ(GameManager::getShortenedKoreanString(korean, 7), "사바...");
    EXPECT_EQ(GameManager::getShortenedKoreanString(korean, 3), "사...");
    EXPECT_EQ(GameManager::getShortenedKoreanString(korean, 2), "...");
    // After the last ASCII byte the text advances in whole three-byte steps.
    EXPECT_EQ(GameManager::getShortenedKoreanString("ab사바나", 8), "ab사바...");
    // Two ASCII bytes plus one character make 5; the next would end at 8, past the limit of 6.
    EXPECT_EQ(GameManager::getShortenedKoreanString("ab사바나", 6), "ab사...");
    EXPECT_EQ(GameManager::getShortenedKoreanString("abcdef", 4), "abcd...");
    EXPECT_EQ(GameManager::getShortenedKoreanString("abc", -1), "...");
}

TEST_F(TextUtilitiesTest, NickNamesLoseTheirWrappersAndIndexSafely) {
    EXPECT_EQ(GameManager::getNickName(1, 2), "");  // nothing loaded
    // Lines too short to hold the two wrapper characters hold no name.
    writeAsset("nickname.csv", "name\r\n\"Kito\"\r\n\"Amani\"\r\nx\r\n\r\n[Zuri]\r\n'Nia'");
    GameManager::loadNickNames();
    // The header line "name" is skipped too. Any wrapper pair is stripped, not just double quotes.
    // ASSERT, since the index checks below rely on exactly four names.
    ASSERT_EQ(GameManager::nickNames, (std::vector<std::string>{"Kito", "Amani", "Zuri", "Nia"}));
    // The index is (777 a + 78 b) mod 4.
    EXPECT_EQ(GameManager::getNickName(0, 0), "Kito");
    // 777 mod 4 is 1, and 78 mod 4 is 2 for the next case.
    EXPECT_EQ(GameManager::getNickName(1, 0), "Amani");
    EXPECT_EQ(GameManager::getNickName(0, 1), "Zuri");
    EXPECT_EQ(GameManager::getEnemyName(0, 1), "Zuri");
    // -777 % 4 is -1 in C++, which has to be brought up to 3.
    EXPECT_EQ(GameManager::getNickName(-1, 0), "Nia");  // never a negative index
    EXPECT_EQ(GameManager::getNickName(INT_MAX, INT_MAX), "Amani");  // no overflow
    // The index is (a * b + 7 * b + 7) % 22, here 47 % 22 = 3.
    EXPECT_EQ(GameManager::getEnemyIndex(3, 4), (12 + 35) % 22);
    EXPECT_EQ(GameManager::getEnemyIndex(-5, 1), (-5 + 14) % 22);
    EXPECT_EQ(GameManager::getEnemyIndex(-20, 1), -6);  // the remainder keeps the sign, as the table expects
    // The product needs 64 bits; only the remainder is cast back to int.
    EXPECT_EQ(GameManager::getEnemyIndex(INT_MAX, INT_MAX), static_cast<int>((1LL * INT_MAX * INT_MAX + 7LL * INT_MAX + 7) % 22));
}

TEST_F(TextUtilitiesTest, CaseInsensitiveCompareAndLeadingNumbers) {
    EXPECT_TRUE(GameManager::caseInsCompare("Savanna", "sAVANNA"));
    // A matching prefix is not enough: the lengths must agree too.
    EXPECT_FALSE(GameManager::caseInsCompare("Savanna", "Savann"));
    EXPECT_FALSE(GameManager::caseInsCompare("abc", "abd"));
    EXPECT_TRUE(GameManager::caseInsCompare("", ""));
    EXPECT_EQ(GameManager::strToLong("  -42abc"), -42);
    EXPECT_EQ(GameManager::strToLong("+7"), 7);
    EXPECT_EQ(GameManager::strToLong("abc"), 0);
    EXPECT_EQ(GameManager::strToLong(nullptr), 0);
    // Too many digits even for a 64-bit long, so the result stops at the maximum.
    EXPECT_EQ(GameManager::strToLong("99999999999999999999999"), LONG_MAX);
}

}  // namespace
