// The developer scene's component: places the developer menu when the developer engine initialises,
// and leads back to the menu request.
#pragma once

#include "framework/GameState.h"
#include "host/objects/Component.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Developer {

class DevController : public Host::Component {
 public:
  static constexpr const char* MenuResourcePath = "Developer/Developer Menu";

  void Awake() override;
  void OnDestroy() override;

  // Bound to the menu's way back: the menu request again (developer menu, or main menu).
  void ReturnToMenu();

 private:
  void OnDeveloperEngine(GameState state);
  bool listening_ = false;
};

}  // namespace Velmora::Developer
