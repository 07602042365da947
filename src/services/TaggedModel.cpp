/*
 * Converts between a file's address and the addresses of tags inside it, by finding the separator
 * in filePath.
 */
#include "services/TaggedModel.h"

namespace Velmora {

TaggedModel::TaggedModel(std::string filePath, Host::SaveFileLibrary settings)
    : filePath(std::move(filePath)), settings(std::move(settings)) {}

void TaggedModel::PermanentlyAppendTag() {
  // The check makes repeated calls harmless: a second separator is never added.
  if (filePath.find(TagSeparator) == std::string::npos) filePath += TagSeparator;
}

std::string TaggedModel::FileName() const {
  const auto at = filePath.find(TagSeparator);
  return at == std::string::npos ? filePath : filePath.substr(0, at);
}

std::string TaggedModel::TagAddress(const std::string& tag) const {
  // "saves/0.txt" and "saves/0.txt?tag=" both give "saves/0.txt?tag=a" for tag "a".
  const auto at = filePath.find(TagSeparator);
  return (at == std::string::npos ? filePath + TagSeparator : filePath) + tag;
}

std::optional<nlohmann::json> TaggedModel::ReadTag(const std::string& tag) const { return OpenReader().Read(tag); }

}  // namespace Velmora
