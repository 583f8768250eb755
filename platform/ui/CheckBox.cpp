/*
 * Builds a check box from two picture sets, the background and the cross, and flips its selection
 * when the release event arrives. The wider init() runs the plain one first and then loads all
 * five pictures through the single loaders. Drawing puts both sets in the same rectangle, the
 * whole content box, so the cross stretches with the background.
 */
#include "platform/ui/CheckBox.h"

namespace engine::ui {

CheckBox* CheckBox::create() { return createAndInit<CheckBox>(); }

CheckBox* CheckBox::create(const std::string& background, const std::string& cross, TextureResType type) {
    // The empty names leave the pressed background and both disabled looks without pictures, so
    // StateImages falls back to the normal ones.
    return create(background, "", cross, "", "", type);
}

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled, TextureResType type) {
    return createAndInit<CheckBox>(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

bool CheckBox::init(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                    const std::string& backgroundDisabled, const std::string& crossDisabled, TextureResType type) {
    if (!init()) return false;
    loadTextures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled, type);
    return true;
}

void CheckBox::loadTextures(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type) {
    loadTextureBackGround(background, type);
    loadTextureBackGroundSelected(backgroundSelected, type);
    loadTextureFrontCross(cross, type);
    loadTextureBackGroundDisabled(backgroundDisabled, type);
    loadTextureFrontCrossDisabled(crossDisabled, type);
}

void CheckBox::loadTextureBackGround(const std::string& file, TextureResType type) {
    background_.normal.load(file, type);
    // Only this picture feeds getVirtualRendererSize(), so the other four loaders have no size to
    // refresh.
    updateContentSizeToRenderer();
}
void CheckBox::loadTextureBackGroundSelected(const std::string& file, TextureResType type) {
    background_.pressed.load(file, type);
}
void CheckBox::loadTextureFrontCross(const std::string& file, TextureResType type) { cross_.normal.load(file, type); }
void CheckBox::loadTextureBackGroundDisabled(const std::string& file, TextureResType type) {
    background_.disabled.load(file, type);
}
void CheckBox::loadTextureFrontCrossDisabled(const std::string& file, TextureResType type) {
    cross_.disabled.load(file, type);
}

void CheckBox::draw(Canvas& canvas, const AffineTransform& transform) {
    const Rect box(Vec2::ZERO, getContentSize());
    background_.draw(canvas, transform, box, *this);
    // No loader fills cross_.pressed, so a held box shows its normal cross over the pressed
    // background.
    if (selected_) cross_.draw(canvas, transform, box, *this);
}

void CheckBox::releaseUpEvent() {
    selected_ = !selected_;
    if (callback_) {
        // Runs a copy, because the listener may call addEventListener() on this box, which would
        // replace callback_ while it is still executing.
        Callback callback = callback_;
        callback(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
    }
    Widget::releaseUpEvent();
}

void CheckBox::copySpecialProperties(const Widget* model) {
    const auto* box = dynamic_cast<const CheckBox*>(model);
    if (!box) return;
    background_ = box->background_;
    cross_ = box->cross_;
    selected_ = box->selected_;
    // The clone reports to the same listener as its model, with itself as the sender.
    callback_ = box->callback_;
}

}  // namespace engine::ui
