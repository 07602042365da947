// Puzzle 5-1: phases, and the fades and outlines of its scenery.
#include "puzzle/levels/Puzzle5_1Controller.h"

#include "board/play/PlayKeys.h"
#include "dialogue/DialogueUIType.h"
#include "dialogue/PuzzleActor.h"
#include "effects/SpriteOutlineHighlight.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "puzzle/levels/LevelStaging.h"
#include "puzzle/levels/Puzzle5_1Keys.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;

namespace {

constexpr const char* NalwehName = "Nalweh";
constexpr const char* NalwehSkeleton = "Nalweh Back";
constexpr const char* NalwehDefaultPose = "default_pose";

// Collects the sprites that still exist. The raw pointers are meant for immediate use: callers
// build the list anew each time, so a sprite destroyed between two calls simply drops out.
std::vector<Host::Sprite*> Live(const Puzzle5_1Controller::Sprites& sprites) {
  std::vector<Host::Sprite*> out;
  for (const auto& s : sprites)
    if (Host::Sprite* sprite = s.Get()) out.push_back(sprite);
  return out;
}

void FadeAll(const Puzzle5_1Controller::Sprites& sprites, float alpha, float seconds) {
  for (Host::Sprite* sprite : Live(sprites)) Host::Tweens::Fade(*sprite, alpha, seconds);
}

void SetAlphaAll(const Puzzle5_1Controller::Sprites& sprites, float alpha) {
  for (Host::Sprite* sprite : Live(sprites)) sprite->color.a = alpha;
}

void Outline(const Puzzle5_1Controller::Sprites& sprites, bool on) {
  if (on) SpriteOutlineHighlight::HighlightSprites(Live(sprites));
  else SpriteOutlineHighlight::UnhighlightSprites(Live(sprites));
}

// Indexes past the end and empty handles are ignored. With only two landmarks, turn 2 of the cycle
// would outline nothing for its 2 s rather than read out of range.
void OutlineOne(const Puzzle5_1Controller::Sprites& sprites, std::size_t i, bool on) {
  if (i < sprites.size() && sprites[i]) Outline({sprites[i]}, on);
}

// Deactivates the objects and leaves their alpha as it is, so a later activation shows them with
// the alpha they had.
void Hide(const Puzzle5_1Controller::Sprites& sprites) {
  for (Host::Sprite* sprite : Live(sprites)) sprite->gameObject()->SetActive(false);
}

}  // namespace

void Puzzle5_1Controller::Describe(Host::ComponentSchema<Puzzle5_1Controller>& s) {
  DescribeSub(s);
  s.Field("hintConversationName", &Puzzle5_1Controller::hintConversationName)
      .Field("nalwehActor", &Puzzle5_1Controller::nalwehActor)
      .Field("grassBorderSprites", &Puzzle5_1Controller::grassBorderSprites)
      .Field("treeBorderSprites", &Puzzle5_1Controller::treeBorderSprites)
      .Field("rockBorderSprites", &Puzzle5_1Controller::rockBorderSprites)
      .Field("enterAndExitPathSprites", &Puzzle5_1Controller::enterAndExitPathSprites)
      .Field("enterAndExitArrowSprites", &Puzzle5_1Controller::enterAndExitArrowSprites)
      .Field("mapScrapPieces", &Puzzle5_1Controller::mapScrapPieces)
      .Field("exampleLandmarks", &Puzzle5_1Controller::exampleLandmarks)
      .Field("compass", &Puzzle5_1Controller::compass);
}

