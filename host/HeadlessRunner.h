#pragma once
#include "host/FrameDriver.h"

namespace host {

class Host;

// No window: each frame is exactly 1/60 s of game time, run as soon as the last one ends.
class HeadlessRunner : public FrameDriver {
public:
    explicit HeadlessRunner(Host& host) : host_(host) {}

    bool frame() override;
    void resize(int width, int height) override;
    bool screenshot(const std::string& file, std::ostream& err) override;

private:
    Host& host_;
};

}  // namespace host
