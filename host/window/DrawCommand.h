// One thing the window draws: coloured triangles or a line of text, already in screen pixels.
//
// Screen space as everywhere in the host: pixels, origin at the lower left, y up. Commands are kept
// in draw order (first drawn first).
#pragma once

#include <string>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector.h"

namespace Host {

class Component;

struct DrawVertex {
  Vector2 position;  // screen pixels
  Color color;
};

struct DrawCommand {
  enum class Kind { Triangles, Text };
  Kind kind = Kind::Triangles;
  std::vector<DrawVertex> vertices;  // three per triangle
  // Text: the string, its pixel size, colour, and the screen point of its anchor; anchorX/anchorY
  // are 0 (left/bottom), 0.5 (centre) or 1 (right/top) of the text's own box.
  std::string text;
  // A laid-out text (Host::TextLayout): `text` is the whole label, drawn as these lines instead; each
  // line's position is its anchorX point on its top edge, its size the glyphs' box (measured).
  struct Line {
    std::string text;
    Vector2 position, size;
  };
  std::vector<Line> lines;
  // The component that drew the command (an Image, a Text, a sprite, a mesh...), for checks; valid
  // only while the frame it was built for stands.
  const Component* origin = nullptr;
  int fontSize = 14;
  Color color = Color::white();
  Vector2 position;
  float anchorX = 0, anchorY = 1;
  bool bold = false;
  // The box the text is laid out in (wrapping and clipping); zero size means no box.
  Vector2 boxMin, boxSize;
  // Interface masks: when `clipped`, only the part inside this screen rectangle shows.
  bool clipped = false;
  Vector2 clipMin, clipSize;
  // What drew it, for tests and debugging ("Sprite 'Tile 0,0'").
  std::string source;
};

using DrawList = std::vector<DrawCommand>;

}  // namespace Host
