#pragma once
#include "platform/scene/Scene.h"

namespace engine {
class Label;
class LayerColor;
}
namespace engine::ui {
class Layout;
}

namespace host {

// What the program plays until the game's own application arrives: a coloured background ("background") with
// one button-like panel in the middle ("background/tapArea"). Each click on it counts in the store
// ("demo_taps"); the back key ends the program.
class DemoScene : public engine::Scene {
public:
    static constexpr const char* kTapsKey = "demo_taps";

    static DemoScene* create();
    bool init() override;
    // Fills the visible area again after a screen-size change.
    void fitToScreen();

    DemoScene() = default;  // use create()

private:
    void listenForBack();

    engine::LayerColor* background_ = nullptr;
    engine::ui::Layout* tapArea_ = nullptr;
    engine::Label* tapLabel_ = nullptr;
};

}  // namespace host
