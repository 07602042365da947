// A dialogue actor's portrait on the stage, built from two layers of interface graphics: the face
// (expressions) and the body (poses). An emotion is one expression with one pose; switching shows
// the new layers' graphics and hides the rest, at once or by a 0.25 + 0.25 s cross-fade. The puppet
// fades as a whole (1 s), is tinted white while its actor speaks and grey otherwise, mirrors itself,
// and stands at its authored offset for the slot it is in.
//
// Sorting orders: the stage draws in hierarchy order, so the puppet keeps each graphic's order as a
// number (authored order = its place in the layer lists, plus the layer order the slot gives, plus 1
// on newly shown graphics during a cross-fade) for whatever draws by it.
//
// Every puppet must have the emotion "Neutral-Default"; one without it warns when it wakes and
// starts in its first emotion.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dialogue/IPuppet.h"
#include "host/math/Color.h"
#include "host/objects/Component.h"
#include "host/routines/RoutineRunner.h"

namespace Host {
template <class T>
class ComponentSchema;
}

namespace Velmora::Dialogue {

class Puppet : public Host::Component, public IPuppet {
 public:
  static constexpr float FadeDurationInSec = 1.0f;
  static constexpr float EmotionFadeTimeInSec = 0.25f;
  static constexpr Host::Color ActiveColor{1, 1, 1, 1};
  static constexpr Host::Color InactiveColor{0.75f, 0.75f, 0.75f, 1};
  static constexpr const char* DefaultEmotion = "Neutral-Default";

  std::vector<Emotion> emotions;
  std::vector<Expression> expressions;
  std::vector<Pose> poses;
  std::vector<Host::Handle<Host::Graphic>> expressionSprites;  // every graphic of the face layer
  std::vector<Host::Handle<Host::Graphic>> poseSprites;        // every graphic of the body layer
  std::vector<SlotOffset> slotOffsets;

  static void Describe(Host::ComponentSchema<Puppet>& s);

  // IPuppet.
  const Host::DialogueActor& Actor() const override { return actor_; }
  void SetActor(const Host::DialogueActor& actor) override { actor_ = actor; }
  Host::Transform& Transform() const override { return transform(); }
  const std::vector<SlotOffset>& SlotOffsets() const override { return slotOffsets; }
  bool IsVisible() const override { return isVisible; }
  void FadeIn() override;
  void FadeOut() override;
  void SetInvisible() override;
  void SetVisible() override;
  void Flip() override;
  void SetIsSpeaker(bool isSpeaker) override;
  void SetEmotion(const std::string& emotion) override;
  void SetEmotionImmediate(const std::string& emotion) override;
  void SetExpression(const std::string& expression) override { SetEmotion(expression + "-" + currentPose); }
  void SetExpressionImmediate(const std::string& expression) override { SetEmotionImmediate(expression + "-" + currentPose); }
  void SetPose(const std::string& pose) override { SetEmotion(currentExpression + "-" + pose); }
  void SetPoseImmediate(const std::string& pose) override { SetEmotionImmediate(currentExpression + "-" + pose); }
  void SetLayerOrder(int order) override;
  void SetSlot(DialogueSlot slotID) override;

  // Queries.
  const Emotion* GetEmotion(const std::string& id) const;
  const Expression* GetExpression(const std::string& id) const;
  const Pose* GetPose(const std::string& id) const;
  const std::string& CurrentEmotion() const { return currentEmotion; }
  const std::string& CurrentExpression() const { return currentExpression; }
  const std::string& CurrentPose() const { return currentPose; }
  bool IsFlipped() const { return flipped; }
  int LayerOrder() const { return layerOrder; }
  int SortingOrder(const Host::Graphic* sprite) const;
  bool IsCrossFading() const { return emotionFadeRoutine.IsRunning(); }

  void Awake() override;

 private:
  using Sprites = std::vector<Host::Graphic*>;
  Host::Routine CrossFade(Sprites previousExpression, Sprites previousPose, Sprites hideExpression, Sprites hidePose);
  // Every graphic of both layers, live ones only.
  Sprites AllSprites() const;
  // Takes the emotion's expression and pose as current; false when either is missing.
  bool TakeEmotion(const Emotion& emotion);
  void StopCrossFade();
  void ShowCurrent();
  bool WarnMissing(const std::string& id) const;

  Host::DialogueActor actor_;
  bool flipped = false;
  std::string currentEmotion;
  std::string currentExpression;
  std::string currentPose;
  Sprites currentExpressionSprites;
  Sprites currentPoseSprites;
  int layerOrder = 0;
  Host::RoutineHandle emotionFadeRoutine;
  bool emotionFadeStarted_ = false;
  bool isVisible = true;
  std::map<const Host::Graphic*, int> _originalSortOrder;
  std::map<const Host::Graphic*, int> sortOrder_;
};

}  // namespace Velmora::Dialogue
