/*
 * Checks that Image turns PNG and JPEG input into 8-bit RGBA with colours not multiplied by alpha,
 * saves it again, and keeps its old content when an input is bad. Pixels come from a painted Image
 * or from hand-made PNG bytes, go in through a full path, a resource name or memory, and are
 * compared by pixelsOf with a table of colours. Failures are expected to return false and leave
 * one log line each, which the fixture collects in logs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/media/Image.h"
#include "tests/platform/media/MediaTestSupport.h"

using namespace engine;
using mediatest::pixelAt;

namespace {

using ImageFiles = mediatest::MediaTest;

// Goes row by row, which is the y * width + x order of the colour tables it is compared with.
std::vector<Color4B> pixelsOf(const Image& image) {
    std::vector<Color4B> out;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x) out.push_back(pixelAt(image, x, y));
    return out;
}

TEST_F(ImageFiles, SavedPngReadsBackExactlyWithOrWithoutAlpha) {
    // Low and zero alpha are here on purpose: had the colours been multiplied by alpha on the way,
    // {1, 2, 3, 4} or {0, 0, 255, 0} could not come back exactly.
    const std::vector<Color4B> colours = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0},
                                          {1, 2, 3, 4},     {250, 251, 252, 253}, {9, 99, 199, 255}};
    RefPtr<Image> original(mediatest::paintedImage(3, 2, [&](int x, int y) { return colours[y * 3 + x]; }));
    std::string path = writePng("art/picture.png", original.get());

    RefPtr<Image> byPath(Image::create());
    ASSERT_TRUE(byPath->initWithImageFullPath(path));
    EXPECT_EQ(byPath->getWidth(), 3);
    EXPECT_EQ(byPath->getHeight(), 2);
    EXPECT_TRUE(byPath->hasAlpha());
    // Four bytes for each of the 3 by 2 pixels, 24 in all, with no padding between rows.
    EXPECT_EQ(byPath->getDataLen(), 3u * 2 * 4);
    EXPECT_EQ(pixelsOf(*byPath), colours);

    // The same file by resource name.
    RefPtr<Image> byName(Image::create());
    ASSERT_TRUE(byName->initWithImageFile("art/picture.png"));
    EXPECT_EQ(pixelsOf(*byName), colours);

    // Saved as RGB: no alpha in the file, so every pixel reads back opaque.
    std::string rgbPath = dir.file("rgb.png");
    // The second argument asks for RGB. Alpha is dropped and not blended in, so {0, 0, 255, 0}
    // comes back as full blue.
    ASSERT_TRUE(original->saveToFile(rgbPath, true));
    RefPtr<Image> rgb(Image::create());
    ASSERT_TRUE(rgb->initWithImageFullPath(rgbPath));
    EXPECT_FALSE(rgb->hasAlpha());
    for (size_t i = 0; i < colours.size(); ++i) {
        Color4B got = pixelsOf(*rgb)[i];
        EXPECT_EQ(got, Color4B(colours[i].r, colours[i].g, colours[i].b, 255)) << i;
    }
}

TEST_F(ImageFiles, JpegSavesAndDecodesToOpaqueRgba) {
    RefPtr<Image> original(mediatest::paintedImage(16, 8, [](int x, int) {
        // The left half has alpha 90. If it were blended in, red 200 would fall to about 70, far
        // outside the tolerance of 12 used below.
        return x < 8 ? Color4B(200, 40, 40, 90) : Color4B(30, 160, 220, 255);
    }));
    std::string path = dir.file("photo.jpg");
    // Writing JPEG is optional in SDL_image, so a failed save skips the test.
    if (!original->saveToFile(path)) GTEST_SKIP() << "this SDL_image build writes no JPEG";

    RefPtr<Image> photo(Image::create());
    ASSERT_TRUE(photo->initWithImageFullPath(path));
    EXPECT_EQ(photo->getWidth(), 16);
    EXPECT_EQ(photo->getHeight(), 8);
    EXPECT_FALSE(photo->hasAlpha());
    // Lossy: near the colours, away from the edge between them; alpha dropped.
    for (auto [x, want] : {std::pair{1, Color4B(200, 40, 40, 255)}, {14, Color4B(30, 160, 220, 255)}}) {
        Color4B got = pixelAt(*photo, x, 4);
        EXPECT_NEAR(got.r, want.r, 12) << x;
        EXPECT_NEAR(got.g, want.g, 12) << x;
        EXPECT_NEAR(got.b, want.b, 12) << x;
        EXPECT_EQ(got.a, 255) << x;
    }
}

// Every PNG colour type and depth comes out as 8-bit straight RGBA; hasAlpha follows the source.
TEST_F(ImageFiles, EveryPngKindIsNormalisedToRgba) {
    // Each picture is one row high, so the length of want is also the expected width.
    struct Case {
        const char* kind;
        std::vector<std::uint8_t> png;
        std::vector<Color4B> want;
        bool hasAlpha;
    };
    using mediatest::handMadePng;
    // Used as a palette below, three bytes an entry. handMadePng takes width, height, bit depth,
    // PNG colour type and the row bytes, which start with the filter byte 0, then the palette and
    // the transparency data.
    const std::vector<std::uint8_t> redGreenBlue = {255, 0, 0, 0, 255, 0, 0, 0, 255};
    // Small samples are packed from the top bit down: 0b00011011 holds 0, 1, 2 and an unused 3,
    // and 2-bit grey scales by 85 to 0, 85 and 170. Of a 16-bit sample the high byte is kept, so
    // 0x1234 becomes 18. The 1-bit row 0b10100000 picks entries 1, 0, 1: green, red, green.
    // Transparency for grey and RGB names one colour in 16-bit values, while for a palette it
    // lists alpha by entry, and entries past its end are opaque: {0, 128} leaves blue at 255.
    const Case cases[] = {
        {"grey 8", handMadePng(2, 1, 8, 0, {0, 10, 200}), {{10, 10, 10, 255}, {200, 200, 200, 255}}, false},
        {"grey 2-bit", handMadePng(3, 1, 2, 0, {0, 0b00011011}), {{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}}, false},
        {"grey 16", handMadePng(2, 1, 16, 0, {0, 0x12, 0x34, 0xff, 0xff}), {{18, 18, 18, 255}, {255, 255, 255, 255}}, false},
        {"grey with a transparent level", handMadePng(2, 1, 8, 0, {0, 10, 200}, {}, {0, 10}),
         {{10, 10, 10, 0}, {200, 200, 200, 255}}, true},
        {"grey and alpha", handMadePng(2, 1, 8, 4, {0, 10, 20, 200, 30}), {{10, 10, 10, 20}, {200, 200, 200, 30}}, true},
        {"rgb 8", handMadePng(2, 1, 8, 2, {0, 1, 2, 3, 4, 5, 6}), {{1, 2, 3, 255}, {4, 5, 6, 255}}, false},
        {"rgb 16", handMadePng(2, 1, 16, 2, {0, 0x10, 0, 0x20, 0, 0x30, 0, 0xff, 0, 0xee, 0, 0xdd, 0}),
         {{16, 32, 48, 255}, {255, 238, 221, 255}}, false},
        {"rgb with a transparent colour", handMadePng(2, 1, 8, 2, {0, 1, 2, 3, 4, 5, 6}, {}, {0, 1, 0, 2, 0, 3}),
         {{1, 2, 3, 0}, {4, 5, 6, 255}}, true},
        {"rgba 16", handMadePng(2, 1, 16, 6, {0, 0x10, 0, 0x20, 0, 0x30, 0, 0x80, 0, 0xff, 0, 0xee, 0, 0xdd, 0, 0xff, 0}),
         {{16, 32, 48, 128}, {255, 238, 221, 255}}, true},
        {"palette", handMadePng(3, 1, 8, 3, {0, 2, 0, 1}, redGreenBlue), {{0, 0, 255, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}}, false},
        {"palette 1-bit", handMadePng(3, 1, 1, 3, {0, 0b10100000}, redGreenBlue), {{0, 255, 0, 255}, {255, 0, 0, 255}, {0, 255, 0, 255}}, false},
        {"palette, one entry transparent", handMadePng(2, 1, 8, 3, {0, 0, 1}, redGreenBlue, {0}), {{255, 0, 0, 0}, {0, 255, 0, 255}}, true},
        {"palette, partial alpha", handMadePng(3, 1, 8, 3, {0, 0, 1, 2}, redGreenBlue, {0, 128}),
         {{255, 0, 0, 0}, {0, 255, 0, 128}, {0, 0, 255, 255}}, true},
    };
    for (const Case& c : cases) {
        RefPtr<Image> image(Image::create());
        ASSERT_TRUE(image->initWithImageData(c.png.data(), c.png.size())) << c.kind;
        EXPECT_EQ(image->getWidth(), static_cast<int>(c.want.size())) << c.kind;
        EXPECT_EQ(image->getHeight(), 1) << c.kind;
        // The buffer is RGBA even for sources without alpha; hasAlpha tells about the source, not
        // about the layout.
        EXPECT_EQ(image->getBitsPerPixel(), 32) << c.kind;
        EXPECT_EQ(image->hasAlpha(), c.hasAlpha) << c.kind;
        EXPECT_EQ(pixelsOf(*image), c.want) << c.kind;
    }
}

TEST_F(ImageFiles, FailuresLogOnceAndLeaveTheImageAsItWas) {
    // Every failed init below runs on this one image, so it must still be 2 by 2 and red at the
    // end.
    RefPtr<Image> image(mediatest::flatImage(2, 2, Color4B::RED));
    writeText("notes.png", "not a picture");
    const std::vector<std::uint8_t> truncated = [] {
        auto png = mediatest::handMadePng(2, 1, 8, 2, {0, 1, 2, 3, 4, 5, 6});
        // The closing IEND chunk takes 12 bytes, so cutting 20 also damages the chunk before it.
        png.resize(png.size() - 20);
        return png;
    }();
    // A chunk that claims more bytes than the file has: libpng would read on past the end for ever.
    const std::vector<std::uint8_t> overlong = [] {
        auto png = mediatest::handMadePng(2, 1, 8, 0, {0, 10, 200}, {}, {0, 10});
        const std::uint8_t type[4] = {'t', 'R', 'N', 'S'};
        // A chunk's length is the four big-endian bytes in front of its type, so the two nearest
        // the type are the low ones. 0x0274 claims 628 bytes where the chunk holds 2.
        auto at = std::search(png.begin(), png.end(), type, type + 4) - png.begin();
        png[at - 2] = 0x02;  // length 0x274
        png[at - 1] = 0x74;
        return png;
    }();
    // Declares 9000 pixels across in a few bytes.
    const std::vector<std::uint8_t> huge = mediatest::handMadePng(9000, 1, 8, 0, std::vector<std::uint8_t>(9001, 0));
    // Markers but no frame header before the end.
    const std::vector<std::uint8_t> headless = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xD9};
    // Four bytes make a single RGBA pixel, while the 2 by 2 image asked for below needs 16.
    const std::uint8_t zeros[4] = {};

    // The init calls run in order while the array is being filled, so every failure has been
    // logged before the first check.
    struct Attempt {
        const char* what;
        bool ok;
    } attempts[] = {
        {"garbage file", image->initWithImageFile("notes.png")},
        {"missing name", image->initWithImageFile("absent.png")},
        {"refused name", image->initWithImageFile("../outside.png")},
        {"missing full path", image->initWithImageFullPath(dir.file("absent.png"))},
        {"truncated bytes", image->initWithImageData(truncated.data(), truncated.size())},
        {"a chunk past the end", image->initWithImageData(overlong.data(), overlong.size())},
        {"too wide", image->initWithImageData(huge.data(), huge.size())},
        {"a JPEG without a frame header", image->initWithImageData(headless.data(), headless.size())},
        {"no bytes", image->initWithImageData(nullptr, 0)},
        {"raw data of the wrong size", image->initWithRawData(zeros, sizeof zeros, 2, 2)},
        {"raw data of no size", image->initWithRawData(zeros, 0, 0, 0)},
    };
    for (const Attempt& a : attempts) EXPECT_FALSE(a.ok) << a.what;
    // One line for each attempt in total, so a failure that logs twice or not at all shows up
    // here.
    EXPECT_EQ(logs.lines.size(), std::size(attempts));
    EXPECT_EQ(image->getWidth(), 2);
    EXPECT_EQ(pixelAt(*image, 1, 1), Color4B::RED);

    // Cleared so that the count of four covers only the failures below: an unsupported extension,
    // a folder that does not exist, and saving and encoding an image that was never filled.
    logs.lines.clear();
    RefPtr<Image> empty(Image::create());
    EXPECT_FALSE(image->saveToFile(dir.file("picture.bmp")));
    EXPECT_FALSE(image->saveToFile(dir.file("no-such-folder/picture.png")));
    EXPECT_FALSE(empty->saveToFile(dir.file("empty.png")));
    EXPECT_TRUE(empty->encodePNG().empty());
    EXPECT_EQ(logs.lines.size(), 4u);
}

TEST_F(ImageFiles, ChangedPixelsAreWhatGetsSaved) {
    RefPtr<Image> image(mediatest::flatImage(2, 1, Color4B(30, 60, 90, 255)));
    // The grey-scale helpers' kind of pass: every channel to the mean.
    std::uint8_t* p = image->getData();
    // The mean is worked out in int before any channel is written, so the sum cannot overflow a
    // byte: 30 + 60 + 90 is 180, and a third of it is 60. Steps of four leave alpha alone.
    for (size_t i = 0; i < image->getDataLen(); i += 4) p[i] = p[i + 1] = p[i + 2] = (p[i] + p[i + 1] + p[i + 2]) / 3;
    std::string path = writePng("grey.png", image.get());

    RefPtr<Image> back(Image::create());
    ASSERT_TRUE(back->initWithImageFullPath(path));
    // The second pixel is read to show that the change reached the whole buffer and not just its
    // start.
    EXPECT_EQ(pixelAt(*back, 1, 0), Color4B(60, 60, 60, 255));
}

}  // namespace
