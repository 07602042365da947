#include "host/window/DirtyRegion.h"

#include <algorithm>
#include <limits>

namespace Host {

void DirtyRegion::Add(Box box) {
  if (box.IsEmpty()) return;
  // Each merge can make the grown box worth merging with one passed earlier: start over until none is.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes_.size(); ++i)
      if (WorthMerging(boxes_[i], box)) {
        box = box.Union(boxes_[i]);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        break;
      }
  }
  if (boxes_.size() < Limit) {
    boxes_.push_back(box);
    return;
  }
  // Full: the box joins the one whose union with it grows least (which may then reach a third).
  std::size_t best = 0;
  long bestGrowth = std::numeric_limits<long>::max();
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const long growth = boxes_[i].Union(box).Area() - boxes_[i].Area() - box.Area();
    if (growth < bestGrowth) {
      bestGrowth = growth;
      best = i;
    }
  }
  const Box joined = boxes_[best].Union(box);
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(best));
  Add(joined);
}

long DirtyRegion::Area() const {
  long area = 0;
  for (const Box& b : boxes_) area += b.Area();
  return area;
}

}  // namespace Host
