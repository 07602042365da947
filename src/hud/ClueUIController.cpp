// The clue panel: the clue list, paging, showing and hiding, alternative texts and the reveal.
#include "hud/ClueUIController.h"

#include <algorithm>

#include "board/BoardKeys.h"
#include "effects/HighlightScaleEffect.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/SoundGroups.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/render/ParticleSystem.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "hud/ClueUISwipeController.h"
#include "hud/HudQueries.h"
#include "persistence/HintsState.h"
#include "puzzle/HintClues.h"
#include "puzzle/PuzzleEngine.h"
#include "puzzle/PuzzleKeys.h"
#include "puzzle/PuzzleStoryElement.h"
#include "ui/hud/ClueKeys.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::UI {

using Bus = GrandCentralDispatch;
using Names = std::vector<std::string>;

namespace {

// A null component is skipped, so callers can pass an unset handle's Get() straight in.
void SetActive(Host::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}

// Only the alpha changes; the label keeps its authored red, green and blue.
void SetAlpha(Host::Text* label, float alpha) {
  if (label) label->color.a = alpha;
}

// Tweens a label's glow colour; dies with the label.
void TweenGlow(Host::Text* label, Host::Color to, float seconds) {
  if (!label) return;
  // The tween callbacks hold a handle and look the label up on every step, because the label can
  // be destroyed while the tween still runs. A raw pointer would dangle then.
  Host::Handle<Host::Text> ref(label);
  Host::Tweens::To<Host::Color>([ref] { return ref.Get() ? ref.Get()->glowColor : Host::Color(); },
                                [ref](const Host::Color& c) {
                                  if (Host::Text* t = ref.Get()) t->glowColor = c;
                                },
                                to, seconds)
      .SetTarget(&label->glowColor)
      .SetLink(ref);
}

}  // namespace

// --- The clue list.

ClueUIController::Clues::Clues(std::vector<Puzzle::Clue> standard, std::vector<Puzzle::Clue> hint)
    : StandardClues(std::move(standard)), HintClues(std::move(hint)) {
  // Both counts read the members, because the constructor's parameters have been moved from by
  // now. Hint clues count as possible but not yet as effective: 3 standard and 2 hint clues give 5
  // possible and 3 effective, until SetNumClueHintsAvailable raises the second number.
  NumTotalPossibleClues = static_cast<int>(StandardClues.size() + HintClues.size());
  NumEffectiveClues = static_cast<int>(StandardClues.size());
}

// Presents the two lists as one. With 3 standard clues, index 2 is the last standard clue and
// index 3 becomes HintClues[0]. There is no range check here, so callers keep i within 0 and
// NumTotalPossibleClues - 1.
const Puzzle::Clue& ClueUIController::Clues::operator[](int i) const {
  const int standard = static_cast<int>(StandardClues.size());
  return i < standard ? StandardClues[static_cast<std::size_t>(i)] : HintClues[static_cast<std::size_t>(i - standard)];
}

// With 3 standard and 2 hint clues, n = 1 gives 4 effective clues, n = 7 gives 5 and n = -1 gives
// 3. The result therefore never exceeds NumTotalPossibleClues, which operator[] relies on.
void ClueUIController::Clues::SetNumClueHintsAvailable(int n) {
  // Clamped before the sum: a count near INT_MAX overflowed it.
  NumEffectiveClues = static_cast<int>(StandardClues.size()) + std::clamp(n, 0, static_cast<int>(HintClues.size()));
}

// --- Set-up.

ClueUIController::ClueUIController() = default;
ClueUIController::~ClueUIController() = default;

