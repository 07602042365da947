// A player for the screens benchmark: boots the bundled game in a world of its own, starts the
// storyline at an element as `--story` does, and plays it through the normal input path only: one
// finger at screen points, read by the touch poller, the gesture recognizers and the interface's hit
// test, exactly as the window's mouse would be. It taps through conversations (the first answer where
// answers are offered), taps buttons at their centres, and drags a shelf piece onto the board and
// holds it there.
//
//   ScreenPlayer player;                      // 1280 x 720, a fresh data folder
//   if (!player.Boot()) ...                   // the main menu is up
//   player.StartStory("Puzzle 2.1");
//   player.TapThroughUntil([] { ... }, 60);   // conversations tapped on until the condition holds
//
// Every wait has a budget of game seconds; a wait that runs out fails the player (error() says
// which), so a benchmark that did not reach its screen says so instead of measuring another one.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "host/input/TouchSource.h"
#include "host/math/Vector.h"

namespace Host {
class RectTransform;
class UIButton;
class World;
}  // namespace Host

namespace Bench {

// The one finger: planned frames first, then held still where it was left, or up.
class PlayerFinger : public Host::TouchSource {
 public:
  Host::InputFrame Sample(std::int64_t frame, double realTime) override;

  // Down, one still frame, up: a tap as the touch scripts write it.
  void Tap(Host::Vector2 at);
  // Down at `from`, then in a straight line to `to` over `frames` frames, and held there.
  void DragAndHold(Host::Vector2 from, Host::Vector2 to, int frames);
  bool IsIdle() const { return planned_.empty() && !held_; }
  bool IsHolding() const { return planned_.empty() && held_; }

 private:
  struct Planned {
    Host::Vector2 at;
    Host::TouchPhase phase;
  };
  static constexpr int FingerId = 2;
  std::deque<Planned> planned_;
  bool held_ = false;
  bool down_ = false;
  Host::Vector2 at_, last_;
  Host::InputFrame frame_;  // kept, so a held finger allocates nothing frame after frame
};

class ScreenPlayer {
 public:
  static constexpr int Width = 1280;
  static constexpr int Height = 720;
  static constexpr float FrameStep = 1.0f / 60.0f;

  ScreenPlayer();
  ~ScreenPlayer();
  ScreenPlayer(const ScreenPlayer&) = delete;
  ScreenPlayer& operator=(const ScreenPlayer&) = delete;

  Host::World& world() { return *world_; }
  PlayerFinger& finger() { return *finger_; }
  // The finger becomes the input again (after a touch script, or a window that reads its own mouse).
  void UseFinger();
  const std::string& error() const { return error_; }
  bool ok() const { return error_.empty(); }

  // Boots the game until the first engine (the main menu) has started.
  bool Boot();
  // The storyline from that element, as the command line's --story starts it.
  bool StartStory(const std::string& element);
  // Frames, tapping conversations on (a tap each line, once it has been read), until `done` holds;
  // false (and the player failed, naming `what`) when `seconds` of game time pass first.
  bool TapThroughUntil(const std::function<bool()>& done, float seconds, const std::string& what);
  // Frames without tapping until `done` holds.
  bool WaitUntil(const std::function<bool()>& done, float seconds, const std::string& what);
  void Frames(int frames);
  // A tap at the centre of the element, and the frames of the tap. False when the element is not
  // what a pointer at its centre hits first (a player could not press it there).
  bool TapElement(const Host::RectTransform& element, const std::string& what);
  bool TapButton(const Host::UIButton* button, const std::string& what);
  // The screen point (pixels, origin bottom-left) at the centre of an interface element.
  static Host::Vector2 CentreOf(const Host::RectTransform& element);
  // The puzzle engine is current, in its working phase, with no conversation running.
  static bool IsWorking();
  // A conversation is up with its line fully shown.
  static bool IsLineShown();
  bool Fail(const std::string& why);

 private:
  // One frame's tap on the conversation, when one is due.
  void TapConversation();

  std::string dataFolder_;
  std::unique_ptr<Host::World> world_;
  std::shared_ptr<PlayerFinger> finger_;
  double lastTap_ = -1;
  const void* line_ = nullptr;
  double lineSince_ = 0;
  std::string error_;
};

}  // namespace Bench
