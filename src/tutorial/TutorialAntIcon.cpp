#include "tutorial/TutorialAntIcon.h"

#include "framework/InstancesTracker.h"
#include "host/tween/Tweens.h"

namespace Velmora::Tutorial {

void TutorialAntIcon::Awake() { InstancesTracker<TutorialAntIcon>::Register(this); }

void TutorialAntIcon::OnDestroy() {
  Unhighlight();
  InstancesTracker<TutorialAntIcon>::Deregister(this);
}

void TutorialAntIcon::Highlight() {
  Unhighlight();
  Host::Tweens::LocalScale(transform(), ScaleFactor, HighlightDuration)
      .SetEase(Host::Ease::InQuad)
      .SetLoops(-1, Host::LoopType::Yoyo);
}

void TutorialAntIcon::Unhighlight() {
  Host::Tweens::Rewind(&transform());
  Host::Tweens::Kill(&transform());
}

}  // namespace Velmora::Tutorial

HOST_REGISTER_COMPONENT(Velmora::Tutorial::TutorialAntIcon)
