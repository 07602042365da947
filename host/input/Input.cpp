// Per-frame sampling of the touch source.
#include "host/input/Input.h"

#include <utility>

#include "host/core/Statics.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"

namespace Host {

namespace {
struct InputState {
  std::shared_ptr<TouchSource> source;
  InputFrame frame;
  // -1 marks that nothing has been sampled; SetSource goes back to it to force a new read.
  std::int64_t sampledFrame = -1;
  // Only compared, never followed, so it may outlive its world.
  const World* sampledWorld = nullptr;
};

InputState& State() {
  static InputState state;
  static StaticReset reset([] { state = InputState{}; });
  return state;
}
}  // namespace

void Input::SetSource(std::shared_ptr<TouchSource> source) {
  auto& state = State();
  state.source = std::move(source);
  // A new source is read afresh in the current frame.
  state.sampledFrame = -1;
  state.frame = {};
}

const std::shared_ptr<TouchSource>& Input::source() { return State().source; }

void Input::AttachTo(World& world) { world.AddPhaseHook(FramePhase::Input, Action(&Input::Refresh)); }
void Input::DetachFrom(World& world) { world.RemovePhaseHook(FramePhase::Input, Action(&Input::Refresh)); }

void Input::Refresh() {
  auto& state = State();
  const World* world = World::TryCurrent();
  // Without a world the frame counts as 0 on every call, so the source is sampled once and that
  // result stays until SetSource is called or a world becomes current.
  const std::int64_t frame = world ? world->time().frameCount : 0;
  if (state.sampledFrame == frame && state.sampledWorld == world) return;
  // Marked before sampling, so a read of Input from inside Sample returns early above and sees an
  // empty frame instead of recursing.
  state.sampledFrame = frame;
  state.sampledWorld = world;
  state.frame = {};
  if (state.source) state.frame = state.source->Sample(frame, world ? world->time().realtimeSinceStartup : 0.0);
}

int Input::touchCount() {
  Refresh();
  return static_cast<int>(State().frame.touches.size());
}

Touch Input::GetTouch(int index) {
  Refresh();
  const auto& touches = State().frame.touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) return {};
  return touches[static_cast<std::size_t>(index)];
}

// The reference points into the shared state, and the next sample replaces its contents.
const std::vector<Touch>& Input::touches() {
  Refresh();
  return State().frame.touches;
}

bool Input::GetBackKeyUp() {
  Refresh();
  return State().frame.backKeyReleased;
}

bool Input::GetKeyUp(Key key) {
  Refresh();
  return State().frame.IsKeyReleased(key);
}

namespace {
// The one table of key names, used by touch scripts and logs alike.
constexpr std::pair<Key, const char*> KeyNames[] = {{Key::F1, "F1"}};
}  // namespace

// Empty for a key missing from the table.
const char* KeyName(Key key) {
  for (const auto& [k, name] : KeyNames)
    if (k == key) return name;
  return "";
}

// Letter case counts: "F1" parses, "f1" does not, and `key` is then left unchanged.
bool TryParseKey(std::string_view name, Key& key) {
  for (const auto& [k, n] : KeyNames)
    if (name == n) {
      key = k;
      return true;
    }
  return false;
}

}  // namespace Host
