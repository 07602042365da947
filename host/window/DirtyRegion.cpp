#include "host/window/DirtyRegion.h"

#include <algorithm>
#include <limits>

namespace Host {

void DirtyRegion::Add(Box box) {
  if (box.IsEmpty()) return;
  // Each merge can make the grown box worth merging with one passed earlier: start over until none is.
  // (WorthMerging for boxes that are not empty, with the kept areas: this loop is most of a rainy
  // frame's bookkeeping.)
  long area = box.Area();
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      const Box& b = boxes_[i];
      const long w = std::max(b.x1, box.x1) - std::min(b.x0, box.x0), h = std::max(b.y1, box.y1) - std::min(b.y0, box.y0);
      if (w * h > areas_[i] + area + MergeSlack) continue;
      box = box.Union(b);
      area = box.Area();
      boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
      areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(i));
      merged = true;
      break;
    }
  }
  if (boxes_.size() < Limit) {
    boxes_.push_back(box);
    areas_.push_back(area);
    return;
  }
  // Full: the box joins the one whose union with it grows least (which may then reach a third).
  std::size_t best = 0;
  long bestGrowth = std::numeric_limits<long>::max();
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const long growth = boxes_[i].Union(box).Area() - areas_[i] - area;
    if (growth < bestGrowth) {
      bestGrowth = growth;
      best = i;
    }
  }
  const Box joined = boxes_[best].Union(box);
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(best));
  areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(best));
  Add(joined);
}

long DirtyRegion::Area() const {
  long area = 0;
  for (const Box& b : boxes_) area += b.Area();
  return area;
}

}  // namespace Host
