/*
 * Runs the standard dialogue panel: it types lines out, slides the panel in and out, and shrinks
 * it to one side while the board is in use. ShowSubtitle picks the text control and starts the
 * typewriter, and Update then copies the visible part into that control frame by frame. Continuing
 * takes two steps, since a press during typing only completes the line. Visibility, the
 * tap-anywhere request and the board state are kept as separate flags; ApplyTapAnywhere and
 * ApplyPanelLayout work out the result from them, so changes can arrive in any order. Other code
 * drives the panel through bus commands and broadcasts registered in OnEnable.
 */
#include "dialogue/StandardDialogueUI.h"

#include <algorithm>
#include <cmath>

#include "dialogue/DialogueKeys.h"
#include "ui/tutorial/TutorialKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/SoundGroups.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/input/Screen.h"
#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"

HOST_REGISTER_COMPONENT(Velmora::Dialogue::StandardDialogueUI)

namespace Velmora::Dialogue {

using Bus = GrandCentralDispatch;

namespace {

// Accepts null, so an unset or destroyed scene reference can be passed straight from a handle's
// Get.
void SetActive(Host::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}

void SetActive(const Host::Handle<Host::GameObject>& object, bool active) {
  if (Host::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void StandardDialogueUI::Describe(Host::ComponentSchema<StandardDialogueUI>& s) {
  using U = StandardDialogueUI;
  DescribeControls(s);
  s.Field("subtitleLeftNameplateBackground", &U::subtitleLeftNameplateBackground)
      .Field("subtitleLeftNameplate", &U::subtitleLeftNameplate)
      .Field("subtitleRightNameplateBackground", &U::subtitleRightNameplateBackground)
      .Field("subtitleRightNameplate", &U::subtitleRightNameplate)
      .Field("npcSubtitleLine", &U::npcSubtitleLine)
      .Field("npcContinueButton", &U::npcContinueButton)
      .Field("proceedIndicator", &U::proceedIndicator)
      .Field("closeIndicator", &U::closeIndicator)
      .Field("npcSubtitlePanel", &U::npcSubtitlePanel)
      .Field("tapAnywhereToContinueButton", &U::tapAnywhereToContinueButton)
      .Field("scaleOverrideConfigs", &U::scaleOverrideConfigs)
      .Field("charactersPerSecond", &U::charactersPerSecond)
      .Method("OnContinueButtonClicked", &U::OnContinueButtonClicked)
      .Method("TapAnywhereToContinue", &U::TapAnywhereToContinue);
}

Host::DialogueManager* StandardDialogueUI::Runtime() const { return Host::DialogueManager::Current(); }

// The order matters here: the authored anchors, sizes and child positions must be recorded before
// anything narrows or moves the panel, because ApplyPanelLayout later computes from these records.
void StandardDialogueUI::Awake() {
  DialogueControlsUI::Awake();
  // Set before any line is shown, so that a pause that comes first already has a text to dim.
  shownLine_ = npcSubtitleLine;
  shownContinueButton_ = npcContinueButton;
  typeWriterEffect.charactersPerSecond = charactersPerSecond;
  if (!npcSubtitleLine.Get()) Host::Log::WarningFormat("StandardDialogueUI {0}: no NPC subtitle line is set.", name());
  portraitName = subtitleLeftNameplate;
  const Host::Camera* camera = Host::Camera::main();
  const Host::Vector2 screen{static_cast<float>(Host::Screen::width()), static_cast<float>(Host::Screen::height())};
  // Falls back to the screen's width over height when there is no main camera, and to 0 when the
  // height is 0.
  const float aspect = camera ? camera->aspect() : (screen.y > 0 ? screen.x / screen.y : 0);
  // The first entry within 0.01 of the aspect wins. A 1920 by 1080 screen gives about 1.778, so an
  // entry of 1.77 matches (0.008 away) and one of 1.75 does not (0.028 away).
  for (const DialogueScaleOverrideConfig& config : scaleOverrideConfigs)
    if (std::fabs(config.aspectRatio - aspect) < 0.01f) {
      if (Host::RectTransform* panel = npcSubtitlePanel.Get())
        panel->transform().localScale = {config.scaleOverride, config.scaleOverride, 1};
      break;
    }
  if (Host::RectTransform* panel = npcSubtitlePanel.Get()) {
    panelAnchorMin_ = panel->anchorMin;
    panelAnchorMax_ = panel->anchorMax;
    panelSize_ = panel->sizeDelta;
    // Keeps each child's authored x beside its handle. Scaling the current x instead would
    // compound each time the panel narrows and widens.
    for (Host::Transform* child : panel->transform().children()) childX_.emplace_back(Host::Handle<Host::GameObject>(child->gameObject()), child->localPosition.x);
    if (const auto* line = npcSubtitleLine.Get() ? npcSubtitleLine->gameObject()->GetComponent<Host::RectTransform>() : nullptr)
      lineSize_ = line->sizeDelta;
    // Until this is set, ApplyPanelLayout returns at once, so an early board message cannot lay
    // the panel out from empty records.
    layoutKept_ = true;
    // Placed directly, without a slide, so the panel starts out hidden.
    panel->SetAnchoredPosition(hiddenPos);
  }
  ShowContinueIcon(ContinueIconType::None);
  EnableTapAnywhereToContinue(false);
}

void StandardDialogueUI::OnEnable() {
  DialogueControlsUI::OnEnable();
  // Keeps registration paired: a second OnEnable without an OnDisable between them registers
  // nothing twice.
  if (registered_) return;
  registered_ = true;
  Bus::RegisterCommand<IShowStandardDialogue>({this, &StandardDialogueUI::ShowNPCSubtitle});
  Bus::RegisterCommand<IHideStandardDialogue>({this, &StandardDialogueUI::HideNPCSubtitle});
  Bus::RegisterCommand<ISetNPCSubtitlePaused, bool>({this, &StandardDialogueUI::SetNPCSubtitlePaused});
  Bus::RegisterCommand<IEnableTapAnywhereToContinue, bool>({this, &StandardDialogueUI::EnableTapAnywhereToContinue});
  Bus::RegisterCommand<ISetClearPanelOnEmptySubtitle, bool>({this, &StandardDialogueUI::SetClearPanelOnEmptySubtitle});
  Bus::RegisterBroadcastListener<ISetDialogueNameplateDirection, Direction>({this, &StandardDialogueUI::SetNameplateDirection});
  Bus::RegisterBroadcastListener<IBoardOpenForPlay, bool>({this, &StandardDialogueUI::OnBoardOpenForPlay});
  Bus::RegisterBroadcastListener<Tutorial::IEnableAntIconTap>({this, &StandardDialogueUI::OnMarksOpen});
  Bus::RegisterBroadcastListener<Tutorial::IDisableAntIconTap>({this, &StandardDialogueUI::OnMarksClosed});
}

void StandardDialogueUI::OnDisable() {
  DialogueControlsUI::OnDisable();
  if (!registered_) return;
  registered_ = false;
  // A command is removed by its key alone, while a broadcast listener must be named again with the
  // same object and method. An entry added in OnEnable needs its counterpart here.
  Bus::DeregisterCommand<IShowStandardDialogue>();
  Bus::DeregisterCommand<IHideStandardDialogue>();
  Bus::DeregisterCommand<ISetNPCSubtitlePaused, bool>();
  Bus::DeregisterCommand<IEnableTapAnywhereToContinue, bool>();
  Bus::DeregisterCommand<ISetClearPanelOnEmptySubtitle, bool>();
  Bus::DeregisterBroadcastListener<ISetDialogueNameplateDirection, Direction>({this, &StandardDialogueUI::SetNameplateDirection});
  Bus::DeregisterBroadcastListener<IBoardOpenForPlay, bool>({this, &StandardDialogueUI::OnBoardOpenForPlay});
  Bus::DeregisterBroadcastListener<Tutorial::IEnableAntIconTap>({this, &StandardDialogueUI::OnMarksOpen});
  Bus::DeregisterBroadcastListener<Tutorial::IDisableAntIconTap>({this, &StandardDialogueUI::OnMarksClosed});
}

// The field wins over the links. With no field or an empty one, an entry without links gives Stop
// and an entry with one or more gives More. Text that cannot be parsed is logged and gives None;
// it does not fall back to the links.
ContinueIconType StandardDialogueUI::ContinueIconOf(const Host::Subtitle* line) {
  const Host::DialogueEntry* entry = line ? line->dialogueEntry : nullptr;
  if (!entry) return ContinueIconType::None;
  if (const Host::DialogueField* field = entry->FindField(ContinueIconFieldName); field && !field->value.empty()) {
    if (const auto type = ContinueIconFromText(field->value)) return *type;
    Host::Log::ErrorFormat("Unknown standard dialogue continue icon type: {0}, in dialogue entry #{1}.", field->value, entry->id);
    return ContinueIconType::None;
  }
  return entry->links.empty() ? ContinueIconType::Stop : ContinueIconType::More;
}

void StandardDialogueUI::ShowContinueIcon(ContinueIconType type) {
  SetActive(proceedIndicator, type == ContinueIconType::More);
  SetActive(closeIndicator, type == ContinueIconType::Stop);
}

// Works on shownLine_, which may be a speaker's override text and not npcSubtitleLine.
void StandardDialogueUI::SetLineAlpha(float alpha) {
  if (Host::Text* line = shownLine_.Get()) line->color.a = alpha;
}

void StandardDialogueUI::SetContinueEnabled(bool enabled) {
  if (Host::UIButton* button = npcContinueButton.Get()) button->interactable = enabled;
}

// A missing button counts as enabled, so a scene without one can still continue by tapping
// anywhere.
bool StandardDialogueUI::IsContinueEnabled() const {
  const Host::UIButton* button = npcContinueButton.Get();
  return !button || button->interactable;
}

void StandardDialogueUI::ShowSubtitle(const Host::Subtitle* subtitle) {
  // While paused, a new line is dropped: the old text stays, dimmed to half, and neither the
  // speaker flags, the typewriter nor the answers are touched. Disabling the continue button also
  // blocks TapAnywhereToContinue, which checks it.
  if (npcSubtitlePaused) {
    EnableTapAnywhereToContinue(false);
    SetLineAlpha(0.5f);
    SetActive(proceedIndicator, false);
    SetActive(closeIndicator, false);
    SetContinueEnabled(false);
    return;
  }
  EnableTapAnywhereToContinue(continueButtonMode == Host::ContinueButtonMode::Always);
  // shownLine_ is still the previous line's control here, so this undoes the dimming a pause left
  // on it. Moving the call below the switch of controls could leave the old one at half alpha.
  SetLineAlpha(1);
  // Only provisional: ShowContinueIcon at the end of the method settles both indicators.
  SetActive(proceedIndicator, true);
  SetContinueEnabled(true);
  // Tests the entry's raw text, not formattedText; a line without an entry therefore counts as
  // empty.
  const bool hasText = subtitle && subtitle->dialogueEntry && !subtitle->dialogueEntry->text.empty();
  if (subtitle) (subtitle->speakerInfo.IsNPC() ? isShowingNpcSubtitle : isShowingPcSubtitle) = true;
  Host::Text* line = npcSubtitleLine.Get();
  shownContinueButton_ = npcContinueButton;
  if (DialogueActorOverrides* overrides = subtitle ? FindOverrides(subtitle->speakerInfo) : nullptr) {
    // The two overrides are independent: a speaker with only a text of its own keeps the standard
    // continue button, and the other way round.
    if (overrides->subtitleLine.Get()) line = overrides->subtitleLine.Get();
    if (overrides->continueButton.Get()) shownContinueButton_ = overrides->continueButton;
  }
  // A line that moves to other controls leaves the old ones empty.
  if (Host::Text* old = shownLine_.Get(); old && old != line && hasText) old->text.clear();
  // Has to change before typing starts, because Update writes the typed text into shownLine_.
  shownLine_ = Host::Handle<Host::Text>(line);
  HideResponses();
  if (hasText) {
    // Skipped when the panel is already out, so consecutive lines do not restart the slide.
    if (!npcSubtitleVisible) ShowNPCSubtitle();
    // The nameplate shows the speaker's name as the database has it.
    if (Host::Text* plate = portraitName.Get()) plate->text = subtitle->speakerInfo.nameInDatabase;
    typeWriterEffect.StartTyping(subtitle->formattedText);
    // Written at once, so the previous line's text is not left standing until the next Update.
    if (line) line->text = std::string(typeWriterEffect.VisibleText());
  } else if (npcSubtitleVisible && clearPanelOnEmptySubtitle) {
    HideNPCSubtitle();
    // Replaces whatever was still being typed; otherwise Update would go on writing the old line
    // into the cleared control. When clearPanelOnEmptySubtitle is off, an empty line leaves the
    // panel and its text as they are.
    typeWriterEffect.StartTyping("");
    if (line) line->text.clear();
  }
  if (autoFocus) {
    ClearSelection();
    FocusSubtitle(!subtitle || subtitle->speakerInfo.IsNPC());
  }
  ShowContinueIcon(ContinueIconOf(subtitle));
}

void StandardDialogueUI::HideSubtitle(const Host::Subtitle& subtitle) {
  (subtitle.speakerInfo.IsNPC() ? isShowingNpcSubtitle : isShowingPcSubtitle) = false;
}

// Only an answer moves on now; the next line turns continuing back on.
void StandardDialogueUI::ShowResponses(const Host::Subtitle& subtitle, const std::vector<Host::Response>& responses,
                                       float timeout) {
  DialogueControlsUI::ShowResponses(subtitle, responses, timeout);
  EnableTapAnywhereToContinue(false);
  SetContinueEnabled(false);
  ShowContinueIcon(ContinueIconType::None);
}

Host::GameObject* StandardDialogueUI::SubtitleFocusTarget(bool) const {
  const Host::UIButton* button = shownContinueButton_.Get();
  return button ? button->gameObject() : nullptr;
}

// The sound and the broadcast happen on every press, including one that only completes the typing.
// With a line half typed, the first press shows it whole and returns; the second reaches
// OnContinue.
void StandardDialogueUI::OnContinueButtonClicked() {
  Host::SoundGroups::Play("Woodblock", 1);
  Bus::Broadcast<IContinueButtonClicked>();
  if (typeWriterEffect.IsPlaying()) {
    typeWriterEffect.Stop();
    if (Host::Text* line = shownLine_.Get()) line->text = typeWriterEffect.FullText();
    return;
  }
  OnContinue();
}

void StandardDialogueUI::OnContinue() {
  // The button's handler returns early during typing, so this is reached with typing under way
  // only when OnContinue is called by another route. Such a call leaves the line unfinished, which
  // is what gets announced.
  if (typeWriterEffect.IsPlaying()) Bus::Broadcast<ISkippedDialogueLine>();
  DialogueControlsUI::OnContinue();
}

void StandardDialogueUI::TapAnywhereToContinue() {
  // A hidden panel or a disabled continue button makes the tap do nothing, not even play the
  // sound.
  if (npcSubtitleVisible && IsContinueEnabled()) OnContinueButtonClicked();
}

void StandardDialogueUI::EnableTapAnywhereBasedOnContinueMode() {
  EnableTapAnywhereToContinue(continueButtonMode == Host::ContinueButtonMode::Always);
}

// Stores the request and leaves the decision to ApplyTapAnywhere. The request outlives a spell of
// board play: asked for while the board is open, the cover appears once the board closes, without
// a second call.
void StandardDialogueUI::EnableTapAnywhereToContinue(bool enable) {
  tapAnywhereAsked_ = enable;
  ApplyTapAnywhere();
}

// Reports the cover's real state, which can be off although it was asked for.
bool StandardDialogueUI::IsTapAnywhereShown() const {
  const Host::UIButton* button = tapAnywhereToContinueButton.Get();
  return button && button->gameObject()->activeSelf();
}

void StandardDialogueUI::ApplyTapAnywhere() {
  // Mended: the full-screen cover lay over the board while the player worked it under a shown line
  // (and over a line that waits for the board, whose continue is ignored anyway), so every press on
  // a piece, a mound or the callout went to the cover instead, and a drag panned the board.
  Host::DialogueManager* runtime = Runtime();
  // The sequencer's wait counts only during an active conversation; without a runtime nothing is
  // waiting.
  const bool waiting = runtime && runtime->IsConversationActive() && runtime->sequencer().IsWaitingForMessage();
  const bool shown = tapAnywhereAsked_ && !boardOpen_ && !waiting;
  // Compared first because Update comes here every frame; SetActive runs only on a real change.
  if (Host::UIButton* button = tapAnywhereToContinueButton.Get(); button && button->gameObject()->activeSelf() != shown)
    button->gameObject()->SetActive(shown);
}

// Passes the other source's current value along, so the shelf's message does not overwrite the
// state of the marks.
void StandardDialogueUI::OnBoardOpenForPlay(bool open) { SetOpen(open, marksOpen_); }

// Two sources share one layout, which is narrow while either is open. If the marks open while the
// shelf is out, the combined state stays true and nothing moves; the full layout returns only when
// both are closed.
void StandardDialogueUI::SetOpen(bool shelfOut, bool marksOpen) {
  shelfOut_ = shelfOut;
  marksOpen_ = marksOpen;
  if ((shelfOut || marksOpen) == boardOpen_) return;
  boardOpen_ = shelfOut || marksOpen;
  ApplyPanelLayout();
  ApplyTapAnywhere();
}

void StandardDialogueUI::ApplyPanelLayout() {
  Host::RectTransform* panel = npcSubtitlePanel.Get();
  if (!panel || !layoutKept_) return;
  // A running slide holds a target worked out for the old layout and would pull the panel back
  // there.
  StopCoroutine(slideRoutine);
  Host::Vector2 size = panelSize_;
  if (boardOpen_) {
    const Host::RectTransform* stage = panel->ParentRect();
    // Without a parent rect the division cancels the multiplication below, so the panel keeps its
    // authored width.
    const float stageWidth = stage ? stage->rect().width : size.x / AsideShare;
    // The minimum means a wide stage never stretches the panel beyond its authored width.
    size.x = std::min(panelSize_.x, stageWidth * AsideShare);
    asideWidth_ = size.x;
    panel->anchorMin = panel->anchorMax = {1, 0};
  } else {
    panel->anchorMin = panelAnchorMin_;
    panel->anchorMax = panelAnchorMax_;
  }
  panel->sizeDelta = size;
  // Nameplates and icons keep their places relative to the panel's width.
  const float ratio = panelSize_.x > 0 ? size.x / panelSize_.x : 1;
  for (const auto& [child, x] : childX_)
    if (Host::GameObject* object = child.Get()) object->transform().localPosition.x = x * ratio;
  // The line keeps its authored margins inside the narrower panel and wraps within them.
  if (auto* line = npcSubtitleLine.Get() ? npcSubtitleLine->gameObject()->GetComponent<Host::RectTransform>() : nullptr)
    line->sizeDelta = {std::max(0.f, lineSize_.x - (panelSize_.x - size.x)), lineSize_.y};
  // Jumps instead of sliding, as the slide was stopped above; a panel caught halfway lands at the
  // end that npcSubtitleVisible names.
  panel->SetAnchoredPosition(npcSubtitleVisible ? ShownPosition() : HiddenPosition());
}

// The flag turns true as the slide starts, not when it ends, so ShowSubtitle does not start a
// second slide and taps already count on the way in.
void StandardDialogueUI::ShowNPCSubtitle() {
  npcSubtitleVisible = true;
  EnableTapAnywhereToContinue(continueButtonMode == Host::ContinueButtonMode::Always);
  StartSlide(ShownPosition());
}

void StandardDialogueUI::HideNPCSubtitle() {
  // Cleared before the slide, so a tap on a panel that is still moving out is ignored.
  npcSubtitleVisible = false;
  EnableTapAnywhereToContinue(false);
  StartSlide(HiddenPosition());
}

void StandardDialogueUI::StartSlide(Host::Vector2 target) {
  StopCoroutine(slideRoutine);
  // The check is a precondition of Slide, which reads the panel's position through the pointer
  // before its first wait. Stopping the old routine keeps two slides from writing the same
  // position in turn.
  if (npcSubtitlePanel.Get()) slideRoutine = StartCoroutine(Slide(target));
}

Host::Routine StandardDialogueUI::Slide(Host::Vector2 target) {
  // From wherever the panel is, so a slide that interrupts another goes on smoothly.
  const float start = Host::Time::time();
  Host::RectTransform* panel = npcSubtitlePanel.Get();
  const Host::Vector2 from = panel->anchoredPosition();
  while (Host::Time::time() - start < SlideEffectDuration) {
    const float t = (Host::Time::time() - start) / SlideEffectDuration;
    // Looked up again every frame, since the panel may be destroyed between two steps. The
    // movement is linear: a quarter of the way through, a slide from y -400 to 0 is at -300.
    if (Host::RectTransform* p = npcSubtitlePanel.Get()) p->SetAnchoredPosition(from + (target - from) * t);
    co_yield Host::Wait::NextFrame();
  }
  // The loop's last step falls short of the end by up to a frame, so the exact target is set here.
  if (Host::RectTransform* p = npcSubtitlePanel.Get()) p->SetAnchoredPosition(target);
}

// A direction that is neither LEFT nor RIGHT switches both plates off and empties portraitName,
// after which ShowSubtitle writes no speaker name.
void StandardDialogueUI::SetNameplateDirection(Direction direction) {
  const bool right = direction == Direction::RIGHT, left = direction == Direction::LEFT;
  // Nothing to do when the right plate is already showing; its name is then left as it is.
  if (right && subtitleRightNameplate.Get() && subtitleRightNameplate->gameObject()->activeInHierarchy()) return;
  SetActive(subtitleLeftNameplate.Get(), left);
  SetActive(subtitleLeftNameplateBackground.Get(), left);
  SetActive(subtitleRightNameplate.Get(), right);
  SetActive(subtitleRightNameplateBackground.Get(), right);
  portraitName = right ? subtitleRightNameplate : left ? subtitleLeftNameplate : Host::Handle<Host::Text>();
  // The name of the line being shown moves to the new plate.
  if (Host::Text* plate = portraitName.Get())
    if (const Host::DialogueManager* runtime = Runtime())
      if (const Host::ConversationState* state = runtime->CurrentConversationState())
        plate->text = state->subtitle.speakerInfo.nameInDatabase;
}

void StandardDialogueUI::Update() {
  if (typeWriterEffect.IsPlaying()) {
    typeWriterEffect.Update(Host::Time::deltaTime());
    if (Host::Text* line = shownLine_.Get()) line->text = std::string(typeWriterEffect.VisibleText());
  }
  // Follows a mode change in the runtime during a line. The cover is asked for only if the panel
  // is out and not paused, so switching to Always behind a hidden panel does not bring it up;
  // ShowNPCSubtitle asks again later.
  if (const Host::DialogueManager* runtime = Runtime(); runtime && runtime->continueButtonMode() != continueButtonMode) {
    continueButtonMode = runtime->continueButtonMode();
    EnableTapAnywhereToContinue(continueButtonMode == Host::ContinueButtonMode::Always && npcSubtitleVisible && !npcSubtitlePaused);
  }
  ApplyTapAnywhere();  // a line's wait for a message starts after the line is shown, and ends any frame
  UpdateControls();
}

}  // namespace Velmora::Dialogue
