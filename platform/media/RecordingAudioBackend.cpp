/*
 * Keeps audio calls as plain data: a list of started effects, one music slot and load counts per
 * path. Stop, pause, resume and end requests go through move, which ignores a request that does
 * not fit the current state, so a stopped or ended effect stays that way. No time passes here, so
 * a sound finishes only through endEffect or endMusic.
 */
#include "platform/media/RecordingAudioBackend.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
using State = RecordingAudioBackend::State;
// The states that a stop or an end can act on; sounding() must accept the same set.
constexpr std::initializer_list<State> kSounding = {State::Playing, State::Paused};
bool sounding(State state) { return state == State::Playing || state == State::Paused; }
}  // namespace

int RecordingAudioBackend::count(const std::map<std::string, int>& counts, const std::string& path) {
    // A lookup with find leaves the map unchanged, so asking about an unknown path adds no entry.
    auto it = counts.find(path);
    return it == counts.end() ? 0 : it->second;
}

const RecordingAudioBackend::Effect* RecordingAudioBackend::effect(unsigned id) const {
    // Searches from the oldest entry, so if an id was used twice the first effect started under it
    // is found.
    auto it = std::find_if(effects_.begin(), effects_.end(), [id](const Effect& e) { return e.id == id; });
    return it == effects_.end() ? nullptr : &*it;
}

RecordingAudioBackend::Effect* RecordingAudioBackend::find(unsigned id) {
    return const_cast<Effect*>(std::as_const(*this).effect(id));
}

void RecordingAudioBackend::move(State& state, std::initializer_list<State> from, State to) {
    if (std::find(from.begin(), from.end(), state) != from.end()) state = to;
}

void RecordingAudioBackend::moveEffect(unsigned id, std::initializer_list<State> from, State to) {
    if (Effect* e = find(id)) move(e->state, from, to);
}

void RecordingAudioBackend::endEffect(unsigned id) { moveEffect(id, kSounding, State::Ended); }
void RecordingAudioBackend::endMusic() { move(music_.state, kSounding, State::Ended); }

bool RecordingAudioBackend::loadEffect(const std::string& path) {
    // Counts every call, also for a path already held; unloading does not lower it.
    ++effectLoads_[path];
    held_.insert(path);
    return true;
}

void RecordingAudioBackend::unloadEffect(const std::string& path) {
    // For a path that is not held, the effects are left untouched.
    if (held_.erase(path) == 0) return;
    for (Effect& e : effects_) {
        // The entry stays in the record as Stopped, while one that had already Ended keeps that
        // state.
        if (e.path == path) move(e.state, kSounding, State::Stopped);
    }
}

bool RecordingAudioBackend::playEffect(unsigned id, const std::string& path, const EffectVoice& voice) {
    effects_.push_back({id, path, voice, State::Playing});
    return true;
}

void RecordingAudioBackend::stopEffect(unsigned id) { moveEffect(id, kSounding, State::Stopped); }
void RecordingAudioBackend::pauseEffect(unsigned id) { moveEffect(id, {State::Playing}, State::Paused); }
void RecordingAudioBackend::resumeEffect(unsigned id) { moveEffect(id, {State::Paused}, State::Playing); }

void RecordingAudioBackend::setEffectVolume(unsigned id, float volume) {
    if (Effect* e = find(id)) e->voice.volume = volume;
}

bool RecordingAudioBackend::isEffectActive(unsigned id) const {
    const Effect* e = effect(id);
    // A paused effect still counts as active.
    return e && sounding(e->state);
}

bool RecordingAudioBackend::loadMusic(const std::string& path) {
    ++musicLoads_[path];
    music_.path = path;
    // Only path and state are reset; loop, volume and the running count of plays carry over from
    // the previous track.
    music_.state = State::Stopped;
    return true;
}

void RecordingAudioBackend::releaseMusic() {
    music_.path.clear();
    music_.state = State::Stopped;
}

void RecordingAudioBackend::playMusic(bool loop, float volume) {
    // Set directly rather than through move, since music may start again from any state, Stopped
    // and Ended included.
    music_.state = State::Playing;
    music_.loop = loop;
    music_.volume = volume;
    ++music_.plays;
}

void RecordingAudioBackend::stopMusic() { move(music_.state, kSounding, State::Stopped); }
void RecordingAudioBackend::pauseMusic() { move(music_.state, {State::Playing}, State::Paused); }
void RecordingAudioBackend::resumeMusic() { move(music_.state, {State::Paused}, State::Playing); }

bool RecordingAudioBackend::isMusicPlaying() const {
    return sounding(music_.state);
}

}  // namespace engine
