// Text drawn in the world (not on a canvas): text, colour, scale, sorting like any renderer.
// Changes show once committed; Commit counts how often the geometry was rebuilt.
#pragma once

#include <string>

#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/render/Renderer.h"

namespace Host {

class TextMesh : public Renderer {
 public:
  std::string text;
  std::string font = "Default";
  Color color = Color::white();
  Vector3 scale = Vector3::one();

  void Commit() { ++commits_; }
  int CommitCount() const { return commits_; }

  static void Describe(ComponentSchema<TextMesh>& s);

 private:
  int commits_ = 0;
};

}  // namespace Host
