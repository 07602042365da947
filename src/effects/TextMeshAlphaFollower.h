// A world label that fades with the sprite it names: each frame the text mesh on this object takes
// its own authored alpha times the sprite's, so a label never shows while its sprite is faded out
// (the tutorial's compass letters, the scent sources of puzzle 3-1 before the working phase).
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class Sprite;
class TextMesh;
}  // namespace Host

namespace Velmora {

class TextMeshAlphaFollower : public Host::Component {
 public:
  // Authored: the sprite to follow. None: the label keeps its own alpha.
  Host::Handle<Host::Sprite> sprite;

  static void Describe(Host::ComponentSchema<TextMeshAlphaFollower>& s);

  void Awake() override;
  void LateUpdate() override;
  // Applies the sprite's alpha now (LateUpdate does the same each frame).
  void Follow();

 private:
  Host::Handle<Host::TextMesh> label_;
  float ownAlpha_ = 1;
};

}  // namespace Velmora
