#include "host/ui/Graphic.h"

#include "host/objects/GameObject.h"  // defines the component look-up templates used below
#include "host/ui/Canvas.h"
#include "host/ui/RectTransform.h"

namespace Host {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }
Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

}  // namespace Host
