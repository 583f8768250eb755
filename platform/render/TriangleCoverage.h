#pragma once
#include <vector>

#include "platform/render/PixelMapping.h"

namespace engine {

// The pixels whose centres lie inside any of a run of triangles (pixel coordinates, y down), clipped to an
// area, as few rectangles as rows allow. A software renderer fills those far faster than it rasterises many
// small triangles one by one. The union counts each pixel once, so it stands in for drawing the triangles
// only where overdrawing a pixel changes nothing (one opaque colour).
class TriangleCoverage {
public:
    struct Point {
        float x, y;
    };

    // Starts a run clipped to `area`.
    void reset(const PixelRect& area);
    void add(Point a, Point b, Point c);
    bool empty() const { return runs_.empty(); }
    // The covered pixels, each once, in rectangles that do not overlap; then starts over.
    void take(std::vector<PixelRect>& out);

private:
    struct Run {
        int y, x0, x1;  // pixels x0 .. x1 - 1 of row y
    };
    static constexpr int kNoRow = 1 << 30;
    PixelRect area_;
    int firstRow_ = kNoRow, lastRow_ = -kNoRow;  // of the runs so far
    std::vector<Run> runs_, sorted_, merged_;
    std::vector<size_t> rowStarts_;
    std::vector<size_t> open_, nextOpen_;  // rectangles ending at the row above, then at this row
};

}  // namespace engine
