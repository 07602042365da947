// The ready-made tweens of interface elements, sprites, text meshes and materials.
#include "host/objects/GameObject.h"
#include "host/render/Material.h"
#include "host/sprites/Sprite.h"
#include "host/sprites/TextMesh.h"
#include "host/tween/Tweens.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace Host {

namespace {
// Keys the tween by the component's address and links it to the component's scene object. T is
// named at each call because a lambda cannot deduce the std::function parameters.
template <class T, class C>
Tweener Bound(C& component, std::function<T()> get, std::function<void(const T&)> set, T end, float duration) {
  return TweenManager::Add(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration))
      .SetTarget(&component)
      .SetLink(Handle<GameObject>(component.gameObject()));
}

// Fits components whose `color` field can be written with no further call. The tween outlives this
// function, so the lambdas capture a pointer by value.
template <class C>
Tweener ColorOf(C& c, Color to, float duration) {
  C* p = &c;
  return Bound<Color>(c, [p] { return p->color; }, [p](const Color& v) { p->color = v; }, to, duration);
}

// Writes only the alpha channel, so changes made to red, green and blue during the fade are kept.
// A colour tween on the same component writes alpha as well, and whichever steps later in the
// frame wins.
template <class C>
Tweener AlphaOf(C& c, float alpha, float duration) {
  C* p = &c;
  return Bound<float>(c, [p] { return p->color.a; }, [p](const float& v) { p->color.a = v; }, alpha, duration);
}
}  // namespace

// The target becomes the rectangle's Transform, so by-target calls need that address and not the
// one of `rect`.
Tweener Tweens::LocalScale(RectTransform& rect, Vector3 to, float duration) {
  return LocalScale(rect.transform(), to, duration);
}

// Colour and fade tweens of one component share its address as their target, so a by-target kill
// stops both.
Tweener Tweens::ColorTo(Image& image, Color to, float duration) { return ColorOf(image, to, duration); }
Tweener Tweens::Fade(Image& image, float alpha, float duration) { return AlphaOf(image, alpha, duration); }
Tweener Tweens::ColorTo(Text& label, Color to, float duration) { return ColorOf(label, to, duration); }
Tweener Tweens::Fade(Text& label, float alpha, float duration) { return AlphaOf(label, alpha, duration); }
Tweener Tweens::ColorTo(Sprite& sprite, Color to, float duration) { return ColorOf(sprite, to, duration); }
Tweener Tweens::Fade(Sprite& sprite, float alpha, float duration) { return AlphaOf(sprite, alpha, duration); }

// Has its own setter because each colour write must be followed by Commit, which ColorOf does not
// call.
Tweener Tweens::ColorTo(TextMesh& text, Color to, float duration) {
  TextMesh* p = &text;
  return Bound<Color>(text, [p] { return p->color; }, [p](const Color& v) { p->color = v; p->Commit(); }, to, duration);
}

Tweener Tweens::Fade(TextMesh& text, float alpha, float duration) {
  TextMesh* p = &text;
  return Bound<float>(text, [p] { return p->color.a; }, [p](const float& v) { p->color.a = v; p->Commit(); }, alpha,
                      duration);
}

// The group's alpha is a field of its own rather than part of a colour, so AlphaOf does not fit.
Tweener Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* p = &group;
  return Bound<float>(group, [p] { return p->alpha; }, [p](const float& v) { p->alpha = v; }, alpha, duration);
}

// The property name is copied into both lambdas, since the caller's string, or the temporary made
// for the default, may be gone by the first step. The material is held by bare pointer and must
// outlive the tween unless the caller links or kills it.
Tweener Tweens::ColorTo(Material& material, Color to, float duration, const std::string& property) {
  Material* m = &material;
  return To<Color>([m, property] { return m->GetColor(property); },
                   [m, property](const Color& c) { m->SetColor(property, c); }, to, duration)
      .SetTarget(m);
}

// The setter reads the colour again on each write and replaces its alpha, so another tween's
// change to the other channels is not overwritten with old values.
Tweener Tweens::Fade(Material& material, float alpha, float duration, const std::string& property) {
  Material* m = &material;
  return To<float>([m, property] { return m->GetColor(property).a; },
                   [m, property](const float& a) { m->SetColor(property, m->GetColor(property).WithAlpha(a)); }, alpha,
                   duration)
      .SetTarget(m);
}

// Same lifetime rules as the material's colour tween: the name is copied, the material is not.
Tweener Tweens::Float(Material& material, const std::string& property, float to, float duration) {
  Material* m = &material;
  return To<float>([m, property] { return m->GetFloat(property); },
                   [m, property](const float& v) { m->SetFloat(property, v); }, to, duration)
      .SetTarget(m);
}

// The old text stays until progress leaves 0, then the prefix replaces it. With 4 characters over
// 1 second, linear, 0.2 seconds shows an empty label (0.8 rounds down to 0) and 0.25 seconds shows
// the first character.
Tweener Tweens::RevealText(Text& label, std::string text, float duration) {
  Text* p = &label;
  return TweenManager::Add(std::make_shared<TextTween>([p] { return p->text; },
                                                       [p](const std::string& s) { p->text = s; }, std::move(text),
                                                       duration))
      .SetTarget(p)
      .SetLink(Handle<GameObject>(p->gameObject()));
}

// Commit follows each text write, including the one that puts the old text back on a rewind.
Tweener Tweens::RevealText(TextMesh& mesh, std::string value, float duration) {
  TextMesh* p = &mesh;
  return TweenManager::Add(std::make_shared<TextTween>([p] { return p->text; },
                                                       [p](const std::string& s) { p->text = s; p->Commit(); },
                                                       std::move(value), duration))
      .SetTarget(p)
      .SetLink(Handle<GameObject>(p->gameObject()));
}

}  // namespace Host
