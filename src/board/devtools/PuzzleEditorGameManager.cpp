/*
 * Sets up the bus, gestures and configuration answers when the editing scene wakes, and withdraws
 * those answers when it is destroyed.
 */
#include "board/devtools/PuzzleEditorGameManager.h"

#include "framework/FrameworkKeys.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/scenes/ComponentRegistry.h"
#include "input/GestureFactory.h"

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::PuzzleEditorGameManager)

namespace Velmora::Logic::Iso {

using Bus = GrandCentralDispatch;

PuzzleEditorGameManager::PuzzleEditorGameManager() = default;
// Defined here, where GestureFactory is a complete type, because the unique_ptr member has to
// delete it.
PuzzleEditorGameManager::~PuzzleEditorGameManager() = default;

void PuzzleEditorGameManager::Awake() {
  BindInstance();
  // Must precede the registrations below, since resetting the bus afterwards would drop them.
  Bus::Init();
  gestureFactory = std::make_unique<Input::GestureFactory>();
  gestureFactory->Init();
  Bus::RegisterRequest<GameConfig>({this, &PuzzleEditorGameManager::Config});
  Bus::RegisterRequest<IMainGameConfig, GameConfig*>({this, &PuzzleEditorGameManager::Config});
  registered_ = true;
}

void PuzzleEditorGameManager::OnDestroy() {
  if (registered_) {
    Bus::DeregisterRequest<GameConfig>();
    Bus::DeregisterRequest<IMainGameConfig, GameConfig*>();
  }
  HandleDestroy();
}

}  // namespace Velmora::Logic::Iso
