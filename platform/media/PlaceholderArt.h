#pragma once
#include <string>
#include <string_view>

#include "platform/base/Geometry.h"

namespace engine {

class Image;

// What a missing image or sprite frame looks like: a square in a colour taken from a hash of its name, with a
// border and the name written on it, so a gap in the art is visible and says what is missing.
struct PlaceholderArt {
    static constexpr int SIZE = 64;

    // The same name always gives the same colour.
    static Color3B colorFor(std::string_view name);
    // Black or white, whichever reads better on the colour.
    static Color3B inkFor(const Color3B& background);
    // A new, autoreleased SIZE × SIZE image. A name too long for the square shows its end (the file name).
    static Image* createImage(const std::string& name);
};

}  // namespace engine
