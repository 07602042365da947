// Shows unlocked achievements one after another in a banner that slides in, holds and slides back.
// Owns INotifyAchievementUnlocked on the bus.
#pragma once

#include <memory>
#include <vector>

#include "achievements/Achievement.h"
#include "achievements/AchievementDataAccessor.h"
#include "framework/RecyclableObjectPool.h"
#include "host/math/Rect.h"
#include "host/math/Vector.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "host/tween/Sequence.h"

namespace Host {
template <class T>
class ComponentSchema;
class Image;
class RectTransform;
class Text;
}  // namespace Host

namespace Velmora::Achievements {

class AchievementNotifier : public Host::Component {
 public:
  static void Describe(Host::ComponentSchema<AchievementNotifier>& s);

  static constexpr Host::Vector2 CenterPivot{0.5f, 0.5f};

  // A sprite made over a whole icon texture. The interface image draws sprite-collection frames, so the
  // banner keeps the icon's sprite here; the image keeps its previous frame.
  struct IconSprite {
    std::shared_ptr<const Host::Texture2D> texture;
    Host::Rect rect;
    Host::Vector2 pivot;
  };

  // Authored.
  Host::Handle<Host::Text> label;
  Host::Handle<Host::Image> icon;
  Host::Handle<Host::RectTransform> parentContainer;  // slides left by its own width and back
  float slideDuration = 0.5f;  // seconds
  float holdDuration = 2.0f;   // seconds

  void Start() override;
  void OnDestroy() override;

  void OnNotifyAchievementUnlocked(AchievementPtr achievement);
  // The banner's animation ended (at its end or dismissed): the next one may show.
  void OnAnimationComplete();
  // Ends the running banner at once, at its end position.
  void OnDismiss();

  // Element 0 is the one on screen.
  const std::vector<std::shared_ptr<AchievementDataAccessor>>& queue() const { return _achievementQueue; }
  bool IsAnimating() const { return _animSequence.IsActive(); }
  bool IsDisplaying() const { return static_cast<bool>(_displayRoutine); }
  const IconSprite* iconSprite() const { return hasIconSprite_ ? &iconSprite_ : nullptr; }
  const RecyclableObjectPool<AchievementDataAccessor>& pool() const { return _achievementDataAccessorPool; }

 private:
  Host::Routine DisplayAchievements();
  void DisplayAchievement(const AchievementDataAccessor& accessor);
  void GetAchievementDataAsync(AchievementDataAccessor& accessor, AchievementPtr achievement);
  float ContainerX() const;
  void SetContainerX(float x);

  RecyclableObjectPool<AchievementDataAccessor> _achievementDataAccessorPool{5};
  std::vector<std::shared_ptr<AchievementDataAccessor>> _achievementQueue;
  Host::Sequence _animSequence;
  Host::RoutineHandle _displayRoutine;
  IconSprite iconSprite_;
  bool hasIconSprite_ = false;
  bool registered_ = false;
};

}  // namespace Velmora::Achievements
