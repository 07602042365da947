// The bar's move and time labels, counting. A move is a player action that leaves a piece somewhere
// new: placed, taken off, moved or turned (a piece lifted and set down where it was is no move). The
// time runs from the board's start while the game is neither paused nor the board solved. Story
// puzzles hide both labels unless the puzzle asks for them; the stand-alone boards show them.
#pragma once

#include <vector>

#include "board/shapes/Polyomino.h"
#include "board/play/PlayerAction.h"
#include "framework/Direction.h"
#include "framework/GameState.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Logic::Iso {
class IsoPolyomino;
}

namespace Velmora::UI {

class MoveLimitUI;
class TimeLimitUI;

class PlayCounters : public Host::Component {
 public:
  // Authored: the labels written to.
  Host::Handle<MoveLimitUI> moveLimit;
  Host::Handle<TimeLimitUI> timeLimit;

  static void Describe(Host::ComponentSchema<PlayCounters>& s);

  int Moves() const { return moves_; }
  float Seconds() const { return seconds_; }
  bool IsRunning() const { return running_ && !paused_; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Snapshot {
    Host::Handle<Logic::Iso::IsoPolyomino> piece;
    bool placed = false;
    Logic::Iso::CellCoord root{};
    Direction direction = Direction::UP;
  };

  void OnEngineState(GameState state);
  void OnPerformedPlayerAction(PlayerAction action, Logic::Iso::IsoPolyomino* piece);
  void OnPuzzleSolved() { running_ = false; }
  // Back to no moves and no time, with every piece of the board where it stands now.
  void Restart();
  // Whether the piece stands otherwise than at its last snapshot (none: than off the board); updates it.
  bool MovedSinceLastLook(Logic::Iso::IsoPolyomino& piece);
  void ShowMoves();
  void ShowTime();

  std::vector<Snapshot> snapshots_;
  int moves_ = 0;
  float seconds_ = 0;
  int shownSeconds_ = -1;
  bool running_ = false;
  bool paused_ = false;
  bool registered_ = false;
};

}  // namespace Velmora::UI
