// The traveller of the travel loading screen: takes the path and waypoints from the starting
// engine's TravelLoadingSceneData, moves the traveller along the path's polyline at `speed` world
// units per second (tweens on scaled game time), turns its picture toward the point after its next
// target, marks waypoint k when the traveller reaches anchor k, draws a trail behind it and keeps the
// map camera on the traveller (follow mode) or on the box travelled so far (`min`, `max`).
//
// The journey runs once per loading screen and ends at the last point, where the traveller stays.
// Without travel data, or with a path it cannot follow (speed not above 0, fewer than two anchors, a
// visible waypoint past the last anchor), nothing moves and the map stays still.
#pragma once

#include <memory>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/render/VectorLine.h"
#include "host/routines/Routine.h"

namespace Host {
template <class T>
class ComponentSchema;
class Camera;
class GameObject;
class Image;
}  // namespace Host

namespace Velmora::Transition {

class TravelLoadingSceneData;

class FollowTravelPath : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<FollowTravelPath>& s);

  void StartFollowPath();
  // Moves the traveller to polyline point i, and on from there.
  void FollowPath(int i);
  void VisitWayPoint();
  void ResetWayPoints();
  void InitializeWayPoints();
  void UpdateOverlayPosition(float deltaTime);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Authored.
  Host::Handle<Host::GameObject> travelObject;
  // An image with an OverlayController, kept over the traveller.
  Host::Handle<Host::Image> travelObjectSprite;
  float speed = 1;
  std::string tracerLineTexture;
  float tracerLineWidth = 4;
  Host::LineType tracerLineType = Host::LineType::Continuous;
  // The trail goes with the interface, over the canvases up to this sorting order (the map).
  std::string tracerLineSortingLayer = "Default";
  int tracerLineSortingOrder = 0;
  Host::Color tracerLineColor = Host::Color::white();
  float distanceBetweenPoints = 0.1f;
  // An inactive scene object: an image with an OverlayController.
  Host::Handle<Host::GameObject> wayPointTemplate;
  Host::Handle<Host::GameObject> min;
  Host::Handle<Host::GameObject> max;
  // Carries the 2D camera controller.
  Host::Handle<Host::Camera> cam;
  bool setCameraToFollowMode = true;
  Host::Handle<Host::GameObject> wayPointContainer;

  // Run time.
  std::shared_ptr<const TravelLoadingSceneData> data;
  std::vector<Host::Handle<Host::Image>> wayPoints;  // empty handles for invisible waypoints
  Host::Vector3 nextPoint;
  Host::Handle<Host::VectorLine> line;
  Host::Handle<Host::VectorLine> tracerLine;
  bool isMoving = false;
  int wayPointIndex = 0;

 private:
  // The reason the path cannot be followed, empty when it can.
  std::string Refusal() const;
  Host::Routine TrailRoutine();
  Host::Routine RegionRoutine();
  void PlaceAtFirstPoint();
  void KeepInOwnScene(Host::VectorLine* made);

  Host::RoutineHandle trail_, region_;
};

}  // namespace Velmora::Transition
