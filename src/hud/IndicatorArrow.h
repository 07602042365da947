// The one pointer arrow of the puzzle screen: red or white, pointing in one of eight directions from
// just outside its target, bouncing towards and away from it, following a target object every frame.
// Reached as Request<IndicatorArrow> while enabled.
//
// A direction names where the arrow points; the arrow sits on the opposite side of the target. NONE,
// ANY and anything unknown behave as DOWN. UI targets are placed by their image corners (world space
// of the canvas), world targets by their sprite's bounds through the overlay controller on the same
// object; a parked arrow sits over world point (200, 200, 0), off screen.
#pragma once

#include "framework/Direction.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"
#include "hud/ArrowType.h"

namespace Host {
template <class T>
class ComponentSchema;
class GameObject;
class Transform;
}  // namespace Host

namespace Velmora {
class OverlayController;
}

namespace Velmora::UI {

class IndicatorArrow : public Host::Component {
 public:
  // Euler z, degrees; the sprites point right at 0.
  static constexpr float UpRotation = 90;
  static constexpr float UpRightRotation = 45;
  static constexpr float RightRotation = 0;
  static constexpr float DownRightRotation = -45;
  static constexpr float DownRotation = -90;
  static constexpr float DownLeftRotation = -135;
  static constexpr float LeftRotation = 180;
  static constexpr float UpLeftRotation = 135;
  static constexpr Host::Vector3 HidePosition{200, 200, 0};

  // Authored.
  float bounceEffectDistance = 20;
  float bounceEffectDuration = 0.4f;
  Host::Handle<Host::GameObject> redArrow;
  Host::Handle<Host::GameObject> whiteArrow;

  static void Describe(Host::ComponentSchema<IndicatorArrow>& s);

  // Queries.
  static float RotationOf(Direction direction);
  // Away from the target, unit length.
  static Host::Vector2 BounceDirectionOf(Direction direction);
  Host::GameObject* Target() const { return target.Get(); }
  Direction CurrentDirection() const { return currentDireciton; }
  bool IsUI() const { return isUI; }
  static Host::Vector3 GetUIPosition(Host::GameObject* obj, Direction direction);
  static Host::Vector3 GetWorldPosition(Host::GameObject* obj, Direction direction);

  // Changes.
  void ShowArrow(Host::GameObject* obj, Direction direction, bool targetIsUI, ArrowType arrowType);
  void ShowArrow(Host::Vector3 targetPos, Direction direction, bool targetIsUI, ArrowType arrowType);
  void HideArrow();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void StopBounces();
  IndicatorArrow* Self() { return this; }

  Host::Handle<OverlayController> overlayController;
  Host::Handle<Host::GameObject> target;
  bool isUI = false;
  Direction currentDireciton = Direction::DOWN;
  bool registered_ = false;
};

}  // namespace Velmora::UI
