// Puzzle 3-1's level script: the source sets, the phases, the unnecessary-piece mark, the one rating
// request and the introduction's custom actions.
#include "puzzle/levels/Puzzle3_1Controller.h"

#include <algorithm>

#include "board/BoardKeys.h"
#include "board/play/IsoPuzzleSolutionChecker.h"
#include "board/play/PlayKeys.h"
#include "board/grid/IsoPolyomino.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/objects/GameObject.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "persistence/ActiveGameSave.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "dialogue/DialogueUIType.h"
#include "dialogue/PuzzleActor.h"
#include "puzzle/levels/LevelStaging.h"
#include "puzzle/levels/Puzzle3_1InstructionAnimation.h"
#include "puzzle/levels/Puzzle3_1ScentController.h"
#include "puzzle/winscreen/WinScreenKeys.h"
#include "sequencer/CustomActionPublishing.h"
#include "services/IGameService.h"
#include "ui/hud/ShelfKeys.h"

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;
using Logic::Iso::IsoPolyomino;
namespace Actions = Custom::DialogueSystem;

namespace {
// Runs the scent puzzle's scene from set-up to win screen: it picks one of two source sets, moves
// the HUD and dialogue through the phases, and records placed pieces and the rating request in the
// save. The chosen set is kept in _activeScentSourceSet, which the phase methods and the source
// actions dereference, so InitializeSceneOnAwake has to run before them. The introduction drives
// the rest through published names; its longer steps are coroutines that report back with state
// messages, and example 2's play waits on a flag set by its fade-in.
const char* const ActionNames[] = {
    "fade-in-and-flash-lean-sources",  "fade-out-lean-sources",
    "fade-in-and-flash-stand-sources", "fade-out-stand-sources",
    "fade-in-example-1",               "play-example-1-animation",
    "fade-out-example-1",              "fade-in-example-2-smelly-objects",
    "fade-in-example-2-scent-marked-objects", "play-example-2-animation",
    "fade-out-example-2",              "lower-walkway-sprites"};
}  // namespace

void Puzzle3_1Controller::Describe(Host::ComponentSchema<Puzzle3_1Controller>& s) {
  s.Field("scentController", &Puzzle3_1Controller::scentController)
      .Field("hintConversationName", &Puzzle3_1Controller::hintConversationName)
      .Field("nalwehActor", &Puzzle3_1Controller::nalwehActor)
      .Field("womanActor", &Puzzle3_1Controller::womanActor)
      .Field("primaryScentSourceSet", &Puzzle3_1Controller::primaryScentSourceSet)
      .Field("altScentSourceSet", &Puzzle3_1Controller::altScentSourceSet)
      .Field("example1Veggies", &Puzzle3_1Controller::example1Veggies)
      .Field("example1Rope", &Puzzle3_1Controller::example1Rope)
      .Field("example2Trash", &Puzzle3_1Controller::example2Trash)
      .Field("example2Fish", &Puzzle3_1Controller::example2Fish)
      .Field("example2ScentMarkedPieces", &Puzzle3_1Controller::example2ScentMarkedPieces)
      .Field("example2ScentMarkedPieceScents", &Puzzle3_1Controller::example2ScentMarkedPieceScents)
      .Field("walkwaySprites", &Puzzle3_1Controller::walkwaySprites)
      .Field("cameraSettings", &Puzzle3_1Controller::cameraSettings);
}

void Puzzle3_1Controller::InitializeOnAwake() {
  CustomPuzzleController::InitializeOnAwake();
  // Guards the listeners as well as the actions: a second wake without a Deinitialize between
  // would register both again.
  if (published_) return;
  published_ = true;
  Bus::RegisterBroadcastListener<Logic::Iso::Puzzle::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>({this, &Puzzle3_1Controller::OnPerformedPlayerAction});
  Bus::RegisterBroadcastListener<IOpenedWinScreen>({this, &Puzzle3_1Controller::OnOpenWinScreen});
  using C = Puzzle3_1Controller;
  // Index and handler are paired by hand from here to index 11, so inserting a name in the middle
  // of ActionNames shifts every later pair.
  Actions::PublishCustomAction(this, ActionNames[0], &C::FadeInAndFlashLeanSources);
  Actions::PublishCustomAction(this, ActionNames[1], &C::FadeOutLeanSources);
  Actions::PublishCustomAction(this, ActionNames[2], &C::FadeInAndFlashStandSources);
  Actions::PublishCustomAction(this, ActionNames[3], &C::FadeOutStandSources);
  Actions::PublishCustomAction(this, ActionNames[4], &C::FadeInExample1);
  Actions::PublishCustomAction(this, ActionNames[5], &C::PlayExample1Animation);
  Actions::PublishCustomAction(this, ActionNames[6], &C::FadeOutExample1);
  Actions::PublishCustomAction(this, ActionNames[7], &C::FadeInExample2SmellyObjects);
  Actions::PublishCustomAction(this, ActionNames[8], &C::FadeInExample2ScentMarkedObjects);
  Actions::PublishCustomAction(this, ActionNames[9], &C::PlayExample2Animation);
  Actions::PublishCustomAction(this, ActionNames[10], &C::FadeOutExample2);
  Actions::PublishCustomAction(this, ActionNames[11], &C::LowerWalkwaySprites);
}

