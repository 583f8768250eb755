#pragma once
#include <string>

#include "platform/ui/Text.h"

namespace engine::ui {

// A text in a bitmap font. The font file (".fnt") is kept as a property, but the text is drawn and measured
// with the fallback TTF font at FALLBACK_FONT_SIZE: the game's looks never depend on a bitmap font.
class TextBMFont : public Text {
public:
    static constexpr float FALLBACK_FONT_SIZE = 24;

    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    bool init() override;
    bool init(const std::string& text, const std::string& fntFile);

    void setFntFile(const std::string& fntFile) { fntFile_ = fntFile; }
    const std::string& getFntFile() const { return fntFile_; }

    TextBMFont() = default;

protected:
    Widget* createCloneInstance() const override { return TextBMFont::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    std::string fntFile_;
};

}  // namespace engine::ui
