/*
 * Gathers what is needed to show one achievement: title, icon, error and whether the data is
 * ready. Initialize fills it from the asset and the game service, OnGetImageCompleted replaces the
 * icon and error, and Recycle empties it for reuse.
 */
#include "achievements/AchievementDataAccessor.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Format.h"
#include "services/IGameService.h"

namespace Velmora::Achievements {

std::string AchievementDataAccessor::DisplayTitle() const {
  // A description wins even when its title is empty.
  if (AchievementDescription) return AchievementDescription->title;
  return SourceAchievement ? SourceAchievement->displayName : std::string();
}

void AchievementDataAccessor::Initialize(AchievementPtr achievement) {
  SourceAchievement = std::move(achievement);
  // Without a save pipeline on the bus there is no platform to describe the achievement.
  IGameService* service =
      GrandCentralDispatch::IsRequestRegistered<IGameService>() ? GrandCentralDispatch::Request<IGameService>() : nullptr;
  const std::string id = SourceAchievement ? SourceAchievement->id : std::string();
  AchievementDescription = service ? service->GetAchievementDescription(id) : nullptr;
  // An older Error is not cleared here, so Recycle has to come before the accessor is used again.
  if (!AchievementDescription && service && service->SupportsExternalAchievements()) {
    Error = Host::Format(
        "Game service supports external achievements, but the description for achievement ({0}) could not be found.", id);
  }
  AchievementIcon = SourceAchievement ? SourceAchievement->icon : nullptr;
  Available = true;
}

void AchievementDataAccessor::OnGetImageCompleted(std::shared_ptr<const Host::Texture2D> texture,
                                                  std::optional<std::string> error) {
  // Both values are taken as they come: no error clears an earlier one, and a null texture
  // replaces the asset's icon.
  Error = std::move(error);
  AchievementIcon = std::move(texture);
  Available = true;
}

void AchievementDataAccessor::Recycle() {
  SourceAchievement = nullptr;
  Error.reset();
  AchievementDescription = nullptr;
  AchievementIcon = nullptr;
  Available = false;
}

}  // namespace Velmora::Achievements
