// The sounds of the player's work on the board: placing, lifting and turning pieces, and a slide
// sound while a piece is dragged from tile to tile, by the board's surface. Each sound is a named
// sound group played once. The stand-alone board (no story element, so no authored surface) sounds
// as a hard board from its engine's Init.
#pragma once

#include <map>
#include <string>

#include "board/PuzzleBoardSurfaceType.h"
#include "board/grid/IISoGridAction.h"
#include "board/play/PlayerAction.h"
#include "framework/GameState.h"
#include "host/audio/PlayingSound.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "input/GestureState.h"

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::TolvennsPuzzle::Audio {

class PlayerActionSFXController : public Host::Component {
 public:
  // Any value but HardBoard counts as sand.
  void BuildSoundTable(Velmora::Puzzle::PuzzleBoardSurfaceType surface);
  const std::map<PlayerAction, std::string>& PlayerActionSounds() const { return playerActionSounds; }
  const std::string& DragSound() const { return dragSound; }
  bool PlayerDraggingPiece() const { return playerDraggingPiece; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnStandaloneBoardState(GameState state);
  void OnPerformed(PlayerAction action, Logic::Iso::IsoPolyomino* piece);
  void OnDragState(Input::GestureState state);
  void OnGridChanged(Logic::Iso::IsoPolyomino* piece, Logic::Iso::IISoGridAction action);

  std::map<PlayerAction, std::string> playerActionSounds;
  std::string dragSound;
  float timeWhenLastRotated = -1;
  bool playerDraggingPiece = false;
  Host::Handle<Host::PlayingSound> activeDragSoundVariation;
  bool registered_ = false;
};

}  // namespace Velmora::TolvennsPuzzle::Audio
