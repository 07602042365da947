// One raw save-slot file: its whole content is the bytes given to it, no tags. Every write is an
// atomic replace; the file also keeps a last-good copy and can be moved aside when unreadable.
#pragma once

#include <string>

#include "host/storage/AtomicFile.h"
#include "host/storage/SaveFileLibrary.h"
#include "services/GameSaveBytes.h"
#include "services/TaggedFileModel.h"

namespace Velmora {

class GameSaveFile : public TaggedFileModel {
 public:
  // path is the file's name without folder or extension (the slot id for slot files).
  GameSaveFile(Host::SaveFileLibrary library, std::string path);

  ByteArray DataBlob;

  // Deletes the file, then its last-good copy; set-aside copies stay. DeleteFailed (logged) when
  // either stays; the last-good copy is never deleted while the file itself remains.
  TaggedFileError DeleteFile() override;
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

  std::string Name() const { return filePath; }
  std::string FullPath() const;

 private:
  bool lastReadFailed_ = false;
};

}  // namespace Velmora
