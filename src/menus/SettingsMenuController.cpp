/*
 * Builds the panel's rows from the active save's player settings, and carries each change to the
 * audio side, the bus and the save. Awake hides the panel, binds the rows and registers the panel
 * as a bus request, through which the settings engine finds it. Row callbacks end in
 * OnSliderValueChanged, which leaves the write to LateUpdate, or in OnToggleValueChanged, which
 * writes at once. Show and Hide are routines that switch the back key, the rows and the buttons
 * along with the animation, and StoreStateAndHide and RestoreStateAndShow wrap them for another
 * element that needs the panel out of the way.
 */
#include "menus/SettingsMenuController.h"

#include "audio/MusicSequencer.h"
#include "audio/SoundManager.h"
#include "board/BoardKeys.h"
#include "framework/EngineRegistry.h"
#include "framework/EngineSwitcher.h"
#include "framework/GameConfig.h"
#include "framework/GrandCentralDispatch.h"
#include "host/audio/AudioMixer.h"
#include "host/core/Log.h"
#include "host/objects/GameObject.h"
#include "host/platform/Browser.h"
#include "host/input/Device.h"
#include "host/routines/YieldInstruction.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/AnimatedButton.h"
#include "host/ui/AnimatedElement.h"
#include "menus/CreditsController.h"
#include "menus/MainMenuEngine.h"
#include "menus/MenuKeys.h"
#include "menus/SettingsItem.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "story/StorylineManager.h"
#include "transition/CrossSellingEngineSpecs.h"
#include "transition/MainMenuEngineSpecs.h"
#include "ui/config/PrequelGameConfig.h"

