#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/Geometry.h"

namespace engine {
class Label;
namespace ui {
class Text;
class TextBMFont;
}  // namespace ui
}  // namespace engine

// The process-wide game manager. So far it holds the helpers that need none of its state.
class GameManager {
public:
    // Cuts text at every delimiter: n delimiters give n + 1 fields. At "," only, a double-quoted stretch hides
    // the commas inside it (the quotes stay in the field). An empty delimiter gives the whole text as one field.
    static std::vector<std::string> split(const std::string& text, const std::string& delimiter);

    // "2D", "1D 5H", "1D" or "hh:mm:ss" for a number of seconds.
    static std::string getTimeLeftInString(std::int64_t seconds);
    // The same, but on odd seconds the colons become blanks, so a countdown shown once a second blinks.
    static std::string getTimeLeftInStringHMS(std::int64_t seconds);

    // Evaluates an arithmetic expression: -1 for "" or an unexpected failure, 0 for an expression in error.
    static float getValueForFunction(const std::string& expression);

    // -- texts: language sheet, texts and fonts --
    // One row of the language sheet: column name ("korean", "japanese", "english") to text.
    using LanguageRow = std::unordered_map<std::string, std::string>;
    using LanguageSheet = std::unordered_map<std::string, LanguageRow>;
    // One row of any other table: column name to text, the first column included.
    using CsvRow = std::map<std::string, std::string>;

    static constexpr const char* LANGUAGE_SHEET_FILE = "fonts/pvlanguagesheet.csv";
    static constexpr const char* SELECTED_LANGUAGE_KEY = "SelectedLanguage";
    static constexpr int LANGUAGE_KOREAN = 8;
    static constexpr int LANGUAGE_JAPANESE = 9;
    static constexpr const char* FONT_DEFAULT = "GodoB.ttf";
    static constexpr const char* FONT_JAPANESE = "NotoSansCJKjp-Bold.otf";

    // Reads the language sheet (CRLF lines, "," fields with the quote rule) into languageSheet, replacing what
    // was there. A missing file gives an empty sheet, so every text shows its key.
    static void loadCSVFile();
    static void loadLanguageSheet();
    // The stored "SelectedLanguage" when it is 0 or more, else the device language.
    static int getLanguageType();
    static void setLanguageType(int language);
    // The key's text in the current language; the key itself when the sheet has no such row.
    static std::string getText(const std::string& key);
    // The key's text in a language: "\n" becomes a line break, and a text holding a double quote anywhere
    // loses its first and last character (its enclosing quotes). A row without that language's column
    // falls back to "english", then to the key.
    static std::string getText(const std::string& key, int language);
    // The font file of the current language.
    static std::string getLocalizedFont();
    // Shows the key's text on the label when it differs from what the label shows.
    static void setLocalizedString(engine::Label* label, const std::string& key);
    // Shows the key's text in the language's font when it differs from what the widget shows; an unchanged
    // text leaves the font as it is.
    static void setLocalizedString(engine::ui::Text* widget, const std::string& key);
    static void setLocalizedString(const std::string& key, engine::ui::Text* widget);
    // Shows a ready text (not a key) in the language's font.
    static void setStringWithLocalizedFont(const std::string& text, engine::ui::Text* widget);
    // A label in the language's font, size 60, left and top aligned, scaled 0.08 for the caller to resize.
    static engine::Label* getLocalizedLabel(const std::string& text, const engine::Color4B& color);
    static engine::Label* getLocalizedLabel();
    static void setFontSize(engine::Label* label, float size);
    // A font file when one of that name exists, else the name as a system font (the size is then not set).
    static void setFontName(engine::Label* label, const std::string& name, float size);
    static std::string getFont(int kind);
    // Reads any table: every field of a row, the first included, under its header column.
    static void loadCSV(std::vector<CsvRow>& rows, const std::string& fileName);

    static void loadNickNames();
    static std::string getNickName(int a, int b);
    static std::string getEnemyName(int a, int b);
    static int getEnemyIndex(int a, int b);
    // A league title: the text of its "league%d" key with an optional grade and step.
    static std::string getVillageName(int n);
    // Cuts a text longer than `limit` bytes after its last fitting character and adds "..."; a text that
    // fits comes back unchanged.
    static std::string getShortenedKoreanString(const std::string& text, int limit);
    static bool caseInsCharCompareN(char a, char b);
    static bool caseInsCompare(const std::string& a, const std::string& b);
    static long strToLong(const char* text);
    // Breaks a text into lines no wider than `width` (the widget's width times its x scale): at the last space
    // of an overflowing line, or, with none, just before the character that overflows.
    static void SetStringWithAutoLineBreak(engine::ui::TextBMFont* widget, const std::string& text, float width);

    static LanguageSheet languageSheet;
    static std::vector<std::string> nickNames;
    // -- end texts --
};
