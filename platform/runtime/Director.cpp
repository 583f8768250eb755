/*
 * Drives the game one frame at a time and owns the scheduler, actions, events, view and scenes.
 * Scene changes and functions from other threads are only queued when requested; step applies them
 * before updating timers and actions, then renders, runs the frame-end handlers, commits the store
 * and drains the autorelease pool.
 */
#include "platform/runtime/Director.h"

#include "platform/actions/ActionManager.h"
#include "platform/base/Ref.h"
#include "platform/runtime/EventDispatcher.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/View.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"

namespace engine {
namespace {
Director* instance = nullptr;
}

Director* Director::getInstance() {
    if (!instance) instance = new Director();
    return instance;
}

bool Director::exists() { return instance != nullptr; }

void Director::destroyInstance() {
    if (!instance) return;
    // The pointer is cleared only afterwards, so code run by the destructor still reaches this
    // director and does not create a second one.
    delete instance;
    instance = nullptr;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

Director::~Director() {
    if (runningScene_) {
        runningScene_->onExit();
        runningScene_->cleanup();
        runningScene_->release();
        runningScene_ = nullptr;
    }
    if (nextScene_) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    if (view_) view_->release();
    view_ = nullptr;
    // Releasing pooled objects may run node destructors, which still talk to the managers.
    AutoreleasePool::getInstance().drain();
    // The managers are emptied after the first drain; the second frees what they released into the
    // pool.
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->removeAllEventListeners();
    AutoreleasePool::getInstance().drain();
}

void Director::setView(View* view) {
    // Retaining first keeps the view alive when the same one is set again.
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::getWinSize() const {
    if (!view_) return Size(1334, 750);
    return view_->getDesignResolutionSize();
}

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : getWinSize(); }
Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2::ZERO; }

void Director::runWithScene(Scene* scene) { replaceScene(scene); }

void Director::replaceScene(Scene* scene) {
    if (!scene || scene == nextScene_) return;
    scene->retain();
    // Only the last scene requested before a step runs; an earlier pending one loses its reference
    // here.
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
}

void Director::applyPendingScene() {
    if (!nextScene_) return;
    Scene* incoming = nextScene_;
    // Cleared before the scene hooks run, so a replaceScene made inside them stays pending for the
    // next step.
    nextScene_ = nullptr;
    if (runningScene_ == incoming) {
        // The running scene already holds its own reference, so the extra one is given back and
        // the scene carries on.
        incoming->release();
        return;
    }
    if (runningScene_) {
        runningScene_->onExit();
        runningScene_->cleanup();
        runningScene_->release();
    }
    runningScene_ = incoming;  // keeps the reference taken in replaceScene
    runningScene_->onEnter();
}

void Director::performFunctionInMainThread(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(std::move(fn));
}

void Director::runMainThreadQueue() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        // Functions run outside the lock, so one may queue another without deadlock; that one
        // waits for the next step.
        work.swap(queue_);
    }
    for (auto& fn : work) fn();
}

void Director::step(float dt) {
    ++totalFrames_;
    deltaTime_ = dt;
    applyPendingScene();
    runMainThreadQueue();
    scheduler_->update(dt);
    actionManager_->update(dt);
    // Without a renderer or a scene the post-render tasks stay queued.
    if (renderer_ && runningScene_) {
        renderer_(runningScene_);
        std::vector<std::function<void()>> tasks;
        // Swapped out first, so a task added by a task runs after the next render.
        tasks.swap(postRenderTasks_);
        for (auto& task : tasks) task();
    }
    for (auto& handler : frameEndHandlers_) handler();
    KeyValueStore::commitInstance();
    // Last, so objects autoreleased during the step outlive the work above.
    AutoreleasePool::getInstance().drain();
}

}  // namespace engine
