/*
 * Draws a camera-sized quad whose vertex alpha hides or reveals the screen. The colour and the
 * renderer switch are kept in fields as well as written to the quad, so calls made before Start
 * are applied once the quad exists. FadeOut turns the renderer on and leaves it on; FadeIn counts
 * on that and turns it off at its end. TransitionManager runs the two routines and lets only one
 * go at a time.
 */
#include "transition/TransitionOverlayController.h"

#include "effects/MeshExtensions.h"
#include "effects/SceneObjectExtensions.h"
#include "framework/TimeExtensions.h"
#include "host/camera/Camera.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/render/Material.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Transition::TransitionOverlayController)

namespace Velmora::Transition {

void TransitionOverlayController::Start() {
  auto* cam = GetComponentInParent<Host::Camera>();
  // Without a camera among its parents no quad is built, and the setters then only store their
  // values.
  if (!cam) return;
  // A mesh filter already on the object is kept instead of building a second quad.
  if (!GetComponent<Host::MeshFilter>()) {
    SceneObjectExtensions::AttatchRectangleSizeOfCamera(*gameObject(), *cam, Host::Material::Load(MaterialPath),
                                                        Host::Color(0, 0, 0, 0), LayerName);
  }
  if (auto* renderer = GetComponent<Host::MeshRenderer>()) renderer->SetSortingLayer(SortingLayerName);
  // A fade started before the quad existed keeps its colour and switch.
  SetOverlayColor(overlayColor_);
  EnableRenderer(rendererEnabled_);
  ConfigureRenderer();
  auto& t = transform();
  // Added to the present local position: a far plane of 100 shifts the quad by 50 along z.
  t.localPosition = t.localPosition + Host::Vector3(0, 0, cam->farClipPlane * 0.5f);
}

Host::Mesh* TransitionOverlayController::OverlayMesh() const {
  auto* filter = GetComponent<Host::MeshFilter>();
  return filter ? filter->mesh.get() : nullptr;
}

void TransitionOverlayController::SetOverlayColor(Host::Color color) {
  overlayColor_ = color;
  if (auto* mesh = OverlayMesh()) SetOverlayColor(*mesh, color);
}

void TransitionOverlayController::SetOverlayColor(Host::Mesh& mesh, Host::Color color) { MeshExtensions::SetColor(mesh, color); }

void TransitionOverlayController::EnableRenderer(bool enable) {
  rendererEnabled_ = enable;
  if (auto* renderer = GetComponent<Host::MeshRenderer>()) renderer->SetEnabled(enable);
}

Host::Routine TransitionOverlayController::FadeOut(float fadeTime, Host::Color color) {
  EnableRenderer(true);
  float time = 0;
  float alpha = 0;
  co_yield Host::Wait::EndOfFrame();
  while (true) {
    time += TimeExtensions::UnscaledClampedDeltaTime();
    // The cap at 1 is what ends the loop: an uncapped u of 1.2 would give alpha 0.96, and later
    // frames still less.
    const float u = time > fadeTime ? 1.0f : time / fadeTime;
    // Fast at first, then slowing: halfway through, u = 0.5 gives alpha 0.75.
    alpha = u * (2 - u);
    SetOverlayColor(Host::Color(color.r, color.g, color.b, alpha));
    if (alpha >= 1) break;
    co_yield Host::Wait::EndOfFrame();
  }
}

Host::Routine TransitionOverlayController::FadeIn(float fadeTime, Host::Color color) {
  float time = 0;
  float alpha = 1;
  co_yield Host::Wait::EndOfFrame();
  while (true) {
    time += TimeExtensions::UnscaledClampedDeltaTime();
    const float u = time > fadeTime ? 1.0f : time / fadeTime;
    // Slow at first, then faster: halfway through, alpha is still 0.75.
    alpha = 1 - u * u;
    SetOverlayColor(Host::Color(color.r, color.g, color.b, alpha));
    if (alpha <= 0) break;
    co_yield Host::Wait::EndOfFrame();
  }
  // A fade-in stopped midway never gets here, so the renderer stays on for the fade that replaces
  // it.
  EnableRenderer(false);
}

}  // namespace Velmora::Transition
