// A fact scene's game mode: one awareness item presented as a short conversation in its own room.
// It starts the dialogue engine, loads the fact scene, adds the facts' dialogue database while it
// runs, and leaves for the start record it was given (the extras screen on the item's tab) when any
// conversation ends or the player goes back. Broadcasts Broadcast<TolvennFactEngine, GameState>:
// Init lays the scene out, Start starts the conversation. No pause behaviour of its own.
#pragma once

#include <memory>
#include <string>

#include "framework/PrimaryEngine.h"
#include "transition/TolvennFactEngineSpecs.h"

namespace Velmora::Dialogue {
class DialogueEngine;
}

namespace Velmora::UI {

class TolvennFactEngine : public PrimaryEngine<TolvennFactEngine> {
 public:
  static constexpr float LoadingWaitTimeInSec = 1.0f;

  explicit TolvennFactEngine(std::shared_ptr<const Transition::TolvennFactEngineSpecs> specs);
  ~TolvennFactEngine() override;

  Host::Routine StartEngine(std::shared_ptr<IEngine> currentEngine, NewCurrentEngine setNewCurrentEngine) override;
  Host::Routine StopEngine() override;

  const TolvennAwarenessItem& AwarenessItem() const { return specs_->AwarenessItem; }
  // Switches to the record to return to; false when the switch is refused (the engine is still
  // starting, or another switch is under way).
  bool GoBack();
  void OnDialogueEnded(std::string conversationName);

  static TolvennFactEngine* Current();

 protected:
  void InitGame() override;
  void StartGame() override;
  void StopGame() override;

 private:
  void StopListening();

  std::shared_ptr<const Transition::TolvennFactEngineSpecs> specs_;
  std::shared_ptr<Dialogue::DialogueEngine> dialogueEngine_;
  bool listening_ = false;
  bool stopping_ = false;
  bool databaseAdded_ = false;
  bool leaveWhenAvailable_ = false;
};

}  // namespace Velmora::UI