namespace Velmora::UI {

namespace {
using Bus = GrandCentralDispatch;

// Null without an active save or without player settings in it. The pointer is borrowed from the
// save, so the methods here fetch it anew on each call and do not keep it.
PlayerSettings* Settings() {
  const auto save = MainMenuEngine::ActiveSave();
  return save ? save->playerSettings.get() : nullptr;
}
}  // namespace

// Mended: the back-key manager holds plain pointers; a panel unloaded while shown leaves its list too.
SettingsMenuController::~SettingsMenuController() { backHandler_.Deregister(); }

Host::AnimatedElement* SettingsMenuController::Element() const { return GetComponent<Host::AnimatedElement>(); }

bool SettingsMenuController::IsVisible() const {
  const auto* element = Element();
  return element && element->IsVisible();
}

void SettingsMenuController::Awake() {
  // The panel waits hidden in its screen until a pause shows it.
  if (auto* element = Element()) element->HideInstantly();
  BuildRows();
  Bus::RegisterRequest<SettingsMenuController, SettingsMenuController*>({this, &SettingsMenuController::Self});
}

void SettingsMenuController::OnDestroy() {
  Bus::DeregisterRequest<SettingsMenuController, SettingsMenuController*>();
  backHandler_.Deregister();
  // A slider change still waiting for LateUpdate is written now, because this panel will get no
  // further frame.
  if (savePending_) Save();
}

void SettingsMenuController::BuildRows() {
  // Mended: fewer than five authored rows is an authoring fault, reported, never indexed past.
  if (static_cast<int>(settingsItems.size()) < RowCount) {
    Host::Log::ErrorFormat("SettingsMenuController needs {0} settings rows but has {1}; the rows stay unset.", RowCount,
                           settingsItems.size());
    return;
  }
  // Without a save the rows start from the default values of PlayerSettings.
  const PlayerSettings defaults;
  const PlayerSettings& settings = Settings() ? *Settings() : defaults;
  auto onSlider = [this](SettingsItem& item, float value) { OnSliderValueChanged(item, value); };
  auto onToggle = [this](SettingsItem& item, bool value) { OnToggleValueChanged(item, value); };
  // All five rows are resolved into a local array before a member is set. A missing row therefore
  // leaves all five members null, which the other methods check for, and not just some of them.
  SettingsItem* rows[RowCount];
  for (int i = 0; i < RowCount; ++i) {
    rows[i] = settingsItems[static_cast<std::size_t>(i)].Get();
    if (!rows[i]) {
      Host::Log::ErrorFormat("SettingsMenuController's settings row {0} is missing; the rows stay unset.", i);
      return;
    }
  }
  muteSetting = rows[0];
  masterVolumeSetting = rows[1];
  musicVolumeSetting = rows[2];
  ambientVolumeSetting = rows[3];
  enableVibrationSetting = rows[4];
  muteSetting->gameObject()->SetActive(true);
  // Setting the initial value does not notify, so a muted save does not dim the volume rows here;
  // Show does that.
  muteSetting->InitToggle("Mute", settings.mute, onToggle, std::nullopt);
  const std::pair<const char*, float> volumes[] = {
      {"Master Volume", settings.masterVolume}, {"Music Volume", settings.musicVolume}, {"Ambient Volume", settings.ambientVolume}};
  // Row 0 is the mute toggle, so volume i belongs to row i + 1: for i = 1, "Music Volume" goes to
  // rows[2].
  for (int i = 0; i < 3; ++i) {
    rows[i + 1]->gameObject()->SetActive(true);
    rows[i + 1]->InitSlider(volumes[i].first, 0, 1, volumes[i].second, false, onSlider, std::nullopt);
  }
  enableVibrationSetting->gameObject()->SetActive(true);
  enableVibrationSetting->InitToggle("Enable Vibration", settings.enableVibration, onToggle, "(On Supported Devices)");
  // Rows beyond the fifth have no setting and are switched off; with seven in the list, those are
  // indexes 5 and 6.
  for (std::size_t i = RowCount; i < settingsItems.size(); ++i)
    if (auto* row = settingsItems[i].Get()) row->gameObject()->SetActive(false);
}

void SettingsMenuController::OnSliderValueChanged(SettingsItem& item, float value) {
  PlayerSettings* settings = Settings();
  if (settings) {
    // One callback serves all sliders, so the row is recognised by its address.
    if (&item == masterVolumeSetting) {
      settings->masterVolume = value;
      Host::AudioMixer::SetMasterVolume(value);
      Host::AudioMixer::SetPlaylistMasterVolume(value);
    } else if (&item == musicVolumeSetting) {
      settings->musicVolume = value;
      Audio::MusicSequencer::Instance().SetVolume(value);
    } else if (&item == ambientVolumeSetting) {
      settings->ambientVolume = value;
      if (auto* sound = Audio::SoundManager::Instance()) sound->SetAmbientPlaylistVolume(value, 0);
    }
  }
  // Mended: a drag changes the value every frame; the write happens once per frame (LateUpdate),
  // not once per change.
  savePending_ = true;
  // Sent for each change, though the write waits for LateUpdate. Without a save the pointer is
  // null, so listeners must expect that.
  Bus::Broadcast<IAudioSettingsChanged, PlayerSettings*>(settings);
}

void SettingsMenuController::OnToggleValueChanged(SettingsItem& item, bool value) {
  PlayerSettings* settings = Settings();
  if (&item == muteSetting) {
    // Muting disables the three volume rows and unmuting enables them, hence the inverted value.
    // Their stored volumes are not touched.
    for (auto* row : {masterVolumeSetting, musicVolumeSetting, ambientVolumeSetting})
      if (row) row->Enable(!value);
    if (settings) settings->mute = value;
    Audio::MusicSequencer::Instance().SetMuted(value);
    Host::AudioMixer::SetMixerMuted(value);
    Bus::Broadcast<IAudioSettingsChanged, PlayerSettings*>(settings);
  } else if (&item == enableVibrationSetting) {
    if (settings) settings->enableVibration = value;
    Bus::Broadcast<Logic::Iso::Puzzle::IEnableVibrateOnInvalidPlacement, bool>(value);
  }
  // A toggle is written at once. This also clears a pending slider write, whose value is already
  // in the same settings.
  Save();
}

void SettingsMenuController::LateUpdate() {
  if (savePending_) Save();
}

void SettingsMenuController::Save() {
  // Cleared before the early return, so that without a state manager LateUpdate does not try again
  // every frame.
  savePending_ = false;
  auto* saves = PersistentStateManager::IsNull() ? nullptr : PersistentStateManager::Instance();
  if (!saves) return;
  saves->SaveActiveSlotGameSave();
  // Counts the save requests passed on; a call that finds no manager is not counted.
  ++saveCount_;
}

void SettingsMenuController::SetRowsEnabled(bool enable) {
  for (auto* row : {muteSetting, masterVolumeSetting, musicVolumeSetting, ambientVolumeSetting, enableVibrationSetting})
    if (row) row->Enable(enable);
}

// Covers just the buttons in the list; returnToMainMenuButton is affected only if it is listed
// there too.
void SettingsMenuController::EnableButtons(bool enable) {
  for (const auto& handle : buttons)
    if (auto* button = handle.Get()) enable ? button->EnableButton() : button->DisableButton();
}

// The rows' enabled state is worked out afresh at each opening, because Hide disables all of them.
// With mute on, the mute and vibration rows come back enabled and the three volume rows stay
// dimmed.
Host::Routine SettingsMenuController::Show() {
  backHandler_.Register();
  const PlayerSettings* settings = Settings();
  const bool muted = settings && settings->mute;
  if (muteSetting) muteSetting->Enable(true);
  if (enableVibrationSetting) enableVibrationSetting->Enable(true);
  for (auto* row : {masterVolumeSetting, musicVolumeSetting, ambientVolumeSetting})
    if (row) row->Enable(!muted);
  const auto save = MainMenuEngine::ActiveSave();
  // The social media objects appear once the save's story state names a current chapter.
  const bool started = save && save->storyState && !save->storyState->currentChapter.empty();
  if (auto* links = socialMediaLinks.Get()) links->SetActive(started);
  if (auto* label = socialMediaLabel.Get()) label->SetActive(started);
  // The return button is hidden while the main menu engine is already the current one.
  if (auto* button = returnToMainMenuButton.Get())
    button->gameObject()->SetActive(!EngineSwitcher::GetCurrentEngine<MainMenuEngine>());
  EnableButtons(true);
  if (auto* element = Element()) element->Show();
  // The routine waits a fixed half second and does not ask the element whether its animation has
  // ended.
  co_yield Host::Wait::Seconds(AnimationSeconds);
}

Host::Routine SettingsMenuController::Hide() {
  // Input is taken away before the animation starts, so neither the back key nor a row or button
  // can act on a panel that is closing.
  backHandler_.Deregister();
  SetRowsEnabled(false);
  EnableButtons(false);
  if (auto* element = Element()) element->Hide();
  co_yield Host::Wait::Seconds(AnimationSeconds);
}

void SettingsMenuController::StoreStateAndHide(IHideableElement* trigger) {
  // Only the first trigger counts. While it holds the panel hidden, calls by others change
  // nothing.
  if (hiddenBy_) return;
  hiddenBy_ = trigger;
  // Recorded before Hide starts, so that a panel that was already hidden is not brought up by the
  // restore.
  wasVisible_ = IsVisible();
  if (wasVisible_) StartCoroutine(Hide());
}

void SettingsMenuController::RestoreStateAndShow(IHideableElement* trigger) {
  // Only the trigger that hid the panel can restore it: if A hides it and B then asks for a
  // restore, it stays hidden until A asks.
  if (!hiddenBy_ || trigger != hiddenBy_) return;
  if (wasVisible_) StartCoroutine(Show());
  hiddenBy_ = nullptr;
}

void SettingsMenuController::CloseSettingsWindow() {
  // Closing goes through the engine, since hiding the panel alone would not resume the paused
  // game.
  if (auto engine = EngineSwitcher::CurrentEngine()) engine->ResumeGame();
}

void SettingsMenuController::ReturnToMainMenu() {
  EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr));
}

