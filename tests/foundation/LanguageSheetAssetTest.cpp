/*
 * Reads the language sheet from the source tree and checks it at two levels. The raw bytes are
 * split by hand to check line ends, columns, repeated keys and quotes. The loaded sheet is then
 * compared with two lists kept here: the keys the game needs and the placeholders that format
 * texts must hold. A new text key belongs in the first list, and one that is used as a format
 * belongs in the second as well.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/GameManager.h"
#include "platform/store/FileUtils.h"
#include "tests/foundation/TextsFixture.h"

// Checks the shipped language sheet: its format, its placeholders and that every text the game asks for is there.
namespace {

// The path starts from a macro set by the build, so it does not depend on the working directory.
const std::string SHEET = std::string(MQ_SOURCE_DIR) + "/assets/fonts/pvlanguagesheet.csv";
const std::vector<std::string> LANGUAGES = {"korean", "japanese", "english"};

// Both ends are included, and the stem brings its own trailing blank where the keys have one:
// "league" gives "league0", but "tutorial " gives "tutorial 0".
std::vector<std::string> family(const std::string& stem, int first, int last) {
    std::vector<std::string> keys;
    for (int i = first; i <= last; ++i) keys.push_back(stem + std::to_string(i));
    return keys;
}

// Every text key the game looks up (indexed families spelled out).
std::vector<std::string> requiredKeys() {
    std::vector<std::string> keys = {
        // buttons and tabs
        "ok", "cancel", "yes", "no", "buy", "receive", "received", "unlock", "create", "manage", "share", "show",
        "hide", "none", "coming soon", "field", "animal", "collection", "relic", "map", "shop", "achievement",
        // prologue, splash
        "prologue 0", "prologue 1", "prologue 2", "prologue 3", "data warn",
        // tree, plants, skills, absent reward
        "tree of life", "level", "foot tree", "tap", "life", "sec", "life per tap", "life per sec",
        "max animal possess count increased", "skill name 0", "skill name 1", "skill name 2", "skill description 0",
        "skill description 1", "skill description 2", "ask reset skill", "cooltime reset", "absent reward",
        // animals
        "total animal", "total survival power", "survival power", "exceed max animal possess count",
        "not enough life", "not enough gem", "not enough relic point", "pick normal", "pick rare",
        "get normal animal", "get rare animal", "normal animal description", "rare animal description", "needed",
        "need animal format", "manage animal", "max animal possess count", "animal have", "animal protected",
        "next hunter level", "next hunter attack", "to nature", "return to nature warning", "rareness",
        "normal species", "rare species", "unique species", "limited species",
        "life get increase effect from animal", "put in", "put out",
        // relics
        "relic effect format", "equipped", "unequip", "equip", "getting ready", "discover relic",
        "get relic description", "no relic to pick anymore", "relic got", "relic management",
        "equipped relic effect", "out of relic slot", "relic slot unlocked",
        // hunter and defence
        "time left", "get off", "hunter", "attack power", "survival power when defense",
        "survival power when unattended", "defense survival power", "defense success", "defense failed",
        "defense success ok", "defense failed ok", "defense result", "animal lost", "hunter level rose",
        "hunter level reduce",
        // achievements and quests
        "play time", "relic earn count", "animal create count", "rare animal create count", "total tap count",
        "hunter best level", "skill use count", "daily quest", "quest level up",
        // videos, present, shop
        "watch video for good", "double life for min", "get gem amount", "get relic amount", "free bless rain",
        "free gem", "free relic", "bless rain", "odin", "odin effect",
        // photos, settings, exit
        "your marrowquill", "input text", "take picture", "take picture again", "want to learn", "setting", "music",
        "sound effect", "alert", "exit game",
    };
    // The plant keys count from 1, the other families from 0. Raising a last index here makes the
    // new text mandatory in each language.
    for (auto part : {family("plant", 1, 14), family("ask share ", 0, 39), family("talk common", 0, 10),
                      family("talk gem", 0, 8), family("relic_", 0, 11), family("relic effect format", 0, 10),
                      family("attack alert ", 0, 2), family("achievement name ", 0, 12), family("daily quest ", 0, 6),
                      family("tutorial ", 0, 5), family("tutorial order ", 0, 5), family("league", 0, 12)}) {
        keys.insert(keys.end(), part.begin(), part.end());
    }
    return keys;
}

// The texts used as formats, with the placeholders they must hold in order; every other text holds no "%".
std::map<std::string, std::string> formatKeys() {
    std::map<std::string, std::string> formats = {
        {"need animal format", "%d"},         {"life get increase effect from animal", "%d"},
        {"relic effect format", "%d%d"},      {"hunter level rose", "%d"},
        {"hunter level reduce", "%d"},        {"double life for min", "%d"},
        {"get gem amount", "%d"},             {"get relic amount", "%d"},
        {"odin effect", "%d"},                {"skill description 0", "%d"},
        {"skill description 1", "%d"},        {"skill description 2", "%d%d"},
        {"absent reward", "%s"},
    };
    for (const std::string& key : family("relic effect format", 0, 10)) formats[key] = "%d";
    // Achievement names may hold the goal; the plant achievement's name takes the plant's name.
    for (int i = 0; i <= 12; ++i) {
        // Name 7 is left out on purpose of the map, which means that it must hold no percent sign
        // at all. Name 10 takes a string, the rest a number.
        if (i != 7) formats["achievement name " + std::to_string(i)] = i == 10 ? "%s" : "%d";
    }
    return formats;
}

// The placeholders of a text in order; "?" marks a % sequence other than %d, %s and %%.
std::string placeholders(const std::string& text) {
    std::string found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        // A percent sign at the very end has no next character. It gets the '\0' here and so ends
        // up as "?", which the placeholder test rejects.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (next == 'd' || next == 's') found += std::string("%") + next;
        else if (next == '%') found += "%%";
        else found += "?";
        // The second character is consumed as well, so "%%d" is read as an escaped percent sign
        // followed by a plain d, not as a number placeholder.
        if (next) ++i;
    }
    return found;
}

// Drops the escaped percent signs so that only the arguments are compared: "%d%%" becomes "%d".
// This lets one language write a literal percent sign where another does without it.
std::string withoutPercents(std::string list) {
    for (size_t at = list.find("%%"); at != std::string::npos; at = list.find("%%")) list.erase(at, 2);
    return list;
}

class LanguageSheetAssetTest : public textstest::TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
        // The file is read by its full path, so the resource root set by the fixture plays no
        // part. The check for empty content comes before lines.front(), which needs at least one
        // line.
        bytes = engine::FileUtils::getStringFromFullPath(SHEET);
        ASSERT_FALSE(bytes.empty()) << SHEET;
        lines = GameManager::split(bytes, "\r\n");
        header = GameManager::split(lines.front(), ",");
    }

    std::string bytes;
    std::vector<std::string> lines;
    std::vector<std::string> header;
};

TEST_F(LanguageSheetAssetTest, LinesEndInCrlfAndEveryRowMatchesTheHeader) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
        if (bytes[i] == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
    // The last row must end without a line break, unlike all the rows before it.
    EXPECT_NE(bytes.substr(bytes.size() - 2), "\r\n") << "a final CRLF makes an empty-key row";
    EXPECT_EQ(std::set<std::string>(header.begin() + 1, header.end()),
              std::set<std::string>(LANGUAGES.begin(), LANGUAGES.end()));
    // The set comparison above ignores order and would hide a language listed twice; the count of
    // one key column and three languages catches that.
    EXPECT_EQ(header.size(), 4u);
    std::set<std::string> keys;
    for (size_t i = 1; i < lines.size(); ++i) {
        const auto fields = GameManager::split(lines[i], ",");
        // Rows are split at each comma, so a comma inside a text makes an extra field and fails
        // here.
        EXPECT_EQ(fields.size(), header.size()) << "line " << i << ": " << lines[i];
        EXPECT_TRUE(keys.insert(fields.front()).second) << "key repeated: " << fields.front();
        for (size_t j = 1; j < fields.size(); ++j) {
            const std::string& text = fields[j];
            EXPECT_FALSE(text.empty()) << fields.front() << " has no " << header[j] << " text";
            // A quote anywhere strips the first and last character: only whole-field quotes are safe.
            if (text.find('"') != std::string::npos) {
                // The first quote after the opening one must be the last character. For "ok" in
                // quotes the size is 4 and that quote is at index 3. A lone quote is refused by
                // the size check.
                EXPECT_TRUE(text.size() >= 2 && text.front() == '"' && text.back() == '"' &&
                            text.find('"', 1) == text.size() - 1)
                    << fields.front() << " (" << header[j] << "): " << text;
            }
        }
    }
}

TEST_F(LanguageSheetAssetTest, PlaceholdersAgreeAcrossTheLanguages) {
    GameManager::loadCSVFile();  // root is the test folder: nothing loaded yet
    engine::FileUtils::getInstance().setResourceRoot(std::string(MQ_SOURCE_DIR) + "/assets");
    GameManager::loadLanguageSheet();
    const auto formats = formatKeys();
    for (const auto& [key, row] : GameManager::languageSheet) {
        const auto expected = formats.find(key);
        for (const std::string& language : LANGUAGES) {
            // Stops the test before row.at below, which would throw for a missing column.
            ASSERT_TRUE(row.count(language)) << key << " has no " << language << " column";
            const std::string found = placeholders(row.at(language));
            EXPECT_EQ(found.find('?'), std::string::npos) << key << " (" << language << "): " << row.at(language);
            if (expected == formats.end()) {
                // A text that is not a format may not hold even "%%", so the raw list is compared
                // here. The other branch removes those pairs first, because a format may contain
                // them.
                EXPECT_EQ(found, "") << key << " is not a format (" << language << "): " << row.at(language);
            } else {
                EXPECT_EQ(withoutPercents(found), expected->second) << key << " (" << language << ")";
            }
        }
    }
    // The loop above visits only keys the sheet has, so a format missing from it would go
    // unnoticed without this reverse check.
    for (const auto& [key, list] : formats) EXPECT_TRUE(GameManager::languageSheet.count(key)) << key;
}

TEST_F(LanguageSheetAssetTest, EveryKeyTheGameAsksForHasATextInEachLanguage) {
    engine::FileUtils::getInstance().setResourceRoot(std::string(MQ_SOURCE_DIR) + "/assets");
    GameManager::loadLanguageSheet();
    for (const std::string& key : requiredKeys()) {
        ASSERT_TRUE(GameManager::languageSheet.count(key)) << "missing: " << key;
        for (int language : {GameManager::LANGUAGE_KOREAN, GameManager::LANGUAGE_JAPANESE, 0}) {
            const std::string text = GameManager::getText(key, language);
            EXPECT_FALSE(text.empty()) << key << " in " << language;
            // For language 0 a text may equal its key, as "ok" well can. In Korean and Japanese an
            // equal text counts as a missing translation.
            if (language != 0) {
                EXPECT_NE(text, key) << key << " is not translated for " << language;
            }
        }
    }
}

}  // namespace
