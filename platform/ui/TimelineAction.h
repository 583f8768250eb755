#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/actions/Action.h"
#include "platform/ui/Timeline.h"

namespace engine::ui {

// Plays a layout file's timeline on the root of a tree built from that file: run it on the root, then
// choose what to play. It advances by the frame's dt at 60 frames a second, between whole frames too, and
// writes a property only when its track's value changes (code may move a node whose track holds still).
// Until told otherwise it plays the whole timeline once.
//
// Playing once, it stops at the range's end frame and is done. Looping, the end frame is the start frame
// of the next pass (a range of n frames takes n/60 s a pass). Either way the last-frame callback runs
// once each time the end frame is reached. A node a track names but the tree lacks is logged once and
// skipped.
class TimelineAction : public ActionInterval {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    // A long stall plays at most this many loop passes in one step; the rest is dropped.
    static constexpr int MAX_PASSES_PER_STEP = 100;

    static TimelineAction* create(std::shared_ptr<const Timeline> timeline);
    bool init(std::shared_ptr<const Timeline> timeline);
    TimelineAction* clone() const override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    // Inside a sequence or an ease: progress t plays the range once.
    void update(float t) override;
    bool isDone() const override { return !loop_ && finished_; }

    // Plays from startFrame to the timeline's end frame, or to endFrame. Frames are kept within
    // 0..getLastFrame(), and an end before the start is taken as the start. Shows the start frame at once
    // when the action runs.
    void gotoFrameAndPlay(int startFrame, bool loop);
    void gotoFrameAndPlay(int startFrame, int endFrame, bool loop);
    // Shows the frame and stays there (the action keeps running, doing nothing) until played again.
    void gotoFrameAndPause(int frame);
    void pause() { playing_ = false; }
    void resume() { playing_ = !finished_; }
    bool isPlaying() const { return playing_; }

    int getCurrentFrame() const;
    int getStartFrame() const { return start_; }
    int getEndFrame() const { return end_; }
    bool isLoop() const { return loop_; }
    // The timeline's last frame (getDuration() is the range's length in seconds, as for every action).
    int getLastFrame() const { return timeline_->endFrame; }
    const Timeline& getTimeline() const { return *timeline_; }

    // Runs each time the playhead reaches the range's end frame. It may stop the action, replay it or
    // remove its node.
    void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }

private:
    struct TrackState {
        std::optional<TimelineValue> written;  // what this action last wrote
        bool missing = false;                  // its node was not found (logged once)
    };
    int clampFrame(int frame) const;
    void setRange(int startFrame, int endFrame, bool loop);
    // Moves the playhead and writes what changed; `force` writes every track.
    void seek(double frame, bool force);
    // Runs the callback; false when it stopped or replayed this action.
    bool reachedEnd();

    std::shared_ptr<const Timeline> timeline_;
    std::vector<TrackState> tracks_;
    std::function<void()> lastFrameCallback_;
    int start_ = 0, end_ = 0;
    bool loop_ = false;
    bool playing_ = true;
    bool finished_ = false;
    double playhead_ = 0;
    unsigned plays_ = 0;  // counts goto calls, so a callback that replays is noticed
};

}  // namespace engine::ui
