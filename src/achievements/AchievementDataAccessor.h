// The banner's view of one achievement: the platform's description when there is one, else the
// authored title, and the icon. Recycled by the notifier's pool.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "achievements/Achievement.h"
#include "framework/IRecyclable.h"
#include "services/PlatformAchievement.h"

namespace Velmora::Achievements {

class AchievementDataAccessor : public IRecyclable {
 public:
  AchievementPtr SourceAchievement;
  bool Available = false;             // title and icon are known
  std::optional<std::string> Error;   // logged when the banner shows
  std::shared_ptr<const PlatformAchievementDescription> AchievementDescription;
  std::shared_ptr<const Host::Texture2D> AchievementIcon;

  // The description's title when there is a description, else the achievement's displayName.
  std::string DisplayTitle() const;

  void Initialize(AchievementPtr achievement);
  // Completes an icon fetched later; nothing starts such a fetch yet.
  void OnGetImageCompleted(std::shared_ptr<const Host::Texture2D> texture, std::optional<std::string> error);
  void Recycle() override;
};

}  // namespace Velmora::Achievements
