/*
 * Looks up the matching override at each call and builds the default when none is bound. No
 * default object is kept: two calls give two separate objects, so the caller must hold on to what
 * it gets. Binding a hook therefore affects later calls only, not the stages the manager took in
 * its Awake.
 */
#include "persistence/PersistentState.h"

#include "host/core/Statics.h"
#include "host/storage/Clipboard.h"
#include "persistence/JsonTextGameSaveSerializer.h"
#include "persistence/PassThroughGameSaveCompressor.h"
#include "persistence/PassThroughGameSaveEncrypter.h"
#include "persistence/PersistentStateManager.h"
#include "persistence/TolvennsPuzzleGameSave.h"
#include "persistence/TolvennsPuzzleGameSaveResolver.h"
#include "services/IGameService.h"
#include "services/PlatformGameService.h"

namespace Velmora {

PersistentState::Overrides& PersistentState::Bindings() {
  static Overrides overrides;
  // Empties the hooks in place, so references handed out earlier stay valid.
  static Host::StaticReset reset([] { overrides = {}; });
  return overrides;
}

IPersistentStateManager* PersistentState::GetManager() { return PersistentStateManager::Instance(); }

std::shared_ptr<IGameService> PersistentState::GetGameService() {
  const auto& make = Bindings().gameService;
  // A bound maker's null is returned as it is, without trying the default.
  return make ? make() : std::make_shared<PlatformGameService>();
}

std::shared_ptr<GameSave> PersistentState::CreateGameSave() {
  const auto& make = Bindings().gameSave;
  // The record comes back as constructed; calling Initialize is left to the caller.
  return make ? make() : std::make_shared<TolvennsPuzzleGameSave>();
}

std::shared_ptr<IGameSaveSerializer> PersistentState::CreateGameSaveSerializer() {
  const auto& make = Bindings().serializer;
  return make ? make() : std::make_shared<JsonTextGameSaveSerializer>();
}

std::shared_ptr<IGameSaveCompressor> PersistentState::CreateGameSaveCompressor() {
  const auto& make = Bindings().compressor;
  return make ? make() : std::make_shared<PassThroughGameSaveCompressor>();
}

std::shared_ptr<IGameSaveEncrypter> PersistentState::CreateGameSaveEncrypter() {
  const auto& make = Bindings().encrypter;
  return make ? make() : std::make_shared<PassThroughGameSaveEncrypter>();
}

std::shared_ptr<IGameSaveResolver> PersistentState::GetGameSaveResolver() {
  const auto& make = Bindings().resolver;
  // With a null resolver, loading keeps the cached copy over the server's.
  return make ? make() : std::make_shared<TolvennsPuzzleGameSaveResolver>();
}

void PersistentState::CopyToClipboard(const std::string& text) {
  const auto& copy = Bindings().clipboard;
  if (copy) {
    copy(text);
  } else {
    Host::Clipboard::SetText(text);
  }
}

}  // namespace Velmora
