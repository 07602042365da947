// The chapter-4 scene's master: material swaps, the current board, and the 16-second transition.
#include "puzzle/levels/Puzzle4MasterController.h"

#include <cmath>

#include "board/drawing/GridOverlayController.h"
#include "board/grid/IsoTile.h"
#include "board/play/IIsoPuzzle.h"
#include "board/play/PlayKeys.h"
#include "framework/EngineSwitcher.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/SoundGroups.h"
#include "host/core/Log.h"
#include "host/iso/IsoBoxCollider.h"
#include "host/loop/World.h"
#include "host/math/Mathf.h"
#include "host/objects/GameObject.h"
#include "host/sprites/Sprite.h"
#include "host/tween/Tweens.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleStoryElement.h"
#include "puzzle/levels/LevelStaging.h"

// Stages a scene that holds two boards in turn and the scenery that slides between them. The
// walls, portraits and horizontal sets come in as lists of transforms with relative shifts.
// BeginSoftTransition clears the old board, loads the new one and then plays eight steps, one
// after the other, that apply those shifts as tweens. When the scene wakes with the second board
// current, PlaceSceneryAsAfterTransition applies the same net shifts at once. The two paths must
// agree, so a change to a step's shifts belongs in both.
HOST_REGISTER_COMPONENT(Velmora::Puzzle::Puzzle4MasterController)

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;
using Logic::Iso::Puzzle::IPlayableIsoPuzzle;
using Logic::Iso::Puzzle::PuzzleAsset;

