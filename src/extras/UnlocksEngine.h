// The extras screen's game mode: facts, chapter replays, the Tolvenns page and the conservation
// links. Its start puts the real save back (a chapter replay plays on a throw-away in-memory save)
// and makes the main configuration active again; a replay from here puts the real save aside.
// Broadcasts its life cycle as Broadcast<UnlocksEngine, GameState>; no pause behaviour of its own.
#pragma once

#include <memory>
#include <string>

#include "framework/PrimaryEngine.h"
#include "transition/UnlocksEngineSpecs.h"

namespace Velmora::UI {

class UnlocksEngine : public PrimaryEngine<UnlocksEngine> {
 public:
  // The screen always stays up this long behind the loading screen; the loading data's own minimum
  // is not used.
  static constexpr float LoadingWaitTimeInSec = 1.0f;

  explicit UnlocksEngine(std::shared_ptr<const Transition::UnlocksEngineSpecs> specs);

  Host::Routine StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) override;

  const Transition::UnlocksEngineSpecs& Specs() const { return *specs_; }

  // Replays the story from the element with that id on a fresh in-memory save. False (and nothing
  // changes) when the element is not in the storyline.
  bool ReplayStoryElement(const std::string& storyElementId);
  void ExitToMainMenu();

  // The extras engine that is current now; null in any other mode.
  static UnlocksEngine* Current();

 protected:
  void InitGame() override;
  void StartGame() override;

 private:
  std::shared_ptr<const Transition::UnlocksEngineSpecs> specs_;
};

}  // namespace Velmora::UI
