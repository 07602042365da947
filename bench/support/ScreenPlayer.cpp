/*
 * Drives the game frame by frame with a planned touch sequence. Taps and drags queue one entry per
 * input sample in the finger, and stepping the world uses them up. The waiting loops step the
 * world until a condition holds, and the tapping one first looks for a conversation button that is
 * due. A tap is hit-tested before it is queued, then the world is stepped until the finger is
 * idle. The first failure is kept in the error text, and both waiting loops refuse to go on after
 * it.
 */
#include "support/ScreenPlayer.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "board/drawing/BoardArt.h"
#include "dialogue/DialogueControlsUI.h"
#include "dialogue/ResponseMenuControls.h"
#include "dialogue/StandardDialogueUI.h"
#include "framework/GrandCentralDispatch.h"
#include "game/GameBoot.h"
#include "game/GameManager.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/dialogue/DialogueManager.h"
#include "host/input/Input.h"
#include "host/input/Screen.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/InterfaceRaycaster.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UIButton.h"
#include "hud/PuzzleSpeechBubble.h"
#include "puzzle/PuzzleEngine.h"
#include "story/StoryLauncher.h"

namespace Bench {

namespace {

// A line is read this long before the tap that moves it on, as the autoplay's patient player does.
constexpr double ReadSeconds = 0.6;

// Read from the current world's clock, so a world must be alive.
double Now() { return Host::World::Current().time().realtimeSinceStartup; }

// A null component counts as not shown, so callers can pass a missing button straight in.
bool Shown(const Host::Component* c) { return c && c->isActiveAndEnabled(); }

}  // namespace

// ---- The finger ----

Host::InputFrame PlayerFinger::Sample(std::int64_t, double) {
  // The kept frame still holds the last sample's touch, so it is emptied first. Each call uses one
  // planned entry whatever frame number it is given; with no plan and no hold the frame stays
  // empty, which means the finger is up.
  frame_.touches.clear();
  if (!planned_.empty()) {
    const Planned next = planned_.front();
    planned_.pop_front();
    down_ = next.phase != Host::TouchPhase::Ended;
    last_ = at_;
    at_ = next.at;
    // The first touch reports no movement, because the stored position still belongs to the
    // previous gesture: after a tap at (100, 100), one starting at (900, 700) would otherwise
    // report a move of (800, 600).
    frame_.touches.push_back({FingerId, at_, next.phase == Host::TouchPhase::Began ? Host::Vector2{} : at_ - last_, next.phase});
  } else if (held_) {
    frame_.touches.push_back({FingerId, at_, {}, Host::TouchPhase::Stationary});
  }
  return frame_;
}

void PlayerFinger::Tap(Host::Vector2 at) {
  // Ends a hold, so the finger is up once the plan is used up.
  held_ = false;
  planned_.push_back({at, Host::TouchPhase::Began});
  planned_.push_back({at, Host::TouchPhase::Stationary});
  planned_.push_back({at, Host::TouchPhase::Ended});
}

void PlayerFinger::DragAndHold(Host::Vector2 from, Host::Vector2 to, int frames) {
  planned_.push_back({from, Host::TouchPhase::Began});
  planned_.push_back({from, Host::TouchPhase::Stationary});
  // Step i lands at i/frames of the way: from x 100 to 500 in 4 frames gives 200, 300, 400, 500,
  // so the last step is exactly the end point.
  for (int i = 1; i <= frames; ++i) planned_.push_back({from + (to - from) * (static_cast<float>(i) / frames), Host::TouchPhase::Moved});
  // No Ended entry is planned. The finger stays non-idle until a later tap clears this flag, and
  // conversation taps hold off meanwhile.
  held_ = true;
}

// ---- The player ----

ScreenPlayer::ScreenPlayer() {
  // Each screen starts from a fresh process state: scene singletons of an earlier run are gone for good.
  Host::Statics::ResetAll();
  // SCREENS_BENCH_LOG=1 shows the game's log, to see why a screen was not reached.
  Host::Log::SetEcho(std::getenv("SCREENS_BENCH_LOG") != nullptr);
  Host::Log::SetCapture(false);
  std::string pattern = (std::filesystem::temp_directory_path() / "velmora-screens-XXXXXX").string();
  // mkdtemp overwrites the X characters in place and needs a terminating zero, hence the writable
  // copy.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data())) dataFolder_ = name.data();
  // The game's save goes to a folder of this run only, never the player's.
  setenv("VELMORA_DATA_DIR", dataFolder_.c_str(), 1);
  Host::Screen::SetSize(Width, Height);
  world_ = std::make_unique<Host::World>();
  Velmora::Logic::Iso::BoardArt::InstallFor(*world_);
  finger_ = std::make_shared<PlayerFinger>();
  UseFinger();
}

ScreenPlayer::~ScreenPlayer() {
  // Another source may have been installed since, and that one is left alone.
  if (Host::Input::source() == finger_) Host::Input::SetSource(nullptr);
  // The world goes before its data folder is deleted, so nothing in it can still be using the
  // files.
  world_.reset();
  Velmora::GrandCentralDispatch::Init();
  std::error_code ignored;
  if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ignored);
}

