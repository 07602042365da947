/*
 * Turns the argument vector into the plain fields of GameCommandLine, or into an exit code when
 * the run should stop here. Parser binds each option to its field by reference, so CLI11 converts,
 * checks and stores single values while it parses. Parse then applies the rules that need more
 * than one option or a list of names, and splits the window size, which arrives as text. HelpText
 * builds the same Parser on a throwaway object, so the help and the accepted options come from one
 * declaration.
 */
#include "options/GameCommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "effects/GetBuildNumber.h"
#include "host/storage/DataFolder.h"

namespace Velmora::Apps {

namespace {

constexpr const char* Footer =
    "Environment:\n"
    "  VELMORA_DATA_DIR   folder of saves and analytics (default ~/.local/share/velmora)\n"
    "  VELMORA_ASSETS     folder of the game's assets (default: the assets folder next to the\n"
    "                     executable or above it)\n"
    "  VELMORA_FONT_DIR   folder to look for the window's font in\n"
    "  VELMORA_JOBS       parallel build jobs of ./play and ./check (default: every core)\n"
    "\n"
    "Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) the game runs headless.\n"
    "\n"
    "In the window: drag pieces with the mouse or a finger, the wheel zooms about the pointer,\n"
    "Escape is the back key, closing the window quits.\n"
    "\n"
    "Example: velmora --board \"Moving Day\" --touches tests/fixtures/Input/MovingDay.json --headless\n"
    "         velmora --autoplay --headless --time-scale 8";

// Mended: a range check passes NaN (every comparison with it is false), and a NaN or infinite clock or
// stall limit made a run that never moved or never ended. Checked before the range, so both read alike.
const CLI::Validator Finite(
    [](std::string& text) -> std::string {
      // Text that is no number passes here with an empty result, which means valid to CLI11; the
      // range check that follows refuses it. So "inf" is refused by this validator and "abc" by
      // the next.
      double value = 0;
      if (CLI::detail::lexical_cast(text, value) && !std::isfinite(value)) return text + " is not a finite number";
      return {};
    },
    "");

// Holds references into the GameCommandLine it was built on, so that object must outlive it. The
// fields' values before parsing are the defaults, because an option that is not given leaves its
// field alone.
struct Parser {
  CLI::App app{"Velmora: a story-driven isometric puzzle game.", "velmora"};
  std::string windowSize;

