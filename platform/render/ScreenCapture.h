#pragma once
#include <functional>
#include <string>

namespace engine {

// ok, and the full path of the file (empty when the name was refused).
using CaptureCallback = std::function<void(bool ok, const std::string& fullPath)>;

// Saves the next frame drawn, as a PNG named `fileName` in the writable folder. The frame is read on the main
// thread right after it is drawn (so what changed in this frame shows), the file is encoded and written on a
// thread of its own, and `completion` runs on the main thread on a later frame, always exactly once while the
// director keeps stepping. Failures answer false: a name that is empty, absolute or has a ".." part, no
// renderer attached, a frame that cannot be read or a file that cannot be written.
void captureScreen(const std::string& fileName, CaptureCallback completion);

// The same into a file the program itself names by full path (the desktop host's screenshot command); never
// for names that come from data.
void captureScreenToFile(const std::string& fullPath, CaptureCallback completion);

}  // namespace engine
