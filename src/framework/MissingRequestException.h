// Thrown to a requester when nobody provides the request it made.
#pragma once

#include <stdexcept>
#include <string>

namespace Velmora {

// A missing-argument error: the "argument" is the request itself, named by its full key text
// ("Request<Velmora.IMainGameConfig, Velmora.GameConfig> not found."). what() is that same text.
class MissingRequestException : public std::invalid_argument {
 public:
  explicit MissingRequestException(const std::string& paramName)
      : std::invalid_argument(paramName), paramName_(paramName) {}

  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

}  // namespace Velmora
