/*
 * Plays skeleton animations on parallel tracks and draws the resulting pose as batched triangles.
 * Each update moves time forward track by track, hands leftover time to queued entries and calls
 * the listeners, which may change the tracks while this runs. Track changes only mark the pose
 * dirty; it is rebuilt when drawing or the bounding box next asks for it. Drawing reuses its
 * batches until the pose's layout version changes, and refreshes only positions and colours.
 */
#include "platform/media/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/media/SkeletonLoader.h"

namespace engine {
namespace {

// Bounds the work of one update when listeners keep queueing zero-length animations.
constexpr int kMaxEntriesPerUpdate = 64;

// One shared instance stands in for data that failed to load, so after initialisation data_ can be
// dereferenced without a null check.
const std::shared_ptr<const SkeletonData>& emptySkeleton() {
    static const auto empty = std::make_shared<const SkeletonData>();
    return empty;
}

unsigned char scaleChannel(unsigned char value, unsigned factor) {
    // Adding 127 rounds to nearest: 128 scaled by 128 gives 16511 / 255 = 64, and a factor of 255
    // leaves the value as it was.
    return static_cast<unsigned char>((value * factor + 127) / 255);
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonName, const std::string& atlasName,
                                                         float scale) {
    auto* node = new SkeletonAnimation();
    node->initWithJsonFile(jsonName, atlasName, scale);
    node->autorelease();
    return node;
}

void SkeletonAnimation::initWithJsonFile(const std::string& jsonName, const std::string& atlasName, float scale) {
    if (!std::isfinite(scale)) {
        log("skeleton: \"%s\": scale is not a number; using 1", jsonName.c_str());
        scale = 1;
    }
    data_ = loadSkeletonData(jsonName, atlasName, scale);
    loaded_ = data_ != nullptr;
    if (!loaded_) data_ = emptySkeleton();
    setContentSize(data_->size);
    scheduleUpdate();
}

// ---------------------------------------------------------------- tracks

SkeletonAnimation::Track* SkeletonAnimation::track(int trackIndex) {
    if (trackIndex >= 0 && trackIndex < MAX_TRACKS) return &tracks_[static_cast<size_t>(trackIndex)];
    log("skeleton: track %d is out of range 0..%d", trackIndex, MAX_TRACKS - 1);
    return nullptr;
}

RefPtr<SkeletonTrackEntry> SkeletonAnimation::makeEntry(int trackIndex, const std::string& name, bool loop,
                                                        float delay) const {
    const SkeletonAnimationData* animation = findAnimation(name);
    if (!animation) return {};
    RefPtr<SkeletonTrackEntry> entry(new SkeletonTrackEntry(animation, trackIndex, loop, std::max(delay, 0.f)));
    entry->release();  // the handle holds the only reference
    return entry;
}

SkeletonTrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    Track* t = track(trackIndex);
    if (!t) return nullptr;
    // The entry is made before the track is touched, so an unknown name leaves the current
    // animation and the queue as they were.
    RefPtr<SkeletonTrackEntry> entry = makeEntry(trackIndex, name, loop, 0);
    if (!entry) return nullptr;
    dropQueue(*t);
    RefPtr<SkeletonTrackEntry> old = std::move(t->current);
    t->current = entry;
    poseDirty_ = true;
    // The end listener runs last, when the new entry is already in place. If it replaces that
    // entry in turn, the pointer returned below still lasts to the end of the frame, because
    // leaving a track autoreleases the entry.
    if (old) endEntry(std::move(old));
    return entry.get();
}

SkeletonTrackEntry* SkeletonAnimation::addAnimation(int trackIndex, const std::string& name, bool loop, float delay) {
    Track* t = track(trackIndex);
    if (!t) return nullptr;
    RefPtr<SkeletonTrackEntry> entry = makeEntry(trackIndex, name, loop, delay);
    if (!entry) return nullptr;
    if (!t->current) {
        // With nothing to follow, the entry becomes current at once and its delay stays in wait_.
        // Until that runs out, advanceTrack holds its time and pose() leaves it out.
        t->current = entry;
        poseDirty_ = true;
    } else {
        // A one-shot that already ended has nothing left to complete: the delay runs from now.
        if (t->queue.empty() && !t->current->getLoop() && t->current->isComplete()) entry->armed_ = true;
        t->queue.push_back(entry);
    }
    return entry.get();
}

SkeletonTrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    // Unlike track(), this treats an index out of range as an empty track and logs nothing.
    if (trackIndex < 0 || trackIndex >= MAX_TRACKS) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)].current.get();
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    Track* t = track(trackIndex);
    if (!t) return;
    dropQueue(*t);
    RefPtr<SkeletonTrackEntry> old = std::move(t->current);
    poseDirty_ = true;
    if (old) endEntry(std::move(old));
}

