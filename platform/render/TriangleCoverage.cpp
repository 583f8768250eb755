#include "platform/render/TriangleCoverage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The first pixel whose centre lies at or past a coordinate: centres on an edge belong to the right or lower
// side, so triangles that share an edge share none of its pixels.
int firstCentreFrom(float coordinate) { return static_cast<int>(std::ceil(coordinate - 0.5f)); }

}  // namespace

void TriangleCoverage::reset(const PixelRect& area) {
    area_ = area;
    runs_.clear();
    firstRow_ = kNoRow;
    lastRow_ = -kNoRow;
}

void TriangleCoverage::add(Point a, Point b, Point c) {
    // Top to bottom: the long side runs from the top corner to the bottom one, the two short sides meet at
    // the middle corner.
    if (b.y < a.y) std::swap(a, b);
    if (c.y < b.y) std::swap(b, c);
    if (b.y < a.y) std::swap(a, b);
    const int firstRow = std::max(firstCentreFrom(a.y), area_.y);
    const int endRow = std::min(firstCentreFrom(c.y), area_.y + area_.height);
    if (firstRow >= endRow) return;
    const float longSlope = (c.x - a.x) / (c.y - a.y);  // c.y > a.y: some row centre lies between them
    const float upperSlope = b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.0f;
    const float lowerSlope = c.y > b.y ? (c.x - b.x) / (c.y - b.y) : 0.0f;
    const int areaEnd = area_.x + area_.width;
    for (int y = firstRow; y < endRow; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        const float onLong = a.x + (centre - a.y) * longSlope;
        const float onShort = centre < b.y ? a.x + (centre - a.y) * upperSlope : b.x + (centre - b.y) * lowerSlope;
        const int x0 = std::max(firstCentreFrom(std::min(onLong, onShort)), area_.x);
        const int x1 = std::min(firstCentreFrom(std::max(onLong, onShort)), areaEnd);
        if (x0 < x1) {
            runs_.push_back({y, x0, x1});
            firstRow_ = std::min(firstRow_, y);
            lastRow_ = std::max(lastRow_, y);
        }
    }
}

void TriangleCoverage::take(std::vector<PixelRect>& out) {
    if (runs_.empty()) return;
    // In rows (counted out, not sorted: a mesh makes many short runs), then left to right within each row.
    rowStarts_.assign(static_cast<size_t>(lastRow_ - firstRow_ + 2), 0);
    for (const Run& run : runs_) ++rowStarts_[static_cast<size_t>(run.y - firstRow_ + 1)];
    for (size_t r = 1; r < rowStarts_.size(); ++r) rowStarts_[r] += rowStarts_[r - 1];
    sorted_.resize(runs_.size());
    for (const Run& run : runs_) sorted_[rowStarts_[static_cast<size_t>(run.y - firstRow_)]++] = run;
    for (size_t i = 1; i < sorted_.size(); ++i) {
        const Run run = sorted_[i];
        size_t j = i;
        for (; j > 0 && sorted_[j - 1].y == run.y && sorted_[j - 1].x0 > run.x0; --j) sorted_[j] = sorted_[j - 1];
        sorted_[j] = run;
    }
    // Overlapping or touching runs of a row become one.
    std::vector<Run>& merged = merged_;
    merged.clear();
    for (const Run& run : sorted_) {
        if (!merged.empty() && merged.back().y == run.y && run.x0 <= merged.back().x1) {
            merged.back().x1 = std::max(merged.back().x1, run.x1);
        } else {
            merged.push_back(run);
        }
    }
    runs_.clear();
    firstRow_ = kNoRow;
    lastRow_ = -kNoRow;
    // A run that repeats the one just above it grows that rectangle downwards instead.
    std::vector<size_t>& open = open_;
    std::vector<size_t>& nextOpen = nextOpen_;
    open.clear();
    for (size_t i = 0; i < merged.size();) {
        const int y = merged[i].y;
        nextOpen.clear();
        for (; i < merged.size() && merged[i].y == y; ++i) {
            const Run& run = merged[i];
            auto grows = std::find_if(open.begin(), open.end(), [&](size_t r) {
                const PixelRect& rect = out[r];
                return rect.x == run.x0 && rect.width == run.x1 - run.x0 && rect.y + rect.height == y;
            });
            if (grows != open.end()) {
                ++out[*grows].height;
                nextOpen.push_back(*grows);
            } else {
                nextOpen.push_back(out.size());
                out.push_back({run.x0, y, run.x1 - run.x0, 1});
            }
        }
        open.swap(nextOpen);
    }
}

}  // namespace engine
