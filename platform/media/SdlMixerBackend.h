#pragma once
#include <memory>

#include "platform/media/AudioBackend.h"

namespace engine {

// The sound device through SDL_mixer: SDL's audio subsystem only, so no display is needed. Null, with
// one log line giving the reason, when the device cannot be opened (no sound card, a refused driver)
// or while another SDL_mixer backend is open: the mixer's channels and music are process-wide.
//
// Pitch is not supported by the mixer: voices play at their own pitch. No SDL_mixer callback is
// registered, so nothing of ours runs on the audio thread; which effect holds a channel is kept on
// the main thread and checked against Mix_Playing.
std::unique_ptr<AudioBackend> openSdlMixerBackend();

}  // namespace engine
