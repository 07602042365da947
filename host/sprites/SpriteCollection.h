// A named set of sprite frames and animation clips, authored as assets/Sprites/<name>.json:
//
//   {"pixelsPerUnit": 100,
//    "frames": [{"name": "tile_sand", "width": 128, "height": 64, "shape": "diamond", "color": "#E0C080"}],
//    "clips": [{"name": "idle", "fps": 12, "wrap": "Loop", "frames": ["tile_sand", ...]}]}
//
// Frames without art are drawn by the window front end as their simple shape and colour. The iso
// shapes are laid out in iso space from the owner's iso position (plus the frame's isoOffset), one
// unit per tile: "isoTile" a shaded tile top over [0, 1] x [0, 1], "isoOutline" that tile's rim,
// "isoBlock" a raised block of the frame's isoHeight standing below the position, "isoEdge" and
// "isoCornerV" / "isoCornerH" fading gradient strips along one tile side or round one tile corner (the flips pick
// the side, see host/window/ProceduralShapes.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector.h"

namespace Host {

enum class SpriteShape { Rect, Diamond, Ellipse, IsoTile, IsoOutline, IsoBlock, IsoEdge, IsoCornerV, IsoCornerH, IsoBox };
enum class ClipWrap { Loop, Once, PingPong };

struct SpriteFrame {
  std::string name;
  float width = 100;   // pixels
  float height = 100;  // pixels
  SpriteShape shape = SpriteShape::Rect;
  Color color = Color::white();
  Vector3 isoOffset{};    // iso shapes only
  float isoHeight = 0.8f;  // isoBlock only: iso units
  Vector3 isoSize{1, 1, 1};  // isoBox only: the box's extent from its minimum corner, iso units
};

struct SpriteClip {
  std::string name;
  float fps = 12;
  ClipWrap wrap = ClipWrap::Loop;
  std::vector<int> frames;  // frame ids of the collection
};

class SpriteCollection {
 public:
  std::string name;
  float pixelsPerUnit = 100;
  std::vector<SpriteFrame> frames;
  std::vector<SpriteClip> clips;

  // -1 for an unknown name.
  int GetSpriteIdByName(std::string_view frameName) const;
  const SpriteFrame* Frame(int id) const;
  const SpriteClip* GetClipByName(std::string_view clipName) const;

  // The collection "Sprites/<name>", loaded once. Bad entries are logged and left out (a clip naming
  // an unknown frame, a second frame of one name); a missing or broken collection logs once and gives nothing.
  static std::shared_ptr<const SpriteCollection> Load(std::string_view collectionName);
  // Builds a collection from JSON; errors go to the log with `source` as the place.
  static std::shared_ptr<SpriteCollection> FromJson(const std::string& name, const std::string& source,
                                                    const void* json);
};

}  // namespace Host
