// What the start-up tells the save pipeline besides the service id.
#pragma once

#include <string>

namespace Velmora {

struct PersistenceSettings {
  // Folder of the local-file service's slot files; empty means the process-wide data folder
  // (Host::DataFolder::Current()).
  std::string dataFolder;
};

}  // namespace Velmora
