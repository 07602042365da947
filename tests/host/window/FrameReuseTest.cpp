// The software renderer keeps the frame it showed and draws the next one only where the commands
// changed. A run of frames that moves, recolours, adds, removes, clips and hides things, with
// changes that recur above an unchanged bottom and changes at the bottom under them, must show
// every frame pixel for pixel as the same commands drawn whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "host/window/PngImage.h"
#include "host/window/SdlRenderer.h"
#include "support/TempFolder.h"

namespace {

using Host::Color;
using Host::DrawCommand;
using Host::DrawList;
using Host::Vector2;

// The board in Frame is four by three tiles of 40 pixels, 4 * 40 = 160 by 3 * 40 = 120, so it
// covers the whole picture. Another size would leave bare background or cut tiles off.
constexpr int Width = 160, Height = 120;

DrawCommand Triangles(std::vector<Host::DrawVertex> vertices) {
  DrawCommand c;
  c.vertices = std::move(vertices);
  return c;
}
DrawCommand Quad(Vector2 min, Vector2 max, Color color) {
  // Two triangles share the diagonal from min to max: six vertices in one colour.
  return Triangles({{min, color}, {{max.x, min.y}, color}, {max, color}, {min, color}, {max, color}, {{min.x, max.y}, color}});
}
DrawCommand Text(const std::string& text, Vector2 at, Color color) {
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.text = text;
  c.fontSize = 14;
  c.color = color;
  c.position = at;
  return c;
}
// The command is taken by value, so the caller's own stays unclipped. The clip box is a corner and
// a size, where Quad takes two corners.
DrawCommand Clipped(DrawCommand c, Vector2 min, Vector2 size) {
  c.clipped = true;
  c.clipMin = min;
  c.clipSize = size;
  return c;
}

// The board of opaque tiles, a see-through cover over all of it, then what lies on top.
DrawList Frame(Color corner, Vector2 shard, float turn, const std::string& label, bool extra, bool extraClipped) {
  // Equal arguments give equal commands, 16 of them or 17 with the bar, so two frames differ just
  // where their arguments do.
  DrawList list;
  for (int i = 0; i < 12; ++i) {
    const float x = static_cast<float>((i % 4) * 40), y = static_cast<float>((i / 4) * 40);
    // Tile 0 alone takes the caller's colour. The others step through shades of their own, up to
    // (0.75, 0.5, 0.24) for tile 11, so a tile drawn in the wrong place shows.
    list.push_back(Quad({x, y}, {x + 40, y + 40}, i == 0 ? corner : Color{0.2f + 0.05f * i, 0.5f, 0.9f - 0.06f * i}));
  }
  list.push_back(Quad({0, 0}, {Width, Height}, {0, 0, 0.1f, 0.45f}));
  // A see-through shard with a colour that varies across it, and a thin turning ray.
  list.push_back(Triangles({{shard, {1, 0.8f, 0.2f, 0.6f}}, {shard + Vector2{37.3f, 5.1f}, {0.2f, 1, 0.4f, 0.3f}},
                            {shard + Vector2{9.7f, 41.9f}, {1, 1, 1, 0.8f}}}));
  // The tip slides from (80, 115) at turn 0 through (115, 87.5) at 0.5 to (150, 60) at 1.
  const Vector2 centre{80, 60}, tip = centre + Vector2{70 * turn, 55 * (1 - turn)};
  list.push_back(Triangles({{centre, {1, 1, 0.5f, 0.25f}}, {tip, {1, 1, 0.5f, 0.25f}}, {tip + Vector2{6, -4}, {1, 1, 0.5f, 0.25f}}}));
  list.push_back(Text(label, {8, 112}, Color::white()));
  if (extra) {
    DrawCommand bar = Quad({100, 10}, {150, 30}, {0.9f, 0.3f, 0.3f});
    // The box spans x 110 to 135 and y 0 to 25, so it cuts the bar, which spans 100 to 150 by 10
    // to 30, on three sides.
    list.push_back(extraClipped ? Clipped(bar, {110, 0}, {25, 25}) : bar);
  }
  return list;
}

TEST(FrameReuse, EveryKeptFrameMatchesTheSameCommandsDrawnWhole) {
  // SDL reads the driver's name when its video starts, so it has to be set before the first Open.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Testing::TempFolder folder;
  Host::WindowOptions options;
  options.width = Width;
  options.height = Height;
  options.offscreen = true;
  auto kept = Host::SdlRenderer::Open(options);
  // The two renderers differ in this one option, so it changes between the two Open calls.
  options.keepFrames = false;
  auto whole = Host::SdlRenderer::Open(options);
  ASSERT_TRUE(kept && whole);

  const Color blue{0.1f, 0.2f, 0.9f}, red{0.9f, 0.1f, 0.1f};
  const float far = std::numeric_limits<float>::infinity();
  // The same commands as the frame listed just before it, plus one triangle without finite bounds,
  // so a mismatch there comes from that triangle.
  DrawList withFarCorner = Frame(blue, {60, 30}, 0.5f, "Bonus", false, false);
  withFarCorner.push_back(Triangles({{{150, 100}, red}, {{far, 100}, red}, {{150, 90}, red}}));
  // The order is part of the test, since the kept renderer starts each frame from what the one
  // before left. The tile turns red under a cover that has stayed the same for several frames, and
  // the frame after the empty list has to bring everything back.
  const struct {
    const char* what;
    DrawList list;
  } frames[] = {
      {"the first frame", Frame(blue, {10, 10}, 0, "Bonus", false, false)},
      {"nothing changed", Frame(blue, {10, 10}, 0, "Bonus", false, false)},
      {"the shard and the ray move over the cover", Frame(blue, {14, 12}, 0.1f, "Bonus", false, false)},
      {"again (the bottom is kept drawn now)", Frame(blue, {20, 15}, 0.2f, "Bonus", false, false)},
      {"and the label changes", Frame(blue, {27, 19}, 0.3f, "Bonus chapter", false, false)},
      {"a tile under the cover changes", Frame(red, {35, 24}, 0.4f, "Bonus chapter", false, false)},
      {"a bar joins on top", Frame(red, {44, 28}, 0.5f, "Bonus chapter", true, false)},
      {"the bar is clipped", Frame(red, {44, 28}, 0.5f, "Bonus chapter", true, true)},
      {"the bar goes, the label shrinks", Frame(blue, {60, 30}, 0.5f, "Bonus", false, false)},
      {"a corner at infinity", withFarCorner},
      {"nothing at all", {}},
      {"the first frame again", Frame(blue, {10, 10}, 0, "Bonus", false, false)},
  };
  int index = 0;
  for (const auto& f : frames) {
    const std::string a = (std::filesystem::path(folder.path()) / ("kept" + std::to_string(index) + ".png")).string();
    const std::string b = (std::filesystem::path(folder.path()) / ("whole" + std::to_string(index) + ".png")).string();
    ++index;
    kept->Present(f.list);
    whole->Present(f.list);
    ASSERT_TRUE(kept->SaveScreenshot(a) && whole->SaveScreenshot(b)) << f.what;
    const auto got = Host::PngImage::Load(a), want = Host::PngImage::Load(b);
    ASSERT_TRUE(got && want) << f.what;
    int differ = 0;
    std::string first;
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) {
        const Color p = got->Pixel(x, y), q = want->Pixel(x, y);
        // The comparison is exact, with no tolerance: one colour step off counts as a difference.
        // Alpha is left out.
        if (p.r == q.r && p.g == q.g && p.b == q.b) continue;
        // The count is tested before it is raised, so the text names the first differing pixel in
        // row order while the counting goes on.
        if (differ++ == 0) first = " first at (" + std::to_string(x) + "," + std::to_string(y) + ")";
      }
    EXPECT_EQ(differ, 0) << f.what << ":" << first;
  }
}

}  // namespace
