// The settings panel of a paused screen: five rows (mute, three volumes, vibration) kept in the save's
// player settings and applied at once, and the buttons for credits, the promotion screen, the store
// page and the return to the main menu. Shown and hidden by the settings engine; the credits window
// hides and restores it. Slider drags save at most once per frame.
#pragma once

#include <string>
#include <vector>

#include "effects/IBackButtonHandler.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "host/routines/Routine.h"
#include "menus/BackHandlerRegistration.h"
#include "ui/hud/IHideableElement.h"

namespace Host {
template <class T>
class ComponentSchema;
class AnimatedButton;
class AnimatedElement;
class GameObject;
}  // namespace Host

namespace Velmora::UI {

class CreditsController;
class SettingsItem;

class SettingsMenuController : public Host::Component, public IBackButtonHandler, public IHideableElement {
 public:
  static constexpr float AnimationSeconds = 0.5f;
  static constexpr int RowCount = 5;
  static constexpr const char* AndroidStoreUrl = "https://play.google.com/store/apps/details?id=com.velmora.game";
  static constexpr const char* IosStoreUrl = "https://apps.apple.com/app/velmora/id0000000000";

  Host::Handle<Host::AnimatedButton> returnToMainMenuButton;
  Host::Handle<Host::GameObject> socialMediaLinks;
  Host::Handle<Host::GameObject> socialMediaLabel;
  std::vector<Host::Handle<Host::AnimatedButton>> buttons;
  std::vector<Host::Handle<SettingsItem>> settingsItems;
  Host::Handle<CreditsController> creditsWindow;
  // Resource path of the cloud loading data used for the promotion screen from inside the game.
  std::string cloudLoadingScene;

  SettingsMenuController() : backHandler_(this) {}
  ~SettingsMenuController() override;

  Host::AnimatedElement* Element() const;
  bool IsVisible() const;
  // Saves written by the rows so far (a drag's changes in one frame are one write).
  int SaveCount() const { return saveCount_; }

  Host::Routine Show();
  Host::Routine Hide();
  void StoreStateAndHide(IHideableElement* trigger) override;
  void RestoreStateAndShow(IHideableElement* trigger) override;

  void CloseSettingsWindow();
  void ReturnToMainMenu();
  void OpenCreditsScreen();
  void OpenCrossSellingScreen();
  void AppStoreLink();

  void OnSliderValueChanged(SettingsItem& item, float value);
  void OnToggleValueChanged(SettingsItem& item, bool value);

  std::string BackHandlerName() const override { return "SettingsMenuController"; }
  int BackHandlerPriority() const override { return 1; }
  Velmora::BackHandlerUsage BackHandlerUsage() const override { return BackHandlerUsage::SingleUse; }
  void HandleBackAction() override { CloseSettingsWindow(); }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<SettingsMenuController>& s);

 private:
  SettingsMenuController* Self() { return this; }
  void BuildRows();
  void SetRowsEnabled(bool enable);
  void EnableButtons(bool enable);
  void Save();

  SettingsItem* muteSetting = nullptr;
  SettingsItem* masterVolumeSetting = nullptr;
  SettingsItem* musicVolumeSetting = nullptr;
  SettingsItem* ambientVolumeSetting = nullptr;
  SettingsItem* enableVibrationSetting = nullptr;
  IHideableElement* hiddenBy_ = nullptr;
  bool wasVisible_ = false;
  bool savePending_ = false;
  int saveCount_ = 0;
  BackHandlerRegistration backHandler_;
};

}  // namespace Velmora::UI
