#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/media/Image.h"
#include "platform/media/Texture.h"
#include "platform/scene/Node.h"

namespace engine {

// An offscreen picture nodes can be drawn into: begin() (or beginWithClear), visit(node) for each node,
// end(). A node is drawn where its own transform puts it, with the picture's bottom-left corner at the
// origin of the node's parent space (as node.visit(canvas, identity) places it); units are pixels.
//
// The drawing itself is the renderer's: it installs a painter. Without one, visits are only recorded and
// the pixels hold what clearing put there. As a node the render texture shows its pixels over its content
// size (width × height).
class RenderTexture : public Node {
public:
    enum class PixelFormat { RGBA8888 };
    enum class ImageFormat { PNG, JPEG };
    static constexpr int MAX_SIDE = 8192;
    // Draws `node`'s subtree over the image's pixels (row 0 at the top, straight alpha).
    using Painter = std::function<void(Node& node, Image& pixels)>;

    static void setPainter(Painter painter);
    static bool hasPainter();

    // Null when a side is not in 1..MAX_SIDE.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888);
    bool init(int width, int height, PixelFormat format);

    void begin();
    // Colour channels 0..1.
    void beginWithClear(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    using Node::visit;
    // Only between begin and end (otherwise ignored, with a log line).
    void visit(Node* node);
    void end();
    bool isDrawing() const { return drawing_; }
    // The nodes visited since the last begin.
    const std::vector<RefPtr<Node>>& getVisitedNodes() const { return visited_; }

    // The pixels as a texture: the same one throughout, with a new version after each change.
    Texture* getTexture();
    // A copy of the pixels. Flipped (the default) is the right way up, as image files are; unflipped is
    // bottom row first, as a graphics card reads them back.
    RefPtr<Image> newImage(bool flipped = true) const;
    // Writes the pixels into the writable folder under `fileName`, a plain relative name whose extension
    // matches the format (".png"; ".jpg" or ".jpeg"). False, with a log line, when the name is refused or
    // the file cannot be encoded or written.
    bool saveToFile(const std::string& fileName, ImageFormat format = ImageFormat::PNG, bool withAlpha = true) const;

    void draw(Canvas& canvas, const AffineTransform& transform) override;

    RenderTexture() = default;

private:
    static Painter& painter();

    RefPtr<Image> pixels_;
    RefPtr<Texture> texture_;
    bool textureStale_ = false;
    bool drawing_ = false;
    std::vector<RefPtr<Node>> visited_;
};

}  // namespace engine
