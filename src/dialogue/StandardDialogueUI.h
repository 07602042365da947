// The dialogue panel at the bottom of the screen: the speaker's line in a subtitle panel that slides
// up from below (anchored y -250 hidden, 16 shown, 0.1 s), the speaker's name on a nameplate on the
// left or the right, a continue icon (More: the conversation goes on, Stop: it ends after this line),
// a continue button and a full-screen button so that a tap anywhere continues.
//
// A tap while the line is still being typed shows the whole line and stays on it; the next tap moves
// on. A continue through the runtime's own path while typing counts as a skipped line
// (Broadcast<ISkippedDialogueLine>). Every press of continue plays "Woodblock" and raises
// Broadcast<IContinueButtonClicked>.
//
// Bus, while enabled: the commands IShowStandardDialogue, IHideStandardDialogue,
// ISetNPCSubtitlePaused(bool), IEnableTapAnywhereToContinue(bool), ISetClearPanelOnEmptySubtitle(bool)
// and the listener of ISetDialogueNameplateDirection(Direction).
//
// While the board is open for play (Broadcast<IBoardOpenForPlay, bool>, or the tutorial's mounds take
// taps: Broadcast<IEnableAntIconTap> / <IDisableAntIconTap>) the panel stands aside at the
// bottom right, AsideShare of the stage wide, and the tap-anywhere cover stays off; the cover is off
// too while the line waits for a message (the player's continue would be ignored), so a press under
// the panel reaches the board, the shelf, the callout or a mound.
//
// Answers show on the response menu above the panel (DialogueControlsUI); while they show, the
// continue button, the tap-anywhere button and the continue icons are off, so a tap can only answer.
// With findActorOverrides a speaker's override line takes the typed text instead of npcSubtitleLine.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dialogue/ContinueIconType.h"
#include "dialogue/DialogueControlsUI.h"
#include "dialogue/DialogueScaleOverrideConfig.h"
#include "framework/Direction.h"
#include "host/dialogue/ContinueButtonMode.h"
#include "host/dialogue/TypewriterEffect.h"
#include "host/math/Vector.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "host/routines/RoutineRunner.h"

