#pragma once

namespace engine {
class Node;
namespace ui {
class Button;
}
}  // namespace engine

// The gain text of a row's buy button (the tree's and every plant's) follows a small icon, "plusIcon", which
// the first call makes from the image file at the scale given, at the text's place; every call then centres
// icon and text side by side (a gap of 5) on the button as scaled.
void placeBuyButtonGain(engine::ui::Button* buy, engine::Node* gainLabel, const char* iconFile, float iconScale);