void Puzzle3_1Controller::Deinitialize() {
  CustomPuzzleController::Deinitialize();
  if (!published_) return;
  published_ = false;
  // Names the same object and method pairs as the registration, so that the bus does not keep
  // calling a component that has been torn down.
  Bus::DeregisterBroadcastListener<Logic::Iso::Puzzle::IPerformedPlayerAction, PlayerAction, IsoPolyomino*>({this, &Puzzle3_1Controller::OnPerformedPlayerAction});
  Bus::DeregisterBroadcastListener<IOpenedWinScreen>({this, &Puzzle3_1Controller::OnOpenWinScreen});
  for (const char* name : ActionNames) Actions::WithdrawCustomAction(name);
}

void Puzzle3_1Controller::InitializeSceneOnAwake() {
  // Must come first: _activeScentSourceSet starts null and the two SetAlpha calls below
  // dereference it.
  ChooseScentSourceSet();
  LevelStaging::HideShelfAndClues();
  LevelStaging::SetActiveDialogueUI(Dialogue::DialogueUIType::Standard);
  LevelStaging::SetAlpha(_activeScentSourceSet->leanSources, 0);
  LevelStaging::SetAlpha(_activeScentSourceSet->standSources, 0);
}

void Puzzle3_1Controller::ChooseScentSourceSet() {
  // Without a registered config, or with a null one, the primary set is used.
  const GameConfig* config = Bus::IsRequestRegistered<GameConfig>() ? Bus::Request<GameConfig>() : nullptr;
  // With the setting on, _activeScentSourceSet points to altScentSourceSet, the primary root is
  // switched off and the alternate root on; with it off, the reverse. The pointer refers to a
  // member of this object, so it stays valid as long as the component does.
  const bool alternate = config && config->commonSettings.enableAlternateSolutions;
  _activeScentSourceSet = alternate ? &altScentSourceSet : &primaryScentSourceSet;
  // A root switched off takes its fixed sources out of matching for the rest of the scene.
  if (Host::GameObject* root = primaryScentSourceSet.root.Get()) root->SetActive(!alternate);
  if (Host::GameObject* root = altScentSourceSet.root.Get()) root->SetActive(alternate);
}

void Puzzle3_1Controller::InitializeCommonPuzzleState() {
  // Both actors start without taps whatever phase the scene opens in; the working phase turns them
  // on for womanActor alone.
  if (auto* actor = nalwehActor.Get()) actor->EnableTap(false);
  if (auto* actor = womanActor.Get()) actor->EnableTap(false);
}

void Puzzle3_1Controller::PrepareForPuzzleWorkingPhase() {
  // Shelf interaction is a command with a single handler looked up on the bus, so it is skipped
  // when none is registered.
  if (Bus::IsCommandRegistered<UI::IEnableShelfInteraction, bool>()) Bus::Command<UI::IEnableShelfInteraction, bool>(true);
  LevelStaging::ShowWholeShelf();
  LevelStaging::ShowFirstClue();
  LevelStaging::UseSpeechBubblesToTheLeft();
  if (auto* actor = womanActor.Get()) actor->EnableTap(true);
  // The conversation is started on nalwehActor, while the actor made tappable just above is
  // womanActor; keep the two fields apart when changing either.
  LevelStaging::StartConversation(hintConversationName, nalwehActor.Get());
  // Raises the sources from the alpha 0 given at scene set-up, which also covers a scene that
  // opens in this phase and never ran the introduction's fades.
  LevelStaging::FadeSprites(_activeScentSourceSet->leanSources, 1, FadeInEffectDuration);
  LevelStaging::FadeSprites(_activeScentSourceSet->standSources, 1, FadeInEffectDuration);
  if (Puzzle3_1ScentController* scents = scentController.Get()) scents->Init();
}

// Shared by OnPuzzleSolved and by a scene that opens after the puzzle is solved; in the second
// case there is no hint conversation to stop, so that call stays in OnPuzzleSolved.
void Puzzle3_1Controller::PrepareForPostPuzzleDialogue() {
  LevelStaging::SetActiveDialogueUI(Dialogue::DialogueUIType::Standard);
  LevelStaging::HideShelfAndClues();
  // Stops the player from moving pieces during the closing dialogue; nothing in this class turns
  // the touch on again.
  Bus::Broadcast<Logic::Iso::Puzzle::IEnableIsoPolyTouch, bool>(false);
}

