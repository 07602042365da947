/*
 * Stages dialogue puppets by keeping two records: a map from actor name to each puppet made so
 * far, and the slots, which say who is on stage now. Staging calls look the actor up in the slots,
 * then move or change the puppet found there; a puppet that leaves is parked under the standby
 * object and stays in the map for its next entrance. Bus events drive the speaker tint, the
 * nameplate side, and the clearing and refilling of the slots. Awake must run first, since it
 * fills the slot list that the look-ups and the layout walk.
 */
#include "dialogue/DialoguePuppetManager.h"

#include <cmath>

#include "dialogue/DialogueEngine.h"
#include "dialogue/DialogueKeys.h"
#include "dialogue/PuzzleActor.h"
#include "framework/DirectionFromText.h"
#include "framework/GrandCentralDispatch.h"
#include "framework/InstancesTracker.h"
#include "host/camera/Camera.h"
#include "host/core/Log.h"
#include "host/dialogue/DialogueManager.h"
#include "host/input/Screen.h"
#include "host/objects/GameObject.h"
#include "host/objects/Transform.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/scenes/SceneLoader.h"
#include "host/tween/Tweens.h"
#include "host/ui/RectTransform.h"

HOST_REGISTER_COMPONENT(Velmora::Dialogue::DialoguePuppetManager)

