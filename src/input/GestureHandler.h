// Base of every gesture handler: the camera, ray depth, layer mask, over-interface permission and
// run-wide identity shared by all handler kinds.
//
// GestureHandler<> is this common base; GestureHandler<T> (GestureHandlerOfRecognizer.h) adds the
// callback for recognizer type T. Handlers are shared objects (std::make_shared): recognizers keep
// only weak references, so a handler whose owner is gone is simply never chosen again.
#pragma once

#include <memory>

#include "host/camera/Camera.h"
#include "host/objects/Handle.h"
#include "input/IGestureHandler.h"

namespace Velmora::Input {

template <class T = void>
class GestureHandler;

template <>
class GestureHandler<void> : public IGestureHandler, public std::enable_shared_from_this<GestureHandler<void>> {
 public:
  GestureHandler();
  ~GestureHandler() override = default;

  Host::Handle<Host::Camera> targetCamera;  // the main camera at construction
  Host::LayerMask targetLayer;              // the "Default" layer
  float depth = 1000;                       // the main camera's far clip plane at construction
  bool handleOverUI = false;

  // 0 for the first handler built in the run, then 1, 2, ...
  int UniqueID() const { return uniqueId_; }
  bool Equals(const GestureHandler<void>* other) const { return other && other->uniqueId_ == uniqueId_; }

  // p is a screen point in pixels (origin bottom-left).
  virtual bool CheckForCollision(Host::Vector2 p) = 0;
  virtual float DistanceFromTouch(Host::Vector3 p) = 0;

  void SetCamera(Host::Camera* camera) override { targetCamera = Host::Handle<Host::Camera>(camera); }
  void SetDepth(float d) override { depth = d; }
  void SetLayerMask(Host::LayerMask mask) override { targetLayer = mask; }

 protected:
  // The world point of a screen point at screen depth 0, through the handler's camera (the main
  // camera when it has none or its camera is gone). False when there is no camera at all.
  bool ScreenToWorld(Host::Vector2 p, Host::Vector3& world) const;
  Host::Camera* ConversionCamera() const;

 private:
  int uniqueId_;
};

}  // namespace Velmora::Input
