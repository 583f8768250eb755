#pragma once
#include <functional>
#include <string>

#include "platform/ui/ImageRenderer.h"
#include "platform/ui/Widget.h"

namespace engine::ui {

// A box that a click selects or unselects. It draws its background (the "selected" background while pressed,
// the disabled one when disabled) and, when selected, the cross over it. The selection changes before the
// touch and click callbacks run, so they read the new state. Its size follows the background's picture.
// Touch-enabled by default.
class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using Callback = std::function<void(Ref* sender, EventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& cross,
                            TextureResType type = TextureResType::LOCAL);
    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
              const std::string& backgroundDisabled, const std::string& crossDisabled, TextureResType type);

    void loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    const std::string& getBackGroundFile() const { return background_.normal.getFile(); }
    const std::string& getBackGroundSelectedFile() const { return background_.pressed.getFile(); }
    const std::string& getFrontCrossFile() const { return cross_.normal.getFile(); }
    const std::string& getBackGroundDisabledFile() const { return background_.disabled.getFile(); }
    const std::string& getFrontCrossDisabledFile() const { return cross_.disabled.getFile(); }

    // Setting it from code calls no callback.
    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    void addEventListener(Callback callback) { callback_ = std::move(callback); }

    Size getVirtualRendererSize() const override { return background_.normal.getSize(); }
    void draw(Canvas& canvas, const AffineTransform& transform) override;

    CheckBox() = default;

protected:
    void releaseUpEvent() override;
    Widget* createCloneInstance() const override { return CheckBox::create(); }
    void copySpecialProperties(const Widget* model) override;

private:
    StateImages background_;  // normal, pressed = the "selected" background, disabled
    StateImages cross_;       // normal, disabled
    bool selected_ = false;
    Callback callback_;
};

}  // namespace engine::ui