namespace Velmora::Dialogue {

using Bus = GrandCentralDispatch;

namespace {
// Both id and name must agree here, whereas the map of made puppets is keyed by name alone.
bool SameActor(const Host::DialogueActor& a, const Host::DialogueActor& b) { return a.id == b.id && a.name == b.name; }
}  // namespace

void DialoguePuppetManager::Describe(Host::ComponentSchema<DialoguePuppetManager>& s) {
  using M = DialoguePuppetManager;
  s.Field("actorPuppetMap", &M::actorPuppetMap)
      .Field("leftPrimarySlot", &M::leftPrimarySlot)
      .Field("leftSecondarySlot", &M::leftSecondarySlot)
      .Field("leftSoloSlot", &M::leftSoloSlot)
      .Field("rightPrimarySlot", &M::rightPrimarySlot)
      .Field("rightSecondarySlot", &M::rightSecondarySlot)
      .Field("rightSoloSlot", &M::rightSoloSlot)
      .Field("standbye", &M::standbye)
      .Field("puppetCam", &M::puppetCam)
      .Field("existsInTransitionScene", &M::existsInTransitionScene)
      .Field("puppetManagerConfigs", &M::puppetManagerConfigs)
      .Field("fitToCanvas", &M::fitToCanvas);
}

void DialoguePuppetManager::Awake() {
  map_ = ActorPuppetMap::Load(actorPuppetMap);
  activePuppets.clear();
  // The order matters: ApplyLayout treats the first three entries as the left side. The list must
  // also be filled before ClearSlots and ApplyLayout, which would otherwise find no slots to work
  // on.
  puppetSlots = {leftPrimarySlot, leftSecondarySlot, leftSoloSlot, rightPrimarySlot, rightSecondarySlot, rightSoloSlot};
  ClearSlots();
  ApplyLayout();
  listening_ = true;
  Bus::RegisterBroadcastListener<IActorSpeaking, Host::CharacterInfo>({this, &DialoguePuppetManager::OnActorSpeaking});
  Bus::RegisterBroadcastListener<IDialogueEnded, std::string>({this, &DialoguePuppetManager::OnDialogueEnded});
  Bus::RegisterBroadcastListener<DialogueEngine, GameState>({this, &DialoguePuppetManager::OnGameStateEvent});
  // A stage in a transition scene stops here: it hears the broadcasts above but neither takes the
  // command, answers the request nor announces itself.
  if (existsInTransitionScene) return;
  registered_ = true;
  Bus::RegisterCommand<ISetClearPuppetsOnEnd, bool>({this, &DialoguePuppetManager::SetClearPuppetsOnEnd});
  Bus::RegisterRequest<DialoguePuppetManager, DialoguePuppetManager*>({this, &DialoguePuppetManager::Self});
  Bus::Broadcast<DialoguePuppetManager, DialoguePuppetManager*>(this);
}

// Each flag mirrors what Awake got done, so a stage that never woke deregisters nothing.
void DialoguePuppetManager::OnDestroy() {
  if (listening_) {
    listening_ = false;
    Bus::DeregisterBroadcastListener<IActorSpeaking, Host::CharacterInfo>({this, &DialoguePuppetManager::OnActorSpeaking});
    Bus::DeregisterBroadcastListener<IDialogueEnded, std::string>({this, &DialoguePuppetManager::OnDialogueEnded});
    Bus::DeregisterBroadcastListener<DialogueEngine, GameState>({this, &DialoguePuppetManager::OnGameStateEvent});
  }
  // These deregistrations name no handler, so the flag keeps a transition-scene stage from
  // withdrawing a command and request it did not register.
  if (registered_) {
    registered_ = false;
    Bus::DeregisterCommand<ISetClearPuppetsOnEnd, bool>();
    Bus::DeregisterRequest<DialoguePuppetManager, DialoguePuppetManager*>();
  }
}

void DialoguePuppetManager::LateUpdate() {
  if (Host::Screen::width() != laidOutWidth_ || Host::Screen::height() != laidOutHeight_) ApplyLayout();
}

// Runs on waking and again after each change of screen size. The steps depend on each other: the
// config may change the camera's size, and that size then sets both the stage scale and the
// default slot positions.
void DialoguePuppetManager::ApplyLayout() {
  // Recorded first, so that LateUpdate sees matching numbers and lays out once per size change
  // instead of every frame.
  laidOutWidth_ = Host::Screen::width();
  laidOutHeight_ = Host::Screen::height();
  Host::Camera* camera = puppetCam.Get();
  const float aspect = camera ? camera->aspect() : 16.f / 9.f;
  const PuppetManagerConfig* config = nullptr;
  // The first config within 0.01 of the camera's aspect wins, so list order decides between close
  // entries. At 16:9 (about 1.778) a config written as 1.77 or 1.78 matches, while 1.6 does not.
  for (const PuppetManagerConfig& c : puppetManagerConfigs)
    if (std::fabs(c.aspectRatio - aspect) < 0.01f) {
      config = &c;
      break;
    }
  if (config && config->overrideCamSize && camera) camera->orthographicSize = config->camOrthographicSize;
  // Read after the override above, so the scale and the corners use the new size. Without a camera
  // the layout assumes size 20 and an aspect of 16:9.
  const float size = camera ? camera->orthographicSize : 20.f;
  if (fitToCanvas && Host::Screen::height() > 0) {
    // The stage's height in canvas units (a scaled canvas has fewer of them than the screen has pixels).
    float height = static_cast<float>(Host::Screen::height());
    if (const Host::Transform* parent = transform().parent())
      if (const auto* rect = parent->gameObject()->GetComponent<Host::RectTransform>(); rect && rect->rect().height > 0)
        height = rect->rect().height;
    // The orthographic size is half the view's height, hence the doubling. A parent 1080 units
    // high with size 20 gives 1080 / 40 = 27 canvas units per stage unit.
    const float scale = height / (2 * size);
    transform().localScale = {scale, scale, 1};
  }
  if (config && config->overrideSlotPositions) {
    leftSlotPos = config->leftSlotPos;
    rightSlotPos = config->rightSlotPos;
  } else {
    // With size 20 and aspect 16:9 the bases fall at about (-35.6, -20) and (35.6, -20).
    leftSlotPos = {-size * aspect, -size, 0};
    rightSlotPos = {size * aspect, -size, 0};
  }
  // Only the slots' local positions are set. All three slots of a side share one base, so primary,
  // secondary and solo differ through the offsets that a puppet brings itself.
  for (std::size_t i = 0; i < puppetSlots.size(); ++i)
    if (PuppetSlot* slot = puppetSlots[i].Get()) slot->transform().localPosition = i < 3 ? leftSlotPos : rightSlotPos;
}

// Answers only for puppets now held by a slot. One that has been made but is parked or sliding out
// gives nullopt, which is how the other methods tell staged from unstaged.
std::optional<DialogueSlot> DialoguePuppetManager::GetSlotID(const Host::DialogueActor& actor) const {
  for (const auto& handle : puppetSlots)
    if (PuppetSlot* slot = handle.Get(); slot && slot->Puppet() && SameActor(slot->Puppet()->Actor(), actor)) return slot->slotID;
  return std::nullopt;
}

// Matches on the slot's own slotID, not on its index in the list, so the ids set on the slots must
// be distinct; with a duplicate, the first one is returned.
PuppetSlot* DialoguePuppetManager::GetSlot(DialogueSlot id) const {
  for (const auto& handle : puppetSlots)
    if (PuppetSlot* slot = handle.Get(); slot && slot->slotID == id) return slot;
  return nullptr;
}

IPuppet* DialoguePuppetManager::GetPuppet(DialogueSlot id) const {
  PuppetSlot* slot = GetSlot(id);
  return slot ? slot->Puppet() : nullptr;
}

// Finds a puppet whether or not it is on stage. An entry whose handle has gone empty gives null,
// and GetNewPuppet then makes a replacement and overwrites the entry.
IPuppet* DialoguePuppetManager::GetPuppet(const Host::DialogueActor& actor) const {
  const auto it = activePuppets.find(actor.name);
  return it == activePuppets.end() ? nullptr : it->second.Get();
}

IPuppet* DialoguePuppetManager::GetNewPuppet(const Host::DialogueActor& actor) {
  if (IPuppet* existing = GetPuppet(actor)) return existing;
  // Mended: an actor the map does not know could not be made and the staging went on without a
  // puppet. It is one error, and the staging call does nothing.
  const std::string* path = map_.Find(actor.name);
  if (!path) {
    Host::Log::ErrorFormat("Actor {0} has no puppet in the actor puppet map {1}; it cannot be staged.", actor.name, actorPuppetMap);
    return nullptr;
  }
  // Made under the standby object, or under the stage itself when none is set.
  Host::GameObject* parent = standbye.Get();
  Host::GameObject* made = Host::InstantiateTemplate(*path, parent ? &parent->transform() : &transform());
  Puppet* puppet = made ? made->GetComponent<Puppet>() : nullptr;
  if (!puppet) {
    Host::Log::ErrorFormat("Puppet template {0} of actor {1} has no Puppet; it cannot be staged.", *path, actor.name);
    return nullptr;
  }
  // The actor must be set before the puppet enters a slot, because GetSlotID compares the actor
  // held by each slot's puppet.
  puppet->SetActor(actor);
  activePuppets[actor.name] = Host::Handle<Puppet>(puppet);
  // A new puppet starts hidden; SetActorSlot makes it visible when it is staged.
  puppet->SetInvisible();
  return puppet;
}

// Used as the last step of leaving: RemoveActor calls it when the slide to the edge completes.
void DialoguePuppetManager::SetPuppetToStandbye(IPuppet* puppet) {
  Host::GameObject* parent = standbye.Get();
  puppet->Transform().SetParent(parent ? &parent->transform() : &transform(), true);
  puppet->Transform().localPosition = {};
}

// An actor already in another slot slides across from where he stands; one who is not on stage is
// first placed beyond his side's edge. Either way, SetPuppetSlide performs the final movement.
void DialoguePuppetManager::SetActorSlot(const Host::DialogueActor& actor, DialogueSlot slotID, bool flip) {
  // The target slot is emptied first, and its occupant starts sliding out while the new puppet
  // comes in.
  if (IPuppet* occupant = GetPuppet(slotID)) RemoveActor(occupant->Actor());
  IPuppet* puppet = GetNewPuppet(actor);
  if (!puppet) return;
  puppet->SetVisible();
  // Read before the puppet is taken out of its old slot, since afterwards GetSlotID would no
  // longer find the actor.
  const std::optional<DialogueSlot> previous = GetSlotID(actor);
  // Keeping the world position (true) lets a puppet that changes slots start its slide from where
  // it is seen now.
  puppet->Transform().SetParent(&transform(), true);
  const bool left = IsLeftSlot(slotID);
  if (previous) {
    if (PuppetSlot* from = GetSlot(*previous)) from->RemovePuppet();
    puppet->SetVisible();
  } else {
    // The puppet's first offset for this slot is used, or zero when it lists none.
    const auto& offsets = puppet->SlotOffsets();
    Host::Vector3 o{};
    for (const SlotOffset& offset : offsets)
      if (offset.slot == slotID) {
        o = offset.offset;
        break;
      }
    PuppetSlot* target = GetSlot(slotID);
    const Host::Vector3 p = (target ? target->transform().localPosition : Host::Vector3{}) + o;
    // Only y and z come from the slot and offset; x is the off-stage edge. With a slot at (-35.6,
    // -20, 0) and an offset of (3, 2, 0), a left entrance starts at (-55, -18, 0).
    puppet->Transform().localPosition = {left ? -OffStageX : OffStageX, p.y, p.z};
    // A puppet entering on the left is mirrored in x. One that moves between slots skips this and
    // keeps the scale it has.
    puppet->Transform().localScale = {left ? -1.f : 1.f, 1, 1};
  }
  PuppetSlot* slot = GetSlot(slotID);
  if (!slot) {
    Host::Log::ErrorFormat("DialoguePuppetManager: Error, unknown puppet slot {0}", ToText(slotID));
    return;
  }
  slot->SetPuppetSlide(puppet, SlideEffectDuration, previous ? GetSlot(*previous) : nullptr, flip);
}

void DialoguePuppetManager::RemoveActor(const Host::DialogueActor& actor) {
  const std::optional<DialogueSlot> s = GetSlotID(actor);
  if (!s) {
    Host::Log::ErrorFormat("Actor {0} cannot slide out of frame because it isn't in the frame", actor.name);
    return;
  }
  PuppetSlot* slot = GetSlot(*s);
  // Visibility is read before the slot lets go of the puppet and put back afterwards, so a visible
  // puppet is seen leaving and a hidden one is not revealed.
  const bool wasVisible = slot->Puppet()->IsVisible();
  IPuppet* puppet = slot->RemovePuppet();
  if (wasVisible) puppet->SetVisible();
  // Leaving, it hangs from the stage (not the slot it left) until it reaches the edge.
  puppet->Transform().SetParent(&transform(), true);
  const Host::Vector3 at = puppet->Transform().position();
  // The tween works in world space, so the stage-local edge is converted and only x changes. For
  // an unrotated stage at world x 960 with scale 27, the left edge is 960 - 55 * 27 = -525.
  const Host::Vector3 edge = transform().TransformPoint({IsLeftSlot(*s) ? -OffStageX : OffStageX, 0, 0});
  Host::Handle<DialoguePuppetManager> self(this);
  // The stage owns the puppet for the scene's life; the handle covers a stage gone with its scene.
  puppet->StartMove(Host::Tweens::Move(puppet->Transform(), {edge.x, at.y, at.z}, SlideEffectDuration).OnComplete([self, puppet] {
    if (DialoguePuppetManager* stage = self.Get()) stage->SetPuppetToStandbye(puppet);
  }));
}

void DialoguePuppetManager::ToFront(const Host::DialogueActor& actor) {
  PlaceInFront(actor, true, "Actor {0} is not in the scene and cannot be brought to the front");
}

void DialoguePuppetManager::ToBack(const Host::DialogueActor& actor) {
  PlaceInFront(actor, false, "Actor {0} is not in the scene and cannot be sent to the back");
}

// The message is a format string whose {0} receives the actor's name. Both slots are written each
// time, so the result does not depend on their earlier orders.
void DialoguePuppetManager::PlaceInFront(const Host::DialogueActor& actor, bool front, std::string_view notOnStage) {
  const std::optional<DialogueSlot> s = GetSlotID(actor);
  if (!s) {
    Host::Log::ErrorFormat(notOnStage, actor.name);
    return;
  }
  // A solo slot has no partner, and the arithmetic below would wrongly pair it with a secondary
  // slot.
  if (IsSoloSlot(*s)) return;
  // Partners: LeftPrimary with LeftSecondary, RightPrimary with RightSecondary.
  const int index = static_cast<int>(*s);
  // Index 0 pairs with 1 and 3 with 4: a multiple of three steps up, and the others step down.
  const auto partner = static_cast<DialogueSlot>(index % 3 == 0 ? index + 1 : index - 1);
  GetSlot(*s)->SetLayerOrder(front ? 4 : 0);
  if (PuppetSlot* other = GetSlot(partner)) other->SetLayerOrder(front ? 0 : 4);
}

template <class F>
void DialoguePuppetManager::OnStaged(const Host::DialogueActor& actor, F&& operation) {
  const std::optional<DialogueSlot> s = GetSlotID(actor);
  if (!s) {
    Host::Log::WarningFormat("Actor is not in a slot {0}", actor.name);
    return;
  }
  // The dereference relies on GetSlotID returning only slots that hold a puppet, and on distinct
  // slot ids, so that GetPuppet reaches the same slot.
  operation(*GetPuppet(*s));
}

// These forwarders act only on a staged actor; for a parked one, OnStaged logs a warning and
// leaves the puppet unchanged.
void DialoguePuppetManager::FadeIn(const Host::DialogueActor& a) { OnStaged(a, [](IPuppet& p) { p.FadeIn(); }); }
void DialoguePuppetManager::FadeOut(const Host::DialogueActor& a) { OnStaged(a, [](IPuppet& p) { p.FadeOut(); }); }
void DialoguePuppetManager::SetInvisible(const Host::DialogueActor& a) { OnStaged(a, [](IPuppet& p) { p.SetInvisible(); }); }
void DialoguePuppetManager::SetVisible(const Host::DialogueActor& a) { OnStaged(a, [](IPuppet& p) { p.SetVisible(); }); }
void DialoguePuppetManager::Flip(const Host::DialogueActor& a) { OnStaged(a, [](IPuppet& p) { p.Flip(); }); }
void DialoguePuppetManager::SetEmotion(const Host::DialogueActor& a, const std::string& e) {
  // Capturing by reference holds because OnStaged runs the operation before it returns; storing it
  // for later would leave the reference dangling.
  OnStaged(a, [&](IPuppet& p) { p.SetEmotion(e); });
}
void DialoguePuppetManager::SetEmotionImmediate(const Host::DialogueActor& a, const std::string& e) {
  OnStaged(a, [&](IPuppet& p) { p.SetEmotionImmediate(e); });
}
void DialoguePuppetManager::SetExpression(const Host::DialogueActor& a, const std::string& e) {
  OnStaged(a, [&](IPuppet& p) { p.SetExpression(e); });
}
void DialoguePuppetManager::SetExpressionImmediate(const Host::DialogueActor& a, const std::string& e) {
  OnStaged(a, [&](IPuppet& p) { p.SetExpressionImmediate(e); });
}
void DialoguePuppetManager::SetPose(const Host::DialogueActor& a, const std::string& e) {
  OnStaged(a, [&](IPuppet& p) { p.SetPose(e); });
}
void DialoguePuppetManager::SetPoseImmediate(const Host::DialogueActor& a, const std::string& e) {
  OnStaged(a, [&](IPuppet& p) { p.SetPoseImmediate(e); });
}

// Visits every occupied slot so that the previous speaker is unset in the same pass. A null actor
// leaves nobody marked as speaker.
void DialoguePuppetManager::SetSpeaker(const Host::DialogueActor* actor) {
  for (const auto& handle : puppetSlots)
    if (PuppetSlot* slot = handle.Get(); slot && slot->Puppet())
      slot->Puppet()->SetIsSpeaker(actor && SameActor(slot->Puppet()->Actor(), *actor));
}

void DialoguePuppetManager::SetNameplateDirection(Direction direction) {
  Bus::Broadcast<ISetDialogueNameplateDirection, Direction>(direction);
}

void DialoguePuppetManager::SetNameplateDirection(DialogueSlot slot) {
  SetNameplateDirection(IsLeftSlot(slot) ? Direction::LEFT : Direction::RIGHT);
}

void DialoguePuppetManager::OnActorSpeaking(Host::CharacterInfo speaker) {
  // Player lines and id -1 change nothing, so the tint and nameplate stay as the line before left
  // them.
  if (speaker.isPlayer || speaker.id == -1) return;
  Host::DialogueManager* runtime = Host::DialogueManager::Current();
  const Host::DialogueActor* actor = runtime ? runtime->masterDatabase().FindActor(speaker.id) : nullptr;
  // Mended: a line whose actor id the databases do not know had no actor to look up; it is one
  // warning, and the stage stays as it is.
  if (!actor) {
    Host::Log::WarningFormat("A line is spoken by actor id {0}, which no dialogue database knows; the stage is left as it is.",
                             speaker.id);
    return;
  }
  const std::optional<DialogueSlot> s = GetSlotID(*actor);
  // Having a puppet is not enough, since puppets off stage remain in the map; the speaker must
  // hold a slot too.
  if (GetPuppet(*actor) && s) {
    SetNameplateDirection(*s);
    SetSpeaker(actor);
    return;
  }
  // Only reports. The narration and puzzle actor cases below still run, and the puppets' speaker
  // marks are left as they were.
  if (_expectPuppets)
    Host::Log::ErrorFormat("An actor is speaking for which there is no active puppet in the puppet slots: {0}", speaker.nameInDatabase);
  if (actor->name == "Narration") {
    SetNameplateDirection(Direction::NONE);
    return;
  }
  // Mended: a speaker who stands in the scene as a puzzle actor rather than on the stage (Corlin in
  // his hold) kept the nameplate of the line before, so his name sat under Nalweh's puppet on the
  // left; it turns to the side of the screen he stands on.
  if (const std::optional<Direction> side = PuzzleActorSide(actor->name)) SetNameplateDirection(*side);
}

// The first active actor with a matching name decides. On a screen 1920 wide, x = 961 gives RIGHT,
// while the exact middle, 960, counts as LEFT.
std::optional<Direction> DialoguePuppetManager::PuzzleActorSide(const std::string& actorName) {
  const Host::Camera* camera = Host::Camera::main();
  if (!camera || Host::Screen::width() <= 0) return std::nullopt;
  for (PuzzleActor* puzzleActor : InstancesTracker<PuzzleActor>::Instances()) {
    if (!puzzleActor || puzzleActor->actorName != actorName || !puzzleActor->gameObject()->activeInHierarchy()) continue;
    const float x = camera->WorldToScreenPoint(puzzleActor->transform().position()).x;
    return x > 0.5f * static_cast<float>(Host::Screen::width()) ? Direction::RIGHT : Direction::LEFT;
  }
  return std::nullopt;
}

void DialoguePuppetManager::OnDialogueEnded(std::string) {
  if (_clearPuppetsOnEnd) ClearSlots();
}

// RemoveActor empties slots but does not change the list of handles, so removing inside this loop
// does not disturb the iteration.
void DialoguePuppetManager::ClearSlots() {
  for (const auto& handle : puppetSlots)
    if (PuppetSlot* slot = handle.Get(); slot && slot->Puppet()) RemoveActor(slot->Puppet()->Actor());
}

void DialoguePuppetManager::OnGameStateEvent(GameState state) {
  if (state == GameState::Pause) Pause();
  else if (state == GameState::Resume) Resume();
}

void DialoguePuppetManager::Pause() {
  activeActorsOnPause.clear();
  activePuppetSlotsOnPause.clear();
  // Actor and slot are pushed together, so the two lists stay the same length and an index means
  // the same puppet in both. This must precede ClearSlots, which empties the slots being read.
  for (const auto& handle : puppetSlots)
    if (PuppetSlot* slot = handle.Get(); slot && slot->Puppet()) {
      activeActorsOnPause.push_back(slot->Puppet()->Actor());
      activePuppetSlotsOnPause.push_back(slot->slotID);
    }
  paused_ = true;
  ClearSlots();
}

void DialoguePuppetManager::Resume() {
  // Mended: a resume without a pause read lists that were never filled; it is logged and skipped.
  if (!paused_) {
    Host::Log::Warning("The dialogue stage was resumed without a pause; nobody is put back.");
    return;
  }
  // Actors return in slot order through the normal staging call, without a flip. Cleared slots
  // hold nobody, so they enter from the edge again.
  for (std::size_t i = 0; i < activeActorsOnPause.size() && i < activePuppetSlotsOnPause.size(); ++i)
    SetActorSlot(activeActorsOnPause[i], activePuppetSlotsOnPause[i], false);
}

}  // namespace Velmora::Dialogue
