/*
 * Lays out a tree of boxes in two alternating walks. Measuring goes from the leaves up and stores
 * each box's preferred size; sizing goes from the root down and hands out the shared side, using
 * those stored sizes. Sizing therefore relies on a measurement made just before it.
 */
#include "effects/LayoutGroupSizeFitter.h"

#include <algorithm>

// Defines the component look-up templates; without it an optimised build has no instance of them.
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/RectTransform.h"

namespace Velmora {

void LayoutGroupSizeFitter::FitSize() {
  DeterminePreferredSize();
  SetSize(preferredWidth, preferredHeight);
  // The second pass is needed for leaves whose preferred height depends on the width they were
  // just given.
  DeterminePreferredSize();
  SetSize(preferredWidth, preferredHeight);
}

void LayoutGroupSizeFitter::DeterminePreferredSize() {
  const bool vertical = type == LayoutType::Vertical;
  // across: the side the children share; along: the side they stack on.
  float across = 0, along = 0;
  // Adds one child: the widest sets the shared side, while lengths add up with one spacing each.
  auto add = [&](float w, float h) {
    across = std::max(across, vertical ? w : h);
    along += (vertical ? h : w) + spacing;
  };
  for (const auto& nested : nestedFitters) {
    LayoutGroupSizeFitter* f = nested.Get();
    if (!f) continue;
    // Must run before the nested box's preferred fields are read, as it is what fills them.
    f->DeterminePreferredSize();
    add(f->preferredWidth, f->preferredHeight);
  }
  for (const auto& element : preferredSizeElements) {
    LayoutGroupElementSize* e = element.Get();
    if (!e || !e->gameObject()->activeInHierarchy()) continue;
    add(e->preferredWidth(), e->preferredHeight());
  }
  if (vertical) {
    // Takes back the one spacing too many: heights 30 and 50 with spacing 10 make along 100, and
    // padding 5 gives 100 + 10 - 10 = 100.
    preferredHeight = along + 2 * verticalPadding - spacing;
    preferredWidth = across + 2 * horizontalPadding;
  } else {
    preferredWidth = along + 2 * horizontalPadding - spacing;
    preferredHeight = across + 2 * verticalPadding;
  }
}

void LayoutGroupSizeFitter::SetSize(float width, float height) {
  if (auto* rect = GetComponent<Host::RectTransform>()) rect->SetSize({width, height});
  const bool vertical = type == LayoutType::Vertical;
  for (const auto& nested : nestedFitters) {
    LayoutGroupSizeFitter* f = nested.Get();
    if (!f) continue;
    // The nested box gets the full inner width, say 200 - 2 * 10 = 180, keeps its own measured
    // height, and passes its width on to its children in turn.
    if (vertical)
      f->SetSize(width - 2 * horizontalPadding, f->preferredHeight);
    else
      f->SetSize(f->preferredWidth, height - 2 * verticalPadding);
  }
  for (const auto& element : preferredSizeElements) {
    LayoutGroupElementSize* e = element.Get();
    // The same test as in measuring, so a leaf that was not counted is not resized either.
    if (!e || !e->gameObject()->activeInHierarchy()) continue;
    Host::RectTransform* rect = e->rectTransform();
    if (!rect) continue;
    if (vertical)
      rect->SetSize({width - 2 * horizontalPadding, e->preferredHeight()});
    else
      rect->SetSize({e->preferredWidth(), height - 2 * verticalPadding});
  }
}

void LayoutGroupSizeFitter::Describe(Host::ComponentSchema<LayoutGroupSizeFitter>& s) {
  s.Field("type", &LayoutGroupSizeFitter::type);
  s.Field("horizontalPadding", &LayoutGroupSizeFitter::horizontalPadding);
  s.Field("verticalPadding", &LayoutGroupSizeFitter::verticalPadding);
  s.Field("spacing", &LayoutGroupSizeFitter::spacing);
  s.Field("preferredSizeElements", &LayoutGroupSizeFitter::preferredSizeElements);
  s.Field("nestedFitters", &LayoutGroupSizeFitter::nestedFitters);
}

}  // namespace Velmora

HOST_REGISTER_COMPONENT(Velmora::LayoutGroupSizeFitter)
