// Board action sounds.
#include "audio/PlayerActionSFXController.h"

#include "board/BoardKeys.h"
#include "board/grid/GridKeys.h"
#include "board/play/IsoDragController.h"
#include "board/play/IsoPuzzleEngine.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/SoundGroups.h"
#include "host/loop/Time.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::TolvennsPuzzle::Audio {

using Bus = GrandCentralDispatch;
using Input::GestureState;
using Logic::Iso::IISoGridAction;
using Logic::Iso::IsoPolyomino;

// Turns four kinds of bus broadcast into board sounds. A stand-alone engine's Init builds the
// sound table, and performed actions look their sound up in it; until a table is built, actions
// and drags alike stay silent. Drag gestures raise a flag that lets grid moves start the slide
// sound, and the end of the gesture lowers it and stops the sound. Awake and OnDestroy have to
// name the same message types and handlers, so a change to one belongs in the other.
void PlayerActionSFXController::Awake() {
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(
      {this, &PlayerActionSFXController::OnPerformed});
  Bus::RegisterBroadcastListener<Logic::Iso::IsoDragController, GestureState>({this, &PlayerActionSFXController::OnDragState});
  Bus::RegisterBroadcastListener<Logic::Iso::IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &PlayerActionSFXController::OnGridChanged});
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IsoPuzzleEngine, GameState>(
      {this, &PlayerActionSFXController::OnStandaloneBoardState});
  registered_ = true;
}

void PlayerActionSFXController::OnDestroy() {
  // Nothing is deregistered unless Awake ran, and a second call does nothing.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>(
      {this, &PlayerActionSFXController::OnPerformed});
  Bus::DeregisterBroadcastListener<Logic::Iso::IsoDragController, GestureState>({this, &PlayerActionSFXController::OnDragState});
  Bus::DeregisterBroadcastListener<Logic::Iso::IIsoGrid, IsoPolyomino*, IISoGridAction>({this, &PlayerActionSFXController::OnGridChanged});
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IsoPuzzleEngine, GameState>(
      {this, &PlayerActionSFXController::OnStandaloneBoardState});
}

void PlayerActionSFXController::OnStandaloneBoardState(GameState state) {
  // Other states leave the table as it is.
  if (state == GameState::Init) BuildSoundTable(Puzzle::PuzzleBoardSurfaceType::HardBoard);
}

void PlayerActionSFXController::BuildSoundTable(Puzzle::PuzzleBoardSurfaceType surface) {
  const bool hard = surface == Puzzle::PuzzleBoardSurfaceType::HardBoard;
  const std::string place = hard ? "Shell Tile Drop Onto Rock" : "Sand Impact";
  // Replaces the whole table, so no entry of an earlier surface survives; an action not listed
  // here has no sound.
  playerActionSounds = {{PlayerAction::Place, place},
                        {PlayerAction::PlaceAndSoftSelect, place},
                        {PlayerAction::Remove, hard ? "Shell Tile Pick Up" : "Sand Pick Up"},
                        {PlayerAction::Rotate, hard ? "Tile Slide On Hard Surface Fast" : "Object Move In Sand"}};
  dragSound = hard ? "Slide Shell on Hard Surface" : "Slide Object In Sand";
}

void PlayerActionSFXController::OnPerformed(PlayerAction action, IsoPolyomino*) {
  const float now = Host::Time::time();
  if (auto it = playerActionSounds.find(action); it != playerActionSounds.end()) {
    // A place in the same instant as a turn (the callout's turn sets the piece straight down) is heard
    // as the turn alone.
    const bool silencedByTurn = action == PlayerAction::Place && timeWhenLastRotated >= 0 && !(now > timeWhenLastRotated);
    // A turn at 12.50 followed by a place at 12.50 leaves the place silent, while a place at 12.52
    // is heard. The starting value of -1 means no turn has happened yet. PlaceAndSoftSelect is not
    // held back by this test.
    if (!silencedByTurn) Host::SoundGroups::Play(it->second, 1);
  }
  // Recorded after the lookup and outside it, so a turn counts even when the table has no sound
  // for it.
  if (action == PlayerAction::Rotate) timeWhenLastRotated = now;
}

void PlayerActionSFXController::OnDragState(GestureState state) {
  switch (state) {
    // POSSIBLE already counts as dragging, so a grid move reported before BEGAN can sound too.
    case GestureState::POSSIBLE:
    case GestureState::BEGAN:
      playerDraggingPiece = true;
      break;
    case GestureState::ENDED:
    case GestureState::FAILED:
      playerDraggingPiece = false;
      // The handle may be empty when no slide was started, and the sound may have ended by itself;
      // only a playing one is stopped.
      if (Host::PlayingSound* sound = activeDragSoundVariation.Get(); sound && sound->IsPlaying()) sound->Stop();
      activeDragSoundVariation = {};
      break;
    default:
      break;
  }
}

void PlayerActionSFXController::OnGridChanged(IsoPolyomino*, IISoGridAction action) {
  if (!playerDraggingPiece || dragSound.empty()) return;
  if (action != IISoGridAction::Move && action != IISoGridAction::MoveStack) return;
  // One slide sound at a time: moves made while it plays are dropped, not queued, and the next
  // move after it ends starts a new one.
  if (Host::PlayingSound* sound = activeDragSoundVariation.Get(); sound && sound->IsPlaying()) return;
  activeDragSoundVariation = Host::SoundGroups::Play(dragSound, 1);
}

}  // namespace Velmora::TolvennsPuzzle::Audio

HOST_REGISTER_COMPONENT(Velmora::TolvennsPuzzle::Audio::PlayerActionSFXController)
