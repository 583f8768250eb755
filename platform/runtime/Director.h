#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/base/Geometry.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;
class View;

// Runs the frames. `step(dt)` is one frame, in this order:
//   pending scene change, main-thread queue, scheduler, actions, render (when a renderer is set),
//   post-render tasks, frame-end handlers, the key-value store's commit, autorelease pool drain.
class Director {
public:
    static Director* getInstance();
    static bool exists();
    // Tears the director down: the running scene exits and is cleaned up, every timer, action and listener
    // goes, the pool drains. The next getInstance() starts afresh (tests, the end of the program).
    static void destroyInstance();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    View* getView() const { return view_; }
    void setView(View* view);  // retained
    // The design resolution (adjusted by fixed-height / fixed-width policies); the frame size without a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // While stopped, the host draws and steps no frames.
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }

    // Both take effect at the start of the next frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }

    void step(float dt);
    std::uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    // Safe from any thread; runs on the main thread at the start of the next frame, in order.
    void performFunctionInMainThread(std::function<void()> fn);

    // Drawing hooks for the renderer and screen capture.
    void setRenderer(std::function<void(Scene*)> renderer) { renderer_ = std::move(renderer); }
    // Runs once, after the next frame has been drawn.
    void addPostRenderTask(std::function<void()> task) { postRenderTasks_.push_back(std::move(task)); }
    bool hasPostRenderTasks() const { return !postRenderTasks_.empty(); }
    // Runs at the end of every frame (before the pool drains).
    void addFrameEndHandler(std::function<void()> handler) { frameEndHandlers_.push_back(std::move(handler)); }

    // Asks the program to quit after this frame.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

private:
    Director();
    ~Director();
    void applyPendingScene();
    void runMainThreadQueue();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    View* view_ = nullptr;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    float contentScaleFactor_ = 1;
    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool displayStats_ = false;
    bool ended_ = false;
    std::uint64_t totalFrames_ = 0;
    float deltaTime_ = 0;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
    std::function<void(Scene*)> renderer_;
    std::vector<std::function<void()>> postRenderTasks_;
    std::vector<std::function<void()>> frameEndHandlers_;
};

}  // namespace engine
