// Results of creating and deleting a tagged file.
#pragma once

namespace Velmora {

enum class TaggedFileError { None = 0, FileAlreadyExists = 1, FileNotFound = 2 };

inline const char* ToText(TaggedFileError error) {
  switch (error) {
    case TaggedFileError::None: return "None";
    case TaggedFileError::FileAlreadyExists: return "FileAlreadyExists";
    case TaggedFileError::FileNotFound: return "FileNotFound";
  }
  return "?";
}

}  // namespace Velmora
