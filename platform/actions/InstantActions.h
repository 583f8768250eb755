#pragma once
#include <functional>

#include "platform/actions/Action.h"
#include "platform/base/Geometry.h"

namespace engine {

// Each of these acts once, on its first step (or when a Sequence reaches it).

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    Place* clone() const override;
    void update(float t) override;

private:
    Vec2 position_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    ToggleVisibility* clone() const override;
    void update(float t) override;
};

// Removes the node from its parent; with cleanup (the default) its actions, including the one running
// this, and its callbacks stop. A node without a parent is left alone.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    RemoveSelf* clone() const override;
    void update(float t) override;

private:
    bool cleanup_ = true;
};

// Calls a function. The function may stop the node's actions or remove the node.
class CallFunc : public ActionInstant {
public:
    // An empty function does nothing.
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    CallFunc* clone() const override;
    void update(float t) override;

private:
    std::function<void()> function_;
};

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    // An empty function does nothing.
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(std::function<void(Node*)> function);
    CallFuncN* clone() const override;
    void update(float t) override;

private:
    std::function<void(Node*)> function_;
};

}  // namespace engine
