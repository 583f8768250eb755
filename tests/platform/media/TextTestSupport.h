#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/media/FontCache.h"
#include "platform/media/Image.h"
#include "platform/media/Texture.h"
#include "platform/store/FileUtils.h"
#include "tests/platform/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace texttest {

// The installed font packages as the resource root: "DejaVuSans.ttf" and "NotoSansCJK-Bold.ttc" resolve
// through search paths, anything else is missing. Fonts are reopened and log lines collected per test.
class TextTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::resetInstance();
        engine::FontCache::destroyInstance();
        engine::FileUtils::getInstance().setResourceRoot("/usr/share/fonts");
        engine::FileUtils::getInstance().addSearchPath("truetype/dejavu");
        engine::FileUtils::getInstance().addSearchPath("opentype/noto");
        logs.lines.clear();
    }
    void TearDown() override {
        engine::FontCache::destroyInstance();
        engine::FileUtils::resetInstance();
        EngineTest::TearDown();
    }

    int countLogs(const std::string& part) const {
        return static_cast<int>(std::count_if(logs.lines.begin(), logs.lines.end(),
                                              [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    testsupport::LogCapture logs;
};

// The columns [first, last] that hold any pixel with alpha; first > last when there is none.
struct InkSpan {
    int first = 0;
    int last = -1;
};

inline InkSpan inkColumns(const std::uint8_t* rgba, int width, int height, int rowFrom = 0, int rowTo = -1) {
    if (rowTo < 0 || rowTo >= height) rowTo = height - 1;
    InkSpan span{width, -1};
    for (int y = rowFrom; y <= rowTo; ++y) {
        for (int x = 0; x < width; ++x) {
            if (rgba[(static_cast<size_t>(y) * width + x) * 4 + 3] == 0) continue;
            span.first = std::min(span.first, x);
            span.last = std::max(span.last, x);
        }
    }
    return span;
}
inline InkSpan inkColumns(const engine::Image& image, int rowFrom = 0, int rowTo = -1) {
    return inkColumns(image.getData(), image.getWidth(), image.getHeight(), rowFrom, rowTo);
}
inline InkSpan inkColumns(const engine::Texture& texture, int rowFrom = 0, int rowTo = -1) {
    return inkColumns(texture.getData(), texture.getPixelsWide(), texture.getPixelsHigh(), rowFrom, rowTo);
}

}  // namespace texttest
