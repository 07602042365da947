// Board furniture images and their world-point following.
#include "board/play/BoardImage.h"

#include "framework/InstancesTracker.h"
#include "host/camera/Camera.h"
#include "host/math/MathJson.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Logic::Iso {

// Keeps an image's screen position in line with a world point. SetTarget stores the point and
// projects it at once; UpdatePosition repeats the projection, for use after the camera has moved.
void BoardImage::Describe(Host::ComponentSchema<BoardImage>& s) {
  s.Field("color", &BoardImage::color).Field("anchoredPosition", &BoardImage::anchoredPosition);
}

void BoardImage::Awake() {
  InstancesTracker<BoardImage>::Register(this);
  tracked_ = true;
}

void BoardImage::OnDestroy() {
  // The flag limits deregistration to an image whose Awake has registered it.
  if (tracked_) InstancesTracker<BoardImage>::Deregister(this);
  tracked_ = false;
}

void BoardImage::SetTarget(Host::Vector3 world) {
  worldTarget = world;
  UpdatePosition();
}

void BoardImage::UpdatePosition() {
  const Host::Camera* camera = Host::Camera::main();
  // Without a target or a main camera the last screen position is kept.
  if (!worldTarget || !camera) return;
  screenPosition = camera->WorldToScreenPoint(*worldTarget).xy();
}

}  // namespace Velmora::Logic::Iso

HOST_REGISTER_COMPONENT(Velmora::Logic::Iso::BoardImage)
