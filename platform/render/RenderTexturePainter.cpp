/*
 * Has a render texture's nodes drawn by PixelCanvas straight into an Image's bytes, through a
 * painter function set on RenderTexture.
 */
#include "platform/render/RenderTexturePainter.h"

#include "platform/media/Image.h"
#include "platform/render/PixelCanvas.h"
#include "platform/scene/RenderTexture.h"

namespace engine {

void paintNodeIntoPixels(Node& node, Image& pixels) {
    const int width = pixels.getWidth(), height = pixels.getHeight();
    // The canvas gets a bare pointer and a stride of width * 4, so the sizes must agree: a 10x5
    // image needs exactly 200 bytes.
    if (pixels.isEmpty() || pixels.getDataLen() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return;
    PixelCanvas canvas(PixelSurface{pixels.getData(), width, height, width * 4}, PixelMapping::identity(width, height));
    node.visit(canvas, AffineTransform::IDENTITY);
    canvas.endWalk();
}

void installRenderTexturePainter() { RenderTexture::setPainter(paintNodeIntoPixels); }

void removeRenderTexturePainter() { RenderTexture::setPainter(nullptr); }

}  // namespace engine
