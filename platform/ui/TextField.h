#pragma once
#include <functional>
#include <string>

#include "platform/ui/Text.h"

namespace engine::ui {

// A text the player types. A tap attaches it to the input method (it becomes the focused field); a touch that
// begins elsewhere and reaches it detaches it, as does attaching another field. The host hands typed text to
// the focused field through the static `insertText` and `deleteBackward`; a "\n" ends the input. With a max
// length, the text never holds more characters (UTF-8 code points) than that, however it is set. An empty
// field shows its placeholder in the placeholder colour. Touch-enabled by default.
class TextField : public Text {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    bool init() override;
    bool init(const std::string& placeholder, const std::string& fontName, float fontSize);
    ~TextField() override;

    // Cut to the max length when one is enabled.
    void setString(const std::string& text) override;
    // In characters.
    size_t getStringLength() const;

    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setPlaceHolderColor(const Color4B& color);
    const Color4B& getPlaceHolderColor() const { return placeholderColor_; }

    // Enabling cuts the current text.
    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    // Characters; negative counts as 0.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }

    void attachWithIME();
    void detachWithIME();
    bool isAttachedWithIME() const { return focused_ == this; }
    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    // -- the host's side of the input method
    // The field that typed text goes to; null when none.
    static TextField* getFocused() { return focused_; }
    // Adds text to the focused field (up to its max length); a "\n" adds what comes before it and detaches.
    static void insertText(const std::string& text);
    // Removes the focused field's last character.
    static void deleteBackward();

    TextField() = default;

protected:
    void refreshDisplay() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void releaseUpEvent() override;
    void onExit() override;
    Widget* createCloneInstance() const override { return TextField::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    // The text cut to the max length.
    std::string fitted(const std::string& text) const;
    void insert(const std::string& text);
    void removeLastCharacter();
    void dispatchEvent(EventType type);

    static TextField* focused_;

    std::string placeholder_;
    Color4B placeholderColor_ = Color4B(127, 127, 127, 255);
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    Callback callback_;
};

}  // namespace engine::ui
