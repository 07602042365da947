#include "effects/LayoutGroupElementSize.h"

#include <algorithm>

// Defines the component look-up templates; without it an optimised build has no instance of them.
#include "host/objects/GameObject.h"
#include "host/ui/RectTransform.h"

namespace Velmora {

Host::RectTransform* LayoutGroupElementSize::rectTransform() const { return GetComponent<Host::RectTransform>(); }

}  // namespace Velmora