namespace Host {
class DialogueManager;
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Dialogue {

class StandardDialogueUI : public DialogueControlsUI {
 public:
  static constexpr const char* ContinueIconFieldName = "ContinueIcon";
  static constexpr float SlideEffectDuration = 0.1f;
  static constexpr Host::Vector2 shownPos{0, 16};
  static constexpr Host::Vector2 hiddenPos{0, -250};
  static constexpr float AsideShare = 0.42f;   // of the stage's width, while the board is open for play
  static constexpr float AsideMargin = 16;     // from the stage's right edge

  Host::Handle<Host::Image> subtitleLeftNameplateBackground;
  Host::Handle<Host::Text> subtitleLeftNameplate;
  Host::Handle<Host::Image> subtitleRightNameplateBackground;
  Host::Handle<Host::Text> subtitleRightNameplate;
  Host::Handle<Host::Text> npcSubtitleLine;        // the line being typed
  Host::Handle<Host::UIButton> npcContinueButton;  // the panel's continue button
  Host::Handle<Host::GameObject> proceedIndicator;  // the More icon
  Host::Handle<Host::GameObject> closeIndicator;    // the Stop icon
  Host::Handle<Host::RectTransform> npcSubtitlePanel;
  Host::Handle<Host::UIButton> tapAnywhereToContinueButton;
  std::vector<DialogueScaleOverrideConfig> scaleOverrideConfigs;
  float charactersPerSecond = 50;

  static void Describe(Host::ComponentSchema<StandardDialogueUI>& s);

  bool NPCSubtitleVisible() const { return npcSubtitleVisible; }
  bool IsAside() const { return boardOpen_; }
  bool IsTapAnywhereShown() const;
  bool IsNPCSubtitlePaused() const { return npcSubtitlePaused; }
  bool ClearsPanelOnEmptySubtitle() const { return clearPanelOnEmptySubtitle; }
  bool IsTyping() const { return typeWriterEffect.IsPlaying(); }
  // The text the line is typed into: the speaker's override line, else npcSubtitleLine.
  Host::Text* ShownLine() const { return shownLine_.Get(); }
  // The nameplate text the speaker's name goes to; null when no nameplate shows.
  Host::Text* PortraitName() const { return portraitName.Get(); }
  // The continue icon a line gets: from its "ContinueIcon" field, else from its links.
  static ContinueIconType ContinueIconOf(const Host::Subtitle* line);

  // The runtime's slots.
  void ShowSubtitle(const Host::Subtitle* subtitle) override;
  void HideSubtitle(const Host::Subtitle& subtitle) override;
  void ShowResponses(const Host::Subtitle& subtitle, const std::vector<Host::Response>& responses, float timeout) override;
  void OnContinue() override;

  // Bound to the panel's buttons in scene data.
  void OnContinueButtonClicked();
  void TapAnywhereToContinue();
  void EnableTapAnywhereBasedOnContinueMode();

  // Bus handlers.
  void ShowNPCSubtitle();
  void HideNPCSubtitle();
  void SetNPCSubtitlePaused(bool paused) { npcSubtitlePaused = paused; }
  void EnableTapAnywhereToContinue(bool enable);
  void SetClearPanelOnEmptySubtitle(bool clear) { clearPanelOnEmptySubtitle = clear; }
  void SetNameplateDirection(Direction direction);
  void OnBoardOpenForPlay(bool open);
  void OnMarksOpen() { SetOpen(shelfOut_, true); }
  void OnMarksClosed() { SetOpen(shelfOut_, false); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Host::Routine Slide(Host::Vector2 target);
  void StartSlide(Host::Vector2 target);
  void ShowContinueIcon(ContinueIconType type);
  void SetLineAlpha(float alpha);
  void SetContinueEnabled(bool enabled);
  bool IsContinueEnabled() const;
  Host::DialogueManager* Runtime() const;
  Host::GameObject* SubtitleFocusTarget(bool npc) const override;
  // The cover as asked for, less while the board is open or the line waits for a message.
  void ApplyTapAnywhere();
  void ApplyPanelLayout();
  void SetOpen(bool shelfOut, bool marksOpen);
  // Aside, the panel's middle stands half its width plus the margin in from the stage's right edge.
  float AsideX() const { return -(asideWidth_ * 0.5f + AsideMargin); }
  Host::Vector2 ShownPosition() const { return boardOpen_ ? Host::Vector2{AsideX(), shownPos.y} : shownPos; }
  Host::Vector2 HiddenPosition() const { return boardOpen_ ? Host::Vector2{AsideX(), hiddenPos.y} : hiddenPos; }

  Host::TypewriterEffect typeWriterEffect;
  Host::ContinueButtonMode continueButtonMode = Host::ContinueButtonMode::Always;
  bool npcSubtitlePaused = false;
  bool clearPanelOnEmptySubtitle = true;
  bool npcSubtitleVisible = false;
  Host::RoutineHandle slideRoutine;
  Host::Handle<Host::Text> portraitName;
  Host::Handle<Host::Text> shownLine_;
  Host::Handle<Host::UIButton> shownContinueButton_;
  bool registered_ = false;
  bool tapAnywhereAsked_ = false;
  bool boardOpen_ = false;  // either of the two below
  bool shelfOut_ = false;
  bool marksOpen_ = false;
  // The panel's and the line's authored layout, for standing aside and back.
  Host::Vector2 panelAnchorMin_, panelAnchorMax_, panelSize_, lineSize_;
  std::vector<std::pair<Host::Handle<Host::GameObject>, float>> childX_;  // the panel's children's authored x
  float asideWidth_ = 0;
  bool layoutKept_ = false;
};

}  // namespace Velmora::Dialogue