  explicit Parser(GameCommandLine& line) {
    app.footer(Footer);
    app.set_version_flag("--version", GetBuildNumber::BuildText(), "Print the build and exit");
    app.add_flag("--headless", line.headless, "Run without a window (also when no display is found)");
    app.add_flag("--developer", line.developer,
                 "Boot into the developer menu instead of the main menu (as the configuration's developerMode does)");
    app.add_flag("--demo", line.demo,
                 "Open on the demonstration menu (story, tutorial and one showcase puzzle) instead of the main menu");
    // Both ends of the range are accepted: 0.001 and 100 pass, 0 does not.
    app.add_option("--time-scale", line.timeScale,
                   "Run every clock of the game N times faster (game time, real time, music), headless or in the window")
        ->type_name("N")
        ->check(Finite)
        ->check(CLI::Range(0.001f, 100.0f));
    app.add_flag("--autoplay", line.autoplay,
                 "Play the story from the main menu to the end credits like a patient player; exit 0 at the end, "
                 "1 when an error line was logged, 3 when the story stalls");
    app.add_option("--autoplay-stall-seconds", line.autoplayStallSeconds,
                   "Real seconds without story progress after which the autoplay gives up (default 120)")
        ->type_name("S")
        ->check(Finite)
        ->check(CLI::PositiveNumber);
    app.add_option("--autoplay-loops", line.autoplayLoops,
                   "Play the story N times in one run, a New Game after each end (default 1)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    app.add_option("--board", line.board.board, "Play the stand-alone board puzzle of this name")->type_name("NAME");
    auto* touches = app.add_option("--touches", line.board.touches,
                                   "Play this touch script on the board and exit: 0 when the board ends solved, "
                                   "1 otherwise")
                        ->type_name("FILE");
    app.add_option("--story", line.board.story,
                   "Start the storyline at this element (\"Puzzle 2.1\"), resumed from the save when it stands there")
        ->type_name("NAME");
    (void)touches;
    app.add_option("--screenshot", line.window.screenshotPath,
                   "Save the frame drawn after --screenshot-frames frames as a PNG, then exit")
        ->type_name("FILE");
    app.add_option("--screenshot-frames", line.window.screenshotFrames, "Frames before the screenshot (default 30)")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    // One text fills two fields, so it is kept raw here and Parse splits it once CLI11 is done.
    app.add_option("--window-size", windowSize, "Window size in pixels (default 1280x800, made smaller to fit the display)")->type_name("WxH");
    app.add_flag("--mute", line.window.mute, "No sound");
  }
};

// Splits at the first lowercase x and demands that both halves are numbers to their last
// character. "1280x800" has x at 4: the first stoi uses 4 characters, the second 3, which equals 8
// - 4 - 1. On failure width may already be overwritten, so the caller must not go on with it.
bool ParseSize(const std::string& text, int& width, int& height) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  // stoi throws on a half without digits, as in "x800", and on a number too large for int; both
  // count as a bad size.
  try {
    std::size_t used = 0;
    width = std::stoi(text.substr(0, x), &used);
    if (used != x) return false;
    height = std::stoi(text.substr(x + 1), &used);
    // stoi stops quietly at the first character it can't use, so "1280x800px" would pass as 800
    // without this comparison of 3 used characters against 5.
    if (used != text.size() - x - 1) return false;
  } catch (const std::exception&) {
    return false;
  }
  return width > 0 && height > 0;
}

}  // namespace

std::string GameCommandLine::HelpText() {
  // Declared before the parser, so it is destroyed after the references to it.
  GameCommandLine line;
  Parser parser(line);
  return parser.app.help();
}

// The 0 returned for help and version is still an engaged optional, so a caller testing the
// optional itself stops for it too. After an error some fields may already hold new values.
std::optional<int> GameCommandLine::Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  Parser parser(*this);
  const auto fail = [&](const std::string& message) {
    err << "velmora: " << message << "\nRun with --help for the options.\n";
    return std::optional<int>(UsageError);
  };
  // CLI11 reports help and version as exceptions derived from ParseError, so their handlers must
  // come before the general one, or both would end as usage errors.
  try {
    parser.app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    out << parser.app.help();
    return 0;
  } catch (const CLI::CallForVersion&) {
    out << GetBuildNumber::BuildText() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    return fail(e.what());
  }
  if (!parser.windowSize.empty() && !ParseSize(parser.windowSize, window.width, window.height))
    return fail(fmt::format("--window-size: '{0}' is not WIDTHxHEIGHT in pixels", parser.windowSize));
  // A size asked for is kept, even one larger than the display.
  if (!parser.windowSize.empty()) window.fitToDisplay = false;
  // Without a boardNames callback the name goes through unchecked.
  if (!board.board.empty() && boardNames) {
    // Names match as authored, case and spaces included, so the same name finds the same file everywhere.
    const auto names = boardNames();
    if (std::find(names.begin(), names.end(), board.board) == names.end())
      return fail(fmt::format("--board: there is no board named '{0}'. Boards: {1}", board.board,
                              names.empty() ? std::string("none found") : fmt::format("{}", fmt::join(names, ", "))));
  }
  if (!board.touches.empty() && board.board.empty() && board.story.empty())
    return fail("--touches requires --board or --story");
  // A touch script with neither board nor story was refused just above, so these two names are all
  // that is left to test.
  if (autoplay && (!board.board.empty() || !board.story.empty()))
    return fail("--autoplay plays the story from the main menu; it takes no --board or --story");
  // The launcher is handed only the board options, so the flag is copied into them. Code that
  // changes headless after Parse has to set both.
  board.headless = headless;
  return std::nullopt;
}

}  // namespace Velmora::Apps
