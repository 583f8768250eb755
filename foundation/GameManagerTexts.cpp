/*
 * Loads the text tables and turns keys into text and fonts for the chosen language.
 * loadLanguageSheet fills the shared languageSheet, which leads from key to row to column. getText
 * looks a key up there, tries the chosen language's column, then English, then gives back the key,
 * which is also the answer while no sheet is loaded. The label and widget helpers build on getText
 * and getLocalizedFont.
 */
#include <algorithm>

#include "foundation/GameManager.h"
#include "platform/base/Log.h"
#include "platform/runtime/Device.h"
#include "platform/scene/Label.h"
#include "platform/store/FileUtils.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

GameManager::LanguageSheet GameManager::languageSheet;

namespace {
constexpr float LOCALIZED_LABEL_FONT_SIZE = 60;
// Works together with the font size: 60 * 0.08 = 4.8 units of effective size, so changing one
// alone resizes the labels getLocalizedLabel makes.
constexpr float LOCALIZED_LABEL_SCALE = 0.08f;

// A table file cut into lines at CRLF; a lone LF stays inside its field. Never empty: line 0 is the header.
std::vector<std::string> readLines(const std::string& fileName) {
    return GameManager::split(engine::FileUtils::getInstance().getStringFromFile(fileName), "\r\n");
}

// A row wider than its header: the extra fields have no column and are dropped, logged once per file.
void logExtraFields(bool& logged, const std::string& fileName, size_t line) {
    // The flag belongs to the caller and lives for one load, so the next load logs again.
    if (logged) return;
    logged = true;
    engine::log("%s: line %zu has more fields than the header; the extra ones are ignored",
                engine::printable(fileName).c_str(), line);
}

// A row narrower than its header: the texts it lacks fall back. Damage more often than not; logged once per file.
void logMissingFields(bool& logged, const std::string& fileName, size_t line, size_t fields, size_t columns) {
    if (logged) return;
    logged = true;
    engine::log("%s: line %zu has %zu of the header's %zu fields; its missing texts fall back to English or the key",
                engine::printable(fileName).c_str(), line, fields, columns);
}

// The language columns the header lacks, as "\"korean\", \"english\"", empty when it has them all.
std::string missingLanguageColumns(const std::vector<std::string>& header) {
    std::string missing;
    for (const char* column : {"korean", "japanese", "english"}) {
        if (std::find(header.begin(), header.end(), column) != header.end()) continue;
        missing += (missing.empty() ? "\"" : ", \"") + std::string(column) + "\"";
    }
    return missing;
}

// These names must match the sheet's header and the list in missingLanguageColumns. A language
// value other than Korean or Japanese reads English.
const char* columnFor(int language) {
    switch (language) {
        case GameManager::LANGUAGE_KOREAN: return "korean";
        case GameManager::LANGUAGE_JAPANESE: return "japanese";
        default: return "english";
    }
}

// A backslash and the letter n become a line break.
std::string withLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test keeps a lone backslash at the end as it is. The four characters a,
        // backslash, n, b become three: a, line break, b.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
}  // namespace

void GameManager::loadCSVFile() { loadLanguageSheet(); }

void GameManager::loadLanguageSheet() {
    engine::logDebug("*fileName: %s", LANGUAGE_SHEET_FILE);
    // A reload starts empty, so keys no longer in the file do not linger.
    languageSheet.clear();
    const std::vector<std::string> lines = readLines(LANGUAGE_SHEET_FILE);
    const std::vector<std::string> header = split(lines.front(), ",");
    if (const std::string missing = missingLanguageColumns(header); !missing.empty()) {
        engine::log("%s: the header lacks the column %s; those texts fall back to English or the key",
                    LANGUAGE_SHEET_FILE, missing.c_str());
    }
    bool loggedExtra = false, loggedMissing = false;
    for (size_t i = 1; i < lines.size(); ++i) {
        engine::logDebug("%zu. %s", i, engine::printable(lines[i]).c_str());
        const std::vector<std::string> fields = split(lines[i], ",");
        // The piece after a final CRLF is an empty row by the format, not a short one.
        if (fields.size() < header.size() && !(i + 1 == lines.size() && lines[i].empty()))
            logMissingFields(loggedMissing, LANGUAGE_SHEET_FILE, i, fields.size(), header.size());
        LanguageRow row;
        // Field 0 is the row's key, so columns start at 1. An empty field is still stored and
        // getText returns it as empty text; only a field the row lacks falls back to English.
        for (size_t j = 1; j < fields.size(); ++j) {
            if (j >= header.size()) {
                logExtraFields(loggedExtra, LANGUAGE_SHEET_FILE, i);
                break;
            }
            row[header[j]] = fields[j];
        }
        // Needs split to give at least one field even for an empty line. A repeated key replaces
        // the earlier row whole.
        languageSheet[fields.front()] = std::move(row);
    }
    engine::logDebug("end language");
}

