// The save pipeline's way to tell the player the save changed under the game: the message box, then
// back to the main menu through the engine switch.
#pragma once

#include "persistence/IGameReloader.h"

namespace Velmora {

class GameManagerReloader final : public IGameReloader {
 public:
  void DisplayDialog(const std::string& message, const std::string& buttonLabel, Host::Action onOk) override;
  void SwitchToMainMenu() override;
};

}  // namespace Velmora