void Puzzle3_1Controller::OnPuzzleSolved() {
  LevelStaging::StopConversation();
  PrepareForPostPuzzleDialogue();
}

void Puzzle3_1Controller::OnPerformedPlayerAction(PlayerAction action, IsoPolyomino* poly) {
  // Only actions that put a piece down count; picking up or selecting an unneeded piece leaves the
  // save unmarked.
  if (action != PlayerAction::Place && action != PlayerAction::PlaceAndSoftSelect) return;
  if (!poly || !Bus::IsRequestRegistered<ICurrentPuzzle, PuzzleStoryElement*>()) return;
  const PuzzleStoryElement* puzzle = Bus::Request<ICurrentPuzzle, PuzzleStoryElement*>();
  if (!puzzle || !puzzle->puzzleData) return;
  // Mended: only the primary solve conditions were read, so with alternate solutions on a piece that
  // only the alternate solution needs cost the player the achievement. The set the board checks is read.
  const auto& conditions = Logic::Iso::Puzzle::IsoPuzzleSolutionChecker::ActiveConditions(*puzzle->puzzleData);
  const std::string& name = poly->Name();
  // Pieces are compared by name only, not by position. With conditions named A and B, placing A
  // anywhere returns here, while placing C goes on to mark the save. An empty condition list would
  // mark every placed piece.
  if (std::any_of(conditions.begin(), conditions.end(), [&](const auto& c) { return c.name == name; })) return;
  TolvennsPuzzleGameSave* save = ActiveGameSave();
  // Never cleared here; the next save of the puzzle's progress writes it.
  if (save && save->storyState && save->storyState->puzzleState) save->storyState->puzzleState->unnecessaryPiecePlaced = true;
}

void Puzzle3_1Controller::OnOpenWinScreen() {
  TolvennsPuzzleGameSave* save = ActiveGameSave();
  // The counter is the once-per-save lock: the first opening finds 0 and goes on, the next finds 1
  // and returns.
  if (!save || !save->crossStoryState || save->crossStoryState->numRateRequestsDelivered != 0) return;
  // Without a registered service only the rating call is skipped; the count below still rises.
  if (Bus::IsRequestRegistered<IGameService>())
    if (IGameService* service = Bus::Request<IGameService>()) service->RateGame();
  ++save->crossStoryState->numRateRequestsDelivered;
  // Saved at once, so that the raised count is still there after a restart.
  SaveActiveGameSave();
}

// --- The introduction's custom actions.

void Puzzle3_1Controller::FlashSprites(const std::vector<Host::Handle<Host::Sprite>>& sprites) {
  // The fade runs from the sprite's present alpha to 1 and back without end. Sources start at
  // alpha 0 from scene set-up, so one full flash takes 2 s; a sprite already at 1 would show no
  // flash.
  for (const auto& handle : sprites)
    if (Host::Sprite* sprite = handle.Get())
      Host::Tweens::Fade(*sprite, 1, FadeInEffectDuration).SetLoops(-1, Host::LoopType::Yoyo);
}

void Puzzle3_1Controller::FadeInAndFlashLeanSources(const Params&) { FlashSprites(_activeScentSourceSet->leanSources); }

void Puzzle3_1Controller::FadeOutLeanSources(const Params&) {
  LevelStaging::FadeOutSprites(_activeScentSourceSet->leanSources, FadeOutEffectDuration);
}

void Puzzle3_1Controller::FadeInAndFlashStandSources(const Params&) { FlashSprites(_activeScentSourceSet->standSources); }

void Puzzle3_1Controller::FadeOutStandSources(const Params&) {
  LevelStaging::FadeOutSprites(_activeScentSourceSet->standSources, FadeOutEffectDuration);
}

void Puzzle3_1Controller::FadeInExample1(const Params&) {
  // Each example is optional: an empty handle gives null and is passed over, so one can be missing
  // without stopping the other.
  for (auto* example : {example1Veggies.Get(), example1Rope.Get()})
    if (example) example->FadeIn();
}

void Puzzle3_1Controller::PlayExample1Animation(const Params&) {
  for (auto* example : {example1Veggies.Get(), example1Rope.Get()})
    if (example) example->StartAnimation();
  // Clears the message left by an earlier play before the new wait begins; otherwise a line
  // waiting for it could go on at once. The text must match the one given to WaitForLoops.
  LevelStaging::EndStateMessage("example 1 loop complete");
  StartCoroutine(WaitForLoops(example1Veggies, example1Rope, "example 1 loop complete"));
}