void ClueUIController::Describe(Host::ComponentSchema<ClueUIController>& s) {
  // The quoted names are separate from the C++ members, so a member can be renamed while its
  // string stays as it is.
  s.Field("clueBackground", &ClueUIController::clueBackground)
      .Field("contentText", &ClueUIController::contentText)
      .Field("contentTextGlow", &ClueUIController::contentTextGlow)
      .Field("indexText", &ClueUIController::indexText)
      .Field("indexTextGlow", &ClueUIController::indexTextGlow)
      .Field("showHideButton", &ClueUIController::showHideButton)
      .Field("previousClueButton", &ClueUIController::previousClueButton)
      .Field("nextClueButton", &ClueUIController::nextClueButton)
      .Field("decor", &ClueUIController::decor)
      .Field("moveDecor", &ClueUIController::moveDecor)
      .Field("toPosYOnHide", &ClueUIController::toPosYOnHide)
      .Field("toPosYOnShow", &ClueUIController::toPosYOnShow)
      .Field("duration", &ClueUIController::duration)
      .Field<Host::Color>("disabledDotColor", &ClueUIController::disabledDotColor)
      .Field<Host::Color>("enabledDotColor", &ClueUIController::enabledDotColor)
      .Field("dotPoolParent", &ClueUIController::dotPoolParent)
      .Field("hintClueIcon", &ClueUIController::hintClueIcon)
      .Field("extraClueParticleEffect", &ClueUIController::extraClueParticleEffect);
  s.Method("ShowHide", &ClueUIController::ShowHide)
      .Method("NextClue", &ClueUIController::NextClue)
      .Method("PreviousClue", &ClueUIController::PreviousClue);
}

// Connects the panel to the bus. The two ShowClues commands share a key type and differ only in
// their argument types, which also pick the overload. Whatever is registered here needs its
// counterpart in OnDestroy.
void ClueUIController::Awake() {
  Bus::RegisterCommand<IShowClues>({this, &ClueUIController::ShowClues});
  Bus::RegisterCommand<IShowClues, int, bool>({this, &ClueUIController::ShowClues});
  Bus::RegisterCommand<IHideClues, bool>({this, &ClueUIController::HideClues});
  Bus::RegisterCommand<IHighlightClues, float>({this, &ClueUIController::HighlightClues});
  Bus::RegisterCommand<IUnhighlightClues>({this, &ClueUIController::UnhighlightClues});
  Bus::RegisterCommand<IShowAlternateClueText, int, std::string>({this, &ClueUIController::ShowAlternateClueText});
  Bus::RegisterCommand<IEnableCluesInteraction, bool>({this, &ClueUIController::EnableCluesInteraction});
  Bus::RegisterCommand<IRevealExtraClue>({this, &ClueUIController::RevealExtraClue});
  Bus::RegisterRequest<ClueUIController>({this, &ClueUIController::Self});
  Bus::RegisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &ClueUIController::OnPuzzleEngineState});
  Bus::RegisterBroadcastListener<Puzzle::ICompletedSoftTransition>({this, &ClueUIController::OnSoftTransition});
  registered_ = true;
  // Mended: the swipe starts disabled; only page controls with two clues or more switch it on (a
  // swipe with no clue used to page modulo zero).
  if (ClueUISwipeController* swipe = Swipe()) swipe->SetEnabled(false);
}

void ClueUIController::OnDestroy() {
  // Deregistering a command names only its key and not its owner, so a panel that never registered
  // must not get past this point.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterCommand<IShowClues>();
  Bus::DeregisterCommand<IShowClues, int, bool>();
  Bus::DeregisterCommand<IHideClues, bool>();
  Bus::DeregisterCommand<IHighlightClues, float>();
  Bus::DeregisterCommand<IUnhighlightClues>();
  Bus::DeregisterCommand<IShowAlternateClueText, int, std::string>();
  Bus::DeregisterCommand<IEnableCluesInteraction, bool>();
  Bus::DeregisterCommand<IRevealExtraClue>();
  Bus::DeregisterRequest<ClueUIController>();
  Bus::DeregisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &ClueUIController::OnPuzzleEngineState});
  Bus::DeregisterBroadcastListener<Puzzle::ICompletedSoftTransition>({this, &ClueUIController::OnSoftTransition});
}

