// A new window that would not fit the room the display leaves it (a 1280x800 window on a 1280x800
// screen lost its bottom strip under the title bar) is made smaller with its shape kept.
#include <gtest/gtest.h>

#include "host/window/WindowPlacement.h"

namespace {

TEST(WindowPlacementTest, AWindowTooLargeForTheRoomShrinksKeepingItsShape) {
  struct Case {
    int width, height, roomWidth, roomHeight, fittedWidth, fittedHeight;
  };
  const Case cases[] = {
      {1280, 800, 1280, 768, 1228, 768},   // a 1280x800 screen less a title bar
      {1280, 800, 1920, 1040, 1280, 800},  // room enough: as asked
      {1280, 800, 1000, 2000, 1000, 625},  // too narrow
      {1280, 800, 0, 0, 1280, 800},        // no room known: unchanged
  };
  for (const Case& c : cases) {
    int w = c.width, h = c.height;
    Host::WindowPlacement::Fit(w, h, c.roomWidth, c.roomHeight);
    EXPECT_EQ(w, c.fittedWidth) << c.roomWidth << "x" << c.roomHeight;
    EXPECT_EQ(h, c.fittedHeight) << c.roomWidth << "x" << c.roomHeight;
  }
}

}  // namespace
