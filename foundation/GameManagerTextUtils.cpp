/*
 * Loads and picks nicknames, builds league names, and shortens, compares, parses and wraps text.
 * Names come from a shared list that loadNickNames has to fill before getNickName can return one.
 * Text is handled as UTF-8 bytes, so the cutting and wrapping code looks for character boundaries.
 * League names pass through getText and so follow the chosen language.
 */
#include <cctype>
#include <cstdint>
#include <sstream>

#include "foundation/GameManager.h"
#include "foundation/SafeFormat.h"
#include "platform/base/Log.h"
#include "platform/store/FileUtils.h"
#include "platform/ui/TextBMFont.h"

std::vector<std::string> GameManager::nickNames;

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx; a byte without it starts a character.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The longest prefix of at most `bytes` bytes that ends on a character boundary.
std::string utf8Prefix(const std::string& text, size_t bytes) {
    // This return also keeps text[bytes] in range below. With two three-byte characters and bytes
    // = 4, byte 4 is a continuation, so the cut moves back to 3.
    if (bytes >= text.size()) return text;
    while (bytes > 0 && isContinuationByte(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

// 5 - (n - first) mod 5: the step inside a league of five.
int stepOfFive(int n, int first) { return 5 - (n - first) % 5; }
}  // namespace

void GameManager::loadNickNames() {
    const auto lines = split(engine::FileUtils::getInstance().getStringFromFile("nickname.csv"), "\r\n");
    for (size_t i = 1; i < lines.size(); ++i) {
        // Each name has one wrapper character at each end; a line too short to hold them holds no name.
        if (lines[i].size() < 2) continue;
        nickNames.push_back(lines[i].substr(1, lines[i].size() - 2));
    }
    engine::logDebug("end load nick names");
}

std::string GameManager::getNickName(int a, int b) {
    if (nickNames.empty()) return "";
    const auto count = static_cast<std::int64_t>(nickNames.size());
    // The products are 64-bit to avoid overflow, and the second remainder lifts a negative result:
    // with 100 names, a = -1 and b = 0, -777 % 100 is -77 and the index is 23.
    const std::int64_t index = ((777 * static_cast<std::int64_t>(a) + 78 * static_cast<std::int64_t>(b)) % count + count) % count;
    return nickNames[static_cast<size_t>(index)];
}

std::string GameManager::getEnemyName(int a, int b) { return getNickName(a, b); }

int GameManager::getEnemyIndex(int a, int b) {
    // For non-negative arguments the result is 0 to 21: a = 3 and b = 4 give (12 + 35) % 22 = 3.
    return static_cast<int>((static_cast<std::int64_t>(a) * b + 7 * (static_cast<std::int64_t>(b) + 1)) % 22);
}

std::string GameManager::getVillageName(int n) {
    std::string key;
    std::string grade;
    std::string step;
    if (n == 0) {
        key = "league0";
    } else if (n >= 1 && n <= 15) {
        key = "league1";
        grade = n <= 5 ? "III" : n <= 10 ? "II" : "I";
        // Steps count down inside each grade: n = 7 gives 5 - 6 % 5 = 4 with grade II, so the name
        // ends in " II - 4".
        step = std::to_string(stepOfFive(n, 1));
    } else if (n >= 16 && n <= 25) {
        key = "league2";
        grade = n <= 20 ? "B" : "A";
        step = std::to_string(stepOfFive(n, 16));
    } else if (n >= 26 && n <= 40) {
        key = safeFormat("league%d", {n <= 30 ? 3 : n <= 35 ? 4 : 5});
        step = std::to_string(stepOfFive(n, 26));
    } else if (n >= 41 && n <= 48) {
        key = safeFormat("league%d", {n <= 44 ? 6 : 7});
        static const char* const letters[] = {"C", "B", "A", "S"};
        step = letters[(n - 41) % 4];
    } else if (n == 49) {
        key = "league8";
    } else if (n >= 50 && n <= 54) {
        key = "league9";
        step = std::to_string(stepOfFive(n, 50));
    } else if (n >= 55 && n <= 69) {
        key = "league10";
        grade = n <= 59 ? "III" : n <= 64 ? "II" : "I";
        step = std::to_string(stepOfFive(n, 55));
    } else if (n >= 70 && n <= 74) {
        key = "league11";
        step = std::to_string(stepOfFive(n, 70));
    } else {
        key = "league12";
        step = std::to_string(static_cast<std::int64_t>(n) - 74);
    }
    std::string name = getText(key);
    if (!grade.empty()) name += " " + grade;
    if (!step.empty()) name += " - " + step;
    return name;
}

std::string GameManager::getShortenedKoreanString(const std::string& text, int limit) {
    const size_t bytes = limit > 0 ? static_cast<size_t>(limit) : 0;
    if (text.size() <= bytes) return text;
    // Staying at bytes means no ASCII byte was found. The limit counts the text kept, not the dots
    // added. With two ASCII letters before three three-byte characters and limit 7, last is 1, end
    // moves to 4, and five bytes are kept: the letters and one character.
    size_t last = bytes;
    for (size_t i = 0; i < bytes; ++i) {
        if (!(static_cast<unsigned char>(text[i]) & 0x80)) last = i;
    }
    if (last == bytes) return utf8Prefix(text, bytes) + "...";
    // The characters after the last ASCII byte are taken as three bytes each.
    size_t end = last;
    while (end + 3 < bytes) end += 3;
    return utf8Prefix(text, end + 1) + "...";
}

bool GameManager::caseInsCharCompareN(char a, char b) {
    // toupper is undefined for a negative char, hence the casts.
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
}

bool GameManager::caseInsCompare(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!caseInsCharCompareN(a[i], b[i])) return false;
    }
    return true;
}

long GameManager::strToLong(const char* text) {
    if (!text) return 0;
    // Reads the leading number: "12ab" gives 12, and text that starts with no number gives 0.
    std::istringstream in(text);
    long value = 0;
    in >> value;
    return value;
}

void GameManager::SetStringWithAutoLineBreak(engine::ui::TextBMFont* widget, const std::string& text, float width) {
    if (!widget) return;
    std::string lines = text;
    size_t start = 0;
    size_t previous = 0;  // where the last character shown begins
    // Measured at character boundaries, so a line never ends inside a character.
    for (size_t i = 1; i < lines.size(); ++i) {
        if (isContinuationByte(lines[i])) continue;
        // The widget itself is the ruler: each candidate line is set on it and its scaled width
        // read, so it shows only a fragment until the last setString.
        widget->setString(lines.substr(start, i - start));
        if (widget->getContentSize().width * widget->getScaleX() > width) {
            const size_t space = lines.rfind(' ', i - 1);
            if (space != std::string::npos && space > start) {
                lines[space] = '\n';
                start = i;
            } else if (previous > start) {
                // No space to break at: the overflowing character starts the next line, and nothing is lost.
                lines.insert(previous, 1, '\n');
                start = previous + 1;
                // The inserted break moved the measured character one byte on; i follows it.
                ++i;
            }
        }
        previous = i;
    }
    widget->setString(lines);
}