void SettingsMenuController::OpenCreditsScreen() {
  if (auto* credits = creditsWindow.Get()) credits->Open();
}

void SettingsMenuController::OpenCrossSellingScreen() {
  const auto* main = MainMenuEngine::MainConfig();
  // Mended: the bundled configuration lists no promoted game, and the build has no promotion screen;
  // both are refused with a line instead of indexing an empty list or falling into the developer menu.
  if (!main || main->crossSellingConfig.crossSellingSceneConfigs.empty()) {
    Host::Log::Error("The game configuration lists no cross-selling scene; the promotion screen stays closed.");
    return;
  }
  if (!EngineRegistry::IsRegistered(EngineType::CrossSelling)) {
    Host::Log::Warning("The promotion screen is not part of this build.");
    return;
  }
  // Only the first listed page is used; front needs a non-empty list, which the first check
  // ensures.
  const CrossSellingSceneConfig& page = main->crossSellingConfig.crossSellingSceneConfigs.front();
  // The two branches differ in the callback handed over: from the main menu it switches back to
  // the main menu, from inside the game it continues the story from the save.
  if (EngineSwitcher::GetCurrentEngine<MainMenuEngine>()) {
    EngineSwitcher::SwitchEngines(std::make_shared<Transition::CrossSellingEngineSpecs>(
        page, [] { EngineSwitcher::SwitchEngines(std::make_shared<Transition::MainMenuEngineSpecs>(nullptr)); }, nullptr));
    return;
  }
  // From inside the game the screen comes through the cloud loading screen (its record is resolved by
  // the promotion screen's engine when that mode exists).
  EngineSwitcher::SwitchEngines(std::make_shared<Transition::CrossSellingEngineSpecs>(
      page,
      [] {
        if (auto* story = Story::StorylineManager::Instance()) story->ContinueAtCurrentStoryElement(Story::StoryContinueMode::FromSave);
      },
      nullptr));
}

