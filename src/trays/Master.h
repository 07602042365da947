// The read-only master file among the resources; it writes no tags of its own.
#pragma once

#include "persistence/TaggedResourcesModel.h"

namespace Velmora::QuibShared {

class Master : public TaggedResourcesModel {
 public:
  static constexpr const char* masterFile = "masterfile";
  Master() : TaggedResourcesModel(masterFile) {}
};

}  // namespace Velmora::QuibShared
