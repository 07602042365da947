/*
 * Turns engine state broadcasts and two bus commands into showing or hiding one button, and a
 * press into a pause of the current engine. Awake makes the four registrations and OnDestroy takes
 * the same four back. Main menu states lead straight to Show and Hide, while puzzle states and the
 * show command first pass through Wanted, which reads the active configuration.
 */
#include "menus/OpenSettingsMenuButton.h"

#include "framework/EngineSwitcher.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/AnimatedElement.h"
#include "menus/MainMenuEngine.h"
#include "puzzle/PuzzleEngine.h"
#include "ui/config/PrequelGameConfig.h"
#include "ui/hud/HudKeys.h"

namespace Velmora::UI {

namespace {
using Bus = GrandCentralDispatch;
}

// Each handle is resolved and checked on its own, so a button without an animated element still
// has its input switched.
void OpenSettingsMenuButton::Show() {
  if (auto* b = button.Get()) b->EnableButton();
  if (auto* e = element.Get()) e->Show();
}

void OpenSettingsMenuButton::Hide() {
  if (auto* b = button.Get()) b->DisableButton();
  if (auto* e = element.Get()) e->Hide();
}

bool OpenSettingsMenuButton::IsInteractable() const {
  const auto* b = button.Get();
  return b && b->IsInteractable();
}

// The button does not hide itself here; that happens when a Pause state reaches one of the
// listeners below.
void OpenSettingsMenuButton::OpenSettings() {
  if (auto engine = EngineSwitcher::CurrentEngine()) engine->PauseGame();
}

void OpenSettingsMenuButton::OnEngineState(GameState state) {
  if (state == GameState::Start || state == GameState::Resume) Show();
  if (state == GameState::Pause) Hide();
}

bool OpenSettingsMenuButton::Wanted() {
  if (!EngineSwitcher::GetCurrentEngine<Puzzle::PuzzleEngine>()) return true;
  // The registration is checked before the request is made. No configuration, or one that is not a
  // PrequelGameConfig, leaves config null and counts as wanted.
  const GameConfig* active = Bus::IsRequestRegistered<GameConfig>() ? Bus::Request<GameConfig>() : nullptr;
  const auto* config = active ? active->As<PrequelGameConfig>() : nullptr;
  return !config || config->puzzleUIConfigs.settingsButtonEnabled;
}

void OpenSettingsMenuButton::ShowIfWanted() {
  // Mended: the puzzle HUD's switch for its settings button reached no button (the HUD's bar has
  // none; the puzzle screen's is this one), so switching it off changed nothing.
  if (Wanted())
    Show();
  else
    Hide();
}

void OpenSettingsMenuButton::OnPuzzleEngineState(GameState state) {
  // Init can only hide. A wanted button keeps its present state until Start, when ShowIfWanted
  // decides again.
  if (state == GameState::Init && !Wanted()) Hide();
  if (state == GameState::Start || state == GameState::Resume) ShowIfWanted();
  if (state == GameState::Pause) Hide();
}

// The cutscene engine's key joins here when cutscenes come with their own button.
void OpenSettingsMenuButton::Awake() {
  Bus::RegisterBroadcastListener<MainMenuEngine, GameState>({this, &OpenSettingsMenuButton::OnEngineState});
  Bus::RegisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &OpenSettingsMenuButton::OnPuzzleEngineState});
  Bus::RegisterCommand<IShowSettingsButton>({this, &OpenSettingsMenuButton::ShowIfWanted});
  Bus::RegisterCommand<IHideSettingsButton>({this, &OpenSettingsMenuButton::Hide});
}

void OpenSettingsMenuButton::OnDestroy() {
  // The listeners are named by the same object and method pairs as in Awake, the commands by their
  // key alone.
  Bus::DeregisterBroadcastListener<MainMenuEngine, GameState>({this, &OpenSettingsMenuButton::OnEngineState});
  Bus::DeregisterBroadcastListener<Puzzle::PuzzleEngine, GameState>({this, &OpenSettingsMenuButton::OnPuzzleEngineState});
  Bus::DeregisterCommand<IShowSettingsButton>();
  Bus::DeregisterCommand<IHideSettingsButton>();
}

void OpenSettingsMenuButton::Describe(Host::ComponentSchema<OpenSettingsMenuButton>& s) {
  s.Field("button", &OpenSettingsMenuButton::button);
  s.Field("element", &OpenSettingsMenuButton::element);
  s.Method("OpenSettings", &OpenSettingsMenuButton::OpenSettings);
  s.Method("Show", &OpenSettingsMenuButton::Show);
  s.Method("Hide", &OpenSettingsMenuButton::Hide);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::OpenSettingsMenuButton)
