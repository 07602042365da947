// Which concrete record, pipeline stages, resolver and platform service this game uses.
//
// Each hook has a default; Bindings() lets a later part of the game (the platform service, the
// resolver) or a test put its own maker in place. The overrides are reset with the other statics.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "persistence/GameSave.h"
#include "persistence/IGameSaveCompressor.h"
#include "persistence/IGameSaveEncrypter.h"
#include "persistence/IGameSaveResolver.h"
#include "persistence/IGameSaveSerializer.h"

namespace Velmora {

class IGameService;
class IPersistentStateManager;

class PersistentState {
 public:
  struct Overrides {
    std::function<std::shared_ptr<IGameService>()> gameService;  // default: PlatformGameService
    std::function<std::shared_ptr<GameSave>()> gameSave;         // default: TolvennsPuzzleGameSave
    std::function<std::shared_ptr<IGameSaveSerializer>()> serializer;  // default: JSON text
    std::function<std::shared_ptr<IGameSaveCompressor>()> compressor;  // default: pass-through
    std::function<std::shared_ptr<IGameSaveEncrypter>()> encrypter;    // default: pass-through
    std::function<std::shared_ptr<IGameSaveResolver>()> resolver;      // default: TolvennsPuzzleGameSaveResolver
    std::function<void(const std::string&)> clipboard;                 // default: the host clipboard
  };
  static Overrides& Bindings();

  // The manager scene singleton; nothing once it has been destroyed at application end.
  static IPersistentStateManager* GetManager();
  static std::shared_ptr<IGameService> GetGameService();
  static std::shared_ptr<GameSave> CreateGameSave();
  static std::shared_ptr<IGameSaveSerializer> CreateGameSaveSerializer();
  static std::shared_ptr<IGameSaveCompressor> CreateGameSaveCompressor();
  static std::shared_ptr<IGameSaveEncrypter> CreateGameSaveEncrypter();
  static std::shared_ptr<IGameSaveResolver> GetGameSaveResolver();
  static void CopyToClipboard(const std::string& text);
};

}  // namespace Velmora
