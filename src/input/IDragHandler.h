// A component that takes drags from a DragHandler2D.
#pragma once

#include "input/HGesture.h"

namespace Velmora::Input {

class DragGestureRecognizer;

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void HandleDrag(DragGestureRecognizer* recognizer, HGesture gesture) = 0;
};

}  // namespace Velmora::Input