void SkeletonAnimation::clearTracks() {
    // An end listener called for one track may start an animation on a track already cleared, and
    // that animation stays.
    for (int i = 0; i < MAX_TRACKS; ++i) clearTrack(i);
}

// The comparison is false for NaN, so that becomes 0 too.
void SkeletonAnimation::setTimeScale(float timeScale) { timeScale_ = timeScale > 0 ? timeScale : 0; }

void SkeletonAnimation::dropQueue(Track& track) {
    // Queued entries never played, so they go without a call to the end listener.
    for (auto& queued : track.queue) {
        queued->retain();
        queued->autorelease();  // its pointer was handed out: valid to the end of the frame
    }
    track.queue.clear();
}

void SkeletonAnimation::endEntry(RefPtr<SkeletonTrackEntry> entry) {
    entry->retain();
    entry->autorelease();
    notify(endListener_, entry.get());
}

void SkeletonAnimation::notify(const TrackListener& listener, SkeletonTrackEntry* entry) {
    if (!listener) return;
    TrackListener call = listener;  // the listener may replace itself
    call(entry);
}

// ---------------------------------------------------------------- time

void SkeletonAnimation::update(float dt) {
    RefPtr<SkeletonAnimation> keep(this);  // a listener may remove the node
    double step = static_cast<double>(dt > 0 ? dt : 0) * timeScale_;
    for (Track& t : tracks_) advanceTrack(t, step);
    // Set after the tracks have moved, since a listener that reads the bounding box during the
    // loop clears the flag.
    poseDirty_ = true;
}

void SkeletonAnimation::advanceTrack(Track& track, double step) {
    // Each turn handles one entry and passes the unused part of the step to its successor. When
    // the cap is reached, the rest of the step is dropped.
    for (int guard = 0; guard < kMaxEntriesPerUpdate && track.current; ++guard) {
        // This reference keeps the entry alive while listeners replace or clear the track.
        RefPtr<SkeletonTrackEntry> entry = track.current;
        // An entry that began an empty track waits out its delay before it plays.
        if (entry->wait_ > 0) {
            entry->wait_ -= static_cast<float>(step);
            if (entry->wait_ > 0) return;
            // Only the time beyond the delay is played: a wait of 0.1 and a step of 0.25 leave a
            // step of 0.15.
            step = -entry->wait_;
            entry->wait_ = 0;
        }

        entry->trackTime_ += step;
        const double duration = entry->animation_->duration;
        bool completed = false;
        double overflow = 0;  // time past the end just reached
        if (entry->loop_ && duration > 0) {
            auto loops = static_cast<long>(std::floor(entry->trackTime_ / duration));
            // A step across several loops reports one completion: with a duration of 1, going from
            // 0.9 to 3.5 gives 3 loops and an overflow of 0.5.
            if (loops > entry->completedLoops_) {
                completed = true;
                entry->completedLoops_ = loops;
                overflow = entry->trackTime_ - static_cast<double>(loops) * duration;
            }
        } else if (entry->loop_) {
            completed = step > 0;  // a zero-length loop ends every frame that moves
            entry->completedLoops_ += completed;
        } else if (entry->completedLoops_ == 0 && entry->trackTime_ >= duration) {
            completed = true;
            // Marks the one-shot as done, so later updates do not report its end again.
            entry->completedLoops_ = 1;
            overflow = entry->trackTime_ - duration;
        }
        if (completed) {
            notify(completeListener_, entry.get());
            // The rest of the step belonged to the old entry, so whatever the listener put here
            // starts with the next update.
            if (track.current.get() != entry.get()) return;  // the listener changed the track
        }

        // The queue is read after the complete listener has run, so an entry queued there can
        // follow in this same update.
        if (track.queue.empty()) return;
        RefPtr<SkeletonTrackEntry> next = track.queue.front();
        if (next->armed_) {
            // An armed entry is already counting down, so the whole step is taken off its delay
            // while the current entry plays on.
            next->wait_ -= static_cast<float>(step);
        } else if (completed) {
            next->armed_ = true;
            // The delay starts at the completion, so only the time past it counts. With a duration
            // of 1 and a delay of 0.5, reaching 1.2 leaves a wait of 0.3; a further step of 0.4
            // then starts the entry 0.1 in.
            next->wait_ -= static_cast<float>(overflow);
        } else {
            return;
        }
        if (next->wait_ > 0) return;
        step = -next->wait_;  // what is left of this frame plays on the new entry
        next->wait_ = 0;
        track.queue.pop_front();
        // The successor is in place before the end listener hears of the old entry, so getCurrent
        // already returns the new one there.
        track.current = next;
        endEntry(std::move(entry));
        if (track.current.get() != next.get()) return;
    }
}

