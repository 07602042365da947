// A timeline authored in a scene: a camera shot with keys, an object shown by an activation clip on
// its actor track, and an event clip that starts another timeline.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/camera/Camera.h"
#include "host/core/Format.h"
#include "host/objects/GameObject.h"
#include "host/timeline/CutscenePlayer.h"
#include "support/WorldFixture.h"

namespace {

// The fixture loads an authored scene and keeps pointers to two timelines, the camera and a hidden
// door. Loading finishes during the one Frame call, so the lookups have to come after it. The
// tests then move the intro timeline by hand with Advance or Sample and read the effect on the
// other objects.
class AuthoredTimeline : public Testing::WorldFixture {
 protected:
  AuthoredTimeline() {
    op = world->LoadSceneAsync("TimelineIntro", Host::LoadSceneMode::Additive);
    Frame();
    intro = world->Find("Intro")->GetComponent<Host::CutscenePlayer>();
    echo = world->Find("Echo")->GetComponent<Host::CutscenePlayer>();
    camera = world->Find("Main Camera")->GetComponent<Host::Camera>();
    door = FindDoor();
  }
  // Only root objects are compared, in every loaded scene, and null is returned when none has the
  // name.
  Host::GameObject* FindDoor() const {
    // Find sees only active objects; the door starts hidden.
    for (int i = 0; i < world->sceneCount(); ++i)
      for (auto* root : world->GetSceneAt(i).GetRootGameObjects())
        if (root->name == "Door") return root;
    return nullptr;
  }

  // Kept so that a test can ask whether the load failed before it relies on the objects.
  std::shared_ptr<Host::AsyncOperation> op;
  Host::CutscenePlayer* intro = nullptr;
  Host::CutscenePlayer* echo = nullptr;
  Host::Camera* camera = nullptr;
  Host::GameObject* door = nullptr;
};

TEST_F(AuthoredTimeline, PlaysTheShotTheActivationAndTheEventAsAuthored) {
  ASSERT_FALSE(op->failed());
  // ASSERT ends the test here if a lookup found nothing, before a null pointer is used below.
  ASSERT_TRUE(intro && echo && camera && door);
  EXPECT_EQ(Host::Log::CountAtLeast(Host::LogLevel::Warning), 0u);
  intro->Play();
  intro->Advance(1);  // halfway through the shot
  EXPECT_NEAR(camera->transform().position().x, 2, 1e-4f);
  EXPECT_NEAR(camera->transform().position().z, -10, 1e-4f) << "an axis without keys keeps its value";
  // The size ends at 3, so being 4 at half time puts its start at 5: (5 + 3) / 2 = 4.
  EXPECT_NEAR(camera->orthographicSize, 4, 1e-4f) << "an in-out ease is halfway at half time";
  EXPECT_TRUE(door->activeSelf());
  EXPECT_TRUE(echo->IsPlaying()) << "the event clip at 1 s started the other timeline";
  // The time is now 1 + 0.75 = 1.75 s, past the end of the activation clip.
  intro->Advance(0.75f);
  EXPECT_FALSE(door->activeSelf()) << "the activation clip ended at 1.5 s";
  // This step goes beyond the end of the timeline: it stops, and the camera keeps the values of
  // the last keys.
  intro->Advance(1);
  EXPECT_FALSE(intro->IsPlaying());
  EXPECT_NEAR(camera->transform().position().x, 4, 1e-4f);
  EXPECT_NEAR(camera->orthographicSize, 3, 1e-4f);
}

// Sample applies the state of one moment directly, forwards or backwards, and does not start the
// timeline. The section supplies the time by name, so the test need not repeat the number from the
// scene.
TEST_F(AuthoredTimeline, SamplingAtASectionShowsThatMomentWithoutPlaying) {
  const Host::TimelineSection* section = intro->FindSection("Door opens");
  ASSERT_NE(section, nullptr);
  intro->Sample(section->time);
  EXPECT_TRUE(door->activeSelf());
  EXPECT_NEAR(camera->transform().position().x, 1, 1e-4f);
  EXPECT_FALSE(intro->IsPlaying());
  // Going back to the start has to hide the door again, so sampling also undoes what a later
  // moment had shown.
  intro->Sample(0);
  EXPECT_FALSE(door->activeSelf());
  EXPECT_FALSE(echo->IsPlaying());
}

TEST(AuthoredTimelineErrors, ABadKeyAndAnUnknownParameterAreReportedWithTheirPlace) {
  Host::World world;
  const auto shot = [](const char* ease, const char* parameter) {
    // Doubled braces come out as single ones in the JSON. The placeholders are numbered because
    // the name appears before the ease in the text but is passed after it.
    return nlohmann::json::parse(Host::Format(R"({{"objects": [{{"name": "Shot", "components": [{{"type": "CameraShot",
      "fields": {{"parameters": [{{"name": "{1}", "curves": [[{{"time": 0, "value": 1, "ease": "{0}"}}]]}}]}}}}]}}]}})",
                                              ease, parameter));
  };
  // Each scene has one mistake only: this one pairs an accepted parameter with an unknown ease,
  // the next a known ease with a parameter the shot cannot apply.
  world.BuildScene("BadEase", "Scenes/BadEase", shot("Wobbly", "fieldOfView"), Host::LoadSceneMode::Additive);
  EXPECT_TRUE(Host::Log::Contains("Scenes/BadEase: Shot > CameraShot.parameters: unknown ease 'Wobbly'"));
  world.BuildScene("BadName", "Scenes/BadName", shot("Linear", "zoom"), Host::LoadSceneMode::Additive);
  EXPECT_TRUE(Host::Log::Contains("CameraShot Shot: animated parameter 'zoom' with 1 curves is not one a camera shot can apply."));
}

}  // namespace
