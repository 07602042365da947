/*
 * Builds value tweens that read and write a transform's position or scale, hands them to the
 * manager, then sets target and link through one helper. The lambdas hold a bare Transform
 * pointer; the manager checks the link to the owning object before it steps the tween.
 */
#include "host/tween/Tweens.h"

#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"

namespace Host {

namespace {
// Runs after Add, yet still before the first step, since Add only queues the tween.
Tweener Linked(Tweener tweener, const void* target, GameObject* owner) {
  tweener.SetTarget(target);
  // SetLink marks the tween as linked whatever the handle holds, and a link that tests false gets
  // it killed, so a missing owner sets none.
  if (owner) tweener.SetLink(Handle<GameObject>(owner));
  return tweener;
}
}  // namespace

Tweener Tweens::Move(Transform& transform, Vector3 to, float duration, bool snapping) {
  Transform* t = &transform;
  auto tween = std::make_shared<ValueTween<Vector3>>([t] { return t->position(); },
                                                     [t](const Vector3& v) { t->SetPosition(v); }, to, duration);
  tween->SetSnapping(snapping);
  return Linked(TweenManager::Add(tween), t, t->gameObject());
}

Tweener Tweens::LocalMove(Transform& transform, Vector3 to, float duration, bool snapping) {
  Transform* t = &transform;
  auto tween = std::make_shared<ValueTween<Vector3>>([t] { return t->localPosition; },
                                                     [t](const Vector3& v) { t->localPosition = v; }, to, duration);
  tween->SetSnapping(snapping);
  return Linked(TweenManager::Add(tween), t, t->gameObject());
}

Tweener Tweens::LocalScale(Transform& transform, Vector3 to, float duration) {
  Transform* t = &transform;
  auto tween = std::make_shared<ValueTween<Vector3>>([t] { return t->localScale; },
                                                     [t](const Vector3& v) { t->localScale = v; }, to, duration);
  return Linked(TweenManager::Add(tween), t, t->gameObject());
}

Tweener Tweens::LocalScale(Transform& transform, float to, float duration) {
  return LocalScale(transform, Vector3(to, to, to), duration);
}

}  // namespace Host
