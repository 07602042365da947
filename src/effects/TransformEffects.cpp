/*
 * Animates a transform's position, rotation or scale one step per frame. The routines share a
 * shape: compute the next value, write it to the transform, yield, then test whether to go on.
 * Moves and scales stop when the transform's value compares equal to the target, while Rotate and
 * Shake stop by the clock. Where a routine takes a callback, it runs after the last step and may
 * be empty.
 */
#include "effects/TransformEffects.h"

#include "effects/EasingFunctions.h"
#include "host/loop/Time.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "host/objects/Transform.h"

namespace Velmora {

using Host::Time::deltaTime;
using Host::Vector3;

namespace {
void Call(const Host::Action& callback) {
  if (callback) callback();
}
}  // namespace

Host::Routine TransformEffects::MoveToPosition(Host::Transform& t, Vector3 targetPosition, float speed,
                                               Host::Action callback) {
  // A transform already at the target skips the loop, so the callback runs without waiting a
  // frame. The position is read anew for each step, so a move made elsewhere is taken into
  // account.
  while (t.position() != targetPosition) {
    t.SetPosition(Vector3::MoveTowards(t.position(), targetPosition, speed * deltaTime()));
    co_yield nullptr;
  }
  Call(callback);
}

Host::Routine TransformEffects::MoveToPosition(Host::Transform& t, Vector3 targetPosition, float duration, EaseType ease,
                                               Host::Action callback) {
  const EasingFunction easing = EasingFunctions::Get(ease);
  float elapsed = 0;
  // Start and distance are fixed here because the easing function needs the original start, not
  // the current position.
  const Vector3 source = t.position();
  const Vector3 distance = targetPosition - source;
  Vector3 current = source;
  while (t.position() != targetPosition) {
    const Vector3 p = t.position();
    // Axes already exactly on target keep their value.
    if (p.x != targetPosition.x) current.x = easing(source.x, distance.x, elapsed, duration);
    if (p.y != targetPosition.y) current.y = easing(source.y, distance.y, elapsed, duration);
    if (p.z != targetPosition.z) current.z = easing(source.z, distance.z, elapsed, duration);
    t.SetPosition(current);
    // Advanced after the write, so the first step evaluates the curve at time 0.
    elapsed += deltaTime();
    co_yield nullptr;
  }
  Call(callback);
}

Host::Routine TransformEffects::Pulse(Host::Transform& t, float scaleMultiplier, float timeStep) {
  const Vector3 base = t.localScale;
  // All three axes are multiplied: (2, 2, 1) with 1.5 peaks at (3, 3, 1.5).
  const Vector3 target = base * scaleMultiplier;
  Vector3 current = base;
  // The test follows the yield, so both phases take at least one frame, even with a multiplier of
  // 1.
  do {
    current = Vector3::MoveTowards(current, target, timeStep * deltaTime());
    t.localScale = current;
    co_yield nullptr;
  } while (t.localScale != target);
  do {
    current = Vector3::MoveTowards(current, base, timeStep * deltaTime());
    t.localScale = current;
    co_yield nullptr;
  } while (t.localScale != base);
}

Host::Routine TransformEffects::Rotate(Host::Transform& t, Vector3 vector, float duration, Host::Action callback) {
  return Rotate(t, vector, duration, 1.0f, std::move(callback));
}

Host::Routine TransformEffects::Rotate(Host::Transform& t, Vector3 vector, float duration, float speedMultiplier,
                                       Host::Action callback) {
  // Kept apart from `t` so that the owner's existence can be tested without touching the
  // transform.
  const Host::Handle<Host::GameObject> owner(t.gameObject());
  const float endTime = Host::Time::time() + duration;
  while (true) {
    // 90 degrees per second with multiplier 2 and a frame of 0.02 s turns 3.6 degrees. One turn is
    // made even for a duration of 0.
    t.Rotate(vector * speedMultiplier * deltaTime());
    co_yield nullptr;
    // The transform is checked before it is touched again: it may be gone.
    if (Host::Time::time() >= endTime || !owner) break;
  }
  // Also runs when the loop ended because the owner is gone, so the callback must not rely on the
  // transform.
  Call(callback);
}

Host::Routine TransformEffects::Scale(Host::Transform& t, Vector3 targetScale, float timeStep,
                                      Host::Delegate<bool()> Condition, Host::Action Callback) {
  Vector3 current = t.localScale;
  while (true) {
    current = Vector3::MoveTowards(current, targetScale, timeStep * deltaTime());
    t.localScale = current;
    co_yield nullptr;
    // Asked before the target test, so a false answer suppresses the callback even on the frame
    // that reached the target. An empty Condition is not asked.
    if (Condition && !Condition()) co_return;
    if (t.localScale == targetScale) break;
  }
  Call(Callback);
}

Host::Routine TransformEffects::Scale(Host::Transform& t, Vector3 targetScale, float timeStep, Host::Action Callback) {
  return Scale(t, targetScale, timeStep, Host::Delegate<bool()>{}, std::move(Callback));
}

Host::Routine TransformEffects::Shake(Host::Transform& t, int distance, float time, Host::Action callback) {
  const Vector3 base = t.position();
  Vector3 current = base;
  const float endTime = Host::Time::time() + time;
  const float d = static_cast<float>(distance);
  // Starts half the distance to the right, so full steps swing evenly about the base: base 10 and
  // distance 4 give 12 here, then 8, 12, 8.
  current.x = base.x + d / 2;
  while (Host::Time::time() < endTime) {
    current.x -= d;
    t.SetPosition(current);
    co_yield nullptr;
    current.x += d;
    t.SetPosition(current);
    co_yield nullptr;
  }
  // Puts back the exact start position, which also undoes a move made by others during the shake.
  t.SetPosition(base);
  Call(callback);
}

}  // namespace Velmora
