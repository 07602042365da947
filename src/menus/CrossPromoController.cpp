/*
 * Fills the promotion page when the game state broadcast reports Init. Awake subscribes to that
 * broadcast and registers the back handler; OnDestroy undoes both. Init copies images, text, font
 * and button size from the current engine's page record into the scene's elements, skipping any
 * element that is not there, and then picks the store button for the platform. Closing is passed
 * on to the engine, while the store links go straight to the browser.
 */
#include "menus/CrossPromoController.h"

#include "framework/GrandCentralDispatch.h"
#include "host/core/Log.h"
#include "host/input/Device.h"
#include "host/objects/GameObject.h"
#include "host/platform/Browser.h"
#include "host/scenes/ComponentRegistry.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "host/ui/UIButton.h"
#include "menus/CrossSellingEngine.h"

namespace Velmora::UI {

namespace {
using Bus = GrandCentralDispatch;

// A page image names "Collection/frame"; empty leaves the scene's own look.
void ShowSprite(Host::Image* image, const std::string& path) {
  if (!image || path.empty()) return;
  // Split at the last slash, so "Promo/Page/logo" gives collection "Promo/Page" and frame "logo".
  // A name without a slash changes the frame only and keeps the image's present collection.
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) {
    image->sprite = path;
    return;
  }
  image->spriteCollection = path.substr(0, slash);
  image->sprite = path.substr(slash + 1);
}
}  // namespace

// Covers a controller destroyed without OnDestroy having run; after a normal OnDestroy the flags
// make this second call do nothing.
CrossPromoController::~CrossPromoController() { OnDestroy(); }

void CrossPromoController::Awake() {
  registered_ = true;
  Bus::RegisterBroadcastListener<CrossSellingEngine, GameState>({this, &CrossPromoController::OnGameStateEvent});
  backHandler_.Register();
}

void CrossPromoController::OnDestroy() {
  backHandler_.Deregister();
  // The flag keeps a controller that never woke from removing a listener it never added.
  if (!registered_) return;
  registered_ = false;
  Bus::DeregisterBroadcastListener<CrossSellingEngine, GameState>({this, &CrossPromoController::OnGameStateEvent});
}

void CrossPromoController::OnGameStateEvent(GameState state) {
  // Other states leave the page as it is.
  if (state == GameState::Init) Init();
}

void CrossPromoController::Init() {
  // Without an engine the scene keeps its own look, but the store button is still chosen below.
  if (const auto* engine = CrossSellingEngine::Current()) {
    const CrossSellingSceneConfig& page = engine->config();
    ShowSprite(background.Get(), page.background);
    ShowSprite(gameLogo.Get(), page.gameLogo);
    ShowSprite(gameScreens.Get(), page.gameScreens);
    ShowSprite(closeButtonIcon.Get(), page.closeButtonIcon);
    if (auto* text = gameDescription.Get()) {
      // The description is replaced even by an empty text, whereas an empty font name keeps the
      // scene's font.
      text->text = page.gameDescription;
      if (!page.font.empty()) text->font = page.font;
    }
    if (auto* text = downLoadText.Get(); text && !page.font.empty()) text->font = page.font;
    if (auto* icon = closeButtonIcon.Get())
      if (auto* rect = icon->GetComponent<Host::RectTransform>()) rect->sizeDelta = page.closeButtonSize;
    if (auto* button = buttonIOS.Get()) ShowSprite(button->GetComponent<Host::Image>(), page.iTunesDownloadButton);
    if (auto* button = buttonAndroid.Get()) ShowSprite(button->GetComponent<Host::Image>(), page.googlePlayDownloadButton);
  }
  SelectStoreButton();
}

void CrossPromoController::SelectStoreButton() {
  // Both buttons are switched off first, so the result does not depend on how the scene was saved,
  // and a platform without a store shows neither.
  if (auto* button = buttonIOS.Get()) button->gameObject()->SetActive(false);
  if (auto* button = buttonAndroid.Get()) button->gameObject()->SetActive(false);
  const Host::RuntimePlatform platform = Host::Device::platform();
  if (platform == Host::RuntimePlatform::Android) {
    if (auto* button = buttonAndroid.Get()) button->gameObject()->SetActive(true);
  } else if (platform == Host::RuntimePlatform::IPhonePlayer) {
    if (auto* button = buttonIOS.Get()) button->gameObject()->SetActive(true);
  } else {
    Host::Log::InfoFormat("{0} not accounted for", Host::ToText(platform));
  }
}

void CrossPromoController::CloseCrossSellingScreen() {
  // The engine is looked up at each call, so a press after it has gone does nothing.
  if (auto* engine = CrossSellingEngine::Current()) engine->CloseCrossSellingScreen();
}

void CrossPromoController::OpenItunesLink() { Host::Browser::OpenURL(ITunesPage); }
void CrossPromoController::OpenAndroidLink() { Host::Browser::OpenURL(GooglePlayPage); }

void CrossPromoController::Describe(Host::ComponentSchema<CrossPromoController>& s) {
  // The names are separate strings, so renaming a member does not rename its entry here.
  s.Field("buttonIOS", &CrossPromoController::buttonIOS)
      .Field("buttonAndroid", &CrossPromoController::buttonAndroid)
      .Field("background", &CrossPromoController::background)
      .Field("gameLogo", &CrossPromoController::gameLogo)
      .Field("gameScreens", &CrossPromoController::gameScreens)
      .Field("closeButtonIcon", &CrossPromoController::closeButtonIcon)
      .Field("gameDescription", &CrossPromoController::gameDescription)
      .Field("downLoadText", &CrossPromoController::downLoadText);
  s.Method("Init", &CrossPromoController::Init);
  s.Method("CloseCrossSellingScreen", &CrossPromoController::CloseCrossSellingScreen);
  s.Method("OpenItunesLink", &CrossPromoController::OpenItunesLink);
  s.Method("OpenAndroidLink", &CrossPromoController::OpenAndroidLink);
}

}  // namespace Velmora::UI

HOST_REGISTER_COMPONENT(Velmora::UI::CrossPromoController)
