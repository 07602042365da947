/*
 * Plays the journey on the travel map. Start copies the served record, checks it and builds the
 * polyline and markers; StartFollowPath then sets three things going side by side. FollowPath
 * calls itself through tween completions, one polyline point after another, while TrailRoutine
 * samples the traveller's position and RegionRoutine draws the trail and widens the camera box.
 * They share only the traveller, the lines and isMoving, which FollowPath sets and TrailRoutine
 * watches. An empty data pointer means there is no journey.
 */
#include "transition/FollowTravelPath.h"

#include <cmath>

#include "effects/OverlayController.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/camera/Camera.h"
#include "host/cameracontrol/CameraController2D.h"
#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/math/Quaternion.h"
#include "host/objects/GameObject.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/Tweens.h"
#include "host/ui/Image.h"
#include "host/ui/UISprite.h"
#include "transition/TravelLoadingSceneData.h"

HOST_REGISTER_COMPONENT(Velmora::Transition::FollowTravelPath)

namespace Velmora::Transition {

namespace {

void ShowSprite(Host::Image& image, const std::string& sprite) { Host::UISprite::Apply(image, Host::UISprite::Load(sprite)); }

float Distance(Host::Vector3 a, Host::Vector3 b) {
  const Host::Vector3 d = b - a;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void FollowTravelPath::KeepInOwnScene(Host::VectorLine* made) {
  // New objects join the active scene, which the switch may unload under the journey.
  if (auto* world = Host::World::TryCurrent(); world && made)
    world->MoveGameObjectToScene(made->gameObject(), Host::Scene{gameObject()->sceneHandle()});
}

void FollowTravelPath::Describe(Host::ComponentSchema<FollowTravelPath>& s) {
  s.Field("travelObject", &FollowTravelPath::travelObject);
  s.Field("travelObjectSprite", &FollowTravelPath::travelObjectSprite);
  s.Field("speed", &FollowTravelPath::speed);
  s.Field("tracerLineTexture", &FollowTravelPath::tracerLineTexture);
  s.Field("tracerLineWidth", &FollowTravelPath::tracerLineWidth);
  s.Field("tracerLineType", &FollowTravelPath::tracerLineType);
  s.Field("tracerLineSortingLayer", &FollowTravelPath::tracerLineSortingLayer);
  s.Field("tracerLineSortingOrder", &FollowTravelPath::tracerLineSortingOrder);
  s.Field("tracerLineColor", &FollowTravelPath::tracerLineColor);
  s.Field("distanceBetweenPoints", &FollowTravelPath::distanceBetweenPoints);
  s.Field("wayPointTemplate", &FollowTravelPath::wayPointTemplate);
  s.Field("min", &FollowTravelPath::min);
  s.Field("max", &FollowTravelPath::max);
  s.Field("cam", &FollowTravelPath::cam);
  s.Field("setCameraToFollowMode", &FollowTravelPath::setCameraToFollowMode);
  s.Field("wayPointContainer", &FollowTravelPath::wayPointContainer);
}

// Checks what the later steps rely on: FollowPath divides by the speed, and InitializeWayPoints
// reads the anchor with the same index as each visible waypoint. With 3 anchors and 5 waypoints,
// indices 3 and 4 pass only if they are invisible.
std::string FollowTravelPath::Refusal() const {
  if (!data->path || data->path->anchorPoints.size() < 2) return "its path has fewer than two anchors";
  if (speed <= 0) return "the speed is not above 0";
  for (std::size_t k = data->path->anchorPoints.size(); k < data->waypoints.size(); ++k)
    if (data->waypoints[k].isVisible) return "waypoint " + std::to_string(k) + " is visible but has no anchor";
  if (!travelObject) return "it has no travel object";
  return {};
}

void FollowTravelPath::Start() {
  using Bus = GrandCentralDispatch;
  // The design asked without a test, so a travel screen in front of an engine that serves no loading
  // data (the main menu can carry a travel record) threw here; now the map just stays still.
  if (!Bus::IsRequestRegistered<LoadingSceneData, const LoadingSceneData*>()) return;
  const LoadingSceneData* loading = Bus::Request<LoadingSceneData, const LoadingSceneData*>();
  // The cast gives null both for an empty answer and for a record of another kind, so either case
  // leaves data empty.
  const auto* travel = dynamic_cast<const TravelLoadingSceneData*>(loading);
  if (!travel) return;
  // A copy: the engine that serves the record may stop before this scene unloads.
  data = std::make_shared<const TravelLoadingSceneData>(*travel);
  if (const std::string refusal = Refusal(); !refusal.empty()) {
    Host::Log::ErrorFormat("FollowTravelPath: the travel path cannot be followed: {0}.", refusal);
    // Emptying data again makes a later call to StartFollowPath return at once.
    data = nullptr;
    return;
  }
  auto* controller = cam ? cam->gameObject()->GetComponent<Host::CameraController2D>() : nullptr;
  if (controller) {
    controller->postMove = Host::Delegate<void(float)>(this, &FollowTravelPath::UpdateOverlayPosition);
    // In box mode the camera gets the two corner objects instead of the traveller; RegionRoutine
    // moves them apart as the journey goes on.
    if (setCameraToFollowMode) {
      controller->AddCameraTarget(&travelObject->transform());
    } else {
      if (min) controller->AddCameraTarget(&min->transform());
      if (max) controller->AddCameraTarget(&max->transform());
    }
  }
  Host::VectorLine::SetCamera3D(cam.Get());
  // The line is this component's to destroy, which OnDestroy does.
  line = Host::Handle<Host::VectorLine>(data->path->GetLine());
  KeepInOwnScene(line.Get());
  if (line) line->camera = cam;
  Host::Log::InfoFormat("Travel path '{0}': {1} points, {2} waypoints.", data->path->name, line ? line->pointCount() : 0,
                        data->waypoints.size());
  PlaceAtFirstPoint();
  InitializeWayPoints();
  StartFollowPath();
}

// Puts the traveller and its picture on the first point during Start, without waiting for the
// first Update.
void FollowTravelPath::PlaceAtFirstPoint() {
  if (!line || line->points3.empty()) return;
  travelObject->transform().SetPosition(line->points3.front());
  if (travelObjectSprite)
    if (auto* overlay = travelObjectSprite->gameObject()->GetComponent<OverlayController>())
      overlay->UpdateTarget(travelObject->transform().position());
}

void FollowTravelPath::Update() {
  if (!travelObject || !travelObjectSprite) return;
  if (auto* overlay = travelObjectSprite->gameObject()->GetComponent<OverlayController>())
    overlay->UpdateTarget(travelObject->transform().position());
}

// Clears postMove only while it still holds this object's own delegate, so a callback that someone
// else has set since stays in place.
void FollowTravelPath::OnDestroy() {
  // The camera's callback must not outlive us.
  if (auto* controller = cam ? cam->gameObject()->GetComponent<Host::CameraController2D>() : nullptr)
    if (controller->postMove == Host::Delegate<void(float)>(this, &FollowTravelPath::UpdateOverlayPosition))
      controller->postMove = {};
  Host::VectorLine::Destroy(line);
  Host::VectorLine::Destroy(tracerLine);
}

// Builds one entry per waypoint, in the record's order, so that wayPoints[k], data->waypoints[k]
// and anchor k belong together.
void FollowTravelPath::InitializeWayPoints() {
  wayPoints.clear();
  auto* world = Host::World::TryCurrent();
  if (!data || !world) return;
  Host::Transform* container = wayPointContainer ? &wayPointContainer->transform() : nullptr;
  for (std::size_t k = 0; k < data->waypoints.size(); ++k) {
    Host::Handle<Host::Image> marker;
    if (data->waypoints[k].isVisible && wayPointTemplate) {
      Host::GameObject* object = world->Instantiate(wayPointTemplate.Get(), container);
      // The template is inactive in the scene, so its copy has to be switched on.
      object->SetActive(true);
      marker = Host::Handle<Host::Image>(object->GetComponent<Host::Image>());
      if (auto* overlay = object->GetComponent<OverlayController>()) {
        overlay->worldCamera = cam;
        overlay->UpdateTarget(data->path->anchorPoints[k].position);
      }
    }
    // Pushed even when empty: skipping invisible waypoints would shift the later markers onto the
    // wrong indices.
    wayPoints.push_back(marker);
  }
}

// Gives each marker its unvisited look and rewinds the visit counter. A waypoint without an
// unvisited sprite has its marker hidden until the visit, so a stop can appear only once it is
// reached.
void FollowTravelPath::ResetWayPoints() {
  for (std::size_t k = 0; k < wayPoints.size(); ++k) {
    if (!wayPoints[k]) continue;
    const std::string& unvisited = data->waypoints[k].unVisitedSprite;
    if (!unvisited.empty()) ShowSprite(*wayPoints[k], unvisited);
    wayPoints[k]->gameObject()->SetActive(!unvisited.empty());
  }
  wayPointIndex = 0;
}

void FollowTravelPath::StartFollowPath() {
  if (!data) return;
  ResetWayPoints();
  // A restart must end the old routines first, or two of them would work on the same trail and
  // box.
  if (trail_) StopCoroutine(trail_);
  if (region_) StopCoroutine(region_);
  // Must come before TrailRoutine starts, because it sets isMoving; with the flag still false the
  // trail loop would end without sampling anything.
  FollowPath(0);
  trail_ = StartCoroutine(TrailRoutine());
  region_ = StartCoroutine(RegionRoutine());
}

void FollowTravelPath::FollowPath(int i) {
  if (!travelObject) return;
  Host::Transform& traveller = travelObject->transform();
  // Ends a move still running from an earlier call, so that two tweens never pull the traveller at
  // once.
  Host::Tweens::Kill(&traveller);
  if (!line || !data) return;
  const int count = line->pointCount();
  if (i == 0) {
    const Host::Vector3 start = line->points3.front();
    traveller.SetPosition(start);
    // Both corners start on the first point, so the box begins with no size and grows only with
    // the way actually travelled.
    if (min) min->transform().SetPosition(start);
    if (max) max->transform().SetPosition(start);
  }
  if (i < count) {
    isMoving = true;
    nextPoint = line->points3[static_cast<std::size_t>(i)];
    // The time follows from the distance, which keeps the pace even however the points are spaced:
    // at speed 2 a point 0.5 units away takes 0.25 s. For i == 0 the traveller already stands on
    // the target and the time is 0.
    const float duration = Distance(traveller.position(), nextPoint) / speed;
    // The completion callback holds a handle and tests it, since the tween is linked to the travel
    // object and not to this component.
    const Host::Handle<FollowTravelPath> self(this);
    Host::Tweens::Move(traveller, nextPoint, duration)
        .SetEase(Host::Ease::Linear)
        .SetLink(travelObject)
        .OnComplete(Host::Action([self, i] {
          if (self) self->FollowPath(i + 1);
        }));
    // The picture leads the curve by one point: it turns toward the point after its target.
    const Host::Vector3 toward = (i < count - 1 ? line->points3[static_cast<std::size_t>(i + 1)] : nextPoint) - traveller.position();
    // With no offset in x and y there is no direction; atan2(0, 0) would give 0 and turn the
    // picture for nothing, so it keeps its rotation.
    if (travelObjectSprite && (toward.x != 0 || toward.y != 0)) {
      Host::Transform& picture = travelObjectSprite->transform();
      Host::Tweens::Kill(&picture);
      const float from = picture.localRotation.eulerAngles().z;
      // atan2 gives radians, turned into degrees here. The two loops then bring the target within
      // 180 degrees of the present angle: from 170 to -170 the difference is -340, so the target
      // becomes 190 and the picture turns by 20 degrees, not 340.
      float to = std::atan2(toward.y, toward.x) * 57.29578f;
      // The shorter way round.
      while (to - from > 180) to -= 360;
      while (to - from < -180) to += 360;
      const Host::Handle<Host::Image> image = travelObjectSprite;
      // Tweens the plain angle, which may run past 360 or below 0, over the same time as the move.
      // SetTarget ties the tween to the picture's transform, which is what the Kill above looks
      // for when the next step begins.
      Host::Tweens::To<float>([from] { return from; },
                              [image](const float& z) {
                                if (image) image->transform().localRotation = Host::Quaternion::Euler(0, 0, z);
                              },
                              to, duration)
          .SetEase(Host::Ease::Linear)
          .SetTarget(&picture)
          .SetLink(travelObjectSprite);
    }
  } else {
    // Past the last point no new move starts, and the cleared flag lets TrailRoutine run out.
    isMoving = false;
  }
  // Tested on departure toward point i, that is, on arrival at point i - 1. With 10 segments the
  // step is 11, so calls 0, 11 and 22 each visit the next waypoint. It stands outside the branch
  // above so that the call with i == count, made on reaching the end, can visit one too.
  if (i % (data->path->segments + 1) == 0) VisitWayPoint();
}

void FollowTravelPath::VisitWayPoint() {
  // The counter goes up once per visit and is not derived from the polyline index. A path with
  // more anchors than waypoints still gets here after the last waypoint and leaves without effect.
  if (!data || wayPointIndex >= static_cast<int>(data->waypoints.size())) return;
  const auto& waypoint = data->waypoints[static_cast<std::size_t>(wayPointIndex)];
  // Applies to invisible waypoints as well: they have no marker but can still change the
  // traveller's picture, for instance from one vehicle to another.
  if (!waypoint.travelObjectSprite.empty() && travelObjectSprite) ShowSprite(*travelObjectSprite, waypoint.travelObjectSprite);
  if (static_cast<std::size_t>(wayPointIndex) < wayPoints.size() && wayPoints[static_cast<std::size_t>(wayPointIndex)]) {
    Host::Image& marker = *wayPoints[static_cast<std::size_t>(wayPointIndex)];
    if (!waypoint.visitedSprite.empty()) ShowSprite(marker, waypoint.visitedSprite);
    // Without a visited sprite the marker disappears on the visit.
    marker.gameObject()->SetActive(!waypoint.visitedSprite.empty());
  }
  ++wayPointIndex;
}

Host::Routine FollowTravelPath::TrailRoutine() {
  // Removes the trail of an earlier run, so a restart begins with an empty one.
  Host::VectorLine::Destroy(tracerLine);
  tracerLine = Host::Handle<Host::VectorLine>(Host::VectorLine::Create("Tracer Line", {}, tracerLineWidth, tracerLineType));
  if (!tracerLine) co_return;
  KeepInOwnScene(tracerLine.Get());
  tracerLine->texture = tracerLineTexture;
  tracerLine->SetSortingLayer(tracerLineSortingLayer);
  tracerLine->sortingOrder = tracerLineSortingOrder;
  tracerLine->color = tracerLineColor;
  tracerLine->camera = cam;
  Host::Vector3 lastPos = travelObject->transform().position();
  while (isMoving && travelObject && tracerLine) {
    const Host::Vector3 p = travelObject->transform().position();
    // Spaces the trail by distance, not by frame. With the defaults of speed 1 and 0.1 units,
    // frames of 0.04 s on a straight stretch add a point every third frame, at 0.12 units.
    if (Distance(lastPos, p) > distanceBetweenPoints) {
      tracerLine->points3.push_back(p);
      lastPos = p;
    }
    co_yield Host::Wait::NextFrame();
  }
  co_yield Host::Wait::NextFrame();
}

// Has no end of its own: it goes on drawing the trail and keeping the box after the traveller has
// arrived, until StartFollowPath stops it for a new run.
Host::Routine FollowTravelPath::RegionRoutine() {
  for (;;) {
    if (tracerLine) tracerLine->Draw();
    if (travelObject && min && max) {
      const Host::Vector3 p = travelObject->transform().position();
      // The corners only move outward. With a box from (0, 0) to (2, 2) and the traveller at (3,
      // -1), lo becomes (0, -1) and hi (3, 2). Each test builds on the corner as the one before
      // left it, so both axes can change in one frame.
      Host::Vector3 lo = min->transform().position(), hi = max->transform().position();
      if (p.x < lo.x) lo = {p.x, lo.y, 0};
      if (p.y < lo.y) lo = {lo.x, p.y, 0};
      if (p.x > hi.x) hi = {p.x, hi.y, 0};
      if (p.y > hi.y) hi = {hi.x, p.y, 0};
      min->transform().SetPosition(lo);
      max->transform().SetPosition(hi);
    }
    co_yield Host::Wait::NextFrame();
  }
}

// Set as the camera controller's postMove callback, so the overlays are placed again after the
// camera has moved. It covers all tracked overlays, the waypoint markers' as well as the
// traveller's.
void FollowTravelPath::UpdateOverlayPosition(float) {
  for (OverlayController* overlay : InstancesTracker<OverlayController>::Instances()) overlay->UpdatePosition();
}

}  // namespace Velmora::Transition
