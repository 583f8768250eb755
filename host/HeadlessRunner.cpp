#include "host/HeadlessRunner.h"

#include "host/Host.h"
#include "host/Screenshot.h"

namespace host {

bool HeadlessRunner::frame() {
    host_.tick();
    return !host_.shouldStop();
}

void HeadlessRunner::resize(int width, int height) { host_.resize(width, height); }

bool HeadlessRunner::screenshot(const std::string& file, std::ostream& err) { return reportNoRenderer(file, err); }

}  // namespace host
