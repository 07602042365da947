// The boxes a frame draws again: close or mostly overlapping changes become one box, far ones stay apart
// (a small change in one corner must not redraw the whole screen), and there are never more than
// the limit, however many changes come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/window/DirtyRegion.h"

namespace {

using Box = Host::DirtyRegion::Box;

std::string Describe(const std::vector<Box>& boxes) {
  std::string out;
  for (const Box& b : boxes)
    out += "[" + std::to_string(b.x0) + "," + std::to_string(b.y0) + " " + std::to_string(b.x1) + "," + std::to_string(b.y1) + "]";
  return out;
}

TEST(DirtyRegion, ChangesBecomeTheFewestBoxesThatDoNotWasteMuchArea) {
  const struct {
    const char* what;
    std::vector<Box> added;
    std::vector<Box> expected;
  } cases[] = {
      {"an empty box adds nothing", {{10, 10, 10, 50}, {5, 5, 4, 9}}, {}},
      {"boxes that mostly overlap join", {{0, 0, 100, 100}, {10, 10, 110, 110}}, {{0, 0, 110, 110}}},
      // Their union would draw 2,500 pixels that neither holds; drawing the shared corner twice costs less.
      {"boxes that meet at a corner stay apart", {{0, 0, 100, 100}, {50, 50, 150, 150}}, {{0, 0, 100, 100}, {50, 50, 150, 150}}},
      {"a box inside another", {{0, 0, 100, 100}, {10, 10, 20, 20}}, {{0, 0, 100, 100}}},
      {"close small boxes join", {{0, 0, 20, 20}, {30, 0, 50, 20}}, {{0, 0, 50, 20}}},
      {"far corners stay apart", {{0, 0, 100, 100}, {1000, 600, 1100, 700}}, {{0, 0, 100, 100}, {1000, 600, 1100, 700}}},
      // The third joins the first; the grown box then reaches the second, and all three are one.
      {"a join that reaches another box joins it too",
       {{0, 0, 100, 100}, {300, 0, 400, 100}, {90, 0, 310, 100}},
       {{0, 0, 400, 100}}},
  };
  for (const auto& c : cases) {
    Host::DirtyRegion region;
    for (const Box& b : c.added) region.Add(b);
    EXPECT_EQ(Describe(region.boxes()), Describe(c.expected)) << c.what;
  }
}

TEST(DirtyRegion, ManyScatteredChangesStayWithinTheLimitAndCoverEveryChange) {
  Host::DirtyRegion region;
  std::vector<Box> added;
  // More streaks all over a 1280 x 720 screen than there may be boxes.
  for (int i = 0; i < 400; ++i) {
    const int x = (i * 211) % 1240, y = (i * 137 + i / 7) % 680;
    added.push_back({x, y, x + 6, y + 40});
    region.Add(added.back());
  }
  EXPECT_LE(region.boxes().size(), Host::DirtyRegion::Limit);
  EXPECT_LT(region.Area(), 1280L * 720 / 2) << "scattered streaks must not become one box over the screen";
  for (const Box& a : added) {
    bool covered = false;
    for (const Box& b : region.boxes()) covered = covered || (b.x0 <= a.x0 && b.y0 <= a.y0 && a.x1 <= b.x1 && a.y1 <= b.y1);
    EXPECT_TRUE(covered) << Describe({a}) << " is not inside " << Describe(region.boxes());
  }
  for (std::size_t i = 0; i < region.boxes().size(); ++i)
    for (std::size_t j = i + 1; j < region.boxes().size(); ++j)
      EXPECT_FALSE(region.boxes()[i].Overlaps(region.boxes()[j])) << "a pixel would be drawn twice: " << Describe(region.boxes());
}

}  // namespace