// May be called again while active: registered_ keeps the commands from being registered twice,
// while the grid, shelf and dialogue UI are set each time.
void Puzzle5_1Controller::InitializeScene() {
  if (auto* grid = targetGrid.Get()) grid->gameObject()->SetActive(true);
  if (!registered_) {
    // The handlers are bound to this object, so they must be deregistered before it is destroyed;
    // Disable does so, and OnDestroy calls it if need be.
    Bus::RegisterCommand<IHighlightPuzzle5_1Border>({this, &Puzzle5_1Controller::HighlightBorder});
    Bus::RegisterCommand<IUnhighlightPuzzle5_1Border>({this, &Puzzle5_1Controller::UnhighlightBorder});
    Bus::RegisterCommand<IFadeInAndHighlightPuzzle5_1EntranceAndExit>({this, &Puzzle5_1Controller::HighlightEntranceAndExit});
    Bus::RegisterCommand<IUnhighlightPuzzle5_1EntranceAndExit>({this, &Puzzle5_1Controller::UnhighlightEntranceAndExit});
    Bus::RegisterCommand<IFadeInAndHighlightPuzzle5_1MapScrap>({this, &Puzzle5_1Controller::HighlightMapScrap});
    Bus::RegisterCommand<IUnhighlightPuzzle5_1MapScrap>({this, &Puzzle5_1Controller::UnhighlightMapScrap});
    Bus::RegisterCommand<IFadeInAndHighlightPuzzle5_1Landmarks>({this, &Puzzle5_1Controller::HighlightLandmarks});
    Bus::RegisterCommand<IUnhighlightPuzzle5_1Landmarks>({this, &Puzzle5_1Controller::UnhighlightLandmarks});
    Bus::RegisterCommand<IFadeOutPuzzle5_1ExamplePiece>({this, &Puzzle5_1Controller::FadeOutExamplePiece});
    Bus::RegisterCommand<IFadeInPuzzleActor, std::string, float>({this, &Puzzle5_1Controller::FadeInPuzzleActor});
    registered_ = true;
  }
  LevelStaging::HideShelfAndClues();
  LevelStaging::SetActiveDialogueUI(Dialogue::DialogueUIType::Standard);
}

// Hides the scenery and stops the routines on every call, but touches the bus only if the commands
// are registered. The path, map scrap and landmarks are not hidden here.
void Puzzle5_1Controller::Disable() {
  if (auto* grid = targetGrid.Get()) grid->gameObject()->SetActive(false);
  for (const Sprites* group : {&grassBorderSprites, &treeBorderSprites, &rockBorderSprites, &enterAndExitArrowSprites}) Hide(*group);
  if (Host::Sprite* c = compass.Get()) c->gameObject()->SetActive(false);
  StopGroup(borders_);
  StopGroup(entrance_);
  StopGroup(mapScrap_);
  StopGroup(landmarks_);
  if (!registered_) return;
  // Cleared along with the deregistration, so that a later InitializeScene registers the commands
  // again and a second Disable leaves the bus alone.
  registered_ = false;
  Bus::DeregisterCommand<IHighlightPuzzle5_1Border>();
  Bus::DeregisterCommand<IUnhighlightPuzzle5_1Border>();
  Bus::DeregisterCommand<IFadeInAndHighlightPuzzle5_1EntranceAndExit>();
  Bus::DeregisterCommand<IUnhighlightPuzzle5_1EntranceAndExit>();
  Bus::DeregisterCommand<IFadeInAndHighlightPuzzle5_1MapScrap>();
  Bus::DeregisterCommand<IUnhighlightPuzzle5_1MapScrap>();
  Bus::DeregisterCommand<IFadeInAndHighlightPuzzle5_1Landmarks>();
  Bus::DeregisterCommand<IUnhighlightPuzzle5_1Landmarks>();
  Bus::DeregisterCommand<IFadeOutPuzzle5_1ExamplePiece>();
  Bus::DeregisterCommand<IFadeInPuzzleActor, std::string, float>();
}

// Covers destruction without a prior Disable, which would leave the bus holding handlers to a dead
// object. After a Disable there is nothing left to do.
void Puzzle5_1Controller::OnDestroy() {
  if (registered_) Disable();
}

// Borders, path and arrows start invisible so that the dialogue's commands can fade them in.
// Tapping the protagonist stays off until the working phase.
void Puzzle5_1Controller::InitializePuzzleNormally() {
  for (const Sprites* group : {&grassBorderSprites, &rockBorderSprites, &treeBorderSprites, &enterAndExitPathSprites, &enterAndExitArrowSprites})
    SetAlphaAll(*group, 0);
  LevelStaging::EnableActorTap(nalwehActor.Get(), false);
}

