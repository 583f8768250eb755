#pragma once
#include <iosfwd>
#include <string>

namespace host {

class FrameDriver;

// Captures the next frame into `file` (a relative name goes into the writable folder) and runs the frames until
// the picture is written: the one drawn, and the one its answer arrives on. False, with a line on `err`, when
// there is no renderer, no frame is drawn (the game is in the background), the run ends first or the file cannot
// be written.
bool takeScreenshot(const std::string& file, FrameDriver& frames, std::ostream& err);

}  // namespace host
