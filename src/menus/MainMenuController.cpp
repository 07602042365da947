/*
 * Lays out the menu once its engine reports Init and turns button presses into calls on that
 * engine. Continue and New Game both pass through LeaveOnce and then PlayLevel, which hides the
 * menu before the engine moves the story on. The engine finds this component through the request
 * registered in Awake and uses it to block, hide and show the menu. What Awake registers,
 * OnDestroy withdraws.
 */
#include "menus/MainMenuController.h"

#include "framework/EngineSwitcher.h"
#include "framework/GrandCentralDispatch.h"
#include "hints/GenericPromptController.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/UIButton.h"
#include "menus/MainMenuEngine.h"
#include "menus/OpenSettingsMenuButton.h"

namespace Velmora::UI {

namespace {
using Bus = GrandCentralDispatch;
}

MainMenuController::MainMenuController() : backHandler_(this) {}

// Mended: the back-key manager holds plain pointers, so the menu leaves its list however it goes.
MainMenuController::~MainMenuController() { backHandler_.Deregister(); }

Host::AnimatedElement* MainMenuController::RightUIElement() const { return GetComponent<Host::AnimatedElement>(); }

// The temporary shared pointer ends with the return, so the result keeps nothing alive and is
// meant for use within the same call. Work that spans frames captures engine_ instead.
MainMenuEngine* MainMenuController::Engine() const { return engine_.lock().get(); }

bool MainMenuController::IsBlocking() const {
  const auto* blocker = fullScreenBlocker.Get();
  return blocker && blocker->activeSelf();
}

void MainMenuController::SetBlocking(bool block) {
  if (auto* blocker = fullScreenBlocker.Get()) blocker->SetActive(block);
}

void MainMenuController::Awake() {
  Bus::RegisterBroadcastListener<MainMenuEngine, GameState>({this, &MainMenuController::OnMainMenuEngine});
  Bus::RegisterRequest<MainMenuController, MainMenuController*>({this, &MainMenuController::Self});
  backHandler_.Register();
}

void MainMenuController::OnDestroy() {
  Bus::DeregisterBroadcastListener<MainMenuEngine, GameState>({this, &MainMenuController::OnMainMenuEngine});
  Bus::DeregisterRequest<MainMenuController, MainMenuController*>({this, &MainMenuController::Self});
  // Runs here and again in the destructor, so it has to bear a second call.
  backHandler_.Deregister();
  if (auto* button = newGameButton.Get())
    if (auto* ui = button->Button()) {
      // Both are removed because newGameListenerAdded_ records that a listener was added, not
      // which of the two.
      ui->onClick.RemoveListener({this, &MainMenuController::OpenNewGamePrompt});
      ui->onClick.RemoveListener({this, &MainMenuController::StartNewGame});
    }
}

void MainMenuController::OnMainMenuEngine(GameState state) {
  if (state == GameState::Init) LayOut();
}

// Needs the menu engine to be the current one already, as it is fetched from the switcher here.
// Without it, started and extras are false, so Continue, the extras and the social links are
// hidden.
void MainMenuController::LayOut() {
  engine_ = EngineSwitcher::GetCurrentEngine<MainMenuEngine>();
  const MainMenuEngine* engine = Engine();
  const bool started = engine && engine->HasStartedStoryline();
  if (auto* button = continueGameButton.Get()) button->gameObject()->SetActive(started);
  // The flag keeps a second Init from adding another listener, which would make one press act
  // twice. The choice made at the first layout therefore stands.
  if (auto* button = newGameButton.Get(); button && button->Button() && !newGameListenerAdded_) {
    // A first game starts without a question.
    newGameListenerAdded_ = true;
    if (started)
      button->Button()->onClick.AddListener({this, &MainMenuController::OpenNewGamePrompt});
    else
      button->Button()->onClick.AddListener({this, &MainMenuController::StartNewGame});
  }
  // Hidden, not a way to the developer menu, while the build has no extras screen.
  const bool extras = engine && engine->HasUnlockedExtras() && MainMenuEngine::HasExtrasScreen();
  if (auto* button = tolvennExtrasButton.Get()) button->gameObject()->SetActive(extras);
  if (auto* links = socialMediaLinks.Get()) links->SetActive(started);
}

// Null entries are skipped, so a scene may lack some of these buttons. The credits and
// cross-selling buttons are not covered.
void MainMenuController::EnableButtons(bool enable) {
  Host::AnimatedButton* buttons[] = {continueGameButton.Get(), newGameButton.Get(), tolvennExtrasButton.Get(),
                                     settingsButton ? settingsButton->button.Get() : nullptr};
  for (auto* button : buttons)
    if (button) enable ? button->EnableButton() : button->DisableButton();
}

// The buttons go dead before the animation, so a press during it starts nothing. The wait is a
// fixed time and does not ask the elements whether they have finished.
Host::Routine MainMenuController::Hide() {
  EnableButtons(false);
  if (auto* left = leftUIElement.Get()) left->Hide();
  if (auto* right = RightUIElement()) right->Hide();
  if (auto* settings = settingsButton.Get()) settings->Hide();
  co_yield Host::Wait::Seconds(AnimationSeconds);
}

Host::Routine MainMenuController::Show() {
  if (auto* left = leftUIElement.Get()) left->Show();
  if (auto* right = RightUIElement()) right->Show();
  if (auto* settings = settingsButton.Get()) settings->Show();
  co_yield Host::Wait::Seconds(AnimationSeconds);
  // Comes after the wait, so the buttons take presses once the time for the animation has passed.
  EnableButtons(true);
}

// The callback is taken by value, which keeps it in the coroutine's frame after the caller has
// returned. From press to callback, Continue takes the 0.5 s of Hide, and New Game takes 0.5 s of
// delay plus 0.5 s of Hide, about 1 s.
Host::Routine MainMenuController::PlayLevel(float delay, std::function<void()> callback) {
  if (delay > 0) co_yield Host::Wait::Seconds(delay);
  co_yield Hide();
  if (callback) callback();
}

void MainMenuController::ContinueGame() {
  if (!LeaveOnce()) return;
  // Captures a weak copy because the engine may be gone when the menu has finished hiding; the
  // callback then does nothing.
  StartCoroutine(PlayLevel(0, [weak = engine_] {
    if (auto engine = weak.lock()) engine->ContinueStory();
  }));
}

// Does not set leaving_, so the player can still confirm with StartNewGame or go back with
// CloseNewGamePrompt, which enables the buttons again.
void MainMenuController::OpenNewGamePrompt() {
  if (auto* prompt = newGamePrompt.Get()) prompt->Show();
  EnableButtons(false);
}

void MainMenuController::StartNewGame() {
  if (!LeaveOnce()) return;
  // On a first game the button leads straight here, so the prompt may not be showing.
  if (auto* prompt = newGamePrompt.Get(); prompt && prompt->IsVisible()) prompt->Hide();
  StartCoroutine(PlayLevel(NewGameDelaySeconds, [weak = engine_] {
    if (auto engine = weak.lock()) engine->StartNewGame();
  }));
}

bool MainMenuController::LeaveOnce() {
  // Mended: the buttons stayed live through New Game's half-second delay, so a double tap ran New
  // Game twice (the story reset and the tokens written twice). The first press takes the menu's way out.
  if (leaving_) return false;
  // Stays true for the rest of this controller's life; no method sets it back.
  leaving_ = true;
  EnableButtons(false);
  return true;
}

void MainMenuController::CloseNewGamePrompt() {
  if (auto* prompt = newGamePrompt.Get()) prompt->Hide();
  EnableButtons(true);
}

void MainMenuController::OpenUnlocks() {
  if (auto* engine = Engine()) engine->OpenUnlocks();
}

void MainMenuController::OpenCrossSellingScene() { Host::Log::Info("Cross-selling is opened from the settings menu."); }

void MainMenuController::ExitGame() {
  if (auto* world = Host::World::TryCurrent()) world->RequestQuit();
}

void MainMenuController::CancelExit() { SetBlocking(false); }

// False as well before the first layout and after the engine is gone, since Engine() is then null.
bool MainMenuController::CanContinue() const {
  const auto* engine = Engine();
  return engine && engine->HasStartedStoryline();
}

bool MainMenuController::UnlockedExtras() const {
  const auto* engine = Engine();
  return engine && engine->HasUnlockedExtras();
}

// The blocker goes up before the prompt so that the menu underneath takes no presses. CancelExit
// lowers it again, and the branch without a prompt must do so itself or the menu would stay
// covered.
void MainMenuController::HandleBackAction() {
  SetBlocking(true);
  auto* prompt = genericPrompt.Get();
  if (!prompt) {
    Host::Log::Error("MainMenuController has no prompt for \"Exit Game?\".");
    SetBlocking(false);
    return;
  }
  prompt->Show(std::string(ExitPromptText), {this, &MainMenuController::ExitGame}, {this, &MainMenuController::CancelExit});
}

// The strings are separate from the C++ identifiers, so renaming a member does not change the name
// given to the schema.
void MainMenuController::Describe(Host::ComponentSchema<MainMenuController>& s) {
  s.Field("leftUIElement", &MainMenuController::leftUIElement);
  s.Field("newGameButton", &MainMenuController::newGameButton);
  s.Field("continueGameButton", &MainMenuController::continueGameButton);
  s.Field("tolvennExtrasButton", &MainMenuController::tolvennExtrasButton);
  s.Field("settingsButton", &MainMenuController::settingsButton);
  s.Field("newGamePrompt", &MainMenuController::newGamePrompt);
  s.Field("creditsButton", &MainMenuController::creditsButton);
  s.Field("crossSellingButton", &MainMenuController::crossSellingButton);
  s.Field("creditsUI", &MainMenuController::creditsUI);
  s.Field("socialMediaLinks", &MainMenuController::socialMediaLinks);
  s.Field("fullScreenBlocker", &MainMenuController::fullScreenBlocker);
  s.Field("genericPrompt", &MainMenuController::genericPrompt);
  s.Method("ContinueGame", &MainMenuController::ContinueGame);
  s.Method("OpenNewGamePrompt", &MainMenuController::OpenNewGamePrompt);
  s.Method("StartNewGame", &MainMenuController::StartNewGame);
  s.Method("CloseNewGamePrompt", &MainMenuController::CloseNewGamePrompt);
  s.Method("OpenUnlocks", &MainMenuController::OpenUnlocks);
  s.Method("OpenCrossSellingScene", &MainMenuController::OpenCrossSellingScene);
  s.Method("ExitGame", &MainMenuController::ExitGame);
  s.Method("CancelExit", &MainMenuController::CancelExit);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::MainMenuController)