bool ScreenPlayer::Fail(const std::string& why) {
  // Only the first failure is recorded, since later ones usually follow from it. The result is
  // always false so that callers can return it directly.
  if (error_.empty()) error_ = "frame " + std::to_string(world_->time().frameCount) + ": " + why;
  return false;
}

bool ScreenPlayer::Boot() {
  if (!Velmora::GameBoot::RunUntilFirstEngineStarted(*world_, 30)) return Fail("the game did not boot");
  return true;
}

bool ScreenPlayer::StartStory(const std::string& element) {
  if (!Velmora::Story::StoryLauncher::StartStory(element)) return Fail("the story has no element " + element);
  return WaitUntil([] { return Velmora::Story::StoryLauncher::StoryRunning(); }, 30, element + " to start");
}

void ScreenPlayer::UseFinger() { Host::Input::SetSource(finger_); }

void ScreenPlayer::Frames(int frames) { world_->StepFrames(frames, FrameStep); }

bool ScreenPlayer::WaitUntil(const std::function<bool()>& done, float seconds, const std::string& what) {
  if (!ok()) return false;
  // The budget becomes a frame count: 30 seconds at 60 frames a second is about 1800 steps.
  if (world_->StepUntil(done, static_cast<int>(seconds / FrameStep), FrameStep)) return true;
  return Fail("waited in vain for " + what);
}

bool ScreenPlayer::TapThroughUntil(const std::function<bool()>& done, float seconds, const std::string& what) {
  if (!ok()) return false;
  const int frames = static_cast<int>(seconds / FrameStep);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    TapConversation();
    // A tap that could not be made shows up only in the error text, so it is checked here before
    // another frame is spent.
    if (!ok()) return false;
    world_->Step(FrameStep);
  }
  // The last step may have met the condition, so it is tested once more before failing.
  return done() || Fail("tapped in vain for " + what);
}

bool ScreenPlayer::IsWorking() {
  const auto engine = Velmora::GameManager::IsNull() ? nullptr : Velmora::GameManager::GetCurrentEngine<Velmora::Puzzle::PuzzleEngine>();
  const auto* dialogue = Host::DialogueManager::Current();
  return engine && engine->IsAvailable() && engine->CurrentFlowState() == Velmora::FlowState::PuzzleWorking &&
         !(dialogue && dialogue->IsConversationActive());
}

bool ScreenPlayer::IsLineShown() {
  const auto* dialogue = Host::DialogueManager::Current();
  if (!dialogue || !dialogue->IsConversationActive()) return false;
  const auto* standard = dynamic_cast<const Velmora::Dialogue::StandardDialogueUI*>(dialogue->ActiveDialogueUI());
  // A dialogue interface of another type has no typing state to ask about, so its line counts as
  // shown at once.
  return !standard || (standard->NPCSubtitleVisible() && !standard->IsTyping());
}