// ---------------------------------------------------------------- look

const SkeletonPose& SkeletonAnimation::pose() const {
    if (poseDirty_) {
        // Starts from the setup pose each time, so channels that no track animates any more fall
        // back to it. Tracks are applied in rising order to let higher ones override, and build
        // must come after all of them.
        pose_.reset(*data_);
        for (const Track& t : tracks_)
            if (t.current && t.current->wait_ <= 0)
                pose_.apply(*data_, t.current->getAnimation(), t.current->getAnimationTime());
        pose_.build(*data_);
        poseDirty_ = false;
    }
    return pose_;
}

Rect SkeletonAnimation::getBoundingBox() const { return pose().bounds(getNodeToParentTransform()); }

void SkeletonAnimation::draw(Canvas& canvas, const AffineTransform& transform) {
    const SkeletonPose& p = pose();
    const unsigned opacity = getDisplayedOpacity();
    if (p.pieces().empty() || opacity == 0) return;
    // Must come before the loop below, because batchPieces sizes vertices_ to match the pose.
    if (p.layoutVersion() != batchedLayout_) batchPieces(p);
    const Color3B tint = getDisplayedColor();
    const std::vector<Vec2>& positions = p.positions();
    for (const SkeletonPose::Piece& piece : p.pieces()) {
        const Color4B color(scaleChannel(piece.color.r, tint.r), scaleChannel(piece.color.g, tint.g),
                            scaleChannel(piece.color.b, tint.b), scaleChannel(piece.color.a, opacity));
        for (size_t v = piece.firstVertex; v < piece.firstVertex + piece.vertexCount; ++v) {
            // The transform is applied here, so the canvas receives positions that are already
            // transformed.
            vertices_[v].position = transform.apply(positions[v]);
            vertices_[v].color = color;
        }
    }
    for (const Batch& batch : batches_)
        canvas.drawTriangles(batch.texture, vertices_.data() + batch.firstVertex, batch.vertexCount,
                             indices_.data() + batch.firstIndex, batch.indexCount, batch.blend);
}

void SkeletonAnimation::batchPieces(const SkeletonPose& p) {
    const std::vector<Vec2>& texCoords = p.texCoords();
    // Vertices keep the pose's numbering, which lets draw copy positions across by the same index.
    vertices_.resize(texCoords.size());
    for (size_t v = 0; v < texCoords.size(); ++v) vertices_[v].texCoord = texCoords[v];
    batches_.clear();
    indices_.clear();
    const auto& pieces = p.pieces();
    // Neighbouring pieces of one texture (or none) that blend alike go out as one batch.
    for (size_t first = 0; first < pieces.size();) {
        // Only neighbours are merged, to keep the drawing order: textures A, B, A make three
        // batches, not two.
        const SkeletonPose::Piece& lead = pieces[first];
        Batch batch{lead.texture, lead.blend, lead.firstVertex, 0, indices_.size(), 0};
        size_t end = first;
        for (; end < pieces.size() && pieces[end].texture == lead.texture && pieces[end].blend == lead.blend; ++end) {
            const SkeletonPose::Piece& piece = pieces[end];
            // Shifts a piece's own indices to count from the batch's first vertex: with the lead
            // at vertex 8 and this piece at 12, index 2 becomes 6. The pieces of a batch must
            // therefore lie one after another in the vertex array.
            const int base = static_cast<int>(piece.firstVertex - lead.firstVertex);
            for (size_t i = 0; i < piece.indexCount; ++i) indices_.push_back(base + p.indices()[piece.firstIndex + i]);
            batch.vertexCount += piece.vertexCount;
        }
        batch.indexCount = indices_.size() - batch.firstIndex;
        batches_.push_back(batch);
        // The lead matches itself, so end is past first and the loop moves on.
        first = end;
    }
    batchedLayout_ = p.layoutVersion();
}

}  // namespace engine
