#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/media/SkeletonData.h"
#include "platform/media/SkeletonPose.h"
#include "platform/media/SkeletonTrackEntry.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Node.h"

namespace engine {

// A node that shows an animated skeleton (docs/skeleton-format.md). The skeleton's origin is the node's origin;
// its content size is the file's size. Animations play on tracks: each track has a current entry and a queue,
// and higher tracks lay their keyed channels over lower ones.
//
// The animation advances in update(dt), which the node schedules for itself: it moves only while the node is
// part of the running scene and not paused, like any scheduled callback. It is not an action, so
// stopAllActions leaves it playing.
class SkeletonAnimation : public Node {
public:
    static constexpr int MAX_TRACKS = 8;
    using TrackListener = std::function<void(SkeletonTrackEntry* entry)>;

    // `scale` multiplies the skeleton's data (bone positions, attachment sizes, the size), not the node's scale.
    // Never null: a missing, unreadable or invalid file gives an empty skeleton and one log line.
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonName, const std::string& atlasName,
                                                 float scale = 1);

    // True when the file could not be loaded.
    bool isEmpty() const { return !loaded_; }
    const SkeletonData& getSkeletonData() const { return *data_; }

    // Replaces the track's animation (and drops its queue). Null, changing nothing, when the skeleton has no
    // animation of that name or the track is out of range.
    SkeletonTrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    // Queues an animation after the track's last one: it starts `delay` seconds after the entry before it
    // completes a loop (at once, after the delay, on an empty track). Null as for setAnimation.
    SkeletonTrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0);
    const SkeletonAnimationData* findAnimation(const std::string& name) const { return data_->findAnimation(name); }
    bool hasAnimation(const std::string& name) const { return findAnimation(name) != nullptr; }
    // Null when the track plays nothing.
    SkeletonTrackEntry* getCurrent(int trackIndex = 0) const;
    // The pose returns to the setup pose for what the cleared tracks animated.
    void clearTrack(int trackIndex);
    void clearTracks();

    // Animation seconds per second; negative values count as 0.
    void setTimeScale(float timeScale);
    float getTimeScale() const { return timeScale_; }

    // Completion: each time an entry reaches the end of a loop (at most once a frame), or a one-shot its end,
    // where it then holds its last pose. End: an entry leaves its track (replaced, succeeded by a queued one,
    // cleared). Listeners may change the tracks or remove the node.
    void setCompleteListener(TrackListener listener) { completeListener_ = std::move(listener); }
    void setEndListener(TrackListener listener) { endListener_ = std::move(listener); }

    // Advances every track by dt × time scale. update(0) shows the current pose at once.
    void update(float dt) override;
    // The box of the current pose in the parent's space.
    Rect getBoundingBox() const override;
    // The pose's attachments as triangles, coloured by the node's displayed colour and opacity.
    void draw(Canvas& canvas, const AffineTransform& transform) override;

private:
    struct Track {
        RefPtr<SkeletonTrackEntry> current;
        std::deque<RefPtr<SkeletonTrackEntry>> queue;
    };

    SkeletonAnimation() = default;
    void initWithJsonFile(const std::string& jsonName, const std::string& atlasName, float scale);
    Track* track(int trackIndex);
    RefPtr<SkeletonTrackEntry> makeEntry(int trackIndex, const std::string& name, bool loop, float delay) const;
    void advanceTrack(Track& track, double step);
    // The entry leaves the track: kept alive to the end of the frame, then the end listener hears of it.
    void endEntry(RefPtr<SkeletonTrackEntry> entry);
    void dropQueue(Track& track);
    void notify(const TrackListener& listener, SkeletonTrackEntry* entry);
    const SkeletonPose& pose() const;

    std::shared_ptr<const SkeletonData> data_;
    bool loaded_ = false;
    std::array<Track, MAX_TRACKS> tracks_;
    float timeScale_ = 1;
    TrackListener completeListener_, endListener_;

    // One canvas call: neighbouring pieces that share a texture and a blend.
    struct Batch {
        const Texture* texture;
        BlendFunc blend;
        size_t firstVertex, vertexCount;  // into vertices_
        size_t firstIndex, indexCount;    // into indices_, counting from the batch's first vertex
    };
    // Batches, indices and texture coordinates for the pose's layout.
    void batchPieces(const SkeletonPose& p);

    mutable SkeletonPose pose_;
    mutable bool poseDirty_ = true;
    // What draw hands the canvas; positions and colours are refreshed on every draw, the rest when the pose's
    // layout changes.
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::uint64_t batchedLayout_ = 0;
};

}  // namespace engine