// Entering at the working phase shows the protagonist with a zero fade, without waiting for the
// dialogue's IFadeInPuzzleActor command.
void Puzzle5_1Controller::InitializePuzzleWorking() {
  ShowProtagonist(0);
  PrepareForPuzzleWorkingPhase();
}

void Puzzle5_1Controller::InitializePostPuzzleDialogue() { ShowProtagonist(0); }

void Puzzle5_1Controller::PrepareForPuzzleWorkingPhase() {
  LevelStaging::ShowWholeShelf();
  LevelStaging::ShowFirstClue();
  // The bubble style is chosen before the hint conversation starts, so that its first line already
  // uses it.
  LevelStaging::UseSpeechBubblesToTheLeft();
  LevelStaging::EnableActorTap(nalwehActor.Get(), true);
  LevelStaging::StartConversation(hintConversationName, nalwehActor.Get());
}

// Ends the hint conversation and takes back what the working phase enabled: actor tap, shelf and
// clues. Piece touch goes off too, so the solved board can't be changed.
void Puzzle5_1Controller::OnPuzzleSolved() {
  LevelStaging::StopConversation();
  LevelStaging::EnableActorTap(nalwehActor.Get(), false);
  Bus::Broadcast<Logic::Iso::Puzzle::IEnableIsoPolyTouch, bool>(false);
  LevelStaging::HideShelfAndClues();
  EnableGridOverlay(false);
}

// ---- routines of the groups

int Puzzle5_1Controller::Running(const std::vector<Host::RoutineHandle>& routines) {
  int n = 0;
  // Each running routine adds 1. Finished ones keep their handle in the list until StopGroup
  // clears it, so the list's size could exceed this count.
  for (const auto& r : routines) n += r.IsRunning();
  return n;
}

// Each highlight command appends a handle, so repeated commands leave several here and all are
// stopped. Outlines already drawn stay on; the Unhighlight methods remove them.
void Puzzle5_1Controller::StopGroup(std::vector<Host::RoutineHandle>& routines) {
  for (const auto& r : routines) StopCoroutine(r);
  routines.clear();
}

// The fade takes 1.5 s and the first outline is delayed by the same time, so outlining begins as
// the borders reach full alpha.
void Puzzle5_1Controller::HighlightBorder() {
  for (const Sprites* group : {&grassBorderSprites, &rockBorderSprites, &treeBorderSprites}) FadeAll(*group, 1, BorderFadeSeconds);
  SpriteOutlineHighlight::ActivateHighlightEffect();
  borders_.push_back(StartCoroutine(CycleBorders()));
}

// Never finishes by itself; it runs until StopGroup stops it from UnhighlightBorder or Disable.
Host::Routine Puzzle5_1Controller::CycleBorders() {
  auto delay = Host::Wait::Seconds(OutlineDelaySeconds);
  co_yield delay;
  const Sprites* order[3] = {&grassBorderSprites, &treeBorderSprites, &rockBorderSprites};
  for (int i = 0;; i = (i + 1) % 3) {
    // (i + 2) % 3 is the previous group without going negative: for i = 0 it gives 2 (rock), for i
    // = 1 it gives 0 (grass). On the first pass rock is cleared before it was ever outlined. At 2
    // s a turn, a full round takes 6 s.
    Outline(*order[(i + 2) % 3], false);
    Outline(*order[i], true);
    auto turn = Host::Wait::Seconds(OutlineTurnSeconds);
    co_yield turn;
  }
}

// The routines are stopped first, or a running cycle would outline a border again at its next
// turn. All three groups are cleared because the group whose turn it was is not recorded. The
// borders stay visible.
void Puzzle5_1Controller::UnhighlightBorder() {
  StopGroup(borders_);
  Outline(rockBorderSprites, false);
  Outline(treeBorderSprites, false);
  Outline(grassBorderSprites, false);
}

// The fades start here, outside the routine, so ending the highlight during the delay cancels the
// outline but not the fade-in.
void Puzzle5_1Controller::HighlightEntranceAndExit() {
  FadeAll(enterAndExitPathSprites, 1, BorderFadeSeconds);
  FadeAll(enterAndExitArrowSprites, 1, BorderFadeSeconds);
  entrance_.push_back(StartCoroutine(OutlineEntranceAndExit()));
}

