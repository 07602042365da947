// Authored maps from a name to a template: actor name -> puppet template (ActorPuppetMap) and prop
// name -> prop template (ConversationPropMap). A map is a resource file:
//   {"database": {"Nalweh": "Templates/Dialogue/Puppet Nalweh", ...}}
// read once by whoever names it; a broken file logs one error naming it and gives an empty map.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Velmora::Dialogue {

class ActorPuppetMap {
 public:
  static ActorPuppetMap Load(std::string_view resourcePath);

  // The template's resource path, or null.
  const std::string* Find(std::string_view name) const;
  std::map<std::string, std::string, std::less<>> database;
};

// The prop map has the same form.
using ConversationPropMap = ActorPuppetMap;

}  // namespace Velmora::Dialogue