// Finds the body anew on each call. Buttons are animated elements too and have to be skipped, or a
// page button could be taken for the panel.
Host::AnimatedElement* ClueUIController::Body() const {
  // The decoration is an animated panel of its own; the body is the first other one.
  for (Host::AnimatedElement* element : gameObject()->GetComponentsInChildren<Host::AnimatedElement>(true))
    if (element != decor.Get() && !dynamic_cast<Host::AnimatedButton*>(element)) return element;
  // Without a body the panel counts as not showing, ShowHide does nothing, and ShowClues and
  // HideClues still handle the rest of their work.
  return nullptr;
}

ClueUISwipeController* ClueUIController::Swipe() const { return GetComponent<ClueUISwipeController>(); }

bool ClueUIController::IsShowing() const {
  Host::AnimatedElement* body = Body();
  return body && body->IsVisible();
}

// Rebuilds the panel for the current puzzle, both on the engine's Init state and after a soft
// transition. The order matters: the clue counts size the alternative texts and the dot pool, and
// the dots must be out before SetActiveClue colours them. Without a puzzle the list is empty.
void ClueUIController::InitializeClueUI() {
  const Puzzle::PuzzleStoryElement* puzzle = Hud::CurrentPuzzle();
  const HintsState* hints = Hud::CurrentHintsState();
  clues = puzzle ? Clues(puzzle->clues, puzzle->hintClues) : Clues();
  clues.SetNumClueHintsAvailable(Puzzle::HintClues::Bought(hints, puzzle));
  // One slot for each possible clue, bought or not, so a later reveal needs no resizing. Assigning
  // also drops the alternative texts chosen for the previous puzzle.
  activeAltClueTexts.assign(static_cast<std::size_t>(clues.NumTotalPossibleClues), "");
  // The old pool gets its dots back before the next line replaces it.
  if (_dotPool) _dotPool->ReturnAllReleasedObjects();
  _dotPool = ChildComponentPool<Host::Image>::Create(dotPoolParent.Get(), clues.NumTotalPossibleClues);
  for (int i = 0; i < clues.NumEffectiveClues; ++i) _dotPool->GetPooledObject();
  // With no effective clues this returns early and leaves the index and the labels as they were.
  SetActiveClue(0);
  UpdatePageControls();
}

// --- Selecting and paging.

std::string ClueUIController::ClueText(int index) const {
  // The limit is the total and not the effective count, so the text of a hint clue not yet bought
  // can be read too. The same limit covers activeAltClueTexts, which has one slot for each
  // possible clue.
  if (index < 0 || index >= clues.NumTotalPossibleClues) return "";
  const Puzzle::Clue& clue = clues[index];
  const std::string& alt = activeAltClueTexts[static_cast<std::size_t>(index)];
  // An empty name stands for the clue's normal text.
  if (alt.empty()) return clue.text;
  for (const auto& named : clue.alternateText)
    if (named.name == alt) return named.text;
  // A name the clue doesn't have falls back to the normal text instead of leaving the label blank.
  return clue.text;
}

// Index 1 of 5 clues reads "Clue 2 of 5" while all clues are shown and "Clue 2" otherwise. A lone
// clue gets no number.
std::string ClueUIController::ConstructIndexText() const {
  if (clues.NumEffectiveClues == 1) return "Clue";
  if (showingAllClues) return "Clue " + std::to_string(currClueIndex + 1) + " of " + std::to_string(clues.NumEffectiveClues);
  return "Clue " + std::to_string(currClueIndex + 1);
}

// Callers use a dot's position in this list as the index of its clue. Handles whose image is gone
// are left out.
std::vector<Host::Image*> ClueUIController::LiveDots() const {
  std::vector<Host::Image*> dots;
  if (_dotPool)
    for (const auto& dot : _dotPool->LiveObjects())
      if (Host::Image* image = dot.Get()) dots.push_back(image);
  return dots;
}

// Works on whichever clue currClueIndex names at the moment of the call, so it has to run before
// that index changes. An index outside the effective clues sends nothing.
void ClueUIController::StopPieceOutlines() {
  if (currClueIndex >= 0 && currClueIndex < clues.NumEffectiveClues)
    Bus::Broadcast<Logic::Iso::Puzzle::IUnhighlightGamePieces, Names>(clues[currClueIndex].gamePiecesToHighlight);
}

