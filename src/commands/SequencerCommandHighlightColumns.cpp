#include "commands/SequencerCommandHighlightColumns.h"

#include <optional>
#include <vector>

#include "framework/GrandCentralDispatch.h"
#include "host/dialogue/SequencerCommandRegistry.h"
#include "ui/tutorial/TutorialKeys.h"

using Velmora::GrandCentralDispatch;

void SequencerCommandHighlightColumns::Start() {
  Stop();
  // No parameters: no list, which the tutorial takes as every column of the floor grid.
  std::optional<std::vector<int>> columns;
  if (ParameterCount() > 0) {
    columns.emplace();
    for (int i = 0; i < ParameterCount(); ++i) columns->push_back(GetParameterAsInt(i, 0));
  }
  GrandCentralDispatch::Command<Velmora::Tutorial::IHighlightColumns, std::optional<std::vector<int>>, float>(columns, 2.0f);
}

HOST_REGISTER_SEQUENCER_COMMAND(SequencerCommandHighlightColumns)
