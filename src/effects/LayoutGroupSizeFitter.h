// Sizes nested interface boxes around their content: measures the children, sizes itself and them,
// then measures and sizes once more so text heights can follow the widths set the first time.
#pragma once

#include <vector>

#include "effects/LayoutGroupElementSize.h"
#include "effects/LayoutType.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora {

class LayoutGroupSizeFitter : public Host::Component {
 public:
  LayoutType type = LayoutType::Vertical;
  float horizontalPadding = 0;
  float verticalPadding = 0;
  float spacing = 0;
  std::vector<Host::Handle<LayoutGroupElementSize>> preferredSizeElements;
  std::vector<Host::Handle<LayoutGroupSizeFitter>> nestedFitters;
  float preferredWidth = 0;
  float preferredHeight = 0;

  void FitSize();
  // Nested fitters count whether active or not; leaves only when active.
  void DeterminePreferredSize();
  void SetSize(float width, float height);

  static void Describe(Host::ComponentSchema<LayoutGroupSizeFitter>& s);
};

}  // namespace Velmora
