/*
 * Fills the framework's configuration sections from JSON, in place, through from_json overloads
 * that nlohmann::json finds by argument type. The GameConfig overload is the entry point and hands
 * each section to its own overload. Every overload first calls RequireObject with the section's
 * name and then reads its members one key at a time.
 */
#include "framework/GameConfig.h"

#include "framework/ConfigJson.h"
#include "host/math/MathJson.h"

namespace Velmora {

using ConfigJson::Read;

// The key strings are the contract with the authored JSON: renaming a member here must leave its
// string alone, or existing configurations no longer match.
void from_json(const nlohmann::json& j, CommonSettings& s) {
  ConfigJson::RequireObject(j, "commonSettings");
  // The id has its own conversion, which accepts a name or a number: "DEV" and 1 select the same
  // service, and an unknown name throws.
  Read(j, "gameService", s.gameService);
  Read(j, "puzzlePieceCalloutOffset", s.puzzlePieceCalloutOffset);
  Read(j, "enableExtendedPieceColliders", s.enableExtendedPieceColliders);
  Read(j, "enableLargerPieceCollidersOnSelect", s.enableLargerPieceCollidersOnSelect);
  Read(j, "selectedPieceColliderScaleFactor", s.selectedPieceColliderScaleFactor);
  Read(j, "enableSmartStacking", s.enableSmartStacking);
  Read(j, "enableAlternateSolutions", s.enableAlternateSolutions);
  Read(j, "enableSaving", s.enableSaving);
  Read(j, "enableSelectedPieceEffect", s.enableSelectedPieceEffect);
  Read(j, "validPieceColor", s.validPieceColor);
  Read(j, "invalidPieceColor", s.invalidPieceColor);
  Read(j, "firstLoadingSceneData", s.firstLoadingSceneData);
  Read(j, "enableDragFromShelf", s.enableDragFromShelf);
}

void from_json(const nlohmann::json& j, ProductivitySettings& s) {
  ConfigJson::RequireObject(j, "productivitySettings");
  Read(j, "skipSplashScreen", s.skipSplashScreen);
  // EngineSupport::DetermineTransitionWaitTime reads this value: 0 or more replaces the computed
  // wait, and a negative number leaves it in force.
  Read(j, "loadingWaitTimeOverride", s.loadingWaitTimeOverride);
  Read(j, "puzzleZoomTimeOverride", s.puzzleZoomTimeOverride);
}

void from_json(const nlohmann::json& j, CrossSellingSceneConfig& s) {
  ConfigJson::RequireObject(j, "crossSellingSceneConfig");
  Read(j, "background", s.background);
  Read(j, "gameLogo", s.gameLogo);
  Read(j, "gameScreens", s.gameScreens);
  Read(j, "closeButtonIcon", s.closeButtonIcon);
  Read(j, "closeButtonSize", s.closeButtonSize);
  Read(j, "iTunesDownloadButton", s.iTunesDownloadButton);
  Read(j, "googlePlayDownloadButton", s.googlePlayDownloadButton);
  Read(j, "gameDescription", s.gameDescription);
  Read(j, "font", s.font);
}

void from_json(const nlohmann::json& j, CrossSellingConfig& s) {
  ConfigJson::RequireObject(j, "crossSellingConfig");
  Read(j, "crossSellingSceneConfigs", s.crossSellingSceneConfigs);
  Read(j, "defaultScene", s.defaultScene);
  Read(j, "audioConfig", s.audioConfig);
}

// Works on a reference to the base part, so a derived configuration can pass itself and its own
// sections stay untouched.
void from_json(const nlohmann::json& j, GameConfig& config) {
  ConfigJson::RequireObject(j, "GameConfig");
  Read(j, "commonSettings", config.commonSettings);
  Read(j, "productivitySettings", config.productivitySettings);
  Read(j, "crossSellingConfig", config.crossSellingConfig);
}

}  // namespace Velmora