void ClueUIController::StartPieceOutlines() {
  if (currClueIndex >= 0 && currClueIndex < clues.NumEffectiveClues)
    Bus::Broadcast<Logic::Iso::Puzzle::IHighlightGamePieces, Names>(clues[currClueIndex].gamePiecesToHighlight);
}

// Writes the current clue to the labels, the hint icon and the dots. It changes no selection and
// sends no broadcast, so it can also refresh a clue that is already on screen.
void ClueUIController::FillContent() {
  if (Host::Text* content = contentText.Get()) content->text = ClueText(currClueIndex);
  if (Host::Text* index = indexText.Get()) index->text = ConstructIndexText();
  if (Host::GameObject* icon = hintClueIcon.Get()) icon->SetActive(clues.IsHintClue(currClueIndex));
  const auto dots = LiveDots();
  // All dots are dimmed first, so the previously lit one needs no tracking.
  for (Host::Image* dot : dots) dot->color = disabledDotColor;
  if (currClueIndex >= 0 && currClueIndex < static_cast<int>(dots.size())) dots[static_cast<std::size_t>(currClueIndex)]->color = enabledDotColor;
}

// The central step of paging, focusing and revealing: it moves the outlines, the index, the labels
// and the dots together.
void ClueUIController::SetActiveClue(int index) {
  if (clues.NumEffectiveClues <= 0) {
    Host::Log::Info("current puzzle doesn't posses any clues");
    return;
  }
  // With 5 clues, 9 becomes 4 and -1 becomes 0. The early return above is needed because
  // std::clamp is undefined when its upper bound, here -1 for an empty list, lies below the lower
  // one.
  index = std::clamp(index, 0, clues.NumEffectiveClues - 1);
  // The outlines of the old clue go first, while currClueIndex still points to it.
  StopPieceOutlines();
  currClueIndex = index;
  // Listeners get the clue's 1-based id, as the ShowClues and ShowAlternateClueText commands use
  // it: index 0 is sent as 1.
  Bus::Broadcast<IActiveClueChanged, int>(index + 1);
  FillContent();
  StartPieceOutlines();
}

void ClueUIController::NextClue() {
  // Mended: never pages with fewer than two clues (the count may be 0).
  if (clues.NumEffectiveClues < 2) return;
  // Wraps at the end: with 5 clues, index 4 gives 5 % 5 = 0.
  SetActiveClue((currClueIndex + 1) % clues.NumEffectiveClues);
  Host::SoundGroups::Play("Rainstick Shift", 1);
}

void ClueUIController::PreviousClue() {
  if (clues.NumEffectiveClues < 2) return;
  // The wrap at the start is a case of its own, because in C++ (0 - 1) % 5 is -1 and not 4.
  SetActiveClue(currClueIndex == 0 ? clues.NumEffectiveClues - 1 : currClueIndex - 1);
  Host::SoundGroups::Play("Rainstick Shift", 1);
}

// --- Showing and hiding.

void ClueUIController::UpdatePageControls() {
  // Buttons, swipe and dots go on and off together. This has to run again whenever the clue count,
  // the mode or the set of live dots changes.
  const bool paging = showingAllClues && clues.NumEffectiveClues > 1;
  SetActive(previousClueButton.Get(), paging);
  SetActive(nextClueButton.Get(), paging);
  if (ClueUISwipeController* swipe = Swipe()) swipe->SetEnabled(paging);
  for (Host::Image* dot : LiveDots()) dot->gameObject()->SetActive(paging);
}

// Adds one because the overload takes a 1-based id: index 2 is passed as 3 and comes back as index
// 2.
void ClueUIController::ShowClues() { ShowClues(currClueIndex + 1, showingAllClues); }

