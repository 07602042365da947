#include "commands/SequencerCommandHighlightRows.h"

#include <optional>
#include <vector>

#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightRows::Start() {
  Stop();
  // No parameters: no list, which the tutorial takes as every row of the floor grid.
  std::optional<std::vector<int>> rows;
  if (ParameterCount() > 0) {
    rows.emplace();
    for (int i = 0; i < ParameterCount(); ++i) rows->push_back(GetParameterAsInt(i, 0));
  }
  GrandCentralDispatch::Command<Velmora::Tutorial::IHighlightRows, std::optional<std::vector<int>>, float>(rows, 2.0f);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightRows)
