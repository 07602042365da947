/*
 * Writes the hint window's infinity symbol into a HUD label and ignores the total that a change
 * event carries. Being enabled, the engine's Init state and a points change all end in Refresh.
 * Awake joins the bus for the last two, and OnDestroy leaves it with the same object and method
 * pairs.
 */
#include "hintmode/ButterflyPointsIndicator.h"

#include "framework/GameState.h"
#include "framework/GrandCentralDispatch.h"
#include "hintmode/HintPurchaseController.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Text.h"
#include "puzzle/PuzzleEngine.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::Puzzle::Hints {

using Bus = GrandCentralDispatch;

void ButterflyPointsIndicator::Refresh() {
  if (Host::Text* text = label.Get()) text->text = HintPurchaseController::InfinitySymbol;
}

void ButterflyPointsIndicator::OnPuzzleEngineState(GameState state) {
  if (state == GameState::Init) Refresh();
}

void ButterflyPointsIndicator::Awake() {
  Bus::RegisterBroadcastListener<PuzzleEngine, GameState>({this, &ButterflyPointsIndicator::OnPuzzleEngineState});
  Bus::RegisterBroadcastListener<UI::IButterflyPointsChanged, int>({this, &ButterflyPointsIndicator::OnButterflyPointsChanged});
  _registered = true;
}

void ButterflyPointsIndicator::OnDestroy() {
  // Awake sets the flag once both listeners are in, so an indicator that never woke has nothing to
  // take off the bus.
  if (!_registered) return;
  _registered = false;
  Bus::DeregisterBroadcastListener<PuzzleEngine, GameState>({this, &ButterflyPointsIndicator::OnPuzzleEngineState});
  Bus::DeregisterBroadcastListener<UI::IButterflyPointsChanged, int>({this, &ButterflyPointsIndicator::OnButterflyPointsChanged});
}

void ButterflyPointsIndicator::Describe(Host::ComponentSchema<ButterflyPointsIndicator>& s) {
  s.Field("label", &ButterflyPointsIndicator::label);
}

}  // namespace Velmora::Puzzle::Hints

HOST_REGISTER_COMPONENT(Velmora::Puzzle::Hints::ButterflyPointsIndicator)
