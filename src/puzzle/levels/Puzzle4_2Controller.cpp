// Puzzle 4-2's staging: signs and walk-throughs, the melt and the mosaic.
#include "puzzle/levels/Puzzle4_2Controller.h"

#include <cmath>

#include "audio/MusicSequencer.h"
#include "board/drawing/GridOverlayController.h"
#include "board/drawing/PuzzlePiecePolyomino.h"
#include "board/grid/FloorGrid.h"
#include "board/grid/IsoPolyomino.h"
#include "board/play/PlayKeys.h"
#include "dialogue/DialogueUIType.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/tween/Tweens.h"
#include "host/ui/RectTransform.h"
#include "puzzle/levels/LevelStaging.h"
#include "sequencer/CustomActionPublishing.h"

// Runs the signs around the board, the walk-throughs that light it up section by section, and the
// closing melt and mosaic. InitializeScene publishes nine custom actions, and Disable withdraws
// them. A walk-through is a coroutine that shares a small state object with the list of running
// walks, so StopAnimate can undo the highlight it was holding. InitializeCommonPuzzleState must
// run before a walk for the board to light up, because it creates the grid highlighter; without
// one only the signs pulse. The melt and the mosaic each report their end by a state message.
HOST_REGISTER_COMPONENT(Velmora::Puzzle::Puzzle4_2Controller)

