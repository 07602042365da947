// The clue panel: the puzzle's standard clues followed by the hint clues the player has bought, one
// at a time, with page buttons, a swipe and page dots, the page name ("Clue 2 of 5"), outlines of the
// pieces the shown clue names and authored alternative texts. Plays a 3.8 s reveal of a newly bought
// clue. Driven by the commands of ui/hud/ClueKeys.h (registered from wake to destruction); reached as
// Request<ClueUIController>. The body is the first animated panel on this object or under it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ChildComponentPool.h"
#include "framework/GameState.h"
#include "host/math/Color.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/routines/RoutineRunner.h"
#include "host/ui/Image.h"
#include "puzzle/Clue.h"
#include "ui/hud/IHideableElement.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedButton;
class AnimatedElement;
class GameObject;
class ParticleSystem;
class Text;
}  // namespace Host

namespace Velmora::UI {

class ClueUISwipeController;

class ClueUIController : public Host::Component, public IHideableElement {
 public:
  static constexpr float HighlightEffectDuration = 0.75f;
  static constexpr int HighlightEffectNumLoops = -1;

  // The clue list of the current puzzle: standard clues first, then hint clues.
  struct Clues {
    std::vector<Velmora::Puzzle::Clue> StandardClues;
    std::vector<Velmora::Puzzle::Clue> HintClues;
    int NumTotalPossibleClues = 0;
    int NumEffectiveClues = 0;  // the clues the player can page through

    Clues() = default;
    Clues(std::vector<Velmora::Puzzle::Clue> standard, std::vector<Velmora::Puzzle::Clue> hint);
    const Velmora::Puzzle::Clue& operator[](int i) const;
    bool IsStandardClue(int i) const { return i < static_cast<int>(StandardClues.size()); }
    bool IsHintClue(int i) const { return !IsStandardClue(i); }
    bool HasHintClues() const { return !HintClues.empty(); }
    // Mended: the count was bought + standard unclamped, so a save with more bought clues than the
    // puzzle has (an edited puzzle) paged past the end of the list, a count near INT_MAX overflowed
    // and a negative one hid standard clues. The bought count is clamped to the hint clues there are.
    void SetNumClueHintsAvailable(int n);
  };

  // What a reveal changed and puts back.
  struct ExtraClueAnimState {
    bool restoreDecor = false;
    bool renablePrevButton = false;
    bool renableNextButton = false;
  };

  // Authored.
  Host::Handle<Host::Image> clueBackground;
  Host::Handle<Host::Text> contentText;
  Host::Handle<Host::Text> contentTextGlow;
  Host::Handle<Host::Text> indexText;
  Host::Handle<Host::Text> indexTextGlow;
  Host::Handle<Host::AnimatedButton> showHideButton;
  Host::Handle<Host::AnimatedButton> previousClueButton;
  Host::Handle<Host::AnimatedButton> nextClueButton;
  Host::Handle<Host::AnimatedElement> decor;
  bool moveDecor = false;
  float toPosYOnHide = 0;
  float toPosYOnShow = 0;
  float duration = 0.3f;
  Host::Color disabledDotColor{0, 0, 0, 0.5f};
  Host::Color enabledDotColor{0, 0, 0, 1};
  Host::Handle<Host::GameObject> dotPoolParent;
  Host::Handle<Host::GameObject> hintClueIcon;
  Host::Handle<Host::ParticleSystem> extraClueParticleEffect;

  ClueUIController();
  ~ClueUIController() override;
  static void Describe(Host::ComponentSchema<ClueUIController>& s);

  // Queries.
  const Clues& CurrentClues() const { return clues; }
  int CurrentClueIndex() const { return currClueIndex; }
  bool ShowingAllClues() const { return showingAllClues; }
  bool IsShowing() const;
  bool IsRevealing() const { return static_cast<bool>(_extraClueAnimRoutine); }
  std::string ConstructIndexText() const;
  std::string ClueText(int index) const;
  std::vector<Host::Image*> LiveDots() const;

  // Commands and actions.
  void InitializeClueUI();
  void SetActiveClue(int index);
  void NextClue();
  void PreviousClue();
  void ShowClues();
  void ShowClues(int focusClueId, bool showAllClues);
  void HideClues(bool hideEntireUI);
  void ShowHide();
  void HighlightClues(float scaleFactor);
  void UnhighlightClues();
  void ShowAlternateClueText(int clueId, std::string altName);
  void EnableCluesInteraction(bool enable);
  void RevealExtraClue();
  void CancelExtraClueAnimation();

  void StoreStateAndHide(IHideableElement* trigger) override;
  void RestoreStateAndShow(IHideableElement* trigger) override;

  void Awake() override;
  void OnDestroy() override;

 private:
  Host::Routine RevealExtraClueAnimation();
  void RestoreAfterReveal();
  void FillContent();
  void UpdatePageControls();
  void SlideDecor(float toY);
  void SetShowHideLabel(const char* text);
  Host::AnimatedElement* Body() const;
  ClueUISwipeController* Swipe() const;
  void StartPieceOutlines();
  void StopPieceOutlines();

  // Bus entry points.
  ClueUIController* Self() { return this; }
  void OnPuzzleEngineState(GameState state);
  void OnSoftTransition() { InitializeClueUI(); }

  Clues clues;
  std::vector<std::string> activeAltClueTexts;
  int currClueIndex = 0;
  bool showingAllClues = true;
  bool _showOnRestore = false;
  std::unique_ptr<ChildComponentPool<Host::Image>> _dotPool;
  IHideableElement* _elementHiddenBy = nullptr;
  Host::RoutineHandle _extraClueAnimRoutine;
  ExtraClueAnimState _extraClueAnimState;
  bool registered_ = false;
};

}  // namespace Velmora::UI
