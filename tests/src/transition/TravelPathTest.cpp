// The travel path's polyline and the follower of the travel loading screen: where waypoints are
// visited, what their markers show, the trail, and the paths it refuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/ui/Image.h"
#include "support/WorldFixture.h"
#include "transition/CloudLoadingSceneData.h"
#include "transition/FollowTravelPath.h"
#include "transition/TravelLoadingSceneData.h"
#include "ui/travelpath/SplinePath.h"

namespace {

using namespace Velmora;
using namespace Velmora::Transition;
using Velmora::UI::SplineAnchor;
using Velmora::UI::SplinePath;
using Velmora::UI::SplineTangent;
using Bus = GrandCentralDispatch;

// Builds one small path of three anchors and tests it twice: as plain geometry with its JSON form,
// and as the route that FollowTravelPath walks in the travel loading scene. For the second part
// the path goes into a travel record, the record is served on the GrandCentralDispatch bus, and
// then the scene is loaded, so the data is ready when the follower starts. The tests step frames
// and read the follower's line, waypoint index, markers and trail. A refused path shows as a line
// that was never built and a follower that is not moving.
SplinePath ThreeAnchors(int segments) {
  SplinePath path;
  // The outer anchors are given by position alone and have no handles. The middle one has handles
  // of length 1 at 180 and 0 degrees, that is (-1, 0) and (1, 0), so the line passes its top
  // horizontally.
  path.Init("Test Path",
            {SplineAnchor({-4, 0, 0}), SplineAnchor({0, 2, 0}, SplineTangent(1, 180), SplineTangent(1, 0), true),
             SplineAnchor({4, 0, 0})},
            3, Host::LineType::Continuous, Host::Joins::Weld, segments);
  return path;
}

TEST(TravelPathLine, ThirtySegmentsAndThreeAnchorsMakeSixtyTwoPoints) {
  const auto points = ThreeAnchors(30).Points();
  // Two curves of 30 segments have 31 points each, 62 together. The middle anchor is stored twice,
  // as the end of one curve (30) and the start of the next (31).
  ASSERT_EQ(points.size(), 62u);
  EXPECT_EQ(SplinePath::PointCount(3, 30), 62);
  const struct {
    std::size_t index;
    Host::Vector3 at;
  } anchors[] = {{0, {-4, 0, 0}}, {30, {0, 2, 0}}, {31, {0, 2, 0}}, {61, {4, 0, 0}}};
  for (const auto& a : anchors) {
    EXPECT_NEAR(points[a.index].x, a.at.x, 1e-4f) << a.index;
    EXPECT_NEAR(points[a.index].y, a.at.y, 1e-4f) << a.index;
  }
  // Anchor 0 was made from a position alone: its missing out-handle is a zero offset, so the middle
  // of curve 0 is 1/2 P0 + 3/8 (anchor 1 + its in-handle (-1, 0)) + 1/8 anchor 1.
  EXPECT_NEAR(points[15].x, -2.375f, 1e-4f);
  // The same weights for y: 1/2 * 0 + 3/8 * 2 + 1/8 * 2 = 1.
  EXPECT_NEAR(points[15].y, 1.0f, 1e-4f);
  const auto json = nlohmann::json(ThreeAnchors(30));
  // A missing handle is written as null and not as a zero handle, so the difference survives
  // saving.
  EXPECT_TRUE(json["anchorPoints"][0]["tangentOut"].is_null());
  EXPECT_EQ(json.get<SplinePath>().Points().size(), 62u) << "round trip through JSON";
  // An unknown line type is refused and not replaced by a default.
  EXPECT_THROW(nlohmann::json::parse(R"({"lineType": "Dotted"})").get<SplinePath>(), std::invalid_argument);
}

// A number past a float's range used to load as infinity and put every point of the line there.
TEST(TravelPathLine, NumbersTooLargeForAPointAreRefusedNamingTheAnchor) {
  // 2e92 and 1e39 fit a double but not a float, whose largest value is about 3.4e38. In the last
  // case the position and handle add up to 6e38. Entries count from 0, so the second anchor is
  // entry 1.
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {R"({"anchorPoints": [{"position": [0, 0, 0]}, {"position": [1, 2, 0], "tangentIn": {"magnitude": 2e92}}]})",
       "field 'anchorPoints' entry 1: a position or tangent is too large"},
      {R"({"anchorPoints": [{"position": [1e39, 0, 0]}, {"position": [1, 2, 0]}]})",
       "field 'anchorPoints' entry 0: a position or tangent is too large"},
      // Each number fits a float, but the handle's point does not.
      {R"({"anchorPoints": [{"position": [3e38, 0, 0], "tangentOut": {"magnitude": 3e38}}, {"position": [1, 2, 0]}]})",
       "field 'anchorPoints' entry 0: a position or tangent is too large"},
  };
  for (const auto& c : cases) {
    // Written out instead of EXPECT_THROW because the message matters too: it has to name the
    // field and the entry.
    try {
      (void)nlohmann::json::parse(c.json).get<SplinePath>();
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), c.error) << c.json;
    }
  }
}

