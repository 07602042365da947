#include "host/ui/InterfaceRaycaster.h"

#include <cstdint>
#include <vector>

#include "host/core/Statics.h"
#include "host/input/Input.h"
#include "host/input/PointerOverInterface.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/ui/AnimatedElement.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/CanvasOrder.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectMask2D.h"
#include "host/ui/RectTransform.h"
#include "host/ui/RectTransformUtility.h"

namespace Host {

namespace {

// The graphics a press may reach, in the order the window draws them (the units bottom first, each
// in its walk: a parent before its children, siblings in order, nested units left out), with what
// each hit test needs above it: its unit's canvas, the canvas groups and the masks on its object and
// its parents. Worked out again only when the world's objects change (its change stamp: objects and
// components come and go, are (de)activated, enabled, re-parented or reordered) or a canvas changes
// its layer, order or sorting; everything else (a graphic's raycastTarget, a group's switches, every
// rectangle and position) is read at each test, so a press always meets the screen as it is now.
class HitList {
 public:
  struct Candidate {
    Graphic* graphic;
    const Canvas* unit;
    std::uint32_t firstGroup, groupEnd;  // into groups_
    std::uint32_t firstMask, maskEnd;    // into masks_
  };

  // The topmost candidate holding the point, or none.
  Graphic* Top(World& world, Vector2 screenPoint) {
    Refresh(world);
    // Nothing moves while the candidates are tested: each transform is worked out once for the test.
    const Transform::ReadOnlyPass pass;
    for (auto c = candidates_.rbegin(); c != candidates_.rend(); ++c)
      if (Hits(*c, screenPoint)) return c->graphic;
    return nullptr;
  }

 private:
  struct CanvasState {
    const Canvas* canvas;
    bool enabled, overrideSorting;
    int layer, order;
    bool operator==(const CanvasState&) const = default;
  };
  struct Mask {
    const RectMask2D* mask;
    const RectTransform* rect;
  };

  void Refresh(World& world) {
    world.FindObjectsOfType(found_);
    states_.clear();
    for (const Canvas* c : found_) states_.push_back({c, c->enabled(), c->overrideSorting, c->sortingLayerIndex(), c->sortingOrder});
    if (world.Serial() == worldSerial_ && world.ChangeStamp() == stamp_ && states_ == builtStates_) return;
    worldSerial_ = world.Serial();
    stamp_ = world.ChangeStamp();
    builtStates_.assign(states_.begin(), states_.end());
    candidates_.clear();
    groups_.clear();
    masks_.clear();
    CanvasOrder::Collect(world, found_, units_);
    for (const Canvas* unit : units_) Collect(*unit, unit->transform());
  }

  void Collect(const Canvas& unit, const Transform& node) {
    const GameObject& object = *node.gameObject();
    if (!object.activeInHierarchy()) return;
    bool chains = false;
    std::uint32_t firstGroup = 0, groupEnd = 0, firstMask = 0, maskEnd = 0;
    for (const auto& component : object.components()) {
      auto* graphic = dynamic_cast<Graphic*>(component.get());
      if (!graphic || graphic->IsDestroyed()) continue;
      if (!chains) {
        chains = true;
        firstGroup = static_cast<std::uint32_t>(groups_.size());
        firstMask = static_cast<std::uint32_t>(masks_.size());
        for (const Transform* t = &node; t; t = t->parent()) {
          const GameObject& above = *t->gameObject();
          if (above.GetComponent<CanvasGroup>())
            for (const auto& c : above.components())
              if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && !group->IsDestroyed()) groups_.push_back(group);
          if (const auto* mask = above.GetComponent<RectMask2D>()) masks_.push_back({mask, above.GetComponent<RectTransform>()});
        }
        groupEnd = static_cast<std::uint32_t>(groups_.size());
        maskEnd = static_cast<std::uint32_t>(masks_.size());
      }
      candidates_.push_back({graphic, &unit, firstGroup, groupEnd, firstMask, maskEnd});
    }
    for (const Transform* child : node.children())
      if (child && !CanvasOrder::IsOwnUnit(*child)) Collect(unit, *child);
  }

  // As CanvasGroup::BlocksRaycasts and RectMask2D::IsPointVisible would answer, from the kept chains.
  bool Hits(const Candidate& c, Vector2 screenPoint) const {
    const Graphic& g = *c.graphic;
    if (!g.raycastTarget || !g.enabled()) return false;
    for (std::uint32_t i = c.firstGroup; i < c.groupEnd; ++i) {
      const CanvasGroup& group = *groups_[i];
      if (!group.enabled()) continue;
      if (!group.blocksRaycasts) return false;
      if (group.ignoreParentGroups) break;
    }
    const RectTransform* rect = g.rectTransform();
    const Camera* camera = c.unit->ConversionCamera();
    if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, camera)) return false;
    // What the player cannot see takes no press: a fully transparent group (a panel faded out but left
    // active), or an element on its way out (its fade still draws, but the press belongs to the controls
    // under it that the player turns to next).
    if (CanvasGroup::EffectiveAlpha(g) <= 0 || AnimatedElement::IsHiding(g)) return false;
    for (std::uint32_t i = c.firstMask; i < c.maskEnd; ++i) {
      const Mask& m = masks_[i];
      if (!m.mask->isActiveAndEnabled()) continue;
      if (m.rect && !RectTransformUtility::RectangleContainsScreenPoint(*m.rect, screenPoint, camera)) return false;
    }
    return true;
  }

  std::uint64_t worldSerial_ = 0, stamp_ = 0;
  std::vector<Canvas*> found_;
  std::vector<const Canvas*> units_;
  std::vector<CanvasState> states_, builtStates_;
  std::vector<Candidate> candidates_;
  std::vector<const CanvasGroup*> groups_;
  std::vector<Mask> masks_;
};

HitList& TheHitList() {
  static HitList list;
  static StaticReset reset([] { list = HitList{}; });
  return list;
}

}  // namespace

void InterfaceRaycaster::Install() {
  if (!PointerOverInterface::IsAvailable()) PointerOverInterface::SetQuery(&InterfaceRaycaster::IsPointerOverGameObject);
}

Graphic* InterfaceRaycaster::RaycastTop(Vector2 screenPoint) {
  World* world = World::TryCurrent();
  if (!world) return nullptr;
  if (PointerOverInterface::IsOverOverlay(screenPoint)) return nullptr;
  return TheHitList().Top(*world, screenPoint);
}

bool InterfaceRaycaster::IsPointOverInterface(Vector2 screenPoint) {
  return PointerOverInterface::IsOverOverlay(screenPoint) || RaycastTop(screenPoint) != nullptr;
}

bool InterfaceRaycaster::IsTakenByOther(Vector2 screenPoint, const Transform& owner) {
  if (PointerOverInterface::IsOverOverlay(screenPoint)) return true;
  const Graphic* top = RaycastTop(screenPoint);
  return top && !top->transform().IsChildOf(&owner);
}

bool InterfaceRaycaster::IsPointerOverGameObject(int fingerId) {
  for (const Touch& touch : Input::touches())
    if (touch.fingerId == fingerId) return RaycastTop(touch.position) != nullptr;
  return false;
}

}  // namespace Host
