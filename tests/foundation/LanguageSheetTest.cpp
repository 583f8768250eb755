/*
 * Checks how a CSV language sheet becomes the texts the game shows. Most tests pass a literal
 * sheet to the base fixture's loadSheet, then read it back through GameManager::getText and the
 * static GameManager::languageSheet. getText takes the requested column, falls back to English and
 * then to the key; without a language argument it uses the stored SelectedLanguage or else the
 * device language. Sheet, store and device language are shared state, so a test has to set what it
 * depends on before it asserts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "platform/runtime/Device.h"
#include "platform/store/KeyValueStore.h"
#include "tests/foundation/TextsFixture.h"

using engine::LanguageType;

namespace {

constexpr int KOREAN = GameManager::LANGUAGE_KOREAN;
constexpr int JAPANESE = GameManager::LANGUAGE_JAPANESE;
// Has to equal the integer value of LanguageType::ENGLISH: the device English case below expects
// getLanguageType to return this number when nothing is stored.
constexpr int ENGLISH = 0;

class LanguageSheetTest : public textstest::TextsTest {
protected:
    bool logged(const std::string& line) const {
        return std::find(logs.lines.begin(), logs.lines.end(), line) != logs.lines.end();
    }
};

TEST_F(LanguageSheetTest, RowsAreCutAtCrlfOnlyAndFieldsFollowTheQuoteRule) {
    loadSheet("key,korean,japanese,english\r\n"
              "greet,\"안녕, 친구\",\"やあ、友よ\",\"Hi, friend\"\r\n"
              "two lines,첫째\n둘째,一行目\n二行目,first\nsecond\r\n"
              "escaped,첫째\\n둘째,一\\n二,one\\ntwo\\n\r\n"
              "inner quote,x,y,a\"b\r\n"
              "plain,평범,普通,plain");
    // The comma inside the quotes does not split the field, and the enclosing quotes are gone from
    // the text.
    EXPECT_EQ(GameManager::getText("greet", ENGLISH), "Hi, friend");
    EXPECT_EQ(GameManager::getText("greet", KOREAN), "안녕, 친구");
    EXPECT_EQ(GameManager::getText("greet", JAPANESE), "やあ、友よ");
    // A lone LF belongs to its field; a backslash and n is a line break too.
    EXPECT_EQ(GameManager::getText("two lines", ENGLISH), "first\nsecond");
    EXPECT_EQ(GameManager::getText("escaped", ENGLISH), "one\ntwo\n");
    EXPECT_EQ(GameManager::getText("escaped", KOREAN), "첫째\n둘째");
    // A quote anywhere costs the text its first and last character, enclosing quotes or not.
    EXPECT_EQ(GameManager::getText("inner quote", ENGLISH), "\"");
    EXPECT_EQ(GameManager::getText("plain", JAPANESE), "普通");
    EXPECT_EQ(GameManager::languageSheet.size(), 5u);
    EXPECT_TRUE(logged("*fileName: fonts/pvlanguagesheet.csv"));
    // The header counts as row 0, so the fifth data row is logged as 5, with its raw line.
    EXPECT_TRUE(logged("5. plain,평범,普通,plain"));
    EXPECT_TRUE(logged("end language"));
}

// Without a CRLF the whole content, trailing LF included, is one row and is taken as the header.
// No data row is left, so getText finds no entry and returns the key.
TEST_F(LanguageSheetTest, AFileWithLfLineEndsIsOnlyAHeader) {
    loadSheet("key,korean,japanese,english\nok,확인,OK,OK\n");
    EXPECT_TRUE(GameManager::languageSheet.empty());
    EXPECT_EQ(GameManager::getText("ok"), "ok");
}

// The first column is headed id here and key elsewhere, and both work for the lookup. The language
// columns must be matched by name: read in the usual korean, japanese, english order, Korean would
// show Fine.
TEST_F(LanguageSheetTest, ColumnsAreFoundByTheirHeaderNamesInAnyOrder) {
    loadSheet("id,english,japanese,korean\r\nok,Fine,よし,좋아");
    EXPECT_EQ(GameManager::getText("ok", ENGLISH), "Fine");
    EXPECT_EQ(GameManager::getText("ok", KOREAN), "좋아");
    EXPECT_EQ(GameManager::getText("ok", JAPANESE), "よし");
}

TEST_F(LanguageSheetTest, ShortRowsWideRowsAndTheEmptyRowAfterAFinalCrlf) {
    loadSheet("key,korean,english,japanese\r\n"
              "korean only,한국어\r\n"
              "no japanese,한국어,English\r\n"
              "wide,가,B,ハ,extra,more\r\n"
              "wider,나,C,ヒ,extra\r\n");
    // A missing column falls back to English, and without that to the key.
    EXPECT_EQ(GameManager::getText("korean only", KOREAN), "한국어");
    EXPECT_EQ(GameManager::getText("korean only", ENGLISH), "korean only");
    EXPECT_EQ(GameManager::getText("korean only", JAPANESE), "korean only");
    EXPECT_EQ(GameManager::getText("no japanese", JAPANESE), "English");
    // Fields beyond the header have no column: they are dropped, with one log line for the file.
    EXPECT_EQ(GameManager::languageSheet.at("wide").size(), 3u);
    EXPECT_EQ(GameManager::getText("wide", JAPANESE), "ハ");
    // Two rows, wide with six fields and wider with five, exceed the four headings, yet one line
    // is logged.
    EXPECT_EQ(std::count_if(logs.lines.begin(), logs.lines.end(),
                            [](const std::string& l) { return l.find("more fields than the header") != l.npos; }),
              1);
    // The text after the final CRLF is one more row, with an empty key and no columns.
    ASSERT_EQ(GameManager::languageSheet.count(""), 1u);
    EXPECT_TRUE(GameManager::languageSheet.at("").empty());
    EXPECT_EQ(GameManager::getText(""), "");
}

TEST_F(LanguageSheetTest, AHeaderWithoutALanguageAndANarrowRowAreLoggedOnceNamingTheSheet) {
    const auto count = [&](const std::string& part) {
        return std::count_if(logs.lines.begin(), logs.lines.end(),
                             [&](const std::string& l) { return l.find(part) != l.npos; });
    };
    loadSheet("key,korean,english\r\nok,확인,OK\r\nnarrow,좁은\r\nnarrower\r\n");
    EXPECT_TRUE(logged("fonts/pvlanguagesheet.csv: the header lacks the column \"japanese\"; those texts fall back "
                       "to English or the key"));
    EXPECT_EQ(count("line 2 has 2 of the header's 3 fields"), 1);
    EXPECT_EQ(count("of the header's"), 1) << "once per file";
    EXPECT_EQ(GameManager::getText("ok", JAPANESE), "OK");

    logs.lines.clear();
    loadSheet("key,korean,japanese,english\r\nok,확인,OK,OK\r\n");  // the empty piece after the final CRLF
    EXPECT_EQ(count("pvlanguagesheet.csv:"), 0);
    logs.lines.clear();
    // The only heading matches no language, so one message lists the three missing names. The \x89
    // escape ends where it does because P is not a hexadecimal digit.
    loadSheet("\x89PNG garbage\r\nok");
    EXPECT_TRUE(logged("fonts/pvlanguagesheet.csv: the header lacks the column \"korean\", \"japanese\", "
                       "\"english\"; those texts fall back to English or the key"));
}

// Rows are replaced, not merged by column. The second dup row has Korean alone, so English finds
// no text and the key is returned.
TEST_F(LanguageSheetTest, ALaterRowReplacesAnEarlierOneWhole) {
    loadSheet("key,korean,japanese,english\r\n"
              "dup,하나,いち,one\r\n"
              "dup,둘\r\n"
              "other,다른,ほか,other text");
    EXPECT_EQ(GameManager::getText("dup", KOREAN), "둘");
    EXPECT_EQ(GameManager::getText("dup", ENGLISH), "dup");  // the first row's English went with it
    EXPECT_EQ(GameManager::getText("other", ENGLISH), "other text");
}

TEST_F(LanguageSheetTest, AMissingKeyOrSheetShowsTheKeyItself) {
    GameManager::loadCSVFile();  // no file under the root
    EXPECT_TRUE(GameManager::languageSheet.empty());
    EXPECT_EQ(GameManager::getText("not enough gem"), "not enough gem");
    // A text from the sheet would lose its first and last character to the quote rule and get a
    // real line break; the key used as a fallback skips both steps.
    EXPECT_EQ(GameManager::getText("%s +7 \\n \"x\""), "%s +7 \\n \"x\"");  // unchanged, not treated as a text
    loadSheet("key,korean,japanese,english\r\nok,확인,OK,OK");
    EXPECT_EQ(GameManager::getText("missing"), "missing");
    EXPECT_EQ(GameManager::getText("missing", KOREAN), "missing");
    EXPECT_EQ(GameManager::getText("ok"), "OK");
}

// languageSheet is static, so a load that merely added rows would still answer old with its first
// text.
TEST_F(LanguageSheetTest, LoadingAgainReplacesTheSheet) {
    loadSheet("key,korean,japanese,english\r\nold,옛,旧,old text");
    loadSheet("key,korean,japanese,english\r\nnew,새,新,new text");
    EXPECT_EQ(GameManager::getText("old"), "old");
    EXPECT_EQ(GameManager::getText("new"), "new text");
}

struct LanguageCase {
    const char* name;
    int stored;  // INT_MIN: no stored value
    LanguageType device;
    int language;
    const char* text;
    const char* font;
};

// A stored value of 0 or more wins over the device; a negative one counts as no choice. So stored
// 0 on a Korean device gives English, while stored -7 gives Korean. French and Chinese have no
// column here: they keep their own number but show the English text.
TEST_F(LanguageSheetTest, TheStoredChoiceElseTheDeviceLanguagePicksTheColumnAndTheFont) {
    loadSheet("key,korean,japanese,english\r\nok,확인,了解,OK");
    constexpr int NONE = INT_MIN;
    const LanguageCase cases[] = {
        {"device Korean", NONE, LanguageType::KOREAN, KOREAN, "확인", "GodoB.ttf"},
        {"device Japanese", NONE, LanguageType::JAPANESE, JAPANESE, "了解", "NotoSansCJKjp-Bold.otf"},
        {"device English", NONE, LanguageType::ENGLISH, ENGLISH, "OK", "GodoB.ttf"},
        {"device French", NONE, LanguageType::FRENCH, static_cast<int>(LanguageType::FRENCH), "OK", "GodoB.ttf"},
        {"stored -1", -1, LanguageType::JAPANESE, JAPANESE, "了解", "NotoSansCJKjp-Bold.otf"},
        {"stored negative", -7, LanguageType::KOREAN, KOREAN, "확인", "GodoB.ttf"},
        {"stored Japanese", JAPANESE, LanguageType::KOREAN, JAPANESE, "了解", "NotoSansCJKjp-Bold.otf"},
        {"stored Korean", KOREAN, LanguageType::JAPANESE, KOREAN, "확인", "GodoB.ttf"},
        {"stored English", ENGLISH, LanguageType::KOREAN, ENGLISH, "OK", "GodoB.ttf"},
        {"stored Chinese", static_cast<int>(LanguageType::CHINESE), LanguageType::JAPANESE, 1, "OK", "GodoB.ttf"},
    };
    auto& store = engine::KeyValueStore::getInstance();
    // The sheet is loaded once, before the loop, so the language must be worked out at each call
    // and not fixed at load time.
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored == NONE) store.deleteValueForKey("SelectedLanguage");
        else store.setIntegerForKey("SelectedLanguage", c.stored);
        engine::Device::setLanguage(c.device);
        EXPECT_EQ(GameManager::getLanguageType(), c.language);
        EXPECT_EQ(GameManager::getText("ok"), c.text);
        EXPECT_EQ(GameManager::getLocalizedFont(), c.font);
    }
}

TEST_F(LanguageSheetTest, SetLanguageTypeStoresTheChoiceWithoutAFlush) {
    auto& store = engine::KeyValueStore::getInstance();
    const int flushes = store.getFlushCount();
    GameManager::setLanguageType(JAPANESE);
    EXPECT_EQ(store.getIntegerForKey("SelectedLanguage", -1), JAPANESE);
    EXPECT_EQ(GameManager::getLanguageType(), JAPANESE);
    EXPECT_EQ(store.getFlushCount(), flushes);
}

// loadCSV returns raw fields: the quotes around Big, red stay, where getText would drop them. The
// id column is kept like the others, a missing field leaves its column out of the row, and a field
// beyond the header is dropped.
TEST_F(LanguageSheetTest, LoadCsvKeepsEveryFieldUnderItsColumn) {
    writeAsset("table.csv", "id,name,price\r\n1,\"Big, red\",30\r\n2,small\r\n3,x,4,extra");
    std::vector<GameManager::CsvRow> rows;
    GameManager::loadCSV(rows, "table.csv");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (GameManager::CsvRow{{"id", "1"}, {"name", "\"Big, red\""}, {"price", "30"}}));
    EXPECT_EQ(rows[1], (GameManager::CsvRow{{"id", "2"}, {"name", "small"}}));
    EXPECT_EQ(rows[2], (GameManager::CsvRow{{"id", "3"}, {"name", "x"}, {"price", "4"}}));
    EXPECT_TRUE(logged("keys.at(j).asString(): name"));
    // A name from data that leaves the resource root reads nothing.
    std::vector<GameManager::CsvRow> none;
    GameManager::loadCSV(none, "../table.csv");
    EXPECT_TRUE(none.empty());
}

}  // namespace