namespace Velmora::Puzzle {

using Bus = GrandCentralDispatch;
using Custom::DialogueSystem::CustomActionDataType;
using Custom::DialogueSystem::FloatAt;
using Custom::DialogueSystem::StringAt;
namespace Steps = LevelStaging;

namespace {
// InitializeScene picks these by position, 0 to 8, so a name inserted or moved here must be
// matched there.
constexpr const char* ActionNames[] = {"fade-in-week-signs",     "animate-week-rows",          "stop-animate-week-rows",
                                       "fade-in-distance-signs", "animate-distance-rows",      "stop-animate-distance-rows",
                                       "fade-out-evidence-sprites", "do-melt-anim",            "do-mosaic-anim"};
// Used for the fades and for the wait after them, so the ended message comes when the melt is
// done.
constexpr float MeltDuration = 2;
constexpr float PrisonFadeDuration = 2;
constexpr float EvidenceFadeDuration = 0.5f;

// Null for a sign without a label; callers must test it.
Host::Transform* LabelTransform(const Sign& sign) { return sign.label ? &sign.label->transform() : nullptr; }
}  // namespace

void Puzzle4_2Controller::Describe(Host::ComponentSchema<Puzzle4_2Controller>& s) {
  DescribeSub(s);
  s.Field("hintConversationName", &Puzzle4_2Controller::hintConversationName);
  s.Field("nalwehActor", &Puzzle4_2Controller::nalwehActor);
  s.Field("mosaicAnimController", &Puzzle4_2Controller::mosaicAnimController);
  s.Field("prisonCampSprite", &Puzzle4_2Controller::prisonCampSprite);
  s.Field("weeksCanvasGroup", &Puzzle4_2Controller::weeksCanvasGroup);
  s.Field("distancesCanvasGroup", &Puzzle4_2Controller::distancesCanvasGroup);
  s.Field("weekSigns", &Puzzle4_2Controller::weekSigns);
  s.Field("distanceSigns", &Puzzle4_2Controller::distanceSigns);
  s.Field("evidenceSpritesRoot", &Puzzle4_2Controller::evidenceSpritesRoot);
  s.Field("rainSettings", &Puzzle4_2Controller::rainSettings);
}

// A finished walk stays listed until the next Animate or StopAnimate of its kind, so the list
// sizes alone would count too many.
int Puzzle4_2Controller::RunningWalkThroughs() const {
  int n = 0;
  for (const auto* list : {&_weekRowsAnimCoroutines, &_distRowsAnimCoroutines})
    for (const RunningWalk& walk : *list)
      if (walk.routine.IsRunning()) ++n;
  return n;
}

void Puzzle4_2Controller::InitializeScene() {
  if (PuzzleRainSettings* rain = rainSettings.Get()) {
    rain->lightningIsActive = true;
    rain->RainSetting(1, 1);
  }
  Steps::HideShelfAndClues();
  Steps::SetActiveDialogueUI(Dialogue::DialogueUIType::Standard);
  // A duration of 0 sets the alpha at once and ends any fade still running on these signs.
  FadeSigns(0, 0, weeksCanvasGroup.Get(), weekSigns);
  FadeSigns(0, 0, distancesCanvasGroup.Get(), distanceSigns);
  if (evidenceSpritesRoot) evidenceSpritesRoot->SetActive(true);
  if (mosaicAnimController) mosaicAnimController->gameObject()->SetActive(false);
  if (prisonCampSprite) prisonCampSprite->gameObject()->SetActive(false);
  using Self = Puzzle4_2Controller;
  using Custom::DialogueSystem::PublishCustomAction;
  const auto F = CustomActionDataType::Float;
  const auto S = CustomActionDataType::String;
  // The two floats are the alpha and then the duration, in the order the handler reads them.
  PublishCustomAction(this, ActionNames[0], &Self::OnFadeInWeekSigns, F, F);
  PublishCustomAction(this, ActionNames[1], &Self::OnAnimateWeekRows);
  PublishCustomAction(this, ActionNames[2], &Self::OnStopAnimateWeekRows);
  PublishCustomAction(this, ActionNames[3], &Self::OnFadeInDistanceSigns, F, F);
  PublishCustomAction(this, ActionNames[4], &Self::OnAnimateDistanceRows);
  PublishCustomAction(this, ActionNames[5], &Self::OnStopAnimateDistanceRows);
  PublishCustomAction(this, ActionNames[6], &Self::OnFadeOutEvidenceSprites);
  PublishCustomAction(this, ActionNames[7], &Self::OnDoMeltAnim, S);
  PublishCustomAction(this, ActionNames[8], &Self::OnDoMosaicAnim, S);
}

void Puzzle4_2Controller::Disable() {
  FadeSigns(0, 0, weeksCanvasGroup.Get(), weekSigns);
  FadeSigns(0, 0, distancesCanvasGroup.Get(), distanceSigns);
  if (mosaicAnimController) mosaicAnimController->gameObject()->SetActive(false);
  if (prisonCampSprite) prisonCampSprite->gameObject()->SetActive(false);
  for (const char* name : ActionNames) Custom::DialogueSystem::WithdrawCustomAction(name);
}

void Puzzle4_2Controller::InitializeCommonPuzzleState() {
  // Mended: the walk-throughs counted their columns and rows on the scene's first floor grid, 4-1's
  // smaller board, so they outlined the wrong columns of this board and the last week fell off it
  // ("Target highlight position out of bounds"). They count on this puzzle's own board.
  Logic::Iso::IsoGrid* board = targetGrid.Get();
  if (!board) {
    // Used only when no target grid is assigned: the first floor grid of the scene stands in, or
    // null if there is none.
    const auto& grids = InstancesTracker<Logic::Iso::FloorGrid>::Instances();
    board = grids.empty() ? nullptr : grids.front();
  }
  _gridHighlighter = std::make_unique<Logic::Iso::GridSectionHighlighter>(board);
}

void Puzzle4_2Controller::InitializePuzzleNormally() {
  Steps::EnableActorTap(nalwehActor.Get(), false);
  EnableGridOverlay(false);
}

void Puzzle4_2Controller::PrepareForPuzzleWorkingPhase() {
  Steps::ShowWholeShelf();
  Steps::ShowFirstClue();
  Steps::UseSpeechBubblesToTheLeft();
  Steps::EnableActorTap(nalwehActor.Get(), true);
  Steps::StartConversation(hintConversationName, nalwehActor.Get());
  // Set at once, so the signs are visible in the working phase whether or not the conversation
  // faded them in.
  FadeSigns(1, 0, weeksCanvasGroup.Get(), weekSigns);
  FadeSigns(1, 0, distancesCanvasGroup.Get(), distanceSigns);
  if (evidenceSpritesRoot) evidenceSpritesRoot->SetActive(false);
  EnableGridOverlay(true);
}

// The hint conversation is stopped before the staging for the closing dialogue is set.
void Puzzle4_2Controller::OnPuzzleSolved() {
  Steps::StopConversation();
  PrepareForPostPuzzleDialogue();
}

void Puzzle4_2Controller::PrepareForPostPuzzleDialogue() {
  if (PuzzleRainSettings* rain = rainSettings.Get()) {
    rain->RainSetting(2, 4);
    rain->lightningIsActive = false;
  }
  Audio::MusicSequencer::Instance().PlaySong(SongToPlayOnSolve, VariationToPlayOnSolve, Audio::TransitionType::FadeOutFadeIn, 1, 4);
  Steps::SetActiveDialogueUI(Dialogue::DialogueUIType::Standard);
  Steps::HideShelfAndClues();
  Steps::EnablePieceTouch(false);
  // Unlike in Disable, the signs take a second to fade, because the player is watching.
  FadeSigns(0, 1, weeksCanvasGroup.Get(), weekSigns);
  FadeSigns(0, 1, distancesCanvasGroup.Get(), distanceSigns);
  if (evidenceSpritesRoot) evidenceSpritesRoot->SetActive(false);
}

// A sign shows in two places: its post is a sprite with its own alpha, while the canvas group
// carries one alpha for the whole set. Both are changed together here.
void Puzzle4_2Controller::FadeSigns(float alpha, float duration, Host::CanvasGroup* signCanvasGroup, const std::vector<Sign>& signs) {
  // The duration can come from an authored float, so anything within 0.00001 of zero counts as
  // instant.
  if (std::fabs(duration) < 1e-5f) {
    // Must come before the alphas are set, or a fade still running would overwrite them on its
    // next update.
    KillSignTweens(false, signCanvasGroup, signs);
    if (signCanvasGroup) signCanvasGroup->alpha = alpha;
    for (const Sign& sign : signs)
      if (sign.post) sign.post->color.a = alpha;
    return;
  }
  if (signCanvasGroup) Host::Tweens::Fade(*signCanvasGroup, alpha, duration).SetEase(Host::Ease::InOutQuad);
  for (const Sign& sign : signs)
    if (sign.post) Host::Tweens::Fade(*sign.post, alpha, duration).SetEase(Host::Ease::InOutQuad);
}

// Tweens are found by their target. Fades run on the sprite and pulses on the transform, so a post
// needs both kills, and so does a label.
void Puzzle4_2Controller::KillSignTweens(bool complete, Host::CanvasGroup* signCanvasGroup, const std::vector<Sign>& signs) {
  if (signCanvasGroup) Host::Tweens::Kill(signCanvasGroup, complete);
  for (const Sign& sign : signs) {
    if (sign.post) {
      Host::Tweens::Kill(sign.post.Get(), complete);
      Host::Tweens::Kill(&sign.post->transform(), complete);
    }
    if (sign.label) {
      Host::Tweens::Kill(sign.label.Get(), complete);
      Host::Tweens::Kill(LabelTransform(sign), complete);
    }
  }
}

// Despite the name, weeks light up columns of the grid; the distances light up rows.
void Puzzle4_2Controller::AnimateWeekRows() { Animate(Walk::Weeks); }
void Puzzle4_2Controller::StopAnimateWeekRows() { StopAnimate(Walk::Weeks); }
void Puzzle4_2Controller::AnimateDistanceRows() { Animate(Walk::Distances); }
void Puzzle4_2Controller::StopAnimateDistanceRows() { StopAnimate(Walk::Distances); }
void Puzzle4_2Controller::HighlightWeekRow(int index) { Highlight(Walk::Weeks, index); }
void Puzzle4_2Controller::UnhighlightWeekRow(int index) { Unhighlight(Walk::Weeks, index); }
void Puzzle4_2Controller::HighlightDistanceRow(int index) { Highlight(Walk::Distances, index); }
void Puzzle4_2Controller::UnhighlightDistanceRow(int index) { Unhighlight(Walk::Distances, index); }

void Puzzle4_2Controller::Animate(Walk walk) {
  EnableGridOverlay(true);
  for (Host::Sprite* sprite : Steps::SpritesUnder(evidenceSpritesRoot.Get())) sprite->SetSortingLayer("FloorLayer2");
  auto& running = Running(walk);
  // Drops finished walks so the list does not grow with each call. Running ones stay, so two walks
  // of the same kind can overlap.
  std::erase_if(running, [](const RunningWalk& w) { return !w.routine.IsRunning(); });
  // Owned by both the coroutine and the list, so the current index can still be read after the
  // coroutine is stopped.
  auto state = std::make_shared<WalkState>();
  // Kept before the first step runs: the routine's first step happens inside StartCoroutine.
  running.push_back({Host::RoutineHandle{}, state});
  // An index rather than a reference, because the list may be reallocated or emptied while the
  // first step runs.
  const std::size_t slot = running.size() - 1;
  Host::RoutineHandle handle = StartCoroutine(WalkThrough(walk, state));
  // If the list was emptied during that first step there is no entry left to fill.
  if (slot < running.size()) running[slot].routine = handle;
}

// Goes through the signs in order, one at a time, each lit for one hold: three signs give 0, 1, 2
// over three holds. With no signs it ends without waiting.
Host::Routine Puzzle4_2Controller::WalkThrough(Walk walk, std::shared_ptr<WalkState> state) {
  const int count = static_cast<int>(Signs(walk).size());
  for (int i = 0; i < count; ++i) {
    // The state belongs to this walk alone, while Current is shared by all walks of the same kind.
    state->current = i;
    Current(walk) = i;
    Highlight(walk, i);
    const auto hold = Host::Wait::Seconds(AnimDurationPerRow);
    co_yield hold;
    Unhighlight(walk, i);
    // Cleared once the highlight is undone, so a later stop does not undo it again.
    state->current.reset();
    // Clears only its own entry: if this walk ends row 2 while a newer one has set Current to 0,
    // the 0 stays.
    if (Current(walk) == i) Current(walk).reset();
  }
}

void Puzzle4_2Controller::StopAnimate(Walk walk) {
  auto& running = Running(walk);
  std::vector<RunningWalk> stopping;
  // The list is emptied before any walk is stopped, so code reached from the loop does not meet
  // half-stopped entries.
  stopping.swap(running);
  for (RunningWalk& w : stopping) {
    if (w.routine.IsRunning()) StopCoroutine(w.routine);
    // A walk stopped in the middle of its hold never reaches its own Unhighlight, so its row is
    // restored here.
    if (w.state && w.state->current) Unhighlight(walk, *w.state->current);
  }
  if (Current(walk)) {
    // Already brought back above when a walk held it; a second unhighlight finds nothing to undo.
    Current(walk).reset();
  }
}

void Puzzle4_2Controller::Highlight(Walk walk, int index) {
  const auto& signs = Signs(walk);
  // The index may come from outside a walk; one that has no sign is ignored.
  if (index < 0 || index >= static_cast<int>(signs.size())) return;
  // Sign 0 maps to section -1 and sign 3 to section -4. Unhighlight must use the same formula, or
  // it would clear a different section from the one lit here.
  if (_gridHighlighter) {
    if (walk == Walk::Weeks)
      _gridHighlighter->HighlightColumn(-index - 1);
    else
      _gridHighlighter->HighlightRow(-index - 1);
  }
  // Outside the highlighter test, so the sign pulses even without a grid.
  PulseSign(signs[static_cast<std::size_t>(index)]);
}

void Puzzle4_2Controller::Unhighlight(Walk walk, int index) {
  const auto& signs = Signs(walk);
  if (index < 0 || index >= static_cast<int>(signs.size())) return;
  if (_gridHighlighter) {
    if (walk == Walk::Weeks)
      _gridHighlighter->UnhighlightColumn(-index - 1);
    else
      _gridHighlighter->UnhighlightRow(-index - 1);
  }
  RestoreSign(signs[static_cast<std::size_t>(index)]);
}

void Puzzle4_2Controller::PulseSign(const Sign& sign) {
  // A sign already pulsing for another walk-through keeps its one pulse, so a rewind finds the
  // scale it had before any pulse.
  if (sign.post && Host::Tweens::IsTweening(&sign.post->transform())) return;
  if (Host::Transform* label = LabelTransform(sign); label && Host::Tweens::IsTweening(label)) return;
  if (sign.label) {
    // A label on a RectTransform is scaled through that component with a full vector; other labels
    // use the plain transform and a single factor.
    if (auto* rect = sign.label->gameObject()->GetComponent<Host::RectTransform>())
      Host::Tweens::LocalScale(*rect, Host::Vector3{PulseScale, PulseScale, PulseScale}, HalfAnimDurationPerRow)
          .SetEase(Host::Ease::InQuad)
          .SetLoops(-1, Host::LoopType::Yoyo);
    else
      Host::Tweens::LocalScale(sign.label->transform(), PulseScale, HalfAnimDurationPerRow)
          .SetEase(Host::Ease::InQuad)
          .SetLoops(-1, Host::LoopType::Yoyo);
  }
  // The loop count of -1 repeats the swing without end, out in one half duration and back in the
  // next, so it lasts until RestoreSign or KillSignTweens ends it.
  if (sign.post)
    Host::Tweens::LocalScale(sign.post->transform(), PulseScale, HalfAnimDurationPerRow)
        .SetEase(Host::Ease::InQuad)
        .SetLoops(-1, Host::LoopType::Yoyo);
}

void Puzzle4_2Controller::RestoreSign(const Sign& sign) {
  // Rewound to where the pulse began, then stopped.
  if (Host::Transform* label = LabelTransform(sign)) {
    // Rewind has to come before Kill: once the tween is killed there is nothing left that knows
    // the starting scale.
    Host::Tweens::Rewind(label);
    Host::Tweens::Kill(label);
  }
  if (sign.post) {
    Host::Tweens::Rewind(&sign.post->transform());
    Host::Tweens::Kill(&sign.post->transform());
  }
}

void Puzzle4_2Controller::FadeOutEvidenceSprites() {
  // Only the alpha changes; the root stays active until the working phase or the closing dialogue
  // turns it off.
  for (Host::Sprite* sprite : Steps::SpritesUnder(evidenceSpritesRoot.Get())) Host::Tweens::Fade(*sprite, 0, EvidenceFadeDuration);
}

void Puzzle4_2Controller::DoMeltAnim(const std::string& endedMessage) { StartCoroutine(MeltThenPost(endedMessage)); }

// The message is taken by value because the coroutine outlives the call that started it; a
// reference would dangle after the first wait.
Host::Routine Puzzle4_2Controller::MeltThenPost(std::string endedMessage) {
  using Logic::Iso::IsoPolyomino;
  if (Bus::IsRequestRegistered<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>())
    for (IsoPolyomino* piece : Bus::Request<Logic::Iso::Puzzle::IPuzzlePieces, std::vector<IsoPolyomino*>>()) {
      // Drawn pieces fade through their own method, the rest sprite by sprite. A null piece fails
      // the cast and is then skipped by the second test.
      if (auto* drawn = dynamic_cast<Logic::Iso::PuzzlePiecePolyomino*>(piece))
        drawn->FadeAlpha(0, MeltDuration);
      else if (piece)
        for (Host::Sprite* sprite : Steps::SpritesUnder(piece->gameObject())) Host::Tweens::Fade(*sprite, 0, MeltDuration);
    }
  if (Bus::IsRequestRegistered<Logic::Iso::GridOverlayController>())
    if (auto* overlay = Bus::Request<Logic::Iso::GridOverlayController>()) overlay->FadeAlpha(0, MeltDuration);
  if (MosaicAnimationController* mosaic = mosaicAnimController.Get()) {
    mosaic->gameObject()->SetActive(true);
    mosaic->Rewind();
    // The instant fade to 0 gives the next one a known start, so the mosaic comes in from
    // invisible just as the pieces go out.
    mosaic->Fade(0, 0);
    mosaic->Fade(1, MeltDuration);
  }
  // The wait does not depend on what was found to fade, so the message is posted after 2 s even
  // with no pieces, overlay or mosaic.
  const auto melt = Host::Wait::Seconds(MeltDuration);
  co_yield melt;
  Steps::PostStateMessage(endedMessage);
}

void Puzzle4_2Controller::DoMosaicAnim(const std::string& endedMessage) {
  MosaicAnimationController* mosaic = mosaicAnimController.Get();
  if (!mosaic) {
    // Nothing to play: the conversation waiting on the message still goes on.
    Steps::PostStateMessage(endedMessage);
    return;
  }
  // The mosaic calls back later, when this controller may be gone, so the callback holds a handle
  // and tests it.
  Host::Handle<Puzzle4_2Controller> self(this);
  mosaic->Play(Host::Action([self, endedMessage] {
    if (self) self->FadeMosaicToPrisonImage(endedMessage);
  }));
}

// Cross-fades over 2 s: the mosaic goes out while the prison image comes in, and the message
// follows when the image is solid. Without an image the message is posted at once.
void Puzzle4_2Controller::FadeMosaicToPrisonImage(const std::string& endedMessage) {
  if (MosaicAnimationController* mosaic = mosaicAnimController.Get()) mosaic->Fade(0, PrisonFadeDuration);
  Host::Sprite* prison = prisonCampSprite.Get();
  if (!prison) {
    Steps::PostStateMessage(endedMessage);
    return;
  }
  prison->gameObject()->SetActive(true);
  // Set before the tween starts, so the image fades in from nothing whatever alpha it was left
  // with.
  prison->color.a = 0;
  Host::Tweens::Fade(*prison, 1, PrisonFadeDuration).OnComplete(Host::Action([endedMessage] { Steps::PostStateMessage(endedMessage); }));
}

void Puzzle4_2Controller::OnFadeInWeekSigns(const Params& p) { FadeSigns(FloatAt(p, 0), FloatAt(p, 1), weeksCanvasGroup.Get(), weekSigns); }
void Puzzle4_2Controller::OnFadeInDistanceSigns(const Params& p) {
  FadeSigns(FloatAt(p, 0), FloatAt(p, 1), distancesCanvasGroup.Get(), distanceSigns);
}
// The ended messages are state messages: an animation with nothing to play ends inside its own custom
// action, before the WaitForMessage after it on the same line has started.
void Puzzle4_2Controller::OnDoMeltAnim(const Params& p) {
  // The message is ended before the animation starts, so one left from an earlier run does not
  // answer for this one.
  Steps::EndStateMessage(StringAt(p, 0));
  DoMeltAnim(StringAt(p, 0));
}
void Puzzle4_2Controller::OnDoMosaicAnim(const Params& p) {
  // The order matters most here: with no mosaic DoMosaicAnim posts the message at once, and ending
  // it afterwards would wipe out the new one.
  Steps::EndStateMessage(StringAt(p, 0));
  DoMosaicAnim(StringAt(p, 0));
}

}  // namespace Velmora::Puzzle
