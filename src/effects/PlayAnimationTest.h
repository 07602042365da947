// Developer component: plays one sprite clip 27 seconds of game time after it starts.
#pragma once

#include <string>

#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"

namespace Host {
class SpriteAnimator;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora {

class PlayAnimationTest : public Host::Component {
 public:
  Host::Handle<Host::SpriteAnimator> animator;
  std::string spriteAnimationName;

  void Start() override;

  static void Describe(Host::ComponentSchema<PlayAnimationTest>& s);

 private:
  Host::Routine PlayLater();
};

}  // namespace Velmora
