// Results of creating and deleting a tagged file.
#pragma once

namespace Velmora {

// WriteFailed and DeleteFailed: the storage refused (full disk, no permission...); what was on disk
// before is still there.
enum class TaggedFileError { None = 0, FileAlreadyExists = 1, FileNotFound = 2, WriteFailed = 3, DeleteFailed = 4 };

inline const char* ToText(TaggedFileError error) {
  switch (error) {
    case TaggedFileError::None: return "None";
    case TaggedFileError::FileAlreadyExists: return "FileAlreadyExists";
    case TaggedFileError::FileNotFound: return "FileNotFound";
    case TaggedFileError::WriteFailed: return "WriteFailed";
    case TaggedFileError::DeleteFailed: return "DeleteFailed";
  }
  return "?";
}

}  // namespace Velmora
