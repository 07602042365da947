// Cutscene 1-1's own script: at the engine's Init it builds the cutscene's environment under its
// object, unless a seamless loading screen carried the environment over from the puzzle before.
//
// Scene field: "environmentTemplate" (template resource path).
#pragma once

#include <string>

#include "framework/GameState.h"
#include "host/objects/Component.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Cutscene {

class Cutscene1_1Controller : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<Cutscene1_1Controller>& s);

  std::string environmentTemplate;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnEngineState(GameState state);

  bool registered_ = false;
};

}  // namespace Velmora::Cutscene
