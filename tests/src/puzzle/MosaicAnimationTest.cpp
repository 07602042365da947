// The mosaic of puzzle 4-2's ending: the three shader shifts over time, play, rewind, complete, fades.
#include <gtest/gtest.h>

#include "host/core/Log.h"
#include "host/loop/World.h"
#include "host/objects/GameObject.h"
#include "host/render/MeshRenderer.h"
#include "puzzle/levels/MosaicAnimationController.h"
#include "support/WorldFixture.h"

namespace {

using Velmora::Puzzle::MosaicAnimationController;

// Checks how one animation time becomes three shader values, and how playing, rewinding,
// completing and fading change them. The fixture builds a controller with three child renderers,
// and the tests read the values back from the renderers' materials. Those materials are in place
// once a time has been set or a play has begun, so each test does one of these first.
class Mosaic : public Testing::WorldFixture {
 protected:
  Mosaic() {
    Host::GameObject* root = world->CreateObject("Mosaic");
    mosaic = root->AddComponent<MosaicAnimationController>();
    // Looping over the fields' addresses lets one body create, parent and assign all three
    // renderers.
    for (auto* field : {&mosaic->fullRenderer, &mosaic->backHalfRenderer, &mosaic->frontHalfRenderer}) {
      Host::GameObject* part = world->CreateObject("Part");
      part->transform().SetParent(&root->transform());
      *field = Host::Handle<Host::MeshRenderer>(part->AddComponent<Host::MeshRenderer>());
    }
    mosaic->totalAnimTime = 4;
    // With 4 seconds in total, one shift lasts 4 / 40 = 0.1 s, which the expected values below
    // build on.
    mosaic->totalUniquePixelShifts = 40;
  }
  static float Shift(const Host::Handle<Host::MeshRenderer>& r) { return r->sharedMaterial->GetFloat(MosaicAnimationController::ShiftProperty); }
  static float Alpha(const Host::Handle<Host::MeshRenderer>& r) { return r->sharedMaterial->GetFloat(MosaicAnimationController::AlphaProperty); }
  // Adding 0.5 rounds to the nearest frame; a plain cast could lose one when a product such as 3.9
  // * 60 lands just below 234.
  void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

  MosaicAnimationController* mosaic = nullptr;
};

TEST_F(Mosaic, TheHalvesRunOneShiftBehindAndAheadOfTheFullPicture) {
  struct Case {
    float t, full, back, front;
  };
  // At t = 2 the full picture is at 2 / 4, the back half at (2 - 0.1) / 3.9 = 0.48718 and the
  // front half at 2 / 3.9 = 0.51282. The ends show the clamping: at 0 the back half would be
  // negative, at 4 the front half would pass 1.
  for (const Case& c : {Case{2, 0.5f, 0.48718f, 0.51282f}, Case{3.9f, 0.975f, 0.97436f, 1}, Case{0, 0, 0, 0}, Case{4, 1, 1, 1}}) {
    mosaic->SetCurrAnimTime(c.t);
    EXPECT_NEAR(Shift(mosaic->fullRenderer), c.full, 1e-4f) << "t " << c.t;
    EXPECT_NEAR(Shift(mosaic->backHalfRenderer), c.back, 1e-4f) << "t " << c.t;
    EXPECT_NEAR(Shift(mosaic->frontHalfRenderer), c.front, 1e-4f) << "t " << c.t;
  }
}

TEST_F(Mosaic, APlayTakesTheWholeTimeFromWhereverItStartsAndCallsBackOnce) {
  for (float from : {0.0f, 2.0f}) {
    int calls = 0;
    // From 2 the remaining half would take 2 s, yet the callback is still due after 4 s.
    mosaic->SetCurrAnimTime(from);
    mosaic->Play(Host::Action([&calls] { ++calls; }));
    Seconds(3.9f);
    EXPECT_EQ(calls, 0) << "from " << from;
    Seconds(0.2f);
    EXPECT_EQ(calls, 1) << "from " << from;
    for (auto* r : {&mosaic->fullRenderer, &mosaic->backHalfRenderer, &mosaic->frontHalfRenderer}) EXPECT_FLOAT_EQ(Shift(*r), 1);
  }
}

TEST_F(Mosaic, RewindStopsAPlayWithoutItsCallbackAndCompleteEndsItWithIt) {
  int calls = 0;
  mosaic->Play(Host::Action([&calls] { ++calls; }));
  Seconds(1);
  mosaic->Rewind();
  // Long enough for the stopped play to have ended, had it still been running.
  Seconds(4);
  EXPECT_EQ(calls, 0);
  for (auto* r : {&mosaic->fullRenderer, &mosaic->backHalfRenderer, &mosaic->frontHalfRenderer}) EXPECT_FLOAT_EQ(Shift(*r), 0);

  mosaic->Play(Host::Action([&calls] { ++calls; }));
  Seconds(1);
  // The callback runs inside the call, as no frame passes before the check.
  mosaic->Complete();
  EXPECT_EQ(calls, 1);
  for (auto* r : {&mosaic->fullRenderer, &mosaic->backHalfRenderer, &mosaic->frontHalfRenderer}) EXPECT_FLOAT_EQ(Shift(*r), 1);
  mosaic->Rewind();
  mosaic->Complete();  // without a play it only jumps to the end
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(Shift(mosaic->backHalfRenderer), 1);
}

TEST_F(Mosaic, AFadeOfNoTimeSetsTheAlphaAtOnceAndATimedOneReachesItsEnd) {
  mosaic->SetCurrAnimTime(0);  // the renderers get their own materials
  mosaic->Fade(0, 0);
  EXPECT_FLOAT_EQ(Alpha(mosaic->fullRenderer), 0);
  mosaic->Fade(1, 2);
  Seconds(1);
  EXPECT_NEAR(Alpha(mosaic->frontHalfRenderer), 0.5f, 0.02f);
  // Together 2.05 s, just past the fade's 2 s, so the end value is exact.
  Seconds(1.05f);
  EXPECT_FLOAT_EQ(Alpha(mosaic->backHalfRenderer), 1);
}

TEST_F(Mosaic, OneOrNoUniqueShiftCountsAsTwoWithOneErrorRatherThanDividingByZero) {
  for (int shifts : {1, 0}) {
    // One shift would last the whole 4 s, leaving 4 - 4 = 0 to divide by.
    mosaic->totalUniquePixelShifts = shifts;
    mosaic->SetCurrAnimTime(1);  // s = 2 with two shifts: back (1 - 2) / 2 -> 0, front 1 / 2
    EXPECT_FLOAT_EQ(Shift(mosaic->backHalfRenderer), 0);
    EXPECT_FLOAT_EQ(Shift(mosaic->frontHalfRenderer), 0.5f);
  }
  int errors = 0;
  for (const auto& line : Host::Log::Captured())
    if (line.text.find("a mosaic needs at least 2 unique pixel shifts") != std::string::npos) ++errors;
  // Two bad settings, one message: the error isn't repeated.
  EXPECT_EQ(errors, 1);
}

}  // namespace
