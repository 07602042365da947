// The butterfly-token counter of the HUD: the supply is unlimited, so it always reads "∞", written
// when it is enabled, at the puzzle engine's Init and on every IButterflyPointsChanged.
#pragma once

#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
class Text;
}  // namespace Host

namespace Velmora {
enum class GameState;
}

namespace Velmora::Puzzle::Hints {

class ButterflyPointsIndicator : public Host::Component {
 public:
  Host::Handle<Host::Text> label;

  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<ButterflyPointsIndicator>& s);

 private:
  void Refresh();
  void OnPuzzleEngineState(GameState state);
  void OnButterflyPointsChanged(int) { Refresh(); }

  bool _registered = false;
};

}  // namespace Velmora::Puzzle::Hints
