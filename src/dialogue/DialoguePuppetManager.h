// The dialogue stage: six places, three on each side of the screen. Staging calls (the Lua functions
// of the dialogue engine) bring actors on: each actor's puppet is made on first use from the
// actor-to-puppet map, slides in from its side's edge or across from its old place, slides out
// again, moves front and back with its partner, and takes emotion and visibility changes. Every
// line tints the speaker's puppet and turns the panel's nameplate to its side. The stage clears
// itself when a conversation ends (unless told not to), and on a dialogue pause, putting everyone
// back on resume.
//
// Coordinates: the stage's own frame is the puppet camera's view (orthographic size s, aspect a):
// the slot bases default to its bottom corners (-s*a, -s) and (s*a, -s), and a puppet enters from
// x = -55 or 55. The stage is drawn on a canvas, its root scaled so that the view fills the screen.
//
// Bus: listens to IActorSpeaking, IDialogueEnded and Broadcast<DialogueEngine, GameState>; unless it
// exists in a transition scene it handles Command<ISetClearPuppetsOnEnd, bool>, provides
// Request<DialoguePuppetManager, DialoguePuppetManager*> and announces itself once with
// Broadcast<DialoguePuppetManager, DialoguePuppetManager*> when it wakes.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/ActorPuppetMap.h"
#include "dialogue/DialogueSlot.h"
#include "dialogue/Puppet.h"
#include "dialogue/PuppetManagerConfig.h"
#include "dialogue/PuppetSlot.h"
#include "framework/Direction.h"
#include "framework/GameState.h"
#include "host/dialogue/ConversationState.h"
#include "host/objects/Component.h"
#include "host/camera/Camera.h"
#include "host/objects/GameObject.h"
#include "host/objects/Handle.h"

namespace Host {
template <class T>
class ComponentSchema;
}  // namespace Host

namespace Velmora::Dialogue {

class DialoguePuppetManager : public Host::Component {
 public:
  static constexpr float SlideEffectDuration = 0.25f;
  // Where entering and leaving puppets stand, in the stage's frame: past either edge of the view.
  static constexpr float OffStageX = 55;

  std::string actorPuppetMap;  // resource path of the ActorPuppetMap
  Host::Handle<PuppetSlot> leftPrimarySlot, leftSecondarySlot, leftSoloSlot;
  Host::Handle<PuppetSlot> rightPrimarySlot, rightSecondarySlot, rightSoloSlot;
  Host::Handle<Host::GameObject> standbye;
  Host::Handle<Host::Camera> puppetCam;
  bool existsInTransitionScene = false;
  std::vector<PuppetManagerConfig> puppetManagerConfigs;
  // On a screen canvas: the stage scales itself when it wakes so that the camera's view fills the
  // screen's height (the art-free stage has no camera of its own to draw through).
  bool fitToCanvas = false;

  static void Describe(Host::ComponentSchema<DialoguePuppetManager>& s);
  static bool IsLeftSlot(DialogueSlot slot) { return static_cast<int>(slot) < 3; }
  static bool IsSoloSlot(DialogueSlot slot) { return slot == DialogueSlot::LeftSolo || slot == DialogueSlot::RightSolo; }

  // Staging.
  void SetActorSlot(const Host::DialogueActor& actor, DialogueSlot slotID, bool flip = false);
  void MoveToSlot(const Host::DialogueActor& actor, DialogueSlot slot, bool flip = false) { SetActorSlot(actor, slot, flip); }
  void RemoveActor(const Host::DialogueActor& actor);
  void ToFront(const Host::DialogueActor& actor);
  void ToBack(const Host::DialogueActor& actor);
  void FadeIn(const Host::DialogueActor& actor);
  void FadeOut(const Host::DialogueActor& actor);
  void SetInvisible(const Host::DialogueActor& actor);
  void SetVisible(const Host::DialogueActor& actor);
  void Flip(const Host::DialogueActor& actor);
  void SetEmotion(const Host::DialogueActor& actor, const std::string& emotion);
  void SetEmotionImmediate(const Host::DialogueActor& actor, const std::string& emotion);
  void SetExpression(const Host::DialogueActor& actor, const std::string& expression);
  void SetExpressionImmediate(const Host::DialogueActor& actor, const std::string& expression);
  void SetPose(const Host::DialogueActor& actor, const std::string& pose);
  void SetPoseImmediate(const Host::DialogueActor& actor, const std::string& pose);
  void ExpectPuppets(bool expect) { _expectPuppets = expect; }
  void SetSpeaker(const Host::DialogueActor* actor);
  void SetNoSpeaker() { SetSpeaker(nullptr); }
  void SetNameplateDirection(Direction direction);
  void SetNameplateDirection(DialogueSlot slot);
  void ClearSlots();
  void Pause();
  void Resume();

  // Look-ups.
  std::optional<DialogueSlot> GetSlotID(const Host::DialogueActor& actor) const;
  PuppetSlot* GetSlot(DialogueSlot slot) const;
  IPuppet* GetPuppet(DialogueSlot slot) const;
  IPuppet* GetPuppet(const Host::DialogueActor& actor) const;
  // The existing or a newly made puppet; null (after one error) when the map has no template.
  IPuppet* GetNewPuppet(const Host::DialogueActor& actor);
  void SetPuppetToStandbye(IPuppet* puppet);
  bool ExpectsPuppets() const { return _expectPuppets; }
  bool ClearsPuppetsOnEnd() const { return _clearPuppetsOnEnd; }
  Host::Vector3 LeftSlotPos() const { return leftSlotPos; }
  Host::Vector3 RightSlotPos() const { return rightSlotPos; }

  void Awake() override;
  void OnDestroy() override;
  // A window of another size lays the stage out again (its scale and the slots at its corners).
  void LateUpdate() override;

  // Bus handlers.
  void OnActorSpeaking(Host::CharacterInfo speaker);
  void OnDialogueEnded(std::string title);
  void OnGameStateEvent(GameState state);
  void SetClearPuppetsOnEnd(bool clear) { _clearPuppetsOnEnd = clear; }

 private:
  DialoguePuppetManager* Self() { return this; }
  // Runs the puppet operation on the actor's staged puppet; warns when the actor is in no slot.
  template <class F>
  void OnStaged(const Host::DialogueActor& actor, F&& operation);
  void ApplyLayout();
  // ToFront (front) and ToBack: the actor's slot and its partner trade layer orders 4 and 0.
  void PlaceInFront(const Host::DialogueActor& actor, bool front, std::string_view notOnStage);
  // The screen half (LEFT, RIGHT) where the active puzzle actor of that name stands; none without one.
  static std::optional<Direction> PuzzleActorSide(const std::string& actorName);

  ActorPuppetMap map_;
  std::map<std::string, Host::Handle<Puppet>> activePuppets;
  std::vector<Host::Handle<PuppetSlot>> puppetSlots;  // the six places in DialogueSlot order
  bool _expectPuppets = false;
  bool _clearPuppetsOnEnd = true;
  Host::Vector3 leftSlotPos{}, rightSlotPos{};
  int laidOutWidth_ = 0, laidOutHeight_ = 0;  // the screen the layout was made for
  std::vector<Host::DialogueActor> activeActorsOnPause;
  std::vector<DialogueSlot> activePuppetSlotsOnPause;
  bool paused_ = false;
  bool listening_ = false;
  bool registered_ = false;
};

}  // namespace Velmora::Dialogue
