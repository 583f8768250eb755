// Any bytes as the language sheet: every text of every language reads without a crash, and a key the sheet
// lacks shows as itself.
#include <cstdint>
#include <string>

#include "foundation/GameManager.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzResources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    putResource(GameManager::LANGUAGE_SHEET_FILE, data, size);
    GameManager::loadLanguageSheet();
    for (const auto& [key, row] : GameManager::languageSheet) {
        for (int language : {GameManager::LANGUAGE_KOREAN, GameManager::LANGUAGE_JAPANESE, 0})
            (void)GameManager::getText(key, language);
    }
    const std::string absent = "\x01 not a key of any sheet";
    if (!GameManager::languageSheet.count(absent)) FUZZ_CHECK(GameManager::getText(absent, 0) == absent);
    return 0;
}
