// Puzzle 4-1's staging: the sunken board, the clue objects and the reveal.
#include "puzzle/levels/Puzzle4_1Controller.h"

#include <algorithm>

#include "board/play/PlayKeys.h"
#include "dialogue/DialogueUIType.h"
#include "effects/SpriteOutlineHighlight.h"
#include "framework/GrandCentralDispatch.h"
#include "host/objects/GameObject.h"
#include "host/routines/YieldInstruction.h"
#include "host/tween/Tweens.h"
#include "puzzle/levels/LevelStaging.h"
#include "sequencer/CustomActionPublishing.h"
#include "ui/hud/ShelfKeys.h"

// Stages the puzzle's opening by moving and fading sprites on cue from the dialogue.
// InitializeScene hides everything and publishes three custom actions, whose handlers unpack the
// parameters and start the tweens; Disable hides it again and withdraws the same names.
// InitializeCommonPuzzleState must have collected the real starting pieces before the reveal or
// the working state, as both fade in whatever that list holds. InitializePuzzleWorking sets the
// result of the reveal at once, without tweens.
HOST_REGISTER_COMPONENT(Velmora::Puzzle::Puzzle4_1Controller)

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;
using Custom::DialogueSystem::CustomActionDataType;
using Custom::DialogueSystem::FloatAt;
namespace Steps = LevelStaging;

namespace {
// Used both to publish and to withdraw, so the two cannot drift apart; the authored sequences must
// use the same spelling.
constexpr const char* ShowAction = "show-and-highlight-objects";
constexpr const char* MeltAction = "melt-objects-into-starting-pieces";
constexpr const char* RevealAction = "reveal-and-raise-gameboard";

// A tile's rest place is its parent's position, which stays put while the tile itself sinks and
// rises. A sprite without a parent gives its own current position.
Host::Vector3 ParentPosition(const Host::Sprite& sprite) {
  const Host::Transform* parent = sprite.transform().parent();
  return parent ? parent->position() : sprite.transform().position();
}

}  // namespace

void Puzzle4_1Controller::Describe(Host::ComponentSchema<Puzzle4_1Controller>& s) {
  DescribeSub(s);
  s.Field("hintConversationName", &Puzzle4_1Controller::hintConversationName);
  s.Field("puzzleTileSprites", &Puzzle4_1Controller::puzzleTileSprites);
  s.Field("clueObjects", &Puzzle4_1Controller::clueObjects);
  s.Field("fakeStartingPieces", &Puzzle4_1Controller::fakeStartingPieces);
  s.Field("nalwehActor", &Puzzle4_1Controller::nalwehActor);
  // realStartingPieces has no field here because it is found at run time from these names.
  s.Field("startingPieceNames", &Puzzle4_1Controller::startingPieceNames);
  s.Field("rainSettings", &Puzzle4_1Controller::rainSettings);
}

void Puzzle4_1Controller::InitializeScene() {
  if (PuzzleRainSettings* rain = rainSettings.Get()) {
    rain->lightningIsActive = true;
    rain->RainSetting(0, 1);
  }
  Steps::HideShelfAndClues();
  Steps::SetActiveDialogueUI(Dialogue::DialogueUIType::Standard);
  HidePuzzle4_1Tiles();
  // The declared parameter types must match what the handler reads by index: one float here and
  // for the melt, two for the reveal.
  Custom::DialogueSystem::PublishCustomAction(this, ShowAction, &Puzzle4_1Controller::OnShowAndHighlight, CustomActionDataType::Float);
  Custom::DialogueSystem::PublishCustomAction(this, MeltAction, &Puzzle4_1Controller::OnMelt, CustomActionDataType::Float);
  Custom::DialogueSystem::PublishCustomAction(this, RevealAction, &Puzzle4_1Controller::OnRevealAndRaise, CustomActionDataType::Float,
                                              CustomActionDataType::Float);
}

void Puzzle4_1Controller::Disable() {
  HidePuzzle4_1Tiles();
  for (const char* name : {ShowAction, MeltAction, RevealAction}) Custom::DialogueSystem::WithdrawCustomAction(name);
}

void Puzzle4_1Controller::InitializeCommonPuzzleState() { GetStartingPieces(); }

void Puzzle4_1Controller::GetStartingPieces() {
  // Cleared before the early return, so a repeated call neither doubles the pieces nor keeps old
  // ones.
  realStartingPieces.clear();
  using Logic::Iso::IsoPolyomino;
  // With no provider of pieces the list stays empty, and EnterPuzzleWorkingState then does
  // nothing.
  if (!Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>()) return;
  for (IsoPolyomino* piece : Bus::Request<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>())
    if (piece && std::find(startingPieceNames.begin(), startingPieceNames.end(), piece->gameObject()->name) != startingPieceNames.end())
      realStartingPieces.emplace_back(piece);
}

void Puzzle4_1Controller::InitializePuzzleNormally() {
  Steps::EnableActorTap(nalwehActor.Get(), false);
  EnableGridOverlay(false);
}

// The tiles go straight to full alpha at their parents' positions, and the real starting pieces
// are made visible without their placeholders.
void Puzzle4_1Controller::InitializePuzzleWorking() {
  for (const auto& tile : puzzleTileSprites) {
    if (!tile) continue;
    tile->color.a = 1;
    tile->transform().SetPosition(ParentPosition(*tile));
  }
  for (Host::Sprite* sprite : FirstSpritesOfStartingPieces()) sprite->color.a = 1;
  PrepareForPuzzleWorkingPhase();
}