// Unlike the border cycle this runs once: after the delay it outlines path and arrows together and
// ends, leaving the outlines on until UnhighlightEntranceAndExit.
Host::Routine Puzzle5_1Controller::OutlineEntranceAndExit() {
  auto delay = Host::Wait::Seconds(OutlineDelaySeconds);
  co_yield delay;
  SpriteOutlineHighlight::ActivateHighlightEffect();
  Outline(enterAndExitPathSprites, true);
  Outline(enterAndExitArrowSprites, true);
}

void Puzzle5_1Controller::UnhighlightEntranceAndExit() {
  StopGroup(entrance_);
  Outline(enterAndExitPathSprites, false);
  Outline(enterAndExitArrowSprites, false);
}

void Puzzle5_1Controller::HighlightMapScrap() { mapScrap_.push_back(StartCoroutine(FadeInMapScrap())); }

// The fade lasts 1 s and the delay 1.5 s, so the outline appears about half a second after the
// scrap is fully visible.
Host::Routine Puzzle5_1Controller::FadeInMapScrap() {
  FadeAll(mapScrapPieces, 1, ExampleFadeSeconds);
  auto delay = Host::Wait::Seconds(OutlineDelaySeconds);
  co_yield delay;
  SpriteOutlineHighlight::ActivateHighlightEffect();
  Outline(mapScrapPieces, true);
}

void Puzzle5_1Controller::UnhighlightMapScrap() {
  StopGroup(mapScrap_);
  Outline(mapScrapPieces, false);
}

void Puzzle5_1Controller::HighlightLandmarks() { landmarks_.push_back(StartCoroutine(FadeInLandmarks())); }

// Fades in every landmark, but the endless cycle outlines only the first three, one at a time.
Host::Routine Puzzle5_1Controller::FadeInLandmarks() {
  FadeAll(exampleLandmarks, 1, ExampleFadeSeconds);
  auto delay = Host::Wait::Seconds(OutlineDelaySeconds);
  co_yield delay;
  SpriteOutlineHighlight::ActivateHighlightEffect();
  for (std::size_t i = 0;; i = (i + 1) % 3) {
    // Adding 2 instead of subtracting 1 matters with an unsigned index: at i = 0 a subtraction
    // would wrap to the largest value, while (0 + 2) % 3 gives 2, the landmark outlined last.
    OutlineOne(exampleLandmarks, (i + 2) % 3, false);
    OutlineOne(exampleLandmarks, i, true);
    auto turn = Host::Wait::Seconds(OutlineTurnSeconds);
    co_yield turn;
  }
}

// Stops the cycle before clearing, so no later turn can put an outline back.
void Puzzle5_1Controller::UnhighlightLandmarks() {
  StopGroup(landmarks_);
  Outline(exampleLandmarks, false);
}

// Changes alpha only. Outlines and routines of the scrap and landmarks are ended by their own
// Unhighlight commands.
void Puzzle5_1Controller::FadeOutExamplePiece() {
  FadeAll(mapScrapPieces, 0, ExampleFadeSeconds);
  FadeAll(exampleLandmarks, 0, ExampleFadeSeconds);
}

// The name must match exactly, including case. Any other name is logged as an error and changes
// nothing.
void Puzzle5_1Controller::FadeInPuzzleActor(std::string actorName, float duration) {
  if (actorName != NalwehName) {
    Host::Log::ErrorFormat("Cannot fade in puzzle actor \"{0}\", because they do not exist in this puzzle", actorName);
    return;
  }
  ShowProtagonist(duration);
}

// Shared by the two initializers, which pass 0, and by the fade-in command, which passes its own
// duration.
void Puzzle5_1Controller::ShowProtagonist(float fadeSeconds) {
  LevelStaging::ShowActorPose(nalwehActor.Get(), NalwehSkeleton, NalwehDefaultPose, fadeSeconds);
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Puzzle5_1Controller)
