/*
 * Queues unlock notifications and plays their banners one at a time. A notification takes an
 * accessor from the pool, fills it, appends it and starts the display routine if none is running.
 * The routine waits until the front accessor is available, builds its animation and waits for that
 * to end; OnAnimationComplete, run by the sequence's kill callback or by the routine itself,
 * returns the accessor to the pool and removes it from the queue. The front entry must stay in
 * place while its banner is on screen.
 */
#include "achievements/AchievementNotifier.h"

#include "achievements/AchievementsKeys.h"
#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/render/Texture2D.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/tween/ValueTween.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

HOST_REGISTER_COMPONENT(Velmora::Achievements::AchievementNotifier)

namespace Velmora::Achievements {

void AchievementNotifier::Describe(Host::ComponentSchema<AchievementNotifier>& s) {
  s.Field("label", &AchievementNotifier::label);
  s.Field("icon", &AchievementNotifier::icon);
  s.Field("parentContainer", &AchievementNotifier::parentContainer);
  s.Field("slideDuration", &AchievementNotifier::slideDuration);
  s.Field("holdDuration", &AchievementNotifier::holdDuration);
}

void AchievementNotifier::Start() {
  GrandCentralDispatch::RegisterCommand<INotifyAchievementUnlocked, AchievementPtr>(
      Host::Delegate<void(AchievementPtr)>(this, &AchievementNotifier::OnNotifyAchievementUnlocked));
  registered_ = true;
}

void AchievementNotifier::OnDestroy() {
  if (registered_) GrandCentralDispatch::DeregisterCommand<INotifyAchievementUnlocked, AchievementPtr>();
  registered_ = false;
  // The slides capture this, so a running sequence must not outlive the notifier.
  _animSequence.Kill();
}

void AchievementNotifier::OnNotifyAchievementUnlocked(AchievementPtr achievement) {
  if (!achievement) return;
  auto accessor = _achievementDataAccessorPool.GetPooledObject();
  if (!accessor) return;
  GetAchievementDataAsync(*accessor, std::move(achievement));
  _achievementQueue.push_back(std::move(accessor));
  // One routine serves the whole queue; a second one would animate the same container at the same
  // time.
  if (!_displayRoutine) _displayRoutine = StartCoroutine(DisplayAchievements());
}

// Despite its name this finishes before it returns. The display routine polls Available, so data
// completed later would also fit.
void AchievementNotifier::GetAchievementDataAsync(AchievementDataAccessor& accessor, AchievementPtr achievement) {
  accessor.Initialize(std::move(achievement));
}

void AchievementNotifier::OnAnimationComplete() {
  // The front is handed to the pool before the erase, which drops the queue's own reference to it.
  if (!_achievementQueue.empty()) {
    // Mended: the shown accessor goes back to the pool, which otherwise made a new one per banner.
    _achievementDataAccessorPool.ReturnToPool(_achievementQueue.front());
    _achievementQueue.erase(_achievementQueue.begin());
  }
  _animSequence = {};
}

void AchievementNotifier::OnDismiss() {
  // Passing true completes the sequence before killing it, so the container ends at x 0, the
  // target of the last slide, and not halfway.
  if (_animSequence.IsActive()) _animSequence.Kill(true);
}

Host::Routine AchievementNotifier::DisplayAchievements() {
  // Tested again after each banner, so notifications that arrive during one are shown by this same
  // routine.
  while (!_achievementQueue.empty()) {
    const std::shared_ptr<AchievementDataAccessor> shown = _achievementQueue.front();
    while (!shown->Available) co_yield nullptr;
    DisplayAchievement(*shown);
    while (_animSequence.IsActive()) co_yield nullptr;
    // A banner that died without its kill callback (no tween manager to run it) must not hold the queue.
    if (!_achievementQueue.empty() && _achievementQueue.front() == shown) OnAnimationComplete();
  }
  // Cleared so that the next notification starts a new routine.
  _displayRoutine = {};
}

void AchievementNotifier::DisplayAchievement(const AchievementDataAccessor& accessor) {
  // An error is only logged; the banner still shows with whatever title there is.
  if (accessor.Error) Host::Log::Error(*accessor.Error);
  if (label) label->text = accessor.DisplayTitle();
  if (accessor.AchievementIcon) {
    const auto& texture = accessor.AchievementIcon;
    // The rectangle covers the whole texture: a 128 by 64 icon gives (0, 0, 128, 64).
    iconSprite_ = {texture, Host::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                   CenterPivot};
    hasIconSprite_ = true;
  }

  // Without a container the width is 0 and the slides move nothing, but they still take their
  // time, so the queue advances at the usual pace.
  const float width = parentContainer ? parentContainer->rect().width : 0.0f;
  auto slide = [this](float to, float seconds) {
    return std::make_shared<Host::ValueTween<float>>([this] { return ContainerX(); },
                                                     [this](const float& x) { SetContainerX(x); }, to, seconds);
  };
  // Linked to the notifier, not to the container: a banner whose container is gone must still end, or
  // the queue stalls.
  _animSequence = Host::Sequence::Create();
  // For a container 400 wide with the default durations: x goes to -400 in 0.5 s, holds for 2 s
  // and returns to 0 in 0.5 s, 3 s in all.
  _animSequence.Append(slide(-width, slideDuration))
      .AppendInterval(holdDuration)
      .Append(slide(0.0f, slideDuration))
      .OnKill(Host::Action(this, &AchievementNotifier::OnAnimationComplete))
      .SetLink(Host::Handle<AchievementNotifier>(this));
}

float AchievementNotifier::ContainerX() const { return parentContainer ? parentContainer->anchoredPosition().x : 0.0f; }

// Changes x alone and keeps y. The handle is tested on each call because the container may go away
// in the middle of a banner.
void AchievementNotifier::SetContainerX(float x) {
  if (parentContainer) parentContainer->SetAnchoredPosition({x, parentContainer->anchoredPosition().y});
}

}  // namespace Velmora::Achievements
