// Ready-made tweens of the host's objects, and the by-target operations.
//
//   Tweens::LocalScale(rect.transform(), Vector3(1.2f, 1.2f, 1), 0.5f)
//       .SetEase(Ease::InQuad).SetLoops(-1, LoopType::Yoyo);
//   Tweens::Fade(sprite, 0, 0.75f).OnComplete({this, &Foo::OnFaded});
//   Tweens::Rewind(&image); Tweens::Kill(&image);
//
// Each shortcut uses the object it animates as the tween's target (a rectangle's scale tween is
// keyed by its Transform) and dies quietly when that object's scene object is destroyed. The ease
// defaults to Linear, loops to one pass.
#pragma once

#include <functional>
#include <string>

#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/tween/TextTween.h"
#include "host/tween/TweenManager.h"
#include "host/tween/Tweener.h"
#include "host/tween/ValueTween.h"

namespace Host {

class Transform;
class RectTransform;
class Image;
class Text;
class CanvasGroup;
class Sprite;
class TextMesh;
class Material;

class Tweens {
 public:
  // Transforms (world and local position, optionally snapped to whole units; local scale).
  static Tweener Move(Transform& transform, Vector3 to, float duration, bool snapping = false);
  static Tweener LocalMove(Transform& transform, Vector3 to, float duration, bool snapping = false);
  static Tweener LocalScale(Transform& transform, Vector3 to, float duration);
  static Tweener LocalScale(Transform& transform, float to, float duration);
  static Tweener LocalScale(RectTransform& rect, Vector3 to, float duration);

  // Colour and alpha of interface images and labels, group alpha, sprites, text meshes, materials.
  static Tweener ColorTo(Image& image, Color to, float duration);
  static Tweener Fade(Image& image, float alpha, float duration);
  static Tweener ColorTo(Text& label, Color to, float duration);
  static Tweener Fade(Text& label, float alpha, float duration);
  static Tweener Fade(CanvasGroup& group, float alpha, float duration);
  static Tweener ColorTo(Sprite& sprite, Color to, float duration);
  static Tweener Fade(Sprite& sprite, float alpha, float duration);
  static Tweener ColorTo(TextMesh& text, Color to, float duration);
  static Tweener Fade(TextMesh& text, float alpha, float duration);
  // A named colour property of a material ("_Color" by default); the material is the target. A
  // material belongs to no scene object: SetLink the tween to the object that uses the material.
  static Tweener ColorTo(Material& material, Color to, float duration, const std::string& property = "_Color");
  static Tweener Fade(Material& material, float alpha, float duration, const std::string& property = "_Color");
  static Tweener Float(Material& material, const std::string& property, float to, float duration);

  // Text revealed character by character.
  static Tweener RevealText(Text& label, std::string text, float duration);
  static Tweener RevealText(TextMesh& text, std::string value, float duration);

  // Any value through a getter and a setter (float, Vector2, Vector3, Color); no target until SetTarget.
  template <class T>
  static Tweener To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
    return TweenManager::Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
  }
  static Tweener RevealText(std::function<std::string()> getter, std::function<void(const std::string&)> setter,
                            std::string text, float duration) {
    return TweenManager::Add(std::make_shared<TextTween>(std::move(getter), std::move(setter), std::move(text), duration));
  }

  // By target: how many tweens were touched.
  static int Kill(const void* target, bool complete = false) { return TweenManager::Kill(target, complete); }
  static int Rewind(const void* target) { return TweenManager::Rewind(target); }
  static int Pause(const void* target) { return TweenManager::Pause(target); }
  static int Play(const void* target) { return TweenManager::Play(target); }
  static bool IsTweening(const void* target) { return TweenManager::IsTweening(target); }
  static int KillAll(bool complete = false) { return TweenManager::KillAll(complete); }
};

}  // namespace Host
