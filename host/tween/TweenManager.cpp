/*
 * Keeps one list of tweens per world and steps it from a hook placed in that world's tween phase.
 * Add finds or creates the current world's entry; the hook looks that entry up again each frame
 * and passes it to Step. By-target calls search the entries of all worlds and change tweens in
 * place, so a killed tween stays in its list until Step sweeps it.
 */
#include "host/tween/TweenManager.h"

#include <vector>

#include "host/core/Log.h"
#include "host/core/Statics.h"
#include "host/loop/Time.h"
#include "host/loop/World.h"

namespace Host {

// The world owns the hook; the hook owns this token. Once the world is gone the token expires, which
// tells the manager the world's entry is stale even when a new world reuses the address.
struct HookToken {
  bool live = true;
};

struct TweenManager::Entry {
  World* world = nullptr;
  std::weak_ptr<HookToken> token;
  std::vector<std::shared_ptr<Tween>> tweens;
};

namespace {
struct State {
  std::vector<std::unique_ptr<TweenManager::Entry>> entries;
};

State& S() {
  static State state;
  static StaticReset reset([] {
    // Tokens are switched off before the entries go, so a world's hook that outlives them returns
    // at once.
    for (auto& e : state.entries)
      if (auto token = e->token.lock()) token->live = false;
    state.entries.clear();
  });
  return state;
}

// A null target matches every active tween. KillAll relies on this, which is why the by-target
// calls turn null away first.
template <class F>
int ForEachByTarget(const void* target, F&& f) {
  // Collected first: callbacks may add tweens (not part of this call) or even worlds' entries.
  std::vector<std::shared_ptr<Tween>> matched;
  for (auto& e : S().entries)
    for (auto& tween : e->tweens)
      if (tween->IsActive() && (target == nullptr || tween->target == target)) matched.push_back(tween);
  // The shared pointers keep the tweens alive while callbacks run. One killed by an earlier
  // callback still counts in the result, though Complete and Rewind then ignore it.
  for (auto& tween : matched) f(*tween);
  return static_cast<int>(matched.size());
}
}  // namespace

TweenManager::Entry* TweenManager::EntryFor(World* world, bool create) {
  auto& entries = S().entries;
  // Purged before the address search: a stale entry at a reused address would be returned although
  // the new world has no hook.
  std::erase_if(entries, [](const auto& e) { return e->token.expired(); });
  for (auto& e : entries)
    if (e->world == world) return e.get();
  if (!create || !world) return nullptr;
  auto entry = std::make_unique<Entry>();
  entry->world = world;
  auto token = std::make_shared<HookToken>();
  entry->token = token;
  // Stays valid when the vector grows, because each entry is its own heap object.
  Entry* raw = entry.get();
  world->AddPhaseHook(FramePhase::Tweens, Action([token, world] {
    if (!token->live) return;
    if (Entry* e = EntryFor(world, false)) Step(*e);
  }));
  entries.push_back(std::move(entry));
  return raw;
}

Tweener TweenManager::Add(std::shared_ptr<Tween> tween) {
  Entry* entry = EntryFor(World::TryCurrent(), true);
  if (!entry) {
    Log::Error("A tween was made with no running world; it will never play.");
    tween->Kill();
    return Tweener(std::move(tween));
  }
  entry->tweens.push_back(tween);
  return Tweener(std::move(tween));
}

void TweenManager::Step(Entry& entry) {
  const double scaled = Time::deltaTime();
  const double real = Time::unscaledDeltaTime();
  const std::size_t before = entry.tweens.size();
  // Indexed, with the size read anew each time, because a callback may add tweens and reallocate
  // the vector. The local copy of the pointer survives that too.
  for (std::size_t i = 0; i < entry.tweens.size(); ++i) {
    auto tween = entry.tweens[i];
    if (!tween->IsActive()) continue;
    if (tween->IsLinkBroken()) {
      tween->Kill();
      continue;
    }
    // Indexes from `before` on were added during this pass: with 3 tweens at the start, index 3 is
    // new and gets 0 seconds.
    tween->Advance(i < before ? (tween->ignoreTimeScale ? real : scaled) : 0.0);
  }
  std::erase_if(entry.tweens, [](const auto& t) { return !t->IsActive(); });
}

int TweenManager::Kill(const void* target, bool complete) {
  if (!target) return 0;
  return ForEachByTarget(target, [complete](Tween& t) {
    if (complete)
      t.Complete();
    else
      t.Kill();
  });
}

int TweenManager::Rewind(const void* target) {
  if (!target) return 0;
  return ForEachByTarget(target, [](Tween& t) { t.Rewind(); });
}

int TweenManager::Pause(const void* target) {
  if (!target) return 0;
  return ForEachByTarget(target, [](Tween& t) { t.Pause(); });
}

int TweenManager::Play(const void* target) {
  if (!target) return 0;
  return ForEachByTarget(target, [](Tween& t) { t.Play(); });
}

bool TweenManager::IsTweening(const void* target) {
  if (!target) return false;
  for (auto& e : S().entries)
    for (auto& t : e->tweens)
      if (t->IsActive() && t->target == target) return true;
  return false;
}

int TweenManager::KillAll(bool complete) {
  return ForEachByTarget(nullptr, [complete](Tween& t) {
    if (complete)
      t.Complete();
    else
      t.Kill();
  });
}

// Covers the current world only, while KillAll reaches all worlds; dead tweens not yet swept are
// left out.
int TweenManager::ActiveCount() {
  Entry* e = EntryFor(World::TryCurrent(), false);
  if (!e) return 0;
  int n = 0;
  for (auto& t : e->tweens)
    if (t->IsActive()) ++n;
  return n;
}

}  // namespace Host
