// A screen image of the board's on-screen furniture (movement arrow, callout dock or pointer, a
// callout button's face): its colour, its anchored UI position and, while it follows one, the world
// point it is kept over. Followers are tracked so the camera can put them back after each move.
//
// Screen positions are pixels (origin bottom-left) through the main camera.
#pragma once

#include <optional>

#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/GameObject.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Logic::Iso {

class BoardImage : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<BoardImage>& s);

  // Aims the image at a world point and updates its screen position at once.
  void SetTarget(Host::Vector3 world);
  std::optional<Host::Vector3> Target() const { return worldTarget; }
  // The screen position of the world target through the main camera; nothing without a target or camera.
  void UpdatePosition();
  bool IsShown() const { return gameObject()->activeSelf(); }
  void Show(bool shown) { gameObject()->SetActive(shown); }

  void Awake() override;
  void OnDestroy() override;

  Host::Color color = Host::Color::white();
  Host::Vector2 anchoredPosition{};
  Host::Vector2 screenPosition{};
  std::optional<Host::Vector3> worldTarget;

 private:
  bool tracked_ = false;
};

}  // namespace Velmora::Logic::Iso
