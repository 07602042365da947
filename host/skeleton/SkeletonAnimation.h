// One body of a skeleton, animated: our stand-in for a skeletal-animation runtime's component.
//
// The body comes from a skeleton resource (SkeletonData.h). Track 0 plays one animation at a time,
// looping or holding its last frame, advanced by the frame's game time times `timeScale`; the
// empty animation (SetEmptyAnimation) mixes out to the body's setup pose, the first frame of its
// first animation. Other tracks are refused with a warning.
//
// Art-free drawing: the body is the Sprite on the same object, whose frame (in the skeleton's
// collection) follows the animation and whose colour is the skin's tint with the skeleton's alpha;
// a TextMesh on a child, when there is one, fades and hides with it and keeps its authored text (the
// actor's name); with `labelAnimationState` set it names what plays instead, "<body>: <animation>"
// ("<body>: setup" on the empty animation), a developer's aid a player never sees. Without a Sprite
// the animation still runs, unseen.
//
// Scene fields: "skeletonData" (resource path), "body", "skin" (empty: the body's first),
// "animationName" (started when it wakes; empty: the setup pose), "loop", "timeScale",
// "labelAnimationState".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/objects/Component.h"
#include "host/skeleton/SkeletonData.h"

namespace Host {

template <class T>
class ComponentSchema;

class SkeletonAnimation : public Component {
 public:
  static void Describe(ComponentSchema<SkeletonAnimation>& s);

  std::string skeletonData;
  std::string body;
  std::string skin;
  std::string animationName;
  bool loop = true;
  float timeScale = 1;
  bool labelAnimationState = false;

  // Queries. The animation state exists once the body has been found (when the component wakes).
  const SkeletonBody* Body() const { return body_; }
  bool HasAnimationState() const { return body_ != nullptr; }
  const SkeletonAnimationData* FindAnimation(std::string_view name) const;
  // The animation on track 0; empty for the empty animation.
  const std::string& CurrentAnimationName() const;
  bool IsEmptyAnimation() const { return current_ == nullptr; }
  bool IsLooping() const { return loop_; }
  float TrackTime() const { return trackTime_; }
  // The mix duration given to the last SetEmptyAnimation; 0 otherwise.
  float MixDuration() const { return mixDuration_; }
  float Alpha() const { return alpha_; }
  const std::string& SkinName() const;
  bool IsRendererEnabled() const { return rendererEnabled_; }
  // The sprite frame the body shows now.
  const std::string& CurrentFrameName() const { return frame_; }
  // "<body>: <animation>", what the label shows with labelAnimationState.
  const std::string& Label() const { return label_; }

  // Changes. Each returns false (and changes nothing) when it cannot apply: no animation state, an
  // unknown name, a track other than 0.
  bool SetAnimation(int track, std::string_view name, bool loopIt);
  bool SetEmptyAnimation(int track, float mixDuration);
  // Track 0 goes to the empty animation at once.
  void ClearTracks();
  bool SetSkin(std::string_view name);
  // Clamped to 0..1.
  void SetAlpha(float alpha);
  void SetRendererEnabled(bool enabled);

  void Awake() override;
  void Update() override;

 private:
  bool CheckTrack(int track, const char* what) const;
  // Shows the present state on the sprite and the label.
  void Apply();

  std::shared_ptr<const SkeletonData> data_;
  const SkeletonBody* body_ = nullptr;
  const SkeletonSkin* skin_ = nullptr;
  const SkeletonAnimationData* current_ = nullptr;
  const SkeletonAnimationData* mixingOut_ = nullptr;  // held while the empty animation mixes in
  bool loop_ = false;
  float trackTime_ = 0;
  float mixOutTime_ = 0;  // where the outgoing animation stood when the mix began
  float mixDuration_ = 0;
  float alpha_ = 1;
  bool rendererEnabled_ = true;
  std::string frame_;
  std::string label_;
};

}  // namespace Host
