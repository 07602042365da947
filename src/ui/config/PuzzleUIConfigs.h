// Which buttons the puzzle HUD has, and whether travel loading screens are used.
#pragma once

namespace Velmora::UI {

struct PuzzleUIConfigs {
  bool mainMenuButtonEnabled = false;
  bool settingsButtonEnabled = false;
  bool showHideButtonEnabled = false;
  bool hintButtonEnabled = false;
  bool resetButtonEnabled = true;
  bool itemsButtonEnabled = true;
  bool nonEssentialsButtonEnabled = true;
  bool zoomButtonEnabled = true;
  bool puzzleDescriptionEnabled = false;
  // False: the main menu, puzzle and cutscene engines drop "travel" loading data (default screen).
  bool useTravelLoadingScene = false;
};

}  // namespace Velmora::UI
