/*
 * Turns the text parameters of a sequence entry into typed arguments and fires the action they
 * name. The checks come before the registry's shared invocation is touched, so a call with an
 * unknown name or a wrong argument count logs an error and leaves that invocation as it was.
 */
#include "sequencer/SequencerCommandCustomAction.h"

#include "host/dialogue/SequencerCommandRegistry.h"
#include "sequencer/CustomSequenceActionRegistrar.h"

using namespace Velmora::Custom::DialogueSystem;

void SequencerCommandCustomAction::Start() {
  if (ParameterCount() == 0) {
    LogError("Too few parameters. Command must contain at least one parameter which is the name of the action to perform.");
    Stop();
    return;
  }
  // The parameter's own text, not a copy: firing allocates nothing once the registry is warm.
  const std::string& actionName = Parameters()[0];
  CustomSequenceActionRegistrar* registrar = CustomSequenceActionRegistrar::Instance();
  // A missing registry ends in the same error as an unknown name.
  const CustomActionDef* def = registrar ? registrar->GetActionDefinition(actionName) : nullptr;
  if (!def) {
    LogError("<{0}>: Unknown custom action.", actionName);
    Stop();
    return;
  }
  // Parameter 0 is the name, so arguments start at 1: CustomAction(Open, 3, true) has three
  // parameters and gives two arguments, which fill slots 0 and 1.
  const int given = ParameterCount() - 1;
  const int declared = static_cast<int>(def->parameterTypes.size());
  if (given < declared) {
    LogError("<{0}>: Too few parameters sent to custom action. Expected {1}, but got {2}.", actionName, declared, given);
    Stop();
    return;
  }
  if (given > declared) {
    LogError("<{0}>: Too many parameters sent to custom action. Expected {1}, but got {2}.", actionName, declared, given);
    Stop();
    return;
  }
  // Not null here: def was found in this same registry under the same name.
  CustomActionInst* inst = registrar->GetActionInstance(actionName);
  for (int i = 0; i < declared; ++i) {
    switch (def->parameterTypes[static_cast<std::size_t>(i)]) {
      case CustomActionDataType::Bool: inst->SetBoolParameter(i, GetParameterAsBool(i + 1, false)); break;
      case CustomActionDataType::Float: inst->SetFloatParameter(i, GetParameterAsFloat(i + 1, 0)); break;
      case CustomActionDataType::Int: inst->SetIntParameter(i, GetParameterAsInt(i + 1, 0)); break;
      case CustomActionDataType::String: inst->SetStringParameter(i, Parameters()[static_cast<std::size_t>(i + 1)]); break;
    }
  }
  inst->Perform();
  Stop();
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandCustomAction)
