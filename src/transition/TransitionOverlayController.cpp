#include "transition/TransitionOverlayController.h"

#include "framework/TimeExtensions.h"
#include "host/camera/Camera.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"

HOST_REGISTER_COMPONENT(Velmora::Transition::TransitionOverlayController)

namespace Velmora::Transition {

void TransitionOverlayController::Start() {
  // Clear until the first fade; half the far plane away so the quad is in front of everything the
  // transition camera draws.
  SetOverlayColor(Host::Color(0, 0, 0, 0));
  ConfigureRenderer();
  if (auto* cam = GetComponentInParent<Host::Camera>()) {
    auto& t = transform();
    t.localPosition = t.localPosition + Host::Vector3(0, 0, cam->farClipPlane * 0.5f);
  }
}

Host::Routine TransitionOverlayController::FadeOut(float fadeTime, Host::Color color) {
  EnableRenderer(true);
  float time = 0;
  float alpha = 0;
  co_yield Host::Wait::EndOfFrame();
  while (true) {
    time += TimeExtensions::UnscaledClampedDeltaTime();
    const float u = time > fadeTime ? 1.0f : time / fadeTime;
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
    alpha = 1 - u * u;
    SetOverlayColor(Host::Color(color.r, color.g, color.b, alpha));
    if (alpha <= 0) break;
    co_yield Host::Wait::EndOfFrame();
  }
  EnableRenderer(false);
}

}  // namespace Velmora::Transition
