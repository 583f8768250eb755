/*
 * Maps the type names of the layout format to pairs of functions, one that creates the node and
 * one that reads its own members. The table is constant, so the pointers findNodeKind returns stay
 * valid while the program runs.
 */
#include "platform/ui/NodeKinds.h"

#include <array>

#include "platform/scene/Layer.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBMFont.h"
#include "platform/ui/TextField.h"
#include "platform/ui/KindReaders.h"

namespace engine::ui {
namespace {

// Gives the create functions, which return their own class's pointer, the one signature that
// NodeKind::create needs.
template <class T>
Node* make() {
    return T::create();
}

// Stands in for kinds with no members of their own, so a caller can run readProperties without a
// null test.
void noProperties(Node* /*node*/, LayoutFields& /*fields*/) {}

const auto kKinds = std::to_array<NodeKind>({
    {"Node", make<Node>, noProperties},
    {"Layer", make<Layer>, noProperties},
    {"LayerColor", make<LayerColor>, noProperties},
    {"Sprite", make<Sprite>, readSprite},
    {"Panel", make<Layout>, readPanel},
    {"ImageView", make<ImageView>, readImageView},
    {"Button", make<Button>, readButton},
    {"Text", make<Text>, readText},
    {"TextBMFont", make<TextBMFont>, readTextBMFont},
    {"TextField", make<TextField>, readTextField},
    {"ScrollView", make<ScrollView>, readScrollView},
    {"Slider", make<Slider>, readSlider},
    {"LoadingBar", make<LoadingBar>, readLoadingBar},
    {"CheckBox", make<CheckBox>, readCheckBox},
});

}  // namespace

const NodeKind* findNodeKind(std::string_view type) {
    // The match is exact and case-sensitive: "sprite" does not find "Sprite".
    for (const NodeKind& kind : kKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

}  // namespace engine::ui