void ClueUIController::ShowClues(int focusClueId, bool showAllClues) {
  showingAllClues = showAllClues;
  if (Host::AnimatedElement* body = Body()) body->Show();
  // An id outside the effective clues, such as 0, keeps the current clue and still shows the
  // panel.
  if (focusClueId - 1 >= 0 && focusClueId - 1 < clues.NumEffectiveClues) SetActiveClue(focusClueId - 1);
  // The page name depends on the mode set above, and SetActiveClue may have been skipped, so it is
  // written again here.
  if (Host::Text* index = indexText.Get()) index->text = ConstructIndexText();
  // The frame belongs to the mode that shows all clues; a single focused clue appears without it.
  if (Host::AnimatedElement* frame = decor.Get()) {
    if (showingAllClues && !frame->IsVisible()) frame->Show();
    if (!showingAllClues && frame->IsVisible()) frame->Hide();
  }
  UpdatePageControls();
}

void ClueUIController::HideClues(bool hideEntireUI) {
  // Mended: a win during a bought clue's reveal hid the panel, and the reveal's end showed the frame
  // again over the win screen and the closing conversation. Hiding ends the reveal, frame left hidden.
  if (_extraClueAnimRoutine) {
    // Must come before the cancel, whose restore reads this flag. Hiding the entire UI clears it;
    // hiding only the body leaves the frame to come back.
    _extraClueAnimState.restoreDecor = _extraClueAnimState.restoreDecor && !hideEntireUI;
    CancelExtraClueAnimation();
  }
  if (Host::AnimatedElement* body = Body()) body->Hide();
  if (Host::AnimatedElement* frame = decor.Get(); hideEntireUI && frame && frame->IsVisible()) frame->Hide();
}

void ClueUIController::SetShowHideLabel(const char* text) {
  if (Host::AnimatedButton* button = showHideButton.Get())
    if (auto* label = button->gameObject()->GetComponentInChildren<Host::Text>(true)) label->text = text;
}

// Moves the frame only where the scene asks for it through moveDecor.
void ClueUIController::SlideDecor(float toY) {
  if (!moveDecor) return;
  Host::AnimatedElement* frame = decor.Get();
  auto* rect = frame ? frame->GetComponent<Host::RectTransform>() : nullptr;
  if (!rect) return;
  Host::Handle<Host::RectTransform> ref(rect);
  // Only y is tweened. The setter reads x afresh on each step, so a sideways move made meanwhile
  // is not undone.
  Host::Tweens::To<float>([ref] { return ref.Get() ? ref.Get()->anchoredPosition().y : 0.f; },
                          [ref](const float& y) {
                            if (Host::RectTransform* r = ref.Get()) r->SetAnchoredPosition({r->anchoredPosition().x, y});
                          },
                          toY, duration)
      .SetLink(ref);
}

// Toggles the body by its present visibility, and keeps the outlines on the board, the button's
// label and the frame's position in step with it.
void ClueUIController::ShowHide() {
  Host::AnimatedElement* body = Body();
  if (!body) return;
  if (body->IsVisible()) {
    StopPieceOutlines();
    body->Hide();
    SetShowHideLabel("Show");
    SlideDecor(toPosYOnHide);
    Host::SoundGroups::Play("Wood Slide Forward", 1);
  } else {
    StartPieceOutlines();
    body->Show();
    SetShowHideLabel("Hide");
    SlideDecor(toPosYOnShow);
    Host::SoundGroups::Play("Wood Slide Back", 1);
  }
}

// --- Texts, interaction, pulse.

void ClueUIController::ShowAlternateClueText(int clueId, std::string altName) {
  // Ids run from 1 to the effective count, so a hint clue not yet bought is refused here although
  // ClueText could read it.
  if (clueId < 1 || clueId > clues.NumEffectiveClues) {
    Host::Log::ErrorFormat("Invalid clue ID: {0}. Expected range [1, {1}].", clueId, clues.NumEffectiveClues);
    return;
  }
  const Puzzle::Clue& clue = clues[clueId - 1];
  // An empty name is accepted and returns the clue to its normal text.
  const bool known = altName.empty() || std::any_of(clue.alternateText.begin(), clue.alternateText.end(),
                                                    [&](const auto& named) { return named.name == altName; });
  if (!known) {
    Host::Log::ErrorFormat("Invalid alternative clue name: {0}, for clue {1}.", altName, clueId);
    return;
  }
  // The name is moved only now, after its last use in the check and the log message.
  activeAltClueTexts[static_cast<std::size_t>(clueId - 1)] = std::move(altName);
  // A clue that is not on screen needs no refresh: SetActiveClue fills in the stored choice once
  // it is paged to.
  if (clueId == currClueIndex + 1) FillContent();
}

