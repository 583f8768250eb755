// Any bytes decoded as an image: nothing crashes, a refused input leaves the image as it was, and a decoded
// one is tightly packed RGBA within the size limit, whose alpha is all 255 unless the source had transparency.
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/base/Log.h"
#include "platform/base/Ref.h"
#include "platform/media/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    engine::setLogSink([](const std::string&) {});
    struct DrainPool {
        ~DrainPool() { engine::AutoreleasePool::getInstance().drain(); }
    } drain;
    engine::RefPtr<engine::Image> image(engine::Image::create());
    const std::uint8_t marker[4] = {1, 2, 3, 4};
    image->initWithRawData(marker, sizeof marker, 1, 1, true);
    if (!image->initWithImageData(data, size)) {
        FUZZ_CHECK(image->getWidth() == 1 && image->getDataLen() == 4 && image->getData()[2] == 3);
        return 0;
    }
    FUZZ_CHECK(image->getWidth() > 0 && image->getHeight() > 0);
    FUZZ_CHECK(image->getWidth() <= engine::Image::MAX_SIDE && image->getHeight() <= engine::Image::MAX_SIDE);
    FUZZ_CHECK(image->getDataLen() == static_cast<size_t>(image->getWidth()) * image->getHeight() * 4);
    if (!image->hasAlpha()) {
        for (size_t i = 3; i < image->getDataLen(); i += 4) FUZZ_CHECK(image->getData()[i] == 255);
    }
    return 0;
}
