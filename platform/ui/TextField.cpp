/*
 * Routes typed text to one focused field and keeps each field's string within its limit. The
 * static focused_ is shared by all fields: attachWithIME and detachWithIME change it and send
 * events, while the destructor and onExit clear it silently. insertText and deleteBackward edit
 * the focused field through setString, where fitted does the cutting. Handlers run in the middle
 * of these calls, so focus changes before its event is sent.
 */
#include "platform/ui/TextField.h"

#include <algorithm>

#include "platform/base/Ref.h"
#include "platform/media/Utf8.h"

namespace engine::ui {

TextField* TextField::focused_ = nullptr;

TextField* TextField::create() { return createAndInit<TextField>(); }

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    return createAndInit<TextField>(placeholder, fontName, fontSize);
}

bool TextField::init() {
    if (!Text::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool TextField::init(const std::string& placeholder, const std::string& fontName, float fontSize) {
    if (!init()) return false;
    setFontName(fontName);
    setFontSize(fontSize);
    setPlaceHolder(placeholder);
    return true;
}

TextField::~TextField() {
    // focused_ is a plain pointer that owns nothing, so it would dangle if it outlived the field.
    if (focused_ == this) focused_ = nullptr;
}

// ---------------------------------------------------------------- text

std::string TextField::fitted(const std::string& text) const {
    if (!maxLengthEnabled_) return text;
    const auto chars = decodeUtf8(text);
    if (chars.size() <= static_cast<size_t>(maxLength_)) return text;
    // Cuts at the byte where the first surplus character starts, so no character is split: with a
    // limit of 2, "aéb" has offsets 0, 1 and 3 and keeps its first 3 bytes. The size check above
    // guarantees that this index exists.
    return text.substr(0, chars[static_cast<size_t>(maxLength_)].offset);
}

void TextField::setString(const std::string& text) { Text::setString(fitted(text)); }

size_t TextField::getStringLength() const { return decodeUtf8(getString()).size(); }

void TextField::refreshDisplay() {
    if (getString().empty())
        showText(placeholder_, placeholderColor_);
    else
        Text::refreshDisplay();
}

void TextField::setPlaceHolder(const std::string& placeholder) {
    placeholder_ = placeholder;
    refreshDisplay();
}

void TextField::setPlaceHolderColor(const Color4B& color) {
    placeholderColor_ = color;
    refreshDisplay();
}

void TextField::setMaxLengthEnabled(bool enabled) {
    maxLengthEnabled_ = enabled;
    // Passes the stored text through fitted again. Turning the limit off does not bring back
    // characters already cut.
    setString(getString());
}

void TextField::setMaxLength(int length) {
    maxLength_ = std::max(0, length);
    setString(getString());
}

// ---------------------------------------------------------------- input method

void TextField::dispatchEvent(EventType type) {
    if (!callback_) return;
    Callback callback = callback_;
    callback(this, type);
}

void TextField::attachWithIME() {
    if (focused_ == this) return;
    // The other field's handler may remove either field.
    RefPtr<TextField> keep(this);
    // Must come before focused_ is replaced, since detachWithIME does nothing for a field that is
    // not focused.
    if (RefPtr<TextField> previous = focused_) previous->detachWithIME();
    focused_ = this;
    dispatchEvent(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    if (focused_ != this) return;
    // Cleared before the event, so the handler sees the field detached and can attach it again
    // without that being undone.
    focused_ = nullptr;
    dispatchEvent(EventType::DETACH_WITH_IME);
}

void TextField::insert(const std::string& text) {
    const size_t newline = text.find('\n');
    // Without a newline, find returns npos and the whole text is taken. "ab\ncd" types "ab", drops
    // "cd" and then detaches.
    const std::string typed = text.substr(0, newline);
    const std::string before = getString();
    setString(before + typed);
    // A full field cuts the addition away again, leaving the string as it was, and then no event
    // is sent.
    if (getString() != before) dispatchEvent(EventType::INSERT_TEXT);
    if (newline != std::string::npos) detachWithIME();
}

void TextField::removeLastCharacter() {
    const std::string& text = getString();
    if (text.empty()) return;
    // The last character's offset is the length of what stays: in "aé" it is 1, so both bytes of
    // "é" go.
    setString(text.substr(0, decodeUtf8(text).back().offset));
    dispatchEvent(EventType::DELETE_BACKWARD);
}

// A handler may remove the field: it is held for the length of the call.
void TextField::insertText(const std::string& text) {
    if (RefPtr<TextField> field = focused_) field->insert(text);
}

void TextField::deleteBackward() {
    if (RefPtr<TextField> field = focused_) field->removeLastCharacter();
}

bool TextField::onTouchBegan(Touch* touch, Event* event) {
    if (Text::onTouchBegan(touch, event)) return true;
    detachWithIME();
    return false;
}

void TextField::releaseUpEvent() {
    attachWithIME();
    Text::releaseUpEvent();
}

void TextField::onExit() {
    // Off the screen, nothing types into it; no callback while the tree is changing.
    if (focused_ == this) focused_ = nullptr;
    Text::onExit();
}

// ---------------------------------------------------------------- copies

void TextField::copySpecialProperties(const Widget* model) {
    const auto* field = dynamic_cast<const TextField*>(model);
    if (field) {
        // The limit has to be in place before the base copy below, which ends in setString and so
        // in fitted and refreshDisplay.
        placeholder_ = field->placeholder_;
        placeholderColor_ = field->placeholderColor_;
        maxLengthEnabled_ = field->maxLengthEnabled_;
        maxLength_ = field->maxLength_;
        callback_ = field->callback_;
    }
    Text::copySpecialProperties(model);
}

}  // namespace engine::ui