// Switches whether the page buttons react, not whether they are visible, which is up to
// UpdatePageControls. The swipe and the show/hide button are not affected.
void ClueUIController::EnableCluesInteraction(bool enable) {
  for (Host::AnimatedButton* button : {previousClueButton.Get(), nextClueButton.Get()}) {
    if (!button) continue;
    if (enable)
      button->EnableButton();
    else
      button->DisableButton();
  }
}

void ClueUIController::HighlightClues(float scaleFactor) {
  if (Host::Image* image = clueBackground.Get())
    HighlightScaleEffect::HighlightUIImage(*image, scaleFactor, HighlightEffectDuration, HighlightEffectNumLoops);
}

void ClueUIController::UnhighlightClues() {
  if (Host::Image* image = clueBackground.Get()) HighlightScaleEffect::UnhighlightUIImage(*image);
}

// --- The reveal of a bought clue.

void ClueUIController::RevealExtraClue() {
  // Mended: a second reveal while one runs used to leave the page buttons dead (the second one
  // remembered them disabled). The running one is cancelled, with its restore, first.
  CancelExtraClueAnimation();
  // The stored handle is what IsRevealing and CancelExtraClueAnimation go by.
  _extraClueAnimRoutine = StartCoroutine(RevealExtraClueAnimation());
}

// Runs in three stages of 0.8, 2 and 1 seconds: make room, fade the glowing labels in over the
// plain ones, then let the glow die away. It can be stopped at any wait, so what it changes has to
// be undone by RestoreAfterReveal.
Host::Routine ClueUIController::RevealExtraClueAnimation() {
  const Host::Color glow = indexTextGlow.Get() ? indexTextGlow.Get()->glowColor : Host::Color(1, 1, 1, 1);
  Host::AnimatedElement* frame = decor.Get();
  // The state is recorded before anything is altered; taken after the next step, both buttons
  // would be remembered as disabled.
  _extraClueAnimState.restoreDecor = frame && frame->IsVisible();
  _extraClueAnimState.renablePrevButton = previousClueButton.Get() && previousClueButton.Get()->IsInteractable();
  _extraClueAnimState.renableNextButton = nextClueButton.Get() && nextClueButton.Get()->IsInteractable();
  EnableCluesInteraction(false);
  if (_extraClueAnimState.restoreDecor) frame->Hide();
  // ShowHide is a toggle, so it is called only when the body is hidden; otherwise it would close
  // the panel.
  if (!IsShowing()) ShowHide();
  // The bought count is read again here, so the purchase must be in the hints state before the
  // reveal starts.
  clues.SetNumClueHintsAvailable(Puzzle::HintClues::Bought(Hud::CurrentHintsState(), Hud::CurrentPuzzle()));
  if (_dotPool && static_cast<int>(LiveDots().size()) < clues.NumEffectiveClues) _dotPool->GetPooledObject();
  co_yield Host::Wait::Seconds(0.8f);

  // Runs after the new dot was fetched so that the dot follows the others, and turns paging on
  // when the count has just gone from 1 to 2.
  UpdatePageControls();
  // Hint clues unlock in list order, so the newest is the last effective one: 3 standard and 2
  // bought clues give index 4.
  SetActiveClue(clues.NumEffectiveClues - 1);
  Host::Text* content = contentText.Get();
  Host::Text* index = indexText.Get();
  Host::Text* contentGlow = contentTextGlow.Get();
  Host::Text* indexGlow = indexTextGlow.Get();
  // Headless runs see the reveal in the log.
  Host::Log::InfoFormat("Revealing bought clue: {0}", content ? content->text : std::string{});
  // The plain labels were filled by SetActiveClue just before, and the glowing ones below copy
  // their text from them.
  SetActive(content, false);
  SetActive(index, false);
  for (auto [glowing, plain] : {std::pair{contentGlow, content}, std::pair{indexGlow, index}}) {
    if (!glowing) continue;
    SetActive(glowing, true);
    glowing->text = plain ? plain->text : "";
    // Starts transparent, so the fade to full alpha lasts exactly as long as the 2 second wait
    // that follows.
    SetAlpha(glowing, 0);
    Host::Tweens::Fade(*glowing, 1, 2);
    TweenGlow(glowing, Host::Color(glow.r, glow.g, glow.b, 0.5f), 1.5f);
  }
  if (Host::ParticleSystem* particles = extraClueParticleEffect.Get()) {
    particles->gameObject()->SetActive(true);
    particles->Play();
  }
  co_yield Host::Wait::Seconds(2);

  TweenGlow(contentGlow, Host::Color(glow.r, glow.g, glow.b, 0), 1);
  TweenGlow(indexGlow, Host::Color(glow.r, glow.g, glow.b, 0), 1);
  co_yield Host::Wait::Seconds(1);

  // The handle is cleared before restoring, so IsRevealing is already false and a later cancel
  // doesn't restore a second time.
  _extraClueAnimRoutine = {};
  RestoreAfterReveal();
}