class TravelScreen : public Testing::WorldFixture {
 protected:
  ~TravelScreen() override { Bus::DeregisterRequest<LoadingSceneData, const LoadingSceneData*>(); }

  void Serve(std::shared_ptr<const LoadingSceneData> data) {
    served = std::move(data);
    Bus::RegisterRequest<LoadingSceneData, const LoadingSceneData*>(
        Host::Delegate<const LoadingSceneData*()>([this] { return served.get(); }));
  }
  // Makes a new record and path on each call, so a test can spoil its copy without affecting the
  // next case.
  std::shared_ptr<TravelLoadingSceneData> Travel() const {
    auto travel = std::make_shared<TravelLoadingSceneData>();
    travel->path = std::make_shared<SplinePath>(ThreeAnchors(30));
    // 0: both markers; 1: no visited marker, and a new traveller picture; 2: no marker until reached.
    travel->waypoints = {{"", true, "Loading/waypoint", "Loading/waypoint visited"},
                         {"Loading/traveller boat", true, "Loading/waypoint", ""},
                         {"", true, "", "Loading/waypoint visited"}};
    return travel;
  }
  // The second frame lets the loaded objects start, which is when the follower builds its line.
  // The result belongs to the scene and is gone once that is unloaded; it is null if no follower
  // was found.
  FollowTravelPath* Load() {
    world->LoadSceneAsync("Loading - Travel", Host::LoadSceneMode::Additive);
    Frames(2);
    return world->FindObjectOfType<FollowTravelPath>();
  }
  // A marker that was never made and one that is switched off both count as not shown.
  static bool Shown(const Host::Handle<Host::Image>& marker) { return marker && marker->gameObject()->activeSelf(); }
  int Errors() const {
    int n = 0;
    for (const auto& line : Host::Log::Captured()) n += line.level == Host::LogLevel::Error;
    return n;
  }

  std::shared_ptr<const LoadingSceneData> served;
};

