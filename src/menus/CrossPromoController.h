// The promotion scene's page: background, logo, screenshots, description and close icon from the
// promotion engine's page record, and the store button of the running platform (none on a desktop,
// which is named in one information line). The close button and the back key run the engine's
// close action.
//
// Bus, from Awake until OnDestroy: the listener of Broadcast<CrossSellingEngine, GameState> (Init
// fills the page) and the back handler "CrossPromoController" (priority 0, multi-use).
#pragma once

#include <string>

#include "effects/IBackButtonHandler.h"
#include "framework/GameState.h"
#include "host/objects/Component.h"
#include "host/objects/Handle.h"
#include "menus/BackHandlerRegistration.h"

namespace Host {
template <class T>
class ComponentSchema;
class Image;
class Text;
class UIButton;
}  // namespace Host

namespace Velmora::UI {

class CrossPromoController : public Host::Component, public IBackButtonHandler {
 public:
  static constexpr const char* ITunesPage = "https://apps.apple.com/app/id1480000000";
  static constexpr const char* GooglePlayPage = "https://play.google.com/store/apps/details?id=com.velmora.tolvenns";

  Host::Handle<Host::UIButton> buttonIOS;
  Host::Handle<Host::UIButton> buttonAndroid;
  Host::Handle<Host::Image> background;
  Host::Handle<Host::Image> gameLogo;
  Host::Handle<Host::Image> gameScreens;
  Host::Handle<Host::Image> closeButtonIcon;
  Host::Handle<Host::Text> gameDescription;
  Host::Handle<Host::Text> downLoadText;

  CrossPromoController() : backHandler_(this) {}
  ~CrossPromoController() override;

  void Init();
  void CloseCrossSellingScreen();
  void OpenItunesLink();
  void OpenAndroidLink();
  void OnGameStateEvent(GameState state);

  std::string BackHandlerName() const override { return "CrossPromoController"; }
  int BackHandlerPriority() const override { return 0; }
  Velmora::BackHandlerUsage BackHandlerUsage() const override { return BackHandlerUsage::MultiUse; }
  void HandleBackAction() override { CloseCrossSellingScreen(); }

  void Awake() override;
  void OnDestroy() override;

  static void Describe(Host::ComponentSchema<CrossPromoController>& s);

 private:
  void SelectStoreButton();

  BackHandlerRegistration backHandler_;
  bool registered_ = false;
};

}  // namespace Velmora::UI
