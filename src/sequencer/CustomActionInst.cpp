/*
 * Binds an action's definition to a set of reusable parameter objects and calls its callback with
 * them. A firing runs in a fixed order: PrepareFor takes the definition and lays out one parameter
 * per declared type, the setters fill them by index, then Perform checks and calls. _owned holds
 * the objects; _params and _unusedParams only point into it, and an object sits in one of those
 * two lists at a time.
 */
#include "sequencer/CustomActionInst.h"

#include "host/core/Log.h"

namespace Velmora::Custom::DialogueSystem {

CustomActionInst::CustomActionInst() {
  for (int i = 0; i < DefaultPoolSize; ++i) {
    _owned.push_back(std::make_unique<CustomActionParam>());
    _unusedParams.push_back(_owned.back().get());
  }
  _params.reserve(DefaultPoolSize);
}

void CustomActionInst::PrepareFor(std::shared_ptr<const CustomActionDef> def) {
  _def = std::move(def);
  // The previous firing's objects have to go back first, or the new ones would be appended behind
  // them. Starting from the pool of 3, an action with five parameters takes three and creates two,
  // and all five are then kept. Only dataType is rewritten here.
  RecycleParams();
  if (!_def) return;
  for (CustomActionDataType type : _def->parameterTypes) AllocateNextParam()->dataType = type;
}

void CustomActionInst::RecycleParams() {
  // Capacity grows only when more parameters are in play than ever before.
  if (_unusedParams.capacity() < _owned.size()) _unusedParams.reserve(_owned.size());
  for (CustomActionParam* p : _params) _unusedParams.push_back(p);
  _params.clear();
}

CustomActionParam* CustomActionInst::AllocateNextParam() {
  CustomActionParam* param = nullptr;
  if (_unusedParams.empty()) {
    _owned.push_back(std::make_unique<CustomActionParam>());
    param = _owned.back().get();
  } else {
    param = _unusedParams.back();
    _unusedParams.pop_back();
  }
  _params.push_back(param);
  return param;
}

CustomActionParam* CustomActionInst::At(int paramIndex) {
  if (paramIndex < 0 || paramIndex >= static_cast<int>(_params.size())) {
    Host::Log::ErrorFormat("Custom action parameter {0} is out of range; the action has {1}.", paramIndex,
                           _params.size());
    return nullptr;
  }
  return _params[static_cast<std::size_t>(paramIndex)];
}

void CustomActionInst::SetBoolParameter(int paramIndex, bool value) {
  if (auto* p = At(paramIndex)) p->boolValue = value;
}
void CustomActionInst::SetFloatParameter(int paramIndex, float value) {
  if (auto* p = At(paramIndex)) p->floatValue = value;
}
void CustomActionInst::SetIntParameter(int paramIndex, int value) {
  if (auto* p = At(paramIndex)) p->intValue = value;
}
void CustomActionInst::SetStringParameter(int paramIndex, std::string_view value) {
  if (auto* p = At(paramIndex)) p->stringValue.assign(value);
}

void CustomActionInst::Perform() {
  if (!_def) {
    Host::Log::Error("Attempted to perform custom action when the action definition has not been set.");
    return;
  }
  // Compares counts, not whether a setter ran. PrepareFor makes them equal; a RecycleParams or
  // AllocateNextParam call from outside in between makes them differ.
  if (_def->parameterTypes.size() != _params.size()) {
    Host::Log::ErrorFormat("Attempted to perform custom action without all its parameters set. Expected {0}, have {1}",
                           _def->parameterTypes.size(), _params.size());
    return;
  }
  // Held for the call: the callback may deregister its own name.
  auto def = _def;
  // The registry used to keep a raw (object, method) pair here; a publisher destroyed without
  // deregistering left it dangling. The owner's handle reads empty once it is gone.
  if (def->hasOwner && def->owner.IsEmpty()) {
    Host::Log::ErrorFormat("<{0}>: The component that published this custom action is gone; it is skipped.", def->name);
    return;
  }
  // The callback sees the live list, so the arguments hold only until the next PrepareFor reuses
  // the objects.
  if (def->onPerform) def->onPerform(_params);
}

}  // namespace Velmora::Custom::DialogueSystem