void ScreenPlayer::TapConversation() {
  auto* dialogue = Host::DialogueManager::Current();
  if (!dialogue || !dialogue->IsConversationActive() || !finger_->IsIdle()) return;
  // A line held until something happens elsewhere (on the board, in a cutscene): no tap moves it.
  if (dialogue->sequencer().IsWaitingForMessage()) return;
  // The address serves only to notice a change of line and is never dereferenced.
  const void* line = dialogue->CurrentConversationState();
  if (line != line_) {
    line_ = line;
    lineSince_ = Now();
  }
  // Both the line and the last tap must be 0.6 seconds old. A line up at 10.0 is tapped at 10.6,
  // and if it stays, the next tap comes no sooner than 11.2. A negative last tap means none was
  // made yet.
  if (Now() - lineSince_ < ReadSeconds || (lastTap_ >= 0 && Now() - lastTap_ < ReadSeconds)) return;
  auto* ui = dynamic_cast<Velmora::Dialogue::DialogueControlsUI*>(dialogue->ActiveDialogueUI());
  if (!ui) return;
  const Host::UIButton* target = nullptr;
  if (ui->IsShowingResponses()) {
    // The first answer, on the panel's menu or in the speaker's bubble.
    if (const auto* menu = ui->ShownResponseMenu(); menu && !menu->Buttons().empty()) target = menu->Buttons().front().Get();
    if (!target)
      for (const auto* bubble : world_->FindObjectsOfType<Velmora::UI::PuzzleSpeechBubble>())
        for (const auto& option : bubble->optionButtons)
          if (!target && Shown(option.Get())) target = option.Get();
  } else if (const auto* standard = dynamic_cast<const Velmora::Dialogue::StandardDialogueUI*>(ui)) {
    if (!standard->NPCSubtitleVisible()) return;
    const Host::UIButton* anywhere = standard->tapAnywhereToContinueButton.Get();
    // The full-area button is preferred; the continue button stands in when that one is hidden or
    // not interactable.
    target = Shown(anywhere) && anywhere->IsInteractable() ? anywhere : standard->npcContinueButton.Get();
  } else {
    for (const auto* bubble : world_->FindObjectsOfType<Velmora::UI::PuzzleSpeechBubble>())
      if (!target && Shown(bubble->continueButton.Get())) target = bubble->continueButton.Get();
  }
  // Returning before the tap time is stored lets the next frame try again without a new delay.
  if (!Shown(target) || !target->IsInteractable()) return;
  lastTap_ = Now();
  TapButton(target, "the conversation's " + std::string(ui->IsShowingResponses() ? "first answer" : "continue"));
}

Host::Vector2 ScreenPlayer::CentreOf(const Host::RectTransform& element) {
  const auto corners = element.GetWorldCorners();
  // Corners 0 and 2 are diagonal, so their midpoint is the centre: (100, 50) and (300, 150) give
  // (200, 100).
  const Host::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
  const auto* canvas = element.GetComponentInParent<Host::Canvas>();
  const Host::Camera* camera = canvas ? canvas->ConversionCamera() : nullptr;
  // Without a conversion camera the world coordinates are taken as screen pixels as they stand.
  return camera ? camera->WorldToScreenPoint(middle).xy() : middle.xy();
}

bool ScreenPlayer::TapElement(const Host::RectTransform& element, const std::string& what) {
  const Host::Vector2 at = CentreOf(element);
  // What a player's finger at that point would press: the topmost element there must be this one
  // or lie inside it.
  const Host::Graphic* top = Host::InterfaceRaycaster::RaycastTop(at);
  if (!top || !top->transform().IsChildOf(&element.transform()))
    return Fail(what + " is covered at its centre by " + (top ? "'" + top->gameObject()->Path() + "'" : std::string("nothing")));
  // The plan shrinks only when the finger is sampled, so it must be the installed input source or
  // the loop below would not end.
  finger_->Tap(at);
  while (!finger_->IsIdle()) world_->Step(FrameStep);
  return true;
}

bool ScreenPlayer::TapButton(const Host::UIButton* button, const std::string& what) {
  const auto* rect = button ? button->GetComponent<Host::RectTransform>() : nullptr;
  if (!rect) return Fail(what + " has no button to tap");
  return TapElement(*rect, what);
}

}  // namespace Bench
