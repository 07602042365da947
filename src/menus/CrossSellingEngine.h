// The promotion screen's game mode: another game of the same maker on one page. Built from a
// CrossSellingEngineSpecs record whose close action decides where the player goes next (the main
// menu, or back into the story at the saved position). Broadcasts Broadcast<CrossSellingEngine,
// GameState>; no pause behaviour of its own.
#pragma once

#include <memory>

#include "framework/CrossSellingSceneConfig.h"
#include "framework/PrimaryEngine.h"
#include "transition/CrossSellingEngineSpecs.h"

namespace Velmora::UI {

class CrossSellingEngine : public PrimaryEngine<CrossSellingEngine> {
 public:
  explicit CrossSellingEngine(std::shared_ptr<const Transition::CrossSellingEngineSpecs> specs);

  Host::Routine StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) override;

  // Runs the close action of the start record.
  void CloseCrossSellingScreen();

  const CrossSellingSceneConfig& config() const { return specs_->Config; }
  static CrossSellingEngine* Current();

 protected:
  void StartGame() override;

 private:
  std::shared_ptr<const Transition::CrossSellingEngineSpecs> specs_;
};

}  // namespace Velmora::UI
