#include "effects/LayoutGroupElementSize.h"

#include <algorithm>
#include "host/ui/RectTransform.h"

namespace Velmora {

Host::RectTransform* LayoutGroupElementSize::rectTransform() const { return GetComponent<Host::RectTransform>(); }

}  // namespace Velmora