namespace {
// Step 5 holds the portraits at full alpha for 90% of the step and plays the particles at 85%.
constexpr float PortraitFadeStart = 0.9f;
// Earlier than the fade start, so the particles are already playing when the portraits begin to
// vanish.
constexpr float ParticlesAt = 0.85f;

Host::Vector3 Sum(Host::Vector3 a, Host::Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Host::Vector3 Negated(Host::Vector3 v) { return {-v.x, -v.y, -v.z}; }

// Null when nobody answers the request, so callers must test the result.
IPlayableIsoPuzzle* PlayableBoard() {
  return Bus::IsRequestRegistered<IPlayableIsoPuzzle>() ? Bus::Request<IPlayableIsoPuzzle>() : nullptr;
}
}  // namespace

void Puzzle4MasterController::Describe(Host::ComponentSchema<Puzzle4MasterController>& s) {
  DescribeMulti(s);
  s.Field("sprites", &Puzzle4MasterController::sprites);
  s.Field("materialOverrides", &Puzzle4MasterController::materialOverrides);
  s.Field("rootTransitionElements", &Puzzle4MasterController::rootTransitionElements);
  s.Field("verticalSets", &Puzzle4MasterController::verticalSets);
  s.Field("horizontalSets", &Puzzle4MasterController::horizontalSets);
  s.Field("portraitRows", &Puzzle4MasterController::portraitRows);
  s.Field("interiorWallSets", &Puzzle4MasterController::interiorWallSets);
  s.Field("controller4_1", &Puzzle4MasterController::controller4_1);
  s.Field("controller4_2", &Puzzle4MasterController::controller4_2);
  s.Field("rainSettings", &Puzzle4MasterController::rainSettings);
}

// With transitionBegun_ set, the scenery is left to the animated steps. Placing it here as well
// would apply every shift twice.
void Puzzle4MasterController::InitializeSceneOnAwake() {
  MultiCustomPuzzleController::InitializeSceneOnAwake();
  if (rootTransitionElements) rootTransitionElements->SetActive(false);
  // Mended: a game resumed in 4-2 showed its floor in the look of before the transition (walls up,
  // portraits in place), which only the transition from 4-1 moved. Woken at 4-2, the scene starts
  // as the transition leaves it.
  if (!transitionBegun_ && controller4_2 && CurrSubController() == controller4_2.Get()) PlaceSceneryAsAfterTransition();
}

void Puzzle4MasterController::ShiftYAtOnce(Host::IsoTransform* isoTrans, float yShift) {
  if (!isoTrans || Host::Mathf::Approximately(yShift, 0)) return;
  Host::Vector3 p = isoTrans->Position();
  p.y += yShift;
  isoTrans->SetPosition(p);
}

// Must skip exactly the shifts that RunShiftAnim skips, or a scene resumed on the second board
// would differ from one that played the transition.
void Puzzle4MasterController::ShiftAtOnce(Host::IsoTransform* isoTrans, Host::Vector3 shift) {
  // The same test as the animated shift: on the components' sum.
  if (!isoTrans || Host::Mathf::Approximately(shift.x + shift.y + shift.z, 0)) return;
  isoTrans->SetPosition(Sum(isoTrans->Position(), shift));
}

// All shifts are relative to the current position, so this may run only once, on scenery still
// where the scene put it. A second call would move everything again.
void Puzzle4MasterController::PlaceSceneryAsAfterTransition() {
  // Steps 1 and 7: the vertical sets rise or sink twice.
  for (const VerticalSet& set : verticalSets) {
    // The two rounds add up: with anim1_leftY 3 and anim2_leftY -1, the left part ends 2 above its
    // start.
    ShiftYAtOnce(set.left.Get(), set.anim1_leftY);
    ShiftYAtOnce(set.middle.Get(), set.anim1_middleY);
    ShiftYAtOnce(set.right.Get(), set.anim1_rightY);
    ShiftYAtOnce(set.left.Get(), set.anim2_leftY);
    ShiftYAtOnce(set.middle.Get(), set.anim2_middleY);
    ShiftYAtOnce(set.right.Get(), set.anim2_rightY);
  }
  // Steps 2, 4 and 5: the portraits move three times and end faded out.
  for (const PortraitRow& row : portraitRows)
    for (const auto& tile : row.tiles) {
      ShiftYAtOnce(tile.Get(), row.anim1_y);
      ShiftYAtOnce(tile.Get(), row.anim2_y);
      ShiftAtOnce(tile.Get(), row.anim3);
      if (tile)
        for (Host::Sprite* sprite : LevelStaging::SpritesUnder(tile->gameObject())) sprite->color.a = 0;
    }
  // Steps 3 and 6 bring the horizontal sets out and back again; step 8 sinks them.
  for (const HorizontalSet& set : horizontalSets) {
    // Only the sink remains because step 6 negates step 3: a top part moved by (0, 2, 0) and then
    // by (0, -2, 0) is back at its start before FinalSink applies.
    ShiftYAtOnce(set.top.Get(), FinalSink);
    ShiftYAtOnce(set.middle.Get(), FinalSink);
    ShiftYAtOnce(set.bottom.Get(), FinalSink);
  }
  // Steps 7 and 8: the interior walls.
  for (const InteriorWallSet& set : interiorWallSets)
    for (const auto& wall : set.walls) {
      ShiftYAtOnce(wall.Get(), set.anim2_y);
      ShiftYAtOnce(wall.Get(), set.anim3_y);
    }
}

// Leaves at most one board switched on, that of the current sub-controller. With no current one,
// both are switched off.
void Puzzle4MasterController::InitializeBasedOnPuzzleState(PuzzleLoadMode loadMode, FlowState flowState) {
  MultiCustomPuzzleController::InitializeBasedOnPuzzleState(loadMode, flowState);
  SubCustomPuzzleController* current = CurrSubController();
  // The test of `current` matters: without it, a missing current controller would compare equal to
  // an unset controller4_1.
  EnableBoard(controller4_1.Get(), current && current == controller4_1.Get());
  EnableBoard(controller4_2.Get(), current && current == controller4_2.Get());
}

// The grid and its tiles' colliders are switched together. A sub-controller without a grid is
// ignored, as is a tile that is null or has no collider.
void Puzzle4MasterController::EnableBoard(SubCustomPuzzleController* sub, bool enable) {
  Logic::Iso::IsoGrid* grid = sub ? sub->targetGrid.Get() : nullptr;
  if (!grid) return;
  grid->SetEnabled(enable);
  for (Logic::Iso::IsoTile* tile : grid->GridTiles())
    if (Host::IsoBoxCollider* collider = tile ? tile->IsoCollider() : nullptr) collider->SetEnabled(enable);
}

void Puzzle4MasterController::Start() {
  AssignAltMaterialToAllSprites();
  HookGridOverlay();
}

// Meant for a single pass: a second one would look up the replacement materials themselves. A
// sprite that has no material, or none with an override, keeps what it has and is logged.
void Puzzle4MasterController::AssignAltMaterialToAllSprites() {
  for (const auto& sprite : sprites) {
    if (!sprite) continue;
    if (auto replacement = GetMaterialOverride(sprite->sharedMaterial))
      sprite->sharedMaterial = std::move(replacement);
    else
      Host::Log::ErrorFormat("Couldn't find material override for sprite: {0}", sprite->gameObject()->name);
  }
}

// Materials are compared by identity, so an entry fits only if Load returns the very object the
// sprite holds. The first fitting entry decides: if its override name is empty the result is null,
// and later entries are not tried.
std::shared_ptr<Host::Material> Puzzle4MasterController::GetMaterialOverride(const std::shared_ptr<Host::Material>& material) const {
  if (!material) return nullptr;
  for (const MaterialOverride& entry : materialOverrides)
    if (!entry.targetMaterial.empty() && Host::Material::Load(entry.targetMaterial) == material)
      return entry.overrideMaterial.empty() ? nullptr : Host::Material::Load(entry.overrideMaterial);
  return nullptr;
}

// Replaces the list that AssignAltMaterialToAllSprites works through; earlier entries are dropped,
// not added to.
void Puzzle4MasterController::AssignSpritesFromScene() {
  sprites.clear();
  for (Host::Sprite* sprite : gameObject()->world().FindObjectsOfType<Host::Sprite>(true)) sprites.emplace_back(sprite);
}

Host::Routine Puzzle4MasterController::BeginSoftTransition(const PuzzleAsset* puzzleAsset) {
  // The component can be destroyed while a step is waiting. The handle is tested after each wait,
  // before the loop goes on to a step that uses the members.
  Host::Handle<Puzzle4MasterController> self(this);
  // Set before the load, so that InitializeSceneOnAwake, should it run from here on, leaves the
  // scenery to the steps.
  transitionBegun_ = true;
  // The old pieces must go before the load: marking takes what is on the board at that moment, and
  // the new puzzle's pieces must not be among it.
  UnloadOldPuzzle();
  LoadPuzzleOnBoard(puzzleAsset);
  SetupForTransitionAnimation();
  if (rainSettings) rainSettings->RainSetting(1, TotalTransitionDuration);
  const float d = StepDuration;
  // The order of the array is the order of play, and each step is waited for. That matters because
  // a move takes its destination from the position at its start: begun during an earlier move of
  // the same part, it would end in the wrong place.
  Host::Routine steps[] = {RunVertAnim1(d),     RunPortraitAnim1(d),    RunHorzAnim1(d), RunPortraitAnim2(d),
                           RunPortraitAnim3(d), RunHorzAnim1Reverse(d), RunVertAnim2(d), RunVertAnim3(d)};
  for (Host::Routine& step : steps) {
    co_yield step;
    if (!self) co_return;
  }
}

// Sets up the overlay that SetupForTransitionAnimation switched off. The yield also makes this
// function a coroutine, as its return type requires.
Host::Routine Puzzle4MasterController::EndSoftTransition() {
  InitializeGridOverlay();
  co_yield nullptr;
}

// Without a playable board only the current sub-controller is disabled.
void Puzzle4MasterController::UnloadOldPuzzle() {
  if (IPlayableIsoPuzzle* board = PlayableBoard()) {
    board->SoftTransition_MarkGamePiecesForLaterUnload();
    board->SoftTransition_UnloadGamePiecesMarkedForUnload();
  }
  if (SubCustomPuzzleController* current = CurrSubController()) current->Disable();
}

void Puzzle4MasterController::SetupForTransitionAnimation() {
  EnableGridOverlay(false);
  LevelStaging::EnablePieceTouch(false);
  // Shown from here on; InitializeSceneOnAwake had hidden these elements.
  if (rootTransitionElements) rootTransitionElements->SetActive(true);
  if (controller4_2 && controller4_2->evidenceSpritesRoot) controller4_2->evidenceSpritesRoot->SetActive(true);
}

// --- The eight steps. Each starts its moves at once, plays the slide sound and waits.

Host::Routine Puzzle4MasterController::RunVertAnim1(float duration) {
  for (const VerticalSet& set : verticalSets) {
    RunYShiftAnim(set.left.Get(), set.anim1_leftY, duration);
    RunYShiftAnim(set.middle.Get(), set.anim1_middleY, duration);
    RunYShiftAnim(set.right.Get(), set.anim1_rightY, duration);
  }
  // The first two values are seconds from the start of the sound and do not scale with `duration`:
  // the fade starts at 1 s, lasts 1 s and is over at 2 s. If the step length changes, these
  // numbers need adjusting by hand in every step.
  PlaySlideSound(1, 1, 0.8f);
  // As long as the tweens above, so the next step starts when these moves are due to end.
  const auto wait = Host::Wait::Seconds(duration);
  co_yield wait;
}

Host::Routine Puzzle4MasterController::RunPortraitAnim1(float duration) {
  for (const PortraitRow& row : portraitRows)
    for (const auto& tile : row.tiles) RunYShiftAnim(tile.Get(), row.anim1_y, duration);
  PlaySlideSound(1, 0.5f, 1.3f);
  const auto wait = Host::Wait::Seconds(duration);
  co_yield wait;
}

// These parts move by a full vector, not only in height. Step 6 reads the same fields to bring
// them back.
Host::Routine Puzzle4MasterController::RunHorzAnim1(float duration) {
  for (const HorizontalSet& set : horizontalSets) {
    RunShiftAnim(set.top.Get(), set.anim1_top, duration);
    RunShiftAnim(set.middle.Get(), set.anim1_middle, duration);
    RunShiftAnim(set.bottom.Get(), set.anim1_bottom, duration);
  }
  PlaySlideSound(1.5f, 0.5f, 0.8f);
  const auto wait = Host::Wait::Seconds(duration);
  co_yield wait;
}

// Adds to the height reached in step 2, so the two shifts accumulate.
Host::Routine Puzzle4MasterController::RunPortraitAnim2(float duration) {
  for (const PortraitRow& row : portraitRows)
    for (const auto& tile : row.tiles) RunYShiftAnim(tile.Get(), row.anim2_y, duration);
  PlaySlideSound(1, 0.5f, 1.3f);
  const auto wait = Host::Wait::Seconds(duration);
  co_yield wait;
}

Host::Routine Puzzle4MasterController::RunPortraitAnim3(float duration) {
  for (const PortraitRow& row : portraitRows)
    for (const auto& tile : row.tiles) {
      RunShiftAnim(tile.Get(), row.anim3, duration);
      // The arguments are end opacity, duration and delay. For a step of 2 s the fade waits 1.8 s
      // and lasts 0.2 s, so it ends together with the move.
      RunAlphaAnim(tile.Get(), 0, duration - PortraitFadeStart * duration, PortraitFadeStart * duration);
    }
  // Fades almost from the start: 0.1 s at full volume, then 1.9 s of fading.
  PlaySlideSound(0.1f, 1.9f, 1.5f);
  // The wait is split so the particles can start within the step. For 2 s that is 1.7 s before and
  // 0.3 s after, which keeps the total at one duration.
  const auto beforeParticles = Host::Wait::Seconds(ParticlesAt * duration);
  co_yield beforeParticles;
  for (const PortraitRow& row : portraitRows)
    if (row.particleSystem) row.particleSystem->Play();
  const auto rest = Host::Wait::Seconds(duration - ParticlesAt * duration);
  co_yield rest;
}

// Undoes step 3 exactly. A shift that step 3 skipped because its components add up to zero is
// skipped here too, since its negative also adds up to zero.
Host::Routine Puzzle4MasterController::RunHorzAnim1Reverse(float duration) {
  for (const HorizontalSet& set : horizontalSets) {
    RunShiftAnim(set.top.Get(), Negated(set.anim1_top), duration);
    RunShiftAnim(set.middle.Get(), Negated(set.anim1_middle), duration);
    RunShiftAnim(set.bottom.Get(), Negated(set.anim1_bottom), duration);
  }
  PlaySlideSound(1.5f, 0.5f, 0.8f);
  const auto wait = Host::Wait::Seconds(duration);
  co_yield wait;
}

Host::Routine Puzzle4MasterController::RunVertAnim2(float duration) {
  for (const VerticalSet& set : verticalSets) {
    RunYShiftAnim(set.left.Get(), set.anim2_leftY, duration);
    RunYShiftAnim(set.middle.Get(), set.anim2_middleY, duration);
    RunYShiftAnim(set.right.Get(), set.anim2_rightY, duration);
  }
  // The interior walls move for the first time here, alongside the vertical sets.
  for (const InteriorWallSet& set : interiorWallSets)
    for (const auto& wall : set.walls) RunYShiftAnim(wall.Get(), set.anim2_y, duration);
  PlaySlideSound(1.5f, 0.5f, 0.75f);
  const auto wait = Host::Wait::Seconds(duration);
  co_yield wait;
}

// Despite the name, the vertical sets stay still. The horizontal sets sink from the place step 6
// returned them to, and the interior walls make their second move.
Host::Routine Puzzle4MasterController::RunVertAnim3(float duration) {
  for (const HorizontalSet& set : horizontalSets) {
    RunYShiftAnim(set.top.Get(), FinalSink, duration);
    RunYShiftAnim(set.middle.Get(), FinalSink, duration);
    RunYShiftAnim(set.bottom.Get(), FinalSink, duration);
  }
  for (const InteriorWallSet& set : interiorWallSets)
    for (const auto& wall : set.walls) RunYShiftAnim(wall.Get(), set.anim3_y, duration);
  PlaySlideSound(1.5f, 0.5f, 0.78f);
  const auto wait = Host::Wait::Seconds(duration);
  co_yield wait;
}

// --- Move primitives.

void Puzzle4MasterController::RunYShiftAnim(Host::IsoTransform* isoTrans, float yShift, float duration) {
  if (!isoTrans || Host::Mathf::Approximately(yShift, 0)) return;
  // The tween outlives this call, so it holds a handle, not the raw pointer, and does nothing once
  // the transform is gone.
  Host::Handle<Host::IsoTransform> target(isoTrans);
  Host::Tweens::To<float>([target] { return target ? target->Position().y : 0.0f; },
                          [target](const float& y) {
                            if (!target) return;
                            // The position is read afresh at each update and only y is replaced,
                            // so a change made to x or z meanwhile survives.
                            Host::Vector3 p = target->Position();
                            p.y = y;
                            target->SetPosition(p);
                          },
                          isoTrans->Position().y + yShift, duration)
      .SetTarget(isoTrans)
      .SetLink(Host::Handle<Host::GameObject>(isoTrans->gameObject()));
}

// Writes the whole position at each update, unlike RunYShiftAnim, so the two must not run on the
// same transform at once. The steps keep them apart.
void Puzzle4MasterController::RunShiftAnim(Host::IsoTransform* isoTrans, Host::Vector3 shift, float duration) {
  // The design tests the components' sum, not the length: (1, 0, -1) starts no tween either.
  if (!isoTrans || Host::Mathf::Approximately(shift.x + shift.y + shift.z, 0)) return;
  Host::Handle<Host::IsoTransform> target(isoTrans);
  Host::Tweens::To<Host::Vector3>([target] { return target ? target->Position() : Host::Vector3{}; },
                                  [target](const Host::Vector3& p) {
                                    if (target) target->SetPosition(p);
                                  },
                                  Sum(isoTrans->Position(), shift), duration)
      .SetTarget(isoTrans)
      .SetLink(Host::Handle<Host::GameObject>(isoTrans->gameObject()));
}

// The sprites are collected when this is called, not when the delay ends, so one added under the
// transform in between does not fade.
void Puzzle4MasterController::RunAlphaAnim(Host::IsoTransform* isoTrans, float endingAlpha, float duration, float delay) {
  if (!isoTrans) return;
  for (Host::Sprite* sprite : LevelStaging::SpritesUnder(isoTrans->gameObject()))
    Host::Tweens::Fade(*sprite, endingAlpha, duration).SetDelay(delay);
}

// --- The slide sound: at most one at a time, each ends by a fade.

void Puzzle4MasterController::PlaySlideSound(float fadeStartTime, float fadeDuration, float pitch) {
  // A sound still playing is cut off together with its pending fade. If it has already ended, the
  // handle is empty and there is nothing to stop.
  if (Host::PlayingSound* playing = _transitionSoundVariation.Get()) {
    StopCoroutine(_transitionSoundCoroutine);
    playing->Stop();
  }
  _transitionSoundVariation = Host::SoundGroups::Play(WoodSlideSound, 1, pitch, 0);
  _transitionSoundCoroutine = StartCoroutine(FadeOutSound(_transitionSoundVariation, fadeStartTime, fadeDuration));
}

// Takes its own copy of the handle, so the fade stays with the sound it was started for even after
// the member has moved on to a newer one. If that sound has ended by then, nothing happens.
Host::Routine Puzzle4MasterController::FadeOutSound(Host::Handle<Host::PlayingSound> variation, float fadeStartTime,
                                                    float fadeDuration) {
  const auto wait = Host::Wait::Seconds(fadeStartTime);
  co_yield wait;
  if (Host::PlayingSound* sound = variation.Get()) sound->FadeOut(fadeDuration);
}

}  // namespace Velmora::Puzzle
