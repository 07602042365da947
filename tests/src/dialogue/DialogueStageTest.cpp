// The puppet stage and the props on the bundled stage template with its two puppet templates:
// entries and slides, front and back, the speaker's tint and nameplate, emotions, pause and resume,
// and the mended races of slides and cross-fades.
#include <gtest/gtest.h>

#include "dialogue/DialogueEngine.h"
#include "dialogue/PuzzleActor.h"
#include "framework/GameState.h"
#include "host/camera/Camera.h"
#include "host/objects/Transform.h"
#include "host/ui/Graphic.h"
#include "tests/src/dialogue/DialogueStageFixture.h"

namespace {

using namespace Velmora;
using namespace Velmora::Dialogue;

// The helpers look actors up by name and read the scene directly: which object a puppet hangs
// under tells whether it stands in a slot or has been put away under standby.
class DialogueStage : public Testing::DialogueStageFixture {
 protected:
  // Null when the actor has no puppet or when it is of another type. A puppet taken off the stage
  // is still found here, which lets tests check where it went.
  Puppet* PuppetOf(const char* name) const { return dynamic_cast<Puppet*>(puppets->GetPuppet(Actor(name))); }
  // Needs an actor who has been staged at some time, because the puppet is used without a null
  // check.
  Host::Transform* ParentOf(const char* name) const { return PuppetOf(name)->transform().parent(); }
  Host::Transform* SlotObject(DialogueSlot slot) const { return &puppets->GetSlot(slot)->transform(); }
  Host::Transform* Standby() const { return &puppets->standbye->transform(); }
  // Seconds of frames until the actor's slide ends.
  float SlideTime(const char* name) {
    // The bound keeps a slide that never ends from hanging the test: after 240 frames the time
    // returned is far beyond the expected one and the comparison fails.
    int frames = 0;
    while (PuppetOf(name)->IsMoving() && frames < 240) Frame(), ++frames;
    return static_cast<float>(frames) * Testing::FrameStep;
  }
  // A face counts as shown only if its object exists and it and all its parents are active, so a
  // face without an object reads as hidden.
  bool Shown(const Puppet* p, const std::string& face) const {
    auto* t = p->transform().Find("Face/Face " + face);
    return t && t->gameObject()->activeInHierarchy();
  }
};

TEST_F(DialogueStage, NewLeftActorEntersFromMinusFiftyFiveMirroredAndSlidesInAQuarter) {
  puppets->SetActorSlot(Actor("Nalweh"), DialogueSlot::LeftPrimary);
  Puppet* nalweh = PuppetOf("Nalweh");
  ASSERT_NE(nalweh, nullptr);
  // Read before any frame has run, so these are the values the entry starts from.
  EXPECT_FLOAT_EQ(nalweh->transform().localPosition.x, -55);
  // While sliding in, the puppet carries the left side's mirroring in its own scale. On arrival it
  // hangs under the slot object, which is mirrored itself, so its own scale has to return to 1;
  // keeping -1 would turn it round twice.
  EXPECT_FLOAT_EQ(nalweh->transform().localScale.x, -1);
  EXPECT_FLOAT_EQ(nalweh->transform().localPosition.y, puppets->LeftSlotPos().y);
  EXPECT_NEAR(SlideTime("Nalweh"), 0.25f, 0.02f);
  EXPECT_EQ(ParentOf("Nalweh"), SlotObject(DialogueSlot::LeftPrimary));
  EXPECT_FLOAT_EQ(nalweh->transform().localScale.x, 1) << "the slot object carries the mirror";
  puppets->SetActorSlot(Actor("Torvesa"), DialogueSlot::RightPrimary);
  EXPECT_FLOAT_EQ(PuppetOf("Torvesa")->transform().localPosition.x, 55);
  EXPECT_FLOAT_EQ(PuppetOf("Torvesa")->transform().localScale.x, 1);
}

TEST_F(DialogueStage, SlidesAcrossTakeHalfASecondAndAlongOneSideAQuarter) {
  struct Case {
    DialogueSlot to;
    float seconds;
  };
  // Each pass puts Nalweh back in LeftPrimary and lets that slide finish first. The measured move
  // therefore starts from rest: to RightSecondary it crosses the stage and takes 0.5 seconds, to
  // LeftSecondary it stays on its side and takes 0.25.
  for (const Case c : {Case{DialogueSlot::RightSecondary, 0.5f}, Case{DialogueSlot::LeftSecondary, 0.25f}}) {
    puppets->SetActorSlot(Actor("Nalweh"), DialogueSlot::LeftPrimary);
    SlideTime("Nalweh");
    puppets->MoveToSlot(Actor("Nalweh"), c.to);
    EXPECT_NEAR(SlideTime("Nalweh"), c.seconds, 0.02f) << ToText(c.to);
    EXPECT_EQ(ParentOf("Nalweh"), SlotObject(c.to));
    EXPECT_EQ(puppets->GetSlotID(Actor("Nalweh")), c.to);
  }
}

TEST_F(DialogueStage, SlideEndActsOnItsOwnPuppetNotOnTheSlotsNextHolder) {
  puppets->SetActorSlot(Actor("Nalweh"), DialogueSlot::LeftPrimary);
  // Five frames are about 0.08 seconds of a quarter-second entry, so Nalweh is still on the way in
  // when the slot changes hands.
  Frames(5);
  puppets->SetActorSlot(Actor("Torvesa"), DialogueSlot::LeftPrimary);
  // Long enough for both slides to end. If the end of a slide looked up the slot's holder instead
  // of its own puppet, Nalweh's end would act on Torvesa.
  Frames(30);
  EXPECT_EQ(ParentOf("Nalweh"), Standby()) << "Nalweh slid out when Torvesa took the place";
  EXPECT_EQ(ParentOf("Torvesa"), SlotObject(DialogueSlot::LeftPrimary));
  EXPECT_EQ(puppets->GetSlotID(Actor("Torvesa")), DialogueSlot::LeftPrimary);
}

TEST_F(DialogueStage, RemovalDuringTheEntryWinsOverTheEntrysLateEnd) {
  puppets->SetActorSlot(Actor("Nalweh"), DialogueSlot::LeftPrimary);
  Frames(5);
  // Removed in the middle of the entry, whose end is still to come. That end must not hang the
  // puppet back under the slot once the removal has sent it away.
  puppets->RemoveActor(Actor("Nalweh"));
  Frames(30);
  EXPECT_EQ(ParentOf("Nalweh"), Standby());
  EXPECT_FALSE(puppets->GetSlotID(Actor("Nalweh")).has_value());
}

TEST_F(DialogueStage, FrontAndBackMovePartnersAndLeaveSoloSlotsAlone) {
  puppets->SetActorSlot(Actor("Nalweh"), DialogueSlot::LeftSolo);
  puppets->SetActorSlot(Actor("Torvesa"), DialogueSlot::RightSecondary);
  // Staging may have logged something of its own; from here on the captured log holds just what
  // ToFront writes.
  Host::Log::ClearCaptured();
  puppets->ToFront(Actor("Nalweh"));
  // A solo slot has no partner to change places with, so the request is ignored silently and the
  // order stays 0.
  EXPECT_EQ(puppets->GetSlot(DialogueSlot::LeftSolo)->LayerOrder(), 0);
  EXPECT_EQ(Host::Log::Captured().size(), 0u);
  puppets->ToFront(Actor("Torvesa"));
  // The two slots of a side swap between 0 and 4: with the secondary in front at 4 the primary
  // drops to 0, and ToBack reverses the pair. The partner slot moves even though nobody stands in
  // it.
  EXPECT_EQ(puppets->GetSlot(DialogueSlot::RightSecondary)->LayerOrder(), 4);
  EXPECT_EQ(puppets->GetSlot(DialogueSlot::RightPrimary)->LayerOrder(), 0);
  // The puppet takes on its slot's order, so both must change together.
  EXPECT_EQ(PuppetOf("Torvesa")->LayerOrder(), 4);
  puppets->ToBack(Actor("Torvesa"));
  EXPECT_EQ(PuppetOf("Torvesa")->LayerOrder(), 0);
  EXPECT_EQ(puppets->GetSlot(DialogueSlot::RightPrimary)->LayerOrder(), 4);
}

TEST_F(DialogueStage, SpeakerIsWhiteTheOtherGreyAndTheNameplateTurnsToTheSpeakersSide) {
  ASSERT_TRUE(Runtime().StartConversation("Stage"));
  puppets->SetActorSlot(Actor("Nalweh"), DialogueSlot::LeftPrimary);
  puppets->SetActorSlot(Actor("Torvesa"), DialogueSlot::RightPrimary);
  Host::Log::ClearCaptured();
  puppets->ExpectPuppets(true);
  // Line 1 was Narration's; line 2 is Nalweh's, line 3 Torvesa's.
  ui->OnContinue();
  ui->OnContinue();
  const Host::Graphic* torvesa = PuppetOf("Torvesa")->poseSprites.front().Get();
  const Host::Graphic* nalweh = PuppetOf("Nalweh")->poseSprites.front().Get();
  EXPECT_EQ(torvesa->color, (Host::Color{1, 1, 1, 1}));
  // The listener is dimmed to three quarters in each colour while its alpha stays 1, so it turns
  // grey without becoming see-through.
  EXPECT_EQ(nalweh->color, (Host::Color{0.75f, 0.75f, 0.75f, 1}));
  EXPECT_TRUE(ui->subtitleRightNameplate->gameObject()->activeInHierarchy());
  EXPECT_EQ(ui->subtitleRightNameplate->text, "Torvesa");
  EXPECT_FALSE(ui->subtitleLeftNameplate->gameObject()->activeInHierarchy());
  // The runtime gives an actor it does not know the id -1, which changes nothing; an id that no
  // database knows (mended) is one warning and changes nothing either.
  ui->OnContinue();
  EXPECT_EQ(torvesa->color, (Host::Color{1, 1, 1, 1}));
  // Sent straight over the bus, since a conversation from the database could not produce a speaker
  // with an unknown id.
  Host::CharacterInfo stranger;
  stranger.id = 99;
  Bus::Broadcast<IActorSpeaking, Host::CharacterInfo>(stranger);
  EXPECT_TRUE(Testing::LogMentions("actor id 99, which no dialogue database knows"));
  EXPECT_EQ(torvesa->color, (Host::Color{1, 1, 1, 1}));
}

TEST_F(DialogueStage, NarrationWithoutAPuppetHidesTheNameplatesAndIsAnErrorWhenPuppetsAreExpected) {
  // Set before the start, because the narrator speaks the very first line and the check runs as
  // that line begins.
  puppets->ExpectPuppets(true);
  ASSERT_TRUE(Runtime().StartConversation("Stage"));
  EXPECT_TRUE(Host::Log::Contains("An actor is speaking for which there is no active puppet in the puppet slots: Narration"));
  EXPECT_FALSE(ui->subtitleLeftNameplate->gameObject()->activeInHierarchy());
  EXPECT_FALSE(ui->subtitleRightNameplate->gameObject()->activeInHierarchy());
}

// Corlin speaks from his place in the hold, not from the stage: his name sat under Nalweh's puppet on
// the left. A speaker standing in the scene as a puzzle actor gets the nameplate on his own side.
TEST_F(DialogueStage, SpeakerStandingInTheSceneHasHisNameOnHisOwnSideNotUnderTheStagedPuppet) {
  // The side is judged through the main camera. It looks at x = 0 with an orthographic half-height
  // of 5, so an actor at x = 4 appears right of the middle and one at -4 left of it.
  Host::GameObject* cameraObject = world->CreateObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<Host::Camera>()->orthographicSize = 5;
  Host::GameObject* torvesa = world->CreateObject("Torvesa");
  // The name ties this scene object to the speaker in the database; Torvesa is never given a slot
  // here.
  torvesa->AddComponent<PuzzleActor>()->actorName = "Torvesa";
  struct Case {
    float x;
    bool right;
  };
  // Nalweh is always staged on the side opposite Torvesa. A nameplate that merely stayed where the
  // last puppet's line had put it would therefore be on the wrong side and fail.
  for (const Case c : {Case{4, true}, Case{-4, false}}) {
    SCOPED_TRACE(c.x);
    torvesa->transform().SetPosition({c.x, 0, 0});
    ASSERT_TRUE(Runtime().StartConversation("Stage"));
    puppets->SetActorSlot(Actor("Nalweh"), c.right ? DialogueSlot::LeftPrimary : DialogueSlot::RightPrimary);
    ui->OnContinue();  // Nalweh's line: the nameplate on Nalweh's side
    ui->OnContinue();  // Torvesa's, from the scene
    ASSERT_EQ(LineId(), 3);
    const auto& shown = c.right ? ui->subtitleRightNameplate : ui->subtitleLeftNameplate;
    const auto& hidden = c.right ? ui->subtitleLeftNameplate : ui->subtitleRightNameplate;
    EXPECT_TRUE(shown->gameObject()->activeInHierarchy());
    EXPECT_EQ(shown->text, "Torvesa");
    EXPECT_FALSE(hidden->gameObject()->activeInHierarchy());
    Runtime().StopConversation();
    Frame();
  }
}

TEST_F(DialogueStage, ConversationEndClearsTheStageUnlessTurnedOff) {
  // The setting holds until the next command changes it, so both values are sent explicitly. With
  // false Nalweh keeps the slot after the end, with true the slot is empty.
  for (bool clear : {false, true}) {
    Bus::Command<ISetClearPuppetsOnEnd, bool>(clear);
    ASSERT_TRUE(Runtime().StartConversation("Short"));
    puppets->SetActorSlot(Actor("Nalweh"), DialogueSlot::LeftPrimary);
    ui->OnContinue();
    Frames(30);
    EXPECT_EQ(puppets->GetSlotID(Actor("Nalweh")).has_value(), !clear) << clear;
  }
}

TEST_F(DialogueStage, ExpressionJoinsTheCurrentPoseAndWarnsWhenTheEmotionIsMissing) {
  puppets->SetActorSlot(Actor("Nalweh"), DialogueSlot::LeftPrimary);
  // Only the expression is given; the pose is taken from the current emotion. "Happy" with the
  // pose "Default" becomes "Happy-Default".
  puppets->SetExpression(Actor("Nalweh"), "Happy");
  EXPECT_EQ(PuppetOf("Nalweh")->CurrentEmotion(), "Happy-Default");
  puppets->SetExpression(Actor("Nalweh"), "Angry");
  EXPECT_TRUE(Host::Log::Contains("Actor Nalweh does not have the emotion Angry-Default"));
  // The refused change leaves the old emotion in place and does not fall back to a neutral one.
  EXPECT_EQ(PuppetOf("Nalweh")->CurrentEmotion(), "Happy-Default");
}

TEST_F(DialogueStage, CrossFadeSwapsOnlyTheFaceAndAnImmediateSwitchStopsIt) {
  puppets->SetActorSlot(Actor("Nalweh"), DialogueSlot::LeftPrimary);
  Puppet* nalweh = PuppetOf("Nalweh");
  // The body graphic is shared by the emotions, so fading it along with the faces would make the
  // whole figure flicker at each change.
  const Host::Graphic* body = nalweh->poseSprites.front().Get();
  nalweh->SetEmotion("Happy-Default");
  Frames(60);
  EXPECT_TRUE(Shown(nalweh, "Happy"));
  EXPECT_FALSE(Shown(nalweh, "Neutral"));
  EXPECT_FLOAT_EQ(body->color.a, 1) << "the shared body is never faded";
  EXPECT_EQ(nalweh->SortingOrder(body), nalweh->LayerOrder() + 3);
  // Mended: an immediate switch during a cross-fade was later hidden by the fade's second half.
  nalweh->SetEmotion("Worried-Default");
  Frames(5);
  nalweh->SetEmotionImmediate("Neutral-Default");
  Frames(60);
  EXPECT_TRUE(Shown(nalweh, "Neutral"));
  EXPECT_FALSE(Shown(nalweh, "Worried"));
  EXPECT_FALSE(Shown(nalweh, "Happy"));
  const Host::Graphic* face = nalweh->expressionSprites.front().Get();
  // The stopped fade must not leave a face half transparent: full alpha has to be restored as well
  // as the right object shown.
  EXPECT_FLOAT_EQ(face->color.a, 1);
}

TEST_F(DialogueStage, PauseClearsTheStageAndResumePutsEveryoneBack) {
  // Mended: a resume without a pause is a warning and puts nobody anywhere.
  Bus::Broadcast<DialogueEngine, GameState>(GameState::Resume);
  EXPECT_TRUE(Testing::LogMentions("resumed without a pause"));
  puppets->SetActorSlot(Actor("Nalweh"), DialogueSlot::LeftPrimary);
  // The last argument turns the puppet round. The flip is part of what must survive the pause,
  // besides the slot.
  puppets->SetActorSlot(Actor("Torvesa"), DialogueSlot::RightSolo, true);
  Frames(30);
  Bus::Broadcast<DialogueEngine, GameState>(GameState::Pause);
  // The puppets need time to leave, and the slot is given up as well: during the pause the actor
  // has no slot, so the resume has to rely on what was remembered.
  Frames(30);
  EXPECT_FALSE(puppets->GetSlotID(Actor("Nalweh")).has_value());
  Bus::Broadcast<DialogueEngine, GameState>(GameState::Resume);
  Frames(30);
  EXPECT_EQ(puppets->GetSlotID(Actor("Nalweh")), DialogueSlot::LeftPrimary);
  EXPECT_EQ(puppets->GetSlotID(Actor("Torvesa")), DialogueSlot::RightSolo);
  EXPECT_TRUE(PuppetOf("Torvesa")->IsFlipped()) << "the earlier flip stays";
}

TEST_F(DialogueStage, ActorWithoutAPuppetTemplateIsOneErrorAndNoStaging) {
  puppets->SetActorSlot(Actor("Narration"), DialogueSlot::LeftPrimary);
  EXPECT_TRUE(Testing::LogMentions("Actor Narration has no puppet in the actor puppet map"));
  // The slot stays empty after the refusal instead of being held by an actor without a puppet.
  EXPECT_EQ(puppets->GetPuppet(DialogueSlot::LeftPrimary), nullptr);
}

TEST_F(DialogueStage, PropsShowOneAtATimeUnderTheStageAndGuardHidingNothing) {
  // Nothing is shown yet, so hiding and fading out have no prop to work on and must simply return.
  props->HideProp();
  props->FadeOutProp();
  props->ShowProp("Nope");
  EXPECT_TRUE(Host::Log::Contains("Cannot find prop Nope"));
  props->FadeInProp("Nope");
  // A name without a prop must leave the shown prop empty, whether it was asked for at once or
  // with a fade.
  EXPECT_EQ(props->ShownProp(), nullptr);
  props->ShowProp("Pendant");
  // Kept to compare identities later: the prop that comes back after the fade must be this same
  // object.
  DialoguePropItemController* pendant = props->ShownProp();
  ASSERT_NE(pendant, nullptr);
  EXPECT_EQ(pendant->transform().parent(), &props->shown->transform());
  props->FadeOutProp();
  Frames(100);
  EXPECT_EQ(props->ShownProp(), nullptr);
  // The faded prop is moved, not destroyed, which is why the pointer taken earlier may still be
  // used here.
  EXPECT_EQ(pendant->transform().parent(), &props->standbye->transform()) << "made and kept under the stage";
  props->ShowProp("Pendant");
  EXPECT_EQ(props->ShownProp(), pendant) << "one instance per name";
}

TEST_F(DialogueStage, FadeOutOfAPropWithoutGraphicsWarnsAndHidesAtOnce) {
  // The object has no graphic at all, so there is nothing whose fade could end and trigger the
  // callback.
  auto* bare = world->CreateObject("Bare")->AddComponent<DialoguePropItemController>();
  bool hidden = false;
  bare->FadeOut([&] { hidden = true; });
  EXPECT_TRUE(Host::Log::Contains("FadeOut called without there being any sprites to fade out."));
  // No frame has run since the call, so the callback was made inside FadeOut. Without it, whoever
  // waits for the prop to disappear would never go on.
  EXPECT_TRUE(hidden);
}

}  // namespace
