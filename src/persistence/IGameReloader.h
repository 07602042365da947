// What the save pipeline needs of the game when the save changed under the running game: a modal
// message that waits for the player's OK, and the way back to the main menu. The game's start-up
// supplies it (the message box and the engine switch); tests supply their own.
#pragma once

#include <string>

#include "host/core/Delegate.h"

namespace Velmora {

class IGameReloader {
 public:
  virtual ~IGameReloader() = default;
  // As MessageBox.DisplayDialog: show the message with one button; onOk runs once it is pressed.
  virtual void DisplayDialog(const std::string& message, const std::string& buttonLabel, Host::Action onOk) = 0;
  // As GameManager.SwitchEngines(new MenuEngineSpecs) without loading-scene data: the main menu,
  // first slot active.
  virtual void SwitchToMainMenu() = 0;
};

}  // namespace Velmora
