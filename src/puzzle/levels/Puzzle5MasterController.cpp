// The chapter-5 scene: the grid overlay hook and the 6 s soft transition from 5-1 to 5-2.
#include "puzzle/levels/Puzzle5MasterController.h"

#include <vector>

#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/grid/IsoGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/grid/IsoTile.h"
#include "board/play/IIsoPuzzle.h"
#include "board/play/PlayKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "puzzle/levels/LevelStaging.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;

namespace {

// Starts one tween per sprite and returns at once, so the caller has to wait out `seconds` itself.
// Handles whose sprite is gone are skipped.
void FadeOut(const Puzzle5_1Controller::Sprites& sprites, float seconds) {
  for (const auto& s : sprites)
    if (Host::Sprite* sprite = s.Get()) Host::Tweens::Fade(*sprite, 0, seconds);
}

// Alpha is zeroed before the tween starts, so the sprite rises from invisible whatever alpha it
// had; a landmark goes from 0 to 0.33.
void FadeFromZero(Host::Sprite& sprite, float alpha, float seconds) {
  sprite.color.a = 0;
  Host::Tweens::Fade(sprite, alpha, seconds);
}

}  // namespace

void Puzzle5MasterController::Describe(Host::ComponentSchema<Puzzle5MasterController>& s) {
  DescribeMulti(s);
  s.Field("controller5_1", &Puzzle5MasterController::controller5_1).Field("controller5_2", &Puzzle5MasterController::controller5_2);
}

void Puzzle5MasterController::Start() { HookGridOverlay(); }

// Runs as three waits of 2 s. Since the component may be destroyed during any of them, `self` is
// tested after each wait and the routine ends there if it reads empty.
Host::Routine Puzzle5MasterController::BeginSoftTransition(const Logic::Iso::Puzzle::PuzzleAsset* puzzleAsset) {
  Host::Handle<Puzzle5MasterController> self(this);
  std::vector<IsoPolyomino*> oldPieces;
  // The old pieces are collected before LoadPuzzleOnBoard runs, while the board still holds the
  // outgoing puzzle. With no handler registered the list stays empty and no piece is faded.
  if (Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>())
    oldPieces = Bus::Request<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>();
  // The pieces fade only after two waits, about 4 s from here, so they are kept as handles, which
  // read empty if a piece has gone by then.
  std::vector<Host::Handle<IsoPolyomino>> old(oldPieces.begin(), oldPieces.end());

  EnableGridOverlay(false);
  LevelStaging::EnablePieceTouch(false);
  auto* board = Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPlayableIsoPuzzle>()
                    ? Bus::Request<Logic::Iso::Puzzle::IPlayableIsoPuzzle>()
                    : nullptr;
  // Marking comes before the load so that it covers the outgoing pieces; they stay on screen until
  // the unload at the end of the routine.
  if (board) board->SoftTransition_MarkGamePiecesForLaterUnload();
  LoadPuzzleOnBoard(puzzleAsset);

  Puzzle5_1Controller* five1 = controller5_1.Get();
  Puzzle5_2Controller* five2 = controller5_2.Get();
  if (five1) {
    FadeOut(five1->enterAndExitArrowSprites, StepSeconds);
    if (Host::Sprite* compass = five1->compass.Get()) Host::Tweens::Fade(*compass, 0, StepSeconds);
  }
  auto arrows = Host::Wait::Seconds(StepSeconds);
  co_yield arrows;
  if (!self) co_return;

  if (five1)
    for (const auto* group : {&five1->grassBorderSprites, &five1->treeBorderSprites, &five1->rockBorderSprites}) FadeOut(*group, StepSeconds);
  auto borders = Host::Wait::Seconds(StepSeconds);
  co_yield borders;
  if (!self) co_return;

  // An empty handle, or a piece that is not a PuzzlePiecePolyomino, fails the cast and is left
  // without a fade.
  for (const auto& piece : old)
    if (auto* puzzlePiece = dynamic_cast<Logic::Iso::PuzzlePiecePolyomino*>(piece.Get())) puzzlePiece->FadeAlpha(0, StepSeconds);
  if (five2) {
    if (Logic::Iso::IsoGrid* grid = five2->targetGrid.Get()) {
      // The grid is switched on and its tiles set to alpha 0 with no yield in between, so no frame
      // shows them at their former alpha.
      grid->gameObject()->SetActive(true);
      for (Logic::Iso::IsoTile* tile : grid->GridTiles())
        if (Host::Sprite* sprite = tile ? tile->GetComponent<Host::Sprite>() : nullptr) FadeFromZero(*sprite, 1, StepSeconds);
    }
    if (Host::GameObject* canvas = five2->guardNumberCanvas.Get()) canvas->SetActive(false);
    for (const auto& s : five2->landmarkSprites)
      if (Host::Sprite* sprite = s.Get()) FadeFromZero(*sprite, LandmarkAlpha, StepSeconds);
  }
  auto crossFade = Host::Wait::Seconds(StepSeconds);
  co_yield crossFade;
  if (!self) co_return;

  if (board) board->SoftTransition_UnloadGamePiecesMarkedForUnload();
  // Disabling waits for the end of the cross-fade because Disable acts at once: that of 5-1
  // switches off its grid, borders, arrows and compass.
  if (SubCustomPuzzleController* current = CurrSubController()) current->Disable();
  EnableGridOverlay(true);
}

Host::Routine Puzzle5MasterController::EndSoftTransition() {
  InitializeGridOverlay();
  // The yield makes this function a coroutine, which its Routine return type needs; the overlay
  // work itself is done before it.
  co_yield nullptr;
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Puzzle5MasterController)