// Shared by the normal end and by a cancel at any stage, so it sets each label's final state
// without asking how far the reveal got.
void ClueUIController::RestoreAfterReveal() {
  if (Host::AnimatedElement* frame = decor.Get(); frame && _extraClueAnimState.restoreDecor) frame->Show();
  SetActive(contentText.Get(), true);
  SetActive(indexText.Get(), true);
  SetActive(contentTextGlow.Get(), false);
  SetActive(indexTextGlow.Get(), false);
  // The buttons return to their recorded state instead of simply being enabled, so interaction
  // that was off before the reveal stays off.
  if (Host::AnimatedButton* previous = previousClueButton.Get())
    _extraClueAnimState.renablePrevButton ? previous->EnableButton() : previous->DisableButton();
  if (Host::AnimatedButton* next = nextClueButton.Get())
    _extraClueAnimState.renableNextButton ? next->EnableButton() : next->DisableButton();
}

void ClueUIController::CancelExtraClueAnimation() {
  // With no reveal running nothing is restored; the recorded state would be left over from an
  // earlier one.
  if (!_extraClueAnimRoutine) return;
  StopCoroutine(_extraClueAnimRoutine);
  _extraClueAnimRoutine = {};
  if (Host::ParticleSystem* particles = extraClueParticleEffect.Get()) particles->Stop();
  RestoreAfterReveal();
}

// --- Hide and restore.

void ClueUIController::StoreStateAndHide(IHideableElement* trigger) {
  // The first trigger owns the hiding. Later ones are ignored until that same trigger restores the
  // panel.
  if (_elementHiddenBy) return;
  _elementHiddenBy = trigger;
  // Ends the reveal while the frame may still come back; the full hide below then takes the frame
  // away with the body.
  CancelExtraClueAnimation();
  _showOnRestore = IsShowing();
  if (_showOnRestore) HideClues(true);
}

void ClueUIController::RestoreStateAndShow(IHideableElement* trigger) {
  // Only the trigger that hid the panel may bring it back.
  if (!_elementHiddenBy || _elementHiddenBy != trigger) return;
  // A panel that was already hidden stays hidden, and only the ownership is released.
  if (_showOnRestore) ShowClues(currClueIndex + 1, showingAllClues);
  _elementHiddenBy = nullptr;
}

void ClueUIController::OnPuzzleEngineState(GameState state) {
  switch (state) {
    case GameState::Init: InitializeClueUI(); break;
    case GameState::Pause:
      // The panel acts as its own trigger for a pause. If another element already hides it, the
      // pause changes nothing, and the resume is then ignored because the trigger differs.
      if (!_elementHiddenBy) StoreStateAndHide(this);
      break;
    case GameState::Resume: RestoreStateAndShow(this); break;
    default: break;
  }
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::ClueUIController)