void Puzzle3_1Controller::FadeOutExample1(const Params&) {
  for (auto* example : {example1Veggies.Get(), example1Rope.Get()})
    if (example) example->FadeOut();
}

void Puzzle3_1Controller::FadeInExample2SmellyObjects(const Params&) {
  // Shows only the other sprites; unlike FadeInExample1, the examples' own piece sprites are not
  // faded in by this action.
  for (auto* example : {example2Trash.Get(), example2Fish.Get()})
    if (example) example->FadeInOtherSprites();
}

// Returns at once while the fade runs on for 2 s, so the play action may arrive before it is done;
// PlayExample2 waits for that case.
void Puzzle3_1Controller::FadeInExample2ScentMarkedObjects(const Params&) { StartCoroutine(FadeInScentMarkedObjects()); }

void Puzzle3_1Controller::PlayExample2Animation(const Params&) { StartCoroutine(PlayExample2()); }

void Puzzle3_1Controller::FadeOutExample2(const Params&) {
  for (auto* example : {example2Trash.Get(), example2Fish.Get()})
    if (example) example->FadeOut();
}

void Puzzle3_1Controller::LowerWalkwaySprites(const Params&) {
  for (const auto& handle : walkwaySprites)
    if (Host::Sprite* sprite = handle.Get()) {
      Host::Vector3 to = sprite->transform().position();
      // The displacement is negative, so a sprite at y 1.0 slides to 0.75. It is taken from the
      // present position, so each further run lowers the sprites by another 0.25.
      to.y += WalkwaySpriteDisplacement;
      Host::Tweens::Move(sprite->transform(), to, SlideEffectDuration);
    }
}

// The handles and the message are taken by value because the coroutine outlives the call: a
// reference to the string built from the caller's literal would dangle after the first yield.
Host::Routine Puzzle3_1Controller::WaitForLoops(Host::Handle<Puzzle3_1InstructionAnimation> a,
                                                Host::Handle<Puzzle3_1InstructionAnimation> b, std::string message) {
  // An example that is gone counts as done, so the conversation is never held for ever.
  do {
    // Yields before the first check, so the message is posted a step after the start at the
    // earliest, even with both handles empty.
    co_yield nullptr;
  } while ((a && !a->hasCompletedLoop) || (b && !b->hasCompletedLoop));
  // A state message: the loop has been seen once, whenever the line that waits for it starts.
  LevelStaging::PostStateMessage(message);
}

Host::Routine Puzzle3_1Controller::FadeInScentMarkedObjects() {
  // Cleared first, so a play requested during a repeated fade-in waits for the new one.
  _example2FadeInComplete = false;
  LevelStaging::FadeSprites(example2ScentMarkedPieces, 1, FadeInEffectDuration);
  // The fade call does not wait, so the routine waits out the same length: pieces appear from 0 to
  // 1 s, scents from 1 to 2 s, and the pulse starts at 2 s.
  co_yield Host::Wait::Seconds(FadeInEffectDuration);
  LevelStaging::FadeSprites(example2ScentMarkedPieceScents, 1, FadeInEffectDuration);
  co_yield Host::Wait::Seconds(FadeInEffectDuration);
  for (const auto& handle : example2ScentMarkedPieceScents)
    if (Host::Sprite* sprite = handle.Get()) {
      Host::Transform& t = sprite->transform();
      // A scent at scale 1 grows to 1.2 in 1 s and shrinks back in the next, without end;
      // PlayExample2 stops it.
      Host::Tweens::LocalScale(t, t.localScale * ScaleEffectAmount, ScaleEffectDuration).SetLoops(-1, Host::LoopType::Yoyo);
    }
  // Set only once the pulses exist. If it were set before the waits, PlayExample2 could find
  // nothing to kill and the pulses would then start over the running example.
  _example2FadeInComplete = true;
}

Host::Routine Puzzle3_1Controller::PlayExample2() {
  while (!_example2FadeInComplete) co_yield nullptr;
  for (const auto& handle : example2ScentMarkedPieceScents)
    if (Host::Sprite* sprite = handle.Get()) {
      // Back to the scale before the pulse, then the pulse ends.
      Host::Tweens::Rewind(&sprite->transform());
      // Has to follow the rewind: a killed tween can no longer be rewound, and the scent would
      // stay at whatever scale between 1 and 1.2 it had reached.
      Host::Tweens::Kill(&sprite->transform());
    }
  for (auto* example : {example2Trash.Get(), example2Fish.Get()})
    if (example) example->StartAnimation();
  LevelStaging::EndStateMessage("example 2 loop complete");
  // Yielding the inner routine keeps this one open until both examples have finished a loop and
  // the message is posted.
  co_yield WaitForLoops(example2Trash, example2Fish, "example 2 loop complete");
}

}  // namespace Velmora::Puzzle

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Puzzle3_1Controller)