void Puzzle4_1Controller::PrepareForPuzzleWorkingPhase() {
  Steps::ShowWholeShelf();
  Steps::CenterPieceInShelf("Top 6");
  Steps::ShowFirstClue();
  Steps::UseSpeechBubblesToTheLeft();
  EnableGridOverlay(true);
  Steps::StartConversation(hintConversationName, nalwehActor.Get());
  Steps::EnableActorTap(nalwehActor.Get(), true);
}

void Puzzle4_1Controller::OnPuzzleSolved() {
  Steps::HideShelfAndClues();
  Steps::EnableActorTap(nalwehActor.Get(), false);
  Steps::StopConversation();
  Steps::SetActiveDialogueUI(Dialogue::DialogueUIType::Standard);
  Steps::EnablePieceTouch(false);
}

void Puzzle4_1Controller::HidePuzzle4_1Tiles() {
  for (const auto& tile : puzzleTileSprites) {
    if (!tile) continue;
    tile->color.a = 0;
    // Measured from the parent, not from the tile, so hiding twice does not sink it twice: with
    // the parent at y 2 the tile lands at 1.3 each time.
    tile->transform().SetPosition(ParentPosition(*tile) + Host::Vector3{0, -SunkenDepth, 0});
  }
  for (const auto* list : {&fakeStartingPieces, &clueObjects})
    for (const auto& sprite : *list)
      if (sprite) sprite->color.a = 0;
}

void Puzzle4_1Controller::ShowAndHighlightClueObjects(float duration) {
  SpriteOutlineHighlight::ActivateHighlightEffect();
  for (const auto& clue : clueObjects) {
    if (!clue) continue;
    // The callback runs after this loop has ended, so it holds a handle and tests it in case the
    // sprite is gone by then.
    Host::Handle<Host::Sprite> sprite = clue;
    Host::Tweens::Fade(*clue, 1, duration).OnComplete(Host::Action([sprite] {
      if (sprite) SpriteOutlineHighlight::HighlightSprite(*sprite.Get());
    }));
  }
}

void Puzzle4_1Controller::MeltClueObjectsIntoStartingPieces(float duration) {
  for (const auto& clue : clueObjects) {
    if (!clue) continue;
    // Stopped where they stand: a fade still running never adds its outline.
    Host::Tweens::Kill(clue.Get());
    // The move has the transform as its target and the fade has the sprite, so each needs its own
    // kill.
    Host::Tweens::Kill(&clue->transform());
    SpriteOutlineHighlight::UnhighlightSprite(*clue);
    Host::Tweens::Fade(*clue, 0, duration);
    // The end point is taken from where the clue stands now: from y 1 it drops to 0.65 while it
    // fades.
    Host::Tweens::Move(clue->transform(), clue->transform().position() + Host::Vector3{0, -MeltDrop, 0}, duration);
  }
  for (const auto& fake : fakeStartingPieces)
    if (fake) Host::Tweens::Fade(*fake, 1, duration);
}

void Puzzle4_1Controller::RevealAndRaiseBoard(float fadeDuration, float raiseDuration) {
  for (const auto& tile : puzzleTileSprites) {
    if (!tile) continue;
    Host::Handle<Host::Sprite> sprite = tile;
    // The rise hangs on the end of the fade, so a tile is fully visible before it starts to move.
    Host::Tweens::Fade(*tile, 1, fadeDuration).OnComplete(Host::Action([sprite, raiseDuration] {
      if (sprite) Host::Tweens::Move(sprite->transform(), ParentPosition(*sprite.Get()), raiseDuration);
    }));
  }
  StartCoroutine(RevealStartingPieces(fadeDuration, raiseDuration));
}

// Runs on its own clock beside the tile tweens. With 1.5 s for both durations the real pieces
// start to fade in at 3 s and are solid at 4.5 s, and the placeholders are gone at 6 s.
Host::Routine Puzzle4_1Controller::RevealStartingPieces(float fadeDuration, float raiseDuration) {
  const auto raised = Host::Wait::Seconds(fadeDuration + raiseDuration);
  co_yield raised;
  // The sprites are looked up after the wait, so a piece destroyed meanwhile is skipped.
  for (Host::Sprite* sprite : FirstSpritesOfStartingPieces()) Host::Tweens::Fade(*sprite, 1, fadeDuration);
  const auto shown = Host::Wait::Seconds(fadeDuration);
  co_yield shown;
  // The placeholders leave only once the real pieces are solid, so no gap shows between them.
  for (const auto& fake : fakeStartingPieces)
    if (fake) Host::Tweens::Fade(*fake, 0, fadeDuration);
}

void Puzzle4_1Controller::EnterPuzzleWorkingState() {
  if (!realStartingPieces.empty()) RevealAndRaiseBoard(1.5f, 1.5f);
}

// Takes just the first sprite found under each piece; pieces that are gone or have no sprites are
// left out. The pointers are raw, so use them at once and do not keep them across a wait.
std::vector<Host::Sprite*> Puzzle4_1Controller::FirstSpritesOfStartingPieces() const {
  std::vector<Host::Sprite*> out;
  for (const auto& piece : realStartingPieces) {
    if (!piece) continue;
    const auto sprites = Steps::SpritesUnder(piece->gameObject());
    if (!sprites.empty()) out.push_back(sprites.front());
  }
  return out;
}

void Puzzle4_1Controller::OnShowAndHighlight(const Params& params) { ShowAndHighlightClueObjects(FloatAt(params, 0)); }
void Puzzle4_1Controller::OnMelt(const Params& params) { MeltClueObjectsIntoStartingPieces(FloatAt(params, 0)); }
void Puzzle4_1Controller::OnRevealAndRaise(const Params& params) { RevealAndRaiseBoard(FloatAt(params, 0), FloatAt(params, 1)); }

}  // namespace Velmora::Puzzle
