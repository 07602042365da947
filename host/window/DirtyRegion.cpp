#include "host/window/DirtyRegion.h"

#include <algorithm>
#include <limits>

namespace Host {

DirtyRegion::Box DirtyRegion::Box::Union(const Box& o) const {
  if (IsEmpty()) return o;
  if (o.IsEmpty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

DirtyRegion::Box DirtyRegion::Box::Intersection(const Box& o) const {
  const Box cut{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  return cut.IsEmpty() ? Box{} : cut;
}

bool DirtyRegion::WorthMerging(const Box& a, const Box& b) {
  return a.Overlaps(b) || a.Union(b).Area() <= a.Area() + b.Area() + MergeSlack;
}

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
  boxes_.push_back(box);
  if (boxes_.size() <= Limit) return;
  // One too many: the two whose union grows least become one (which may then overlap a third).
  std::size_t bestA = 0, bestB = 1;
  long bestGrowth = std::numeric_limits<long>::max();
  for (std::size_t a = 0; a < boxes_.size(); ++a)
    for (std::size_t b = a + 1; b < boxes_.size(); ++b) {
      const long growth = boxes_[a].Union(boxes_[b]).Area() - boxes_[a].Area() - boxes_[b].Area();
      if (growth < bestGrowth) {
        bestGrowth = growth;
        bestA = a;
        bestB = b;
      }
    }
  const Box joined = boxes_[bestA].Union(boxes_[bestB]);
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bestB));
  boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(bestA));
  Add(joined);
}

long DirtyRegion::Area() const {
  long area = 0;
  for (const Box& b : boxes_) area += b.Area();
  return area;
}

}  // namespace Host
