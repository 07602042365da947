// A reusable firing of a custom action: the definition it is prepared for and its parameter objects.
//
// Parameter objects are kept for the life of the invocation and handed out last in, first out, so
// after the first firing of the largest action nothing is allocated again.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "sequencer/CustomActionDef.h"
#include "sequencer/CustomActionParam.h"

namespace Velmora::Custom::DialogueSystem {

class CustomActionInst {
 public:
  static constexpr int DefaultPoolSize = 3;

  CustomActionInst();
  CustomActionInst(const CustomActionInst&) = delete;
  CustomActionInst& operator=(const CustomActionInst&) = delete;

  void PrepareFor(std::shared_ptr<const CustomActionDef> def);
  void RecycleParams();
  CustomActionParam* AllocateNextParam();

  // An index outside the prepared parameters logs an error and writes nothing.
  void SetBoolParameter(int paramIndex, bool value);
  void SetFloatParameter(int paramIndex, float value);
  void SetIntParameter(int paramIndex, int value);
  void SetStringParameter(int paramIndex, std::string_view value);

  void Perform();

  const CustomActionDef* Definition() const { return _def.get(); }
  const std::vector<CustomActionParam*>& Params() const { return _params; }
  std::size_t UnusedCount() const { return _unusedParams.size(); }
  // Every parameter object this invocation ever made.
  std::size_t CreatedCount() const { return _owned.size(); }

 private:
  CustomActionParam* At(int paramIndex);

  std::shared_ptr<const CustomActionDef> _def;
  std::vector<CustomActionParam*> _params;
  std::vector<CustomActionParam*> _unusedParams;
  std::vector<std::unique_ptr<CustomActionParam>> _owned;
};

}  // namespace Velmora::Custom::DialogueSystem
