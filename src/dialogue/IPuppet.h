// What the dialogue stage asks of a puppet: the portrait of one dialogue actor.
#pragma once

#include <string>
#include <vector>

#include "dialogue/DialogueSlot.h"
#include "dialogue/PuppetParts.h"
#include "host/dialogue/DialogueDatabase.h"
#include "host/tween/Tweener.h"

namespace Host {
class Transform;
}

namespace Velmora::Dialogue {

class IPuppet {
 public:
  virtual ~IPuppet() = default;

  virtual const Host::DialogueActor& Actor() const = 0;
  virtual void SetActor(const Host::DialogueActor& actor) = 0;
  virtual Host::Transform& Transform() const = 0;
  virtual const std::vector<SlotOffset>& SlotOffsets() const = 0;
  virtual bool IsVisible() const = 0;
  virtual void FadeIn() = 0;
  virtual void FadeOut() = 0;
  virtual void SetInvisible() = 0;
  virtual void SetVisible() = 0;
  virtual void Flip() = 0;
  virtual void SetIsSpeaker(bool isSpeaker) = 0;
  virtual void SetEmotion(const std::string& emotion) = 0;
  virtual void SetEmotionImmediate(const std::string& emotion) = 0;
  virtual void SetExpression(const std::string& expression) = 0;
  virtual void SetExpressionImmediate(const std::string& expression) = 0;
  virtual void SetPose(const std::string& pose) = 0;
  virtual void SetPoseImmediate(const std::string& pose) = 0;
  virtual void SetLayerOrder(int order) = 0;
  virtual void SetSlot(DialogueSlot slotID) = 0;

  // The puppet's one slide across the stage: a new one ends the running one first, so two moves
  // never pull it two ways (the stage's slides in and out go through here).
  void StartMove(Host::Tweener move) {
    move_.Kill();
    move_ = std::move(move);
  }
  void StopMove() { move_.Kill(); }
  bool IsMoving() const { return move_.IsActive(); }

 private:
  Host::Tweener move_;
};

}  // namespace Velmora::Dialogue