TEST_F(TravelScreen, WaypointsAreVisitedAtTheAnchorsAndTheTrailFollows) {
  Serve(Travel());
  auto* follower = Load();
  // Load has already run the frame in which the follower started, so the clock is set back by one
  // step to include it.
  const double start = world->time().time - Testing::FrameStep;
  ASSERT_NE(follower, nullptr);
  ASSERT_TRUE(follower->line);
  EXPECT_EQ(follower->line->pointCount(), 62);
  ASSERT_EQ(follower->wayPoints.size(), 3u);
  // The index names the next waypoint to reach, not the last one visited: 1 after the start, and 3
  // once all three are done.
  EXPECT_EQ(follower->wayPointIndex, 1) << "waypoint 0 at the start";
  // Sprites are compared by their own name, without the folder the record gives in front of it.
  EXPECT_EQ(follower->wayPoints[0]->sprite, "waypoint visited");
  EXPECT_TRUE(Shown(follower->wayPoints[1]));
  EXPECT_FALSE(Shown(follower->wayPoints[2])) << "no unvisited picture: hidden until reached";

  Host::GameObject* traveller = follower->travelObject.Get();
  ASSERT_TRUE(world->StepUntil([&] { return follower->wayPointIndex == 2; }, 60 * 10));
  EXPECT_NEAR(traveller->transform().position().x, 0, 1e-3f) << "waypoint 1 on reaching anchor 1";
  EXPECT_NEAR(traveller->transform().position().y, 2, 1e-3f);
  EXPECT_FALSE(Shown(follower->wayPoints[1])) << "no visited picture hides the marker";
  EXPECT_EQ(follower->travelObjectSprite->sprite, "traveller boat");
  EXPECT_TRUE(follower->isMoving);
  EXPECT_GT(follower->tracerLine->pointCount(), 3) << "the trail grows behind";

  ASSERT_TRUE(world->StepUntil([&] { return !follower->isMoving; }, 60 * 10));
  float length = 0;
  // Adds up the 61 gaps between the 62 points. The doubled middle anchor contributes a gap of
  // zero.
  for (int i = 1; i < 62; ++i) length += (follower->line->points3[i] - follower->line->points3[i - 1]).magnitude();
  // Each step's tween lasts its length over the speed; the next starts at the frame after, so at most
  // one frame per step is added.
  const double elapsed = world->time().time - start;
  EXPECT_GE(elapsed, length / follower->speed - 0.05);
  // One frame for each of 62 steps allows about 1 s on top of the pure travel time.
  EXPECT_LE(elapsed, length / follower->speed + 62 * Testing::FrameStep);
  EXPECT_EQ(follower->wayPointIndex, 3) << "the last one at the end (point 62)";
  EXPECT_TRUE(Shown(follower->wayPoints[2]));
  EXPECT_NEAR(traveller->transform().position().x, 4, 1e-3f);
  // Another half second would reveal a follower that overshoots or starts the path again.
  Frames(30);
  EXPECT_NEAR(traveller->transform().position().x, 4, 1e-3f) << "the traveller stays at the end";
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TravelScreen, PathsItCannotFollowAreRefusedWithOneErrorAndNothingMoves) {
  struct Case {
    const char* what;
    // Null means that no travel record is served at all. The text in what then decides between the
    // two such cases: the one containing "kind" serves cloud data, the other nothing, so rewording
    // it can change what is tested.
    std::function<void(TravelLoadingSceneData&)> spoil;
    // Having no travel record is not an error and logs nothing, whereas a travel record that
    // cannot be followed logs one.
    int errors;
  };
  const Case cases[] = {
      {"no provider (the main menu with a travel record)", nullptr, 0},
      {"another kind of loading data", nullptr, 0},
      {"one anchor", [](TravelLoadingSceneData& t) { t.path = std::make_shared<SplinePath>(SplinePath{}); }, 1},
      {"a visible waypoint past the anchors",
       [](TravelLoadingSceneData& t) { t.waypoints.push_back({"", true, "Loading/waypoint", ""}); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bus::DeregisterRequest<LoadingSceneData, const LoadingSceneData*>();
    Host::Log::ClearCaptured();
    if (c.spoil) {
      auto travel = Travel();
      c.spoil(*travel);
      Serve(travel);
    } else if (std::string(c.what).find("kind") != std::string::npos) {
      Serve(std::make_shared<CloudLoadingSceneData>());
    }
    auto* follower = Load();
    ASSERT_NE(follower, nullptr);
    EXPECT_FALSE(follower->line) << "nothing built";
    EXPECT_FALSE(follower->isMoving);
    EXPECT_EQ(Errors(), c.errors);
    // The old follower has to be gone before the next pass, or the search in Load could return it
    // instead of the new one.
    world->UnloadSceneAsync("Loading - Travel");
    Frames(2);
  }
}

TEST_F(TravelScreen, AZeroSpeedIsRefused) {
  // The record itself is valid, so the speed is the sole reason for the refusal.
  Serve(Travel());
  // Loaded scenes start after their load has been announced.
  world->sceneLoaded.AddListener(Host::Delegate<void(Host::Scene, Host::LoadSceneMode)>([&](Host::Scene, Host::LoadSceneMode) {
    // A step lasts its length divided by the speed, so a speed of 0 would give no usable duration.
    for (auto* f : world->FindObjectsOfType<FollowTravelPath>()) f->speed = 0;
  }));
  Host::Log::ClearCaptured();
  auto* follower = Load();
  ASSERT_NE(follower, nullptr);
  EXPECT_FALSE(follower->line);
  EXPECT_EQ(Errors(), 1);
}

}  // namespace
