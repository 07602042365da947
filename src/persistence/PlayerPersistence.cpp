/*
 * Puts the player name on the dispatch bus as a request and a command, with _registered making a
 * repeated Init or Release do nothing.
 */
#include "persistence/PlayerPersistence.h"

#include "framework/GrandCentralDispatch.h"
#include "persistence/PersistenceKeys.h"

namespace Velmora {

// The handlers are bound to this, so they must not outlive the object.
PlayerPersistence::~PlayerPersistence() { Release(); }

void PlayerPersistence::Init() {
  if (_registered) return;
  GrandCentralDispatch::RegisterRequest<ICurrentPlayer, std::string>({this, &PlayerPersistence::CurrentPlayer});
  GrandCentralDispatch::RegisterCommand<ICurrentPlayer, std::string>({this, &PlayerPersistence::SetCurrentPlayer});
  _registered = true;
}

void PlayerPersistence::Release() {
  if (!_registered) return;
  GrandCentralDispatch::DeregisterRequest<ICurrentPlayer, std::string>();
  GrandCentralDispatch::DeregisterCommand<ICurrentPlayer, std::string>();
  _registered = false;
}

}  // namespace Velmora
