// Replaces every loaded scene by the named one as soon as it starts.
#pragma once

#include <string>

#include "host/objects/Component.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora {

class FallthroughToScene : public Host::Component {
 public:
  std::string sceneName;

  static void Describe(Host::ComponentSchema<FallthroughToScene>& s) { s.Field("sceneName", &FallthroughToScene::sceneName); }

  // The host loads scenes at the start of a frame, so the replacement takes effect one frame later.
  void Start() override;
};

// Kept so authored scenes that name it still load; it has no behaviour.
class FacebookInitializer : public Host::Component {};

}  // namespace Velmora
