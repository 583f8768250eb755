/*
 * Moves a playhead through a range of timeline frames and writes the sampled track values onto
 * nodes found below the action's target. step() and update() work out the new position, and both
 * hand it to seek(), which samples the tracks and writes them. The goto calls change range and
 * playing state first, then force a full write. At the end of the range the last-frame callback
 * may stop or replay this very action, so a looping step goes on only after reachedEnd() has
 * confirmed that neither happened.
 */
#include "platform/ui/TimelineAction.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/ui/FindByPath.h"

namespace engine::ui {
namespace {
// Time adds up in float steps of 1/60 s: a playhead this close to a whole frame is on it.
constexpr double kFrameEpsilon = 1e-4;

// 2.99995 becomes 3, while 2.5 stays as it is.
double snapToFrame(double frame) {
    double whole = std::round(frame);
    return std::fabs(frame - whole) < kFrameEpsilon ? whole : frame;
}
}  // namespace

TimelineAction* TimelineAction::create(std::shared_ptr<const Timeline> timeline) {
    return createAndInit<TimelineAction>(std::move(timeline));
}

bool TimelineAction::init(std::shared_ptr<const Timeline> timeline) {
    if (!timeline) return false;
    timeline_ = std::move(timeline);
    tracks_.assign(timeline_->tracks.size(), TrackState{});
    setRange(0, timeline_->endFrame, false);
    return true;
}

TimelineAction* TimelineAction::clone() const {
    TimelineAction* copy = create(timeline_);
    copy->setRange(start_, end_, loop_);
    copy->playing_ = playing_;
    copy->playhead_ = playhead_;
    copy->lastFrameCallback_ = lastFrameCallback_;
    return copy;
}

int TimelineAction::clampFrame(int frame) const { return std::clamp(frame, 0, timeline_->endFrame); }

void TimelineAction::setRange(int startFrame, int endFrame, bool loop) {
    if (startFrame < 0 || endFrame > timeline_->endFrame || startFrame > timeline_->endFrame) {
        log("timeline: frames %d to %d asked for, the timeline has 0 to %d", startFrame, endFrame, timeline_->endFrame);
    }
    start_ = clampFrame(startFrame);
    // A reversed range collapses to its start: 30 to 10 becomes 30 to 30, with a duration of 0.
    end_ = std::max(start_, clampFrame(endFrame));
    loop_ = loop;
    setDuration(static_cast<float>(end_ - start_) / FRAMES_PER_SECOND);
}

void TimelineAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // What was written or found missing belongs to the previous target's nodes.
    tracks_.assign(timeline_->tracks.size(), TrackState{});
    if (finished_) {  // run again after it ended: from the start
        finished_ = false;
        playing_ = true;
        playhead_ = start_;
    }
    // Starts from playhead_, not start_, so a goto made before the action ran is honoured.
    seek(playhead_, true);
}

void TimelineAction::gotoFrameAndPlay(int startFrame, bool loop) {
    gotoFrameAndPlay(startFrame, timeline_->endFrame, loop);
}

void TimelineAction::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    ++plays_;
    setRange(startFrame, endFrame, loop);
    finished_ = false;
    playing_ = true;
    seek(start_, true);
}

void TimelineAction::gotoFrameAndPause(int frame) {
    ++plays_;
    finished_ = false;
    playing_ = false;
    seek(clampFrame(frame), true);
}

int TimelineAction::getCurrentFrame() const {
    return std::max(0, static_cast<int>(std::floor(playhead_ + kFrameEpsilon)));
}

void TimelineAction::seek(double frame, bool force) {
    // Stored before the target check, and unsnapped, so fractions of a frame keep adding up.
    playhead_ = frame;
    if (!target_) return;
    double sample = snapToFrame(frame);
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const TimelineTrack& track = timeline_->tracks[i];
        TrackState& state = tracks_[i];
        if (state.missing) continue;
        TimelineValue value = track.valueAt(sample);
        if (!force && state.written == value) continue;
        Node* node = findByPath(target_, track.node);
        if (!node) {
            // Stays set until the next startWithTarget(); even a forced seek passes the track
            // over.
            state.missing = true;
            continue;
        }
        if (!applyTimelineValue(node, track.property, value)) {
            log("timeline: \"%s\" shows no picture; its track is skipped", track.node.c_str());
            state.missing = true;
            continue;
        }
        state.written = value;
    }
}

bool TimelineAction::reachedEnd() {
    if (!lastFrameCallback_) return true;
    unsigned run = currentRun();
    unsigned plays = plays_;
    std::function<void()> callback = lastFrameCallback_;  // it may replace itself
    callback();
    return !interrupted(run) && plays == plays_;
}

void TimelineAction::step(float dt) {
    stepped_ = true;
    if (!playing_ || !target_) return;
    double frame = playhead_ + static_cast<double>(dt) * FRAMES_PER_SECOND;
    if (frame < end_ - kFrameEpsilon) {
        seek(frame, false);
        return;
    }
    if (!loop_) {
        seek(end_, false);
        // The state is settled before the callback runs, so a replay started there is not
        // overwritten.
        finished_ = true;
        playing_ = false;
        reachedEnd();
        return;
    }
    double period = end_ - start_;
    // With a looping range of 0 to 10 and a frame of 25, frame 10 is shown and the callback runs,
    // twice; 25 drops to 15, then 5, which is shown after the loop.
    for (int pass = 0; frame >= end_ - kFrameEpsilon; ++pass) {
        if (pass == MAX_PASSES_PER_STEP) {
            frame = start_ + std::fmod(frame - start_, period);
            break;
        }
        seek(end_, false);
        if (!reachedEnd()) return;
        // Subtracting an empty period would never bring the frame below the end.
        if (period <= 0) {
            frame = start_;
            break;
        }
        // A frame accepted slightly before the end would otherwise land just below the start.
        frame = std::max<double>(start_, frame - period);
    }
    seek(frame, false);
}

void TimelineAction::update(float t) {
    if (!target_) return;
    // For a range of 10 to 40, a progress of 0.5 shows frame 25.
    seek(start_ + (end_ - start_) * static_cast<double>(std::clamp(t, 0.0f, 1.0f)), false);
    if (t >= 1 && !finished_) {
        finished_ = true;
        playing_ = false;
        reachedEnd();
    }
}

}  // namespace engine::ui
