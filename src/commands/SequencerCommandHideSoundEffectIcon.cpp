/*
 * Reads one icon type and has the SoundEffectIconController, found through GrandCentralDispatch,
 * hide that icon. Start does not call Stop, so even a refused call stays active until the line is
 * left.
 */
#include "commands/SequencerCommandHideSoundEffectIcon.h"

#include "audio/SoundEffectIconController.h"
#include "audio/SoundEffectIconType.h"
#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"

using Velmora::GrandCentralDispatch;
using Velmora::Audio::SoundEffectIconController;
using Velmora::Audio::SoundEffectIconType;

void SequencerCommandHideSoundEffectIcon::Start() {
  // Stays active: the line's sequence keeps running until the line is left.
  if (ParameterCount() == 0) {
    LogError("Too few Parameters. Expected: {0}(SoundEffectIconType type)", SequencerCommandName());
    return;
  }
  if (ParameterCount() > 1) {
    LogError("Too many Parameters. Expected: {0}(SoundEffectIconType type)", SequencerCommandName());
    return;
  }
  // An undeclared name falls back to Rustle, so a misspelt type hides the Rustle icon instead of
  // being refused.
  const auto type = GetEnumValueFromString<SoundEffectIconType>(GetParameter(0), SoundEffectIconType::Rustle);
  if (!GrandCentralDispatch::IsRequestRegistered<SoundEffectIconController>()) {
    LogError("No sound-effect icon controller in the scene; {0}({1}) hides nothing.", SequencerCommandName(), GetParameters());
    return;
  }
  // A null answer from a registered handler is passed over without a log entry.
  if (SoundEffectIconController* icons = GrandCentralDispatch::Request<SoundEffectIconController>())
    icons->HideSoundEffectIcon(type);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHideSoundEffectIcon)
