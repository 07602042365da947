// Results of loading a tagged file that carries its format version.
#pragma once

namespace Velmora {

enum class VersionedTaggedFileError { None = 0, FileNotFound = 1, VersionTooOld = 2, VersionTooNew = 3, VersionInvalid = 4 };

inline const char* ToText(VersionedTaggedFileError error) {
  switch (error) {
    case VersionedTaggedFileError::None: return "None";
    case VersionedTaggedFileError::FileNotFound: return "FileNotFound";
    case VersionedTaggedFileError::VersionTooOld: return "VersionTooOld";
    case VersionedTaggedFileError::VersionTooNew: return "VersionTooNew";
    case VersionedTaggedFileError::VersionInvalid: return "VersionInvalid";
  }
  return "?";
}

}  // namespace Velmora
