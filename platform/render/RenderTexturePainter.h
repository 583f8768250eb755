#pragma once

namespace engine {

class Image;
class Node;

// Draws `node`'s subtree over the image's pixels (row 0 at the top, straight alpha) as a render texture asks: one unit per
// pixel, the picture's bottom-left corner at the origin of the node's parent space (node.visit with the identity
// transform), drawn straight into the pixels.
void paintNodeIntoPixels(Node& node, Image& pixels);

// Makes render textures draw with paintNodeIntoPixels; without it they only record their visits.
// The attached renderer installs it and removes it when detached.
void installRenderTexturePainter();
void removeRenderTexturePainter();

}  // namespace engine
