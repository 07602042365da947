// The handler base: defaults from the main camera and the run-wide identity counter.
#include "input/GestureHandler.h"

#include "host/core/Statics.h"

namespace Velmora::Input {

namespace {
int& NextId() {
  static int next = 0;
  static Host::StaticReset reset([] { next = 0; });
  return next;
}
}  // namespace

GestureHandler<void>::GestureHandler() : uniqueId_(NextId()++) {
  targetLayer = Host::LayerMask{1};  // layer 0 is always "Default"
  // Built without a main camera, a handler converts through whichever camera is main at hit-test
  // time and keeps the default ray depth.
  if (Host::Camera* main = Host::Camera::main()) {
    targetCamera = Host::Handle<Host::Camera>(main);
    depth = main->farClipPlane;
  }
}

Host::Camera* GestureHandler<void>::ConversionCamera() const {
  if (Host::Camera* camera = targetCamera.Get()) return camera;
  return Host::Camera::main();
}

bool GestureHandler<void>::ScreenToWorld(Host::Vector2 p, Host::Vector3& world) const {
  Host::Camera* camera = ConversionCamera();
  if (!camera) return false;
  world = camera->ScreenToWorldPoint({p.x, p.y, 0});
  return true;
}

}  // namespace Velmora::Input
