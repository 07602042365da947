// The instruction summary: a scrollable panel of the puzzle HUD showing the current puzzle's rules
// (the puzzle's instructionSummary template, built into the panel the first time it opens), and the
// instructions button that opens it. The open panel closes with the back key.
#pragma once

#include <string>

#include "effects/IBackButtonHandler.h"
#include "framework/GameState.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "ui/hud/IHideableElement.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedElement;
class ScrollRect;
}  // namespace Host

namespace Velmora::TolvennsPuzzle::Puzzle {

class InstructionSummaryController : public Host::Component, public UI::IHideableElement, public IBackButtonHandler {
 public:
  // Authored.
  Host::Handle<Host::ScrollRect> holder;
  Host::Handle<Host::AnimatedElement> element;
  Host::Handle<Host::AnimatedElement> buttonElement;

  static void Describe(Host::ComponentSchema<InstructionSummaryController>& s);

  // Queries.
  bool IsInstantiated() const { return _instantiated; }
  bool IsOpen() const;

  // Actions.
  void ShowInstructionSummary();
  void CloseInstructionSummary();
  void ShowInstructionsButton(bool show);

  // Back key.
  std::string BackHandlerName() const override { return "InstructionSummaryController"; }
  int BackHandlerPriority() const override { return 2; }
  Velmora::BackHandlerUsage BackHandlerUsage() const override { return Velmora::BackHandlerUsage::SingleUse; }
  void HandleBackAction() override { CloseInstructionSummary(); }

  void StoreStateAndHide(UI::IHideableElement* trigger) override;
  void RestoreStateAndShow(UI::IHideableElement* trigger) override;

  void Awake() override;
  void OnDestroy() override;

 private:
  void RegisterBackHandler();
  void DeregisterBackHandler();

  // Bus entry points.
  InstructionSummaryController* Self() { return this; }
  void OnPuzzleEngineState(GameState state);
  void OnSoftTransition();

  bool _instantiated = false;
  bool _enableButtonOnRestore = false;
  UI::IHideableElement* _instructionsButtonHiddenBy = nullptr;
  bool backHandlerRegistered_ = false;
  bool registered_ = false;
};

}  // namespace Velmora::TolvennsPuzzle::Puzzle
