/*
 * Frame-by-frame routines that pulse, scale, flash and fade sprites and text meshes. The public
 * overloads mostly forward to shared templates, which change the target a little, yield for a
 * frame and go on until the goal is reached. Targets are held by reference across those yields, so
 * they must outlive the routine. Rates are multiplied by the frame time, and completion callbacks
 * run after the last yield.
 */
#include "effects/SpriteRoutineEffects.h"

#include <cmath>

#include "host/loop/Time.h"
#include "host/math/Mathf.h"
#include "host/sprites/Sprite.h"
#include "host/sprites/TextMesh.h"

namespace Velmora {

using Host::Color;
using Host::Time::deltaTime;
using Host::Vector3;

namespace {

// An empty callback is allowed, which is how the sprite overloads pass none.
void Call(const Host::Action& callback) {
  if (callback) callback();
}

// Scale and colour access shared by sprites and text meshes; a text mesh is committed after changes.
void Commit(Host::Sprite&) {}
// Overload resolution picks this or the empty sprite version, so one template serves both types.
void Commit(Host::TextMesh& text) { text.Commit(); }

// Grows to the goal, then returns to the starting scale. MoveTowards limits the length of the
// whole vector step and lands exactly on the goal, which makes the exact comparison work. From
// scale (1, 1, 1) with multiplier 1.2 the distance is about 0.35, so timeStep 2 takes about 0.17 s
// each way. A timeStep of 0 would never arrive.
template <class T>
Host::Routine PulseOf(T& target, float scaleMultiplier, float timeStep) {
  const Vector3 base = target.scale;
  const Vector3 goal = base * scaleMultiplier;
  Vector3 current = base;
  do {
    current = Vector3::MoveTowards(current, goal, timeStep * deltaTime());
    target.scale = current;
    co_yield nullptr;
  } while (target.scale != goal);
  do {
    current = Vector3::MoveTowards(current, base, timeStep * deltaTime());
    target.scale = current;
    co_yield nullptr;
  } while (target.scale != base);
}

template <class T>
Host::Routine ScaleOf(T& target, Vector3 targetScale, float timeStep, Host::Action callback) {
  Vector3 current = target.scale;
  // The body runs before the test, so even a target already at its goal takes one frame before the
  // callback.
  do {
    current = Vector3::MoveTowards(current, targetScale, timeStep * deltaTime());
    target.scale = current;
    co_yield nullptr;
  } while (target.scale != targetScale);
  Call(callback);
}

// Shows the flash colour at least once, even with a time limit of 0.
template <class T>
Host::Routine FlashRepeated(T& target, Color flashColor, float timeStep, float timeLimit,
                            Host::Delegate<bool()> keepFlashing) {
  const Color remembered = target.color;
  float endTime = Host::Time::time() + timeLimit;
  target.color = flashColor;
  Commit(target);
  // The wait is timeStep times the current frame's length: 5 at 0.02 s per frame gives 0.1 s.
  co_yield Host::Wait::Seconds(timeStep * deltaTime());
  while (true) {
    target.color = remembered;
    Commit(target);
    co_yield Host::Wait::Seconds(timeStep * deltaTime());
    // A refusal sets the end time to 0, so the check below ends the routine. Both exits come after
    // the remembered colour is restored, so the target is not left in the flash colour.
    if (keepFlashing && !keepFlashing()) endTime = 0;
    if (Host::Time::time() >= endTime) co_return;
    target.color = flashColor;
    Commit(target);
    co_yield Host::Wait::Seconds(timeStep * deltaTime());
  }
}

template <class T>
Host::Routine FadeOf(T& target, float targetAlpha, float timeStep, Host::Action callback) {
  float last = 0;
  do {
    // The colour is read anew each frame and only its alpha changed, so colour changes made
    // elsewhere survive the fade.
    Color c = target.color;
    c.a = Host::Mathf::MoveTowards(c.a, targetAlpha, timeStep * deltaTime());
    target.color = c;
    Commit(target);
    last = c.a;
    co_yield nullptr;
  } while (last != targetAlpha);
  Call(callback);
}

}  // namespace

// Not a coroutine itself; it returns the template's routine for the caller to run.
Host::Routine SpriteRoutineEffects::Pulse(Host::Sprite& sprite, float scaleMultiplier, float timeStep) {
  return PulseOf(sprite, scaleMultiplier, timeStep);
}
Host::Routine SpriteRoutineEffects::Pulse(Host::TextMesh& text, float scaleMultiplier, float timeStep) {
  return PulseOf(text, scaleMultiplier, timeStep);
}
Host::Routine SpriteRoutineEffects::Scale(Host::Sprite& sprite, Vector3 targetScale, float timeStep) {
  return ScaleOf(sprite, targetScale, timeStep, {});
}
Host::Routine SpriteRoutineEffects::Scale(Host::TextMesh& text, Vector3 targetScale, float timeStep,
                                          Host::Action Callback) {
  return ScaleOf(text, targetScale, timeStep, std::move(Callback));
}

Host::Routine SpriteRoutineEffects::Scale(Host::TextMesh& text, Vector3 growthScale, EasingCurve curve, float duration,
                                          Host::Action Callback) {
  const Vector3 current = text.scale;
  const Vector3 target = current + growthScale;
  const float x0 = current.x;
  float elapsed = 0;
  while (true) {
    elapsed += deltaTime();
    // The curve receives start, change, elapsed time and duration; with no curve the value jumps
    // to the target and the routine ends after one frame. The result drives x and y alike, and z
    // is kept.
    const float v = curve ? curve(x0, growthScale.x, elapsed, duration) : target.x;
    text.scale = {v, v, current.z};
    co_yield nullptr;
    // A curve may miss the target by a rounding error, so the elapsed time also ends the loop.
    if (v == target.x || elapsed >= duration) break;
  }
  Call(Callback);
}

Host::Routine SpriteRoutineEffects::Flash(Host::Sprite& sprite, Color flashColor, float time) {
  const Color remembered = sprite.color;
  sprite.color = flashColor;
  co_yield Host::Wait::Seconds(time);
  sprite.color = remembered;
}

Host::Routine SpriteRoutineEffects::Flash(Host::Sprite& sprite, Color flashColor, float timeStep, float timeLimit,
                                          Host::Delegate<bool()> KeepFlashing) {
  return FlashRepeated(sprite, flashColor, timeStep, timeLimit, std::move(KeepFlashing));
}
Host::Routine SpriteRoutineEffects::Flash(Host::TextMesh& text, Color flashColor, float timeStep, float timeLimit,
                                          Host::Delegate<bool()> KeepFlashing) {
  return FlashRepeated(text, flashColor, timeStep, timeLimit, std::move(KeepFlashing));
}

Host::Routine SpriteRoutineEffects::Fade(Host::Sprite& sprite, float targetAlpha, float timeStep) {
  return FadeOf(sprite, targetAlpha, timeStep, {});
}
Host::Routine SpriteRoutineEffects::Fade(Host::TextMesh& text, float targetAlpha, float timeStep, Host::Action Callback) {
  return FadeOf(text, targetAlpha, timeStep, std::move(Callback));
}

// Compares after rounding to two decimals, which is not a distance test: 0.996 and 1.004 both
// round to 1.00 and match, while 1.004 and 1.006 do not.
bool SpriteRoutineEffects::CompareVector(Vector3 a, Vector3 b) {
  // nearbyint rounds halves to even under the default rounding mode.
  auto r = [](float v) { return std::nearbyint(static_cast<double>(v) * 100.0) / 100.0; };
  return r(a.x) == r(b.x) && r(a.y) == r(b.y) && r(a.z) == r(b.z);
}

}  // namespace Velmora
