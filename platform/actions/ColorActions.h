#pragma once
#include <cstdint>

#include "platform/actions/Action.h"
#include "platform/base/Geometry.h"

namespace engine {

// Opacity and colour, from the node's value at start.

// Fades to an opacity from the node's opacity at start.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    std::uint8_t from_ = 255, to_ = 255;
};

// Fades to 255 from the current opacity (so a node at 255 stays put: set 0 first for a fade from nothing).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
};

// Fades to 0 from the current opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
};

// Tints to a colour from the node's colour at start.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, unsigned char red, unsigned char green, unsigned char blue);
    bool init(float duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B from_, to_;
};

}  // namespace engine