void GameManager::loadCSV(std::vector<CsvRow>& rows, const std::string& fileName) {
    const std::vector<std::string> lines = readLines(fileName);
    const std::vector<std::string> keys = split(lines.front(), ",");
    bool loggedExtra = false;
    // Rows are appended to what the caller passes, one for each line after the header, blank lines
    // included. Unlike in the language sheet, column 0 is kept as an ordinary field under its
    // header name.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = split(lines[i], ",");
        CsvRow row;
        for (size_t j = 0; j < fields.size(); ++j) {
            if (j >= keys.size()) {
                logExtraFields(loggedExtra, fileName, i);
                break;
            }
            row[keys[j]] = fields[j];
            engine::logDebug("keys.at(j).asString(): %s", keys[j].c_str());
        }
        rows.push_back(std::move(row));
    }
}

int GameManager::getLanguageType() {
    // -1 means no choice was stored, and the device language decides. The cast below relies on the
    // engine's language values being numbered like the LANGUAGE_ constants.
    const int stored = engine::KeyValueStore::getInstance().getIntegerForKey(SELECTED_LANGUAGE_KEY, -1);
    if (stored >= 0) return stored;
    return static_cast<int>(engine::Device::getLanguage());
}

void GameManager::setLanguageType(int language) {
    engine::KeyValueStore::getInstance().setIntegerForKey(SELECTED_LANGUAGE_KEY, language);
}

std::string GameManager::getText(const std::string& key) {
    if (!languageSheet.count(key)) return key;
    return getText(key, getLanguageType());
}

std::string GameManager::getText(const std::string& key, int language) {
    const auto row = languageSheet.find(key);
    if (row == languageSheet.end()) return key;
    auto column = row->second.find(columnFor(language));
    // Reached when the row was too short or the header lacks the column.
    if (column == row->second.end()) column = row->second.find("english");
    if (column == row->second.end()) return key;
    const std::string text = withLineBreaks(column->second);
    // One quote anywhere marks the field as wrapped, and its first and last characters are
    // dropped: a quoted Hello goes from 7 characters to 5. A field that holds a quote must
    // therefore be wrapped whole.
    if (text.find('"') == std::string::npos) return text;
    return text.size() < 2 ? std::string() : text.substr(1, text.size() - 2);
}

std::string GameManager::getLocalizedFont() {
    return getLanguageType() == LANGUAGE_JAPANESE ? FONT_JAPANESE : FONT_DEFAULT;
}

void GameManager::setLocalizedString(engine::Label* label, const std::string& key) {
    if (!label) return;
    std::string text = getText(key);
    // Unchanged text is not set again. This overload leaves the label's font alone; the widget one
    // sets the font along with new text.
    if (text != label->getString()) label->setString(text);
}

void GameManager::setLocalizedString(engine::ui::Text* widget, const std::string& key) {
    setLocalizedString(key, widget);
}

void GameManager::setLocalizedString(const std::string& key, engine::ui::Text* widget) {
    if (!widget) return;
    std::string text = getText(key);
    if (text != widget->getString()) setStringWithLocalizedFont(text, widget);
}

void GameManager::setStringWithLocalizedFont(const std::string& text, engine::ui::Text* widget) {
    if (!widget) return;
    widget->setString(text);
    widget->setFontName(getLocalizedFont());
}

engine::Label* GameManager::getLocalizedLabel(const std::string& text, const engine::Color4B& color) {
    engine::Label* label = engine::Label::createWithTTF(text, getLocalizedFont(), LOCALIZED_LABEL_FONT_SIZE,
                                                        engine::Size::ZERO, engine::TextHAlignment::LEFT,
                                                        engine::TextVAlignment::TOP);
    if (!label) return nullptr;
    label->setTextColor(color);
    label->setScale(LOCALIZED_LABEL_SCALE);
    return label;
}

engine::Label* GameManager::getLocalizedLabel() { return getLocalizedLabel("label", engine::Color4B::WHITE); }

void GameManager::setFontSize(engine::Label* label, float size) {
    if (!label) return;
    // Works on a copy of the current configuration, so everything but the size carries over.
    engine::TTFConfig config = label->getTTFConfig();
    config.fontSize = size;
    label->setTTFConfig(config);
}

void GameManager::setFontName(engine::Label* label, const std::string& name, float size) {
    if (!label) return;
    // A name that is no existing file is taken as a system font, which is how "Arial" from getFont
    // can be used here.
    if (engine::FileUtils::getInstance().isFileExist(name)) {
        engine::TTFConfig config = label->getTTFConfig();
        config.fontFilePath = name;
        config.fontSize = size;
        label->setTTFConfig(config);
    } else {
        label->setSystemFontName(name);
    }
}

std::string GameManager::getFont(int kind) {
    switch (kind) {
        case 0:
            // Kind 0 follows the device language, not the one stored through setLanguageType.
            return engine::Device::getLanguage() == engine::LanguageType::KOREAN ? "BM-HANNA.ttf" : "bitdust1.ttf";
        case 1: return "bitdust1.ttf";
        case 2: return "bitdust2.ttf";
        case 3: return "Arial";
        case 4: return "NotoSansCJKjp-Bold.otf";
        case 5: return "BMDOHYEON_ttf.ttf";
        default: return "BM-HANNA.ttf";
    }
}
