// One raw save-slot file: its whole content is the bytes given to it, no tags. Every write is an
// atomic replace; the file also keeps a last-good copy and can be moved aside when unreadable.
#pragma once

#include <string>

#include "host/storage/AtomicFile.h"
#include "host/storage/SaveFileLibrary.h"
#include "persistence/GameSaveBytes.h"
#include "persistence/TaggedFileError.h"

namespace Velmora {

class GameSaveFile {
 public:
  // The local-file folder of the tagged file models, inside the data folder.
  static constexpr const char* Folder = "saves/";
  static constexpr const char* Extension = ".txt";

  // path is the file's name without folder or extension (the slot id for slot files).
  GameSaveFile(Host::SaveFileLibrary library, std::string path);

  ByteArray DataBlob;

  TaggedFileError CreateFile();
  bool FileExists() const;
  // Deletes the file and its last-good copy; set-aside copies stay.
  TaggedFileError DeleteFile();
  // Writes DataBlob as the whole content. A failure leaves the old file as it was.
  Host::StorageResult Save();
  // False when the file does not exist or cannot be read; LastReadFailed() tells the two apart.
  bool Load();
  bool LastReadFailed() const { return lastReadFailed_; }

  // Copies the current content to the last-good copy.
  Host::StorageResult KeepLastGood();
  // Moves the file aside (name + ".corrupt-" + UTC time) and reads the last-good copy into DataBlob.
  // False when there is no last-good copy to fall back to.
  bool SetAsideAndLoadLastGood();

  std::string Name() const { return std::string(Folder) + path_ + Extension; }
  std::string FullPath() const;

 private:
  Host::SaveFileLibrary library_;
  std::string path_;
  bool lastReadFailed_ = false;
};

}  // namespace Velmora
