/*
 * Reuses Text for all measuring and drawing, sets its own font size at init and carries the font
 * file name as plain data.
 */
#include "platform/ui/TextBMFont.h"

namespace engine::ui {

TextBMFont* TextBMFont::create() { return createAndInit<TextBMFont>(); }

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    return createAndInit<TextBMFont>(text, fntFile);
}

bool TextBMFont::init() {
    if (!Text::init()) return false;
    setFontSize(FALLBACK_FONT_SIZE);
    return true;
}

bool TextBMFont::init(const std::string& text, const std::string& fntFile) {
    if (!init()) return false;
    setFntFile(fntFile);
    setString(text);
    return true;
}

void TextBMFont::copySpecialProperties(const Widget* model) {
    // Runs before the cast, so a model that is only a Text still passes on its text properties.
    Text::copySpecialProperties(model);
    if (const auto* text = dynamic_cast<const TextBMFont*>(model)) fntFile_ = text->fntFile_;
}

}  // namespace engine::ui
