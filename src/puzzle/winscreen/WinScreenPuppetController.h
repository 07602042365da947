// The puppets of the win screen: two slide objects, one per side of the puppet camera's view, that
// carry the puppets of the puzzle's configuration in from outside the view and out again.
//
// Units: world units of the puppet camera; the slides move the two sides' local x between 0 (in
// place) and cameraEdge + 5 (outside the view), in the engine's scaled time.
#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueSlot.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "puzzle/WinScreenPuppetConfig.h"

namespace Host {
template <class T>
class ComponentSchema;
class Camera;
class GameObject;
}  // namespace Host

namespace Velmora::Puzzle {

class WinScreenPuppet;

class WinScreenPuppetController : public Host::Component {
 public:
  static constexpr float OffscreenMargin = 5;

  Host::Handle<Host::GameObject> leftSlot;
  Host::Handle<Host::GameObject> rightSlot;
  float showHideAnimDuration = 0.5f;
  Host::Handle<Host::Camera> winPuppetCam;
  std::vector<Host::Handle<WinScreenPuppet>> winScreenPuppets;
  float cameraEdge = 0;  // half the puppet camera's view width, taken at wake

  static void Describe(Host::ComponentSchema<WinScreenPuppetController>& s);
  // The main camera's aspect is within 0.01 of 4:3 (the screens that get the 4:3 layout).
  static bool IsFourByThree();

  void Awake() override;

  void SetPuppets(const std::vector<WinScreenPuppetConfig>& puppetconfigs);
  void SetPuppet(const std::string& actorName, Dialogue::DialogueSlot slotID);
  Host::Routine ShowPuppets();
  Host::Routine HidePuppets();

 private:
  Host::Routine Slide(float from, float to);
  void PlaceSides(float x);
};

}  // namespace Velmora::Puzzle
