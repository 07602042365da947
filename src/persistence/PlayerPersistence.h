// The current player's name, served on the bus. Made and started by the game's start-up.
#pragma once

#include <optional>
#include <string>

namespace Velmora {

class PlayerPersistence {
 public:
  PlayerPersistence() = default;
  ~PlayerPersistence();
  PlayerPersistence(const PlayerPersistence&) = delete;
  PlayerPersistence& operator=(const PlayerPersistence&) = delete;

  // Registers Request<ICurrentPlayer, std::string> and Command<ICurrentPlayer, std::string>.
  void Init();
  void Release();
  void CloseCurrentPlayer() {}

  // Empty text until a name is set (nobody sets one yet).
  std::string currentPlayer;

 private:
  std::string CurrentPlayer() { return currentPlayer; }
  void SetCurrentPlayer(std::string name) { currentPlayer = std::move(name); }

  bool _registered = false;
};

}  // namespace Velmora