void SettingsMenuController::AppStoreLink() {
  // On platforms other than these two the button does nothing.
  switch (Host::Device::platform()) {
    case Host::RuntimePlatform::Android:
      Host::Browser::OpenURL(AndroidStoreUrl);
      break;
    case Host::RuntimePlatform::IPhonePlayer:
      Host::Browser::OpenURL(IosStoreUrl);
      break;
    default:
      break;
  }
}

void SettingsMenuController::Describe(Host::ComponentSchema<SettingsMenuController>& s) {
  s.Field("returnToMainMenuButton", &SettingsMenuController::returnToMainMenuButton);
  s.Field("socialMediaLinks", &SettingsMenuController::socialMediaLinks);
  s.Field("socialMediaLabel", &SettingsMenuController::socialMediaLabel);
  s.Field("buttons", &SettingsMenuController::buttons);
  s.Field("settingsItems", &SettingsMenuController::settingsItems);
  s.Field("creditsWindow", &SettingsMenuController::creditsWindow);
  s.Field("cloudLoadingScene", &SettingsMenuController::cloudLoadingScene);
  // Only the button actions are described as methods; the row callbacks are wired in code by
  // BuildRows.
  s.Method("CloseSettingsWindow", &SettingsMenuController::CloseSettingsWindow);
  s.Method("ReturnToMainMenu", &SettingsMenuController::ReturnToMainMenu);
  s.Method("OpenCreditsScreen", &SettingsMenuController::OpenCreditsScreen);
  s.Method("OpenCrossSellingScreen", &SettingsMenuController::OpenCrossSellingScreen);
  s.Method("AppStoreLink", &SettingsMenuController::AppStoreLink);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::SettingsMenuController)
