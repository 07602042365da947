// The scene's cinematic starts with the scene: the cutscene when one is set, else the camera sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "effects/CinematicsController.h"
#include "host/cameracontrol/CameraCinematics.h"
#include "host/objects/GameObject.h"
#include "host/timeline/CutscenePlayer.h"
#include "support/WorldFixture.h"

namespace {

// One row of the table: which references the controller is given and which player must then be
// running. Both players are present in every scene built from a row, so the controller's fields
// are the only thing that differs between cases.
struct StartCase {
  const char* name;
  bool withCutscene;
  bool withCamera;
  bool cutscenePlays;
  bool cameraPlays;
};

class CinematicsStart : public Testing::WorldFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CinematicsStart, PlaysTheCutsceneFirstElseTheCameraSequence) {
  const StartCase& c = GetParam();
  // Starts as an object because a default json value is null. The case with neither reference then
  // still passes an empty set of fields.
  nlohmann::json fields = nlohmann::json::object();
  if (c.withCutscene) fields["cutsceneToPlay"] = "Cutscene";
  if (c.withCamera) fields["cameraCinematics"] = "Camera";
  // The controller refers to the players by object name. Both last 10 s, so the one that starts is
  // still playing after the single frame below.
  const nlohmann::json scene = {
      {"objects",
       {{{"name", "Cutscene"}, {"components", {{{"type", "CutscenePlayer"}, {"fields", {{"duration", 10}}}}}}},
        {{"name", "Camera"},
         {"components",
          {{{"type", "Camera"}},
           {{"type", "CameraController2D"}},
           {{"type", "CameraCinematics"}, {"fields", {{"steps", {{{"targetPosition", {3, 0}}, {"duration", 10}}}}}}}}}},
        {{"name", "Cinematics"}, {"components", {{{"type", "CinematicsController"}, {"fields", fields}}}}}}}};
  world->BuildScene("Cinematics", "Scenes/Cinematics", scene, Host::LoadSceneMode::Additive);
  Frame();
  EXPECT_EQ(world->Find("Cutscene")->GetComponent<Host::CutscenePlayer>()->IsPlaying(), c.cutscenePlays) << c.name;
  EXPECT_EQ(world->Find("Camera")->GetComponent<Host::CameraCinematics>()->IsPlaying(), c.cameraPlays) << c.name;
  // Having nothing to play is allowed, so the case with neither reference must not log a warning.
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, CinematicsStart,
                         ::testing::Values(StartCase{"both set", true, true, true, false},
                                           StartCase{"camera only", false, true, false, true},
                                           StartCase{"neither", false, false, false, false}),
                         [](const auto& info) {
                           // Parameter names in gtest may hold only letters, digits and
                           // underscores, so "both set" becomes "both_set".
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
