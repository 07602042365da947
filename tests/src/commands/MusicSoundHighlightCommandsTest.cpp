// The music, sound and highlight-effect commands: counts, number checks, enumeration names, the two
// forms of PlaySoundEffect and the colour names of HighlightImageAlpha.
#include <gtest/gtest.h>

#include <map>

#include "CommandTest.h"
#include "audio/MusicSequencer.h"
#include "audio/SoundEffectIcon.h"
#include "audio/SoundEffectIconController.h"
#include "commands/SequencerCommandHighlightImageAlpha.h"
#include "host/audio/AudioLog.h"
#include "host/core/Log.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Image.h"

namespace {

using Testing::CommandCase;
using Velmora::Audio::MusicSequencer;

// Checks commands whose effects show outside the message bus: in the music sequencer, the audio
// log, an image's colour and the sound-effect icons. Refused calls go through one table of
// sequences and log lines; calls that work are followed by a look at the object they should have
// changed. No recorders are registered here, so the sent list is expected to be empty throughout.
// Run clears the captured log first, so InfoLines must be read after the Run it belongs to and
// before the next one. Colour changes also need frames to pass before they can be checked.
class MusicSoundHighlightCommandsTest : public Testing::CommandTest {
 protected:
  // The lines the command logged at info level (what the music sequencer says when asked).
  static std::vector<std::string> InfoLines() {
    std::vector<std::string> lines;
    // Collect keeps only warnings and errors, so a passing Run can still have left info lines, and
    // they have to be read from the capture itself.
    for (const auto& line : Host::Log::Captured())
      if (line.level == Host::LogLevel::Info) lines.push_back(line.text);
    return lines;
  }
};

TEST_F(MusicSoundHighlightCommandsTest, CountAndValueFailuresLogWithThePrefixAndDoNothing) {
  // Shortens the table's rows: p("MusicClearQueue", "Does not accept parameters") gives
  // "[Intro][12][MusicClearQueue]: Does not accept parameters".
  const auto p = [](const char* command, const std::string& message) { return Prefixed(command, message); };
  // MusicFadeSong and FadeAmbientSounds share this parameter list in their refusals.
  const std::string fade = "(float targetVolume, float time)";
  const std::string play = "(string songName, string variationName, TransitionType transition, float timeOut, float timeIn)";
  const std::string stop = "(string songName, string variationName, TransitionType transition, float timeOut)";
  // Both forms of PlaySoundEffect are named in either refusal, since the count alone cannot tell
  // which one was meant.
  const std::string effect =
      "(string soundEffect, float volume, bool loop = false) or PlaySoundEffect(string soundEffect, float xPos, float "
      "yPos, float volume, float loop = false)";
  // Three parameters are refused and eight are too many; the last three of the seven listed here
  // have defaults.
  const std::string icon =
      "(SoundEffectIconType type, float xPos, float yPos, SoundEffectIconAnimationType animationType, bool xFlip = "
      "false, bool yFlip = false, bool loop = false)";
  const std::string image = "(string imageName, string colorName, float duration, int numLoops = -1";
  // Volumes outside 0 to 1 are refused, and so is a word. A fade time of -1 is refused while -2
  // passes in the next test, so that check does not go by the sign. Transition names must match in
  // case, and a number such as 0 is not taken for one. A missing target is treated differently by
  // family: the icon and image commands log an error, while the outline commands do nothing and
  // log nothing.
  const std::vector<CommandCase> cases = {
      {"MusicAddSongToQueue(Theme)", {p("MusicAddSongToQueue", "Too few parameters. Expected: MusicAddSongToQueue(string songName, string variationName)")}, {}},
      {"MusicAddSongToQueue(a, b, c)", {p("MusicAddSongToQueue", "Too many parameters. Expected: MusicAddSongToQueue(string songName, string variationName)")}, {}},
      {"MusicClearQueue(now)", {p("MusicClearQueue", "Does not accept parameters")}, {}},
      {"MusicFadeSong(0.3)", {p("MusicFadeSong", "Too few parameters. Expected: MusicFadeSong" + fade)}, {}},
      {"MusicFadeSong(0.3, 2, 1)", {p("MusicFadeSong", "Too many parameters. Expected: MusicFadeSong" + fade)}, {}},
      {"MusicFadeSong(1.2, 2)", {p("MusicFadeSong", "Invalid target volume: 1.2")}, {}},
      {"MusicFadeSong(-0.1, 2)", {p("MusicFadeSong", "Invalid target volume: -0.1")}, {}},
      {"MusicFadeSong(loud, 2)", {p("MusicFadeSong", "Invalid target volume: loud")}, {}},
      {"MusicFadeSong(0.3, soon)", {p("MusicFadeSong", "Invalid fade time: soon")}, {}},
      {"MusicFadeSong(0.3, -1)", {p("MusicFadeSong", "Invalid fade time: -1")}, {}},
      {"MusicPlaySong(Theme, Intro, CrossFade, 1)", {p("MusicPlaySong", "Too few parameters. Expected: MusicPlaySong" + play)}, {}},
      {"MusicPlaySong(Theme, Intro, CrossFade, 1, 1, 1)", {p("MusicPlaySong", "Too many parameters. Expected: MusicPlaySong" + play)}, {}},
      {"MusicPlaySong(Theme, Intro, crossfade, 1, 1)", {p("MusicPlaySong", "Invalid transition type: crossfade")}, {}},
      {"MusicPlaySong(Theme, Intro, 0, 1, 1)", {p("MusicPlaySong", "Invalid transition type: 0")}, {}},
      {"MusicStartLinearSequencer(true, true, true)",
       {p("MusicStartLinearSequencer", "Too many Parameters. Expected: MusicStartLinearSequencer(bool loop = false, bool shuffle = false)")}, {}},
      {"MusicStopLinearSequencer(now)", {p("MusicStopLinearSequencer", "Does not accept parameters")}, {}},
      {"MusicStopSong(Theme, Intro, CrossFade)", {p("MusicStopSong", "Too few parameters. Expected: MusicStopSong" + stop)}, {}},
      {"MusicStopSong(Theme, Intro, CrossFade, 1, 1)", {p("MusicStopSong", "Too many parameters. Expected: MusicStopSong" + stop)}, {}},
      {"MusicStopSong(Theme, Intro, Fade, 1)", {p("MusicStopSong", "Invalid transition type: Fade")}, {}},
      {"FadeAmbientSounds(0.5)", {p("FadeAmbientSounds", "Too few parameters. Expected: FadeAmbientSounds" + fade)}, {}},
      {"FadeAmbientSounds(0.5, 1, 2)", {p("FadeAmbientSounds", "Too many parameters. Expected: FadeAmbientSounds" + fade)}, {}},
      {"PlaySoundEffect(Bell)", {p("PlaySoundEffect", "Too few Parameters. Expected: PlaySoundEffect" + effect)}, {}},
      {"PlaySoundEffect(Bell, 1, 2, 3, true, x)", {p("PlaySoundEffect", "Too many Parameters. Expected: PlaySoundEffect" + effect)}, {}},
      {"StopSoundEffect()", {p("StopSoundEffect", "Too few Parameters. Expected: StopSoundEffect(string soundEffect)")}, {}},
      {"StopSoundEffect(a, b)", {p("StopSoundEffect", "Too many Parameters. Expected: StopSoundEffect(string soundEffect)")}, {}},
      {"DisplaySoundEffectIcon(Bell, 1, 2)", {p("DisplaySoundEffectIcon", "Too few parameters. Expected: DisplaySoundEffectIcon" + icon)}, {}},
      {"DisplaySoundEffectIcon(Bell, 1, 2, Grow, true, true, true, x)",
       {p("DisplaySoundEffectIcon", "Too many parameters. Expected: DisplaySoundEffectIcon" + icon)}, {}},
      {"DisplaySoundEffectIcon(Bell, 1, 2, Grow)",
       {p("DisplaySoundEffectIcon", "No sound-effect icon controller in the scene; DisplaySoundEffectIcon(Bell,1,2,Grow) shows nothing.")}, {}},
      {"HideSoundEffectIcon()", {p("HideSoundEffectIcon", "Too few Parameters. Expected: HideSoundEffectIcon(SoundEffectIconType type)")}, {}},
      {"HideSoundEffectIcon(a, b)", {p("HideSoundEffectIcon", "Too many Parameters. Expected: HideSoundEffectIcon(SoundEffectIconType type)")}, {}},
      {"HideSoundEffectIcon(Bell)",
       {p("HideSoundEffectIcon", "No sound-effect icon controller in the scene; HideSoundEffectIcon(Bell) hides nothing.")}, {}},
      {"HighlightObjectOutline()",
       {p("HighlightObjectOutline", "Too few parameters. Expected: HighlightObjectOutline(string objectName, int highlightColor = 0)")}, {}},
      {"HighlightObjectOutline(a, 1, 2)",
       {p("HighlightObjectOutline", "Too many parameters. Expected: HighlightObjectOutline(string objectName, int highlightColor = 0)")}, {}},
      {"HighlightObjectOutline(Nowhere, 1)", {}, {}},
      {"UnhighlightObjectOutline()", {p("UnhighlightObjectOutline", "Too few parameters. Expected: UnhighlightObjectOutline(string objectName)")}, {}},
      {"UnhighlightObjectOutline(a, b)", {p("UnhighlightObjectOutline", "Too many parameters. Expected: UnhighlightObjectOutline(string objectName)")}, {}},
      {"UnhighlightObjectOutline(Nowhere)", {}, {}},
      {"HighlightImageAlpha(HintButton, red)", {p("HighlightImageAlpha", "Too few parameters. Expected: HighlightImageAlpha" + image)}, {}},
      {"HighlightImageAlpha(a, b, 1, 2, 3)", {p("HighlightImageAlpha", "Too many parameters. Expected: HighlightImageAlpha" + image)}, {}},
      {"HighlightImageAlpha(Nowhere, red, 1)", {p("HighlightImageAlpha", "Cannot find image named: Nowhere")}, {}},
      {"UnhighlightImageAlpha()", {p("UnhighlightImageAlpha", "Too few Parameters. Expected: UnhighlightImageAlpha(string imageName)")}, {}},
      {"UnhighlightImageAlpha(a, b)", {p("UnhighlightImageAlpha", "Too many Parameters. Expected: UnhighlightImageAlpha(string imageName)")}, {}},
      {"UnhighlightImageAlpha(Nowhere)", {p("UnhighlightImageAlpha", "Cannot find image named: Nowhere")}, {}},
  };
  world->CreateObject("Plain");  // an object without an image
  for (const CommandCase& c : cases) EXPECT_EQ(Run(c.sequence), (Outcome{c.log, c.sent})) << c.sequence;
  // An object that exists but carries no image gives the same error as a name that finds nothing.
  EXPECT_EQ(Run("HighlightImageAlpha(Plain, red, 1)"), (Outcome{{p("HighlightImageAlpha", "Cannot find image named: Plain")}, {}}));
  // The refused rows include calls to fill the queue and to start the linear sequencer, so an
  // empty queue and a stopped sequencer show that they gave up before acting.
  EXPECT_TRUE(MusicSequencer::Instance().SongQueue().empty());
  EXPECT_FALSE(MusicSequencer::Instance().IsLinearSequencerRunning());
}

TEST_F(MusicSoundHighlightCommandsTest, MusicCommandsReachTheMusicSequencer) {
  // The commands reach the sequencer through this same instance, so its state can be read directly
  // after each Run.
  MusicSequencer& music = MusicSequencer::Instance();
  // Both commands stand in one sequence and are done when Run returns; they are queued in the
  // order written, which puts Calm at index 1.
  EXPECT_EQ(Run("MusicAddSongToQueue(Theme, Intro); MusicAddSongToQueue(Calm, Main)"), (Outcome{}));
  ASSERT_EQ(music.SongQueue().size(), 2u);
  EXPECT_EQ(music.SongQueue()[1].SongName(), "Calm");
  EXPECT_EQ(Run("MusicStartLinearSequencer()"), (Outcome{{"warning: No song named 'Theme' is currrently loaded."}, {}}))
      << "the queue starts at its first song, which no scene has loaded here";
  // The song that could not be found only causes a warning; the linear sequencer still counts as
  // running until it is stopped.
  EXPECT_TRUE(music.IsLinearSequencerRunning());
  EXPECT_EQ(Run("MusicStopLinearSequencer()"), (Outcome{}));
  EXPECT_FALSE(music.IsLinearSequencerRunning());
  EXPECT_EQ(Run("MusicClearQueue()"), (Outcome{}));
  EXPECT_TRUE(music.SongQueue().empty());
  // Without a song playing the sequencer says so, which shows the fade reached it; 0, 1 and a
  // negative time pass the checks.
  for (const char* sequence : {"MusicFadeSong(0.3, 2)", "MusicFadeSong(0, -2)", "MusicFadeSong(1, 0)"}) {
    // The outcome is empty even though a line was logged, because Collect leaves info lines out.
    EXPECT_EQ(Run(sequence), (Outcome{})) << sequence;
    EXPECT_EQ(InfoLines(), std::vector<std::string>{"Not Fading because there is not a song currently playing."}) << sequence;
  }
  // The music commands end in their start, unlike the sound-effect commands below, which stay
  // active.
  EXPECT_EQ(manager.sequencer().RunningCount(), 0u);
}

TEST_F(MusicSoundHighlightCommandsTest, PlaySoundEffectPicksItsFormByTheCount) {
  struct Case {
    const char* sequence;
    // The audio log line expected, with {0} where the name of the variation played goes.
    const char* heard;
  };
  // The count decides what a position means. With two or three parameters the second is the volume
  // and the third the loop flag; with four or five the second and third are x and y, and the
  // volume moves to fourth place. So the 2 in (Bell, 1, 2, 0.8) is a y position, and the point is
  // logged with z at 0.
  const Case cases[] = {
      {"PlaySoundEffect(Bell, 0.8, true)", "SoundGroups: Play 'Bell' variation '{0}' at 0.8 looping"},
      {"PlaySoundEffect(Bell, 0.8)", "SoundGroups: Play 'Bell' variation '{0}' at 0.8"},
      {"PlaySoundEffect(Bell, 1, 2, 0.8)", "SoundGroups: Play 'Bell' variation '{0}' at 0.8 point (1, 2, 0)"},
      {"PlaySoundEffect(Bell, 1, 2, 0.8, TRUE)", "SoundGroups: Play 'Bell' variation '{0}' at 0.8 point (1, 2, 0) looping"},
  };
  for (const Case& c : cases) {
    // Clearing for each case lets the size check below demand exactly one play line.
    Host::AudioLog::Clear();
    EXPECT_EQ(Run(c.sequence), (Outcome{})) << c.sequence;
    EXPECT_EQ(manager.sequencer().RunningCount(), 1u) << c.sequence << " stays active";
    const auto heard = Host::AudioLog::Matching("SoundGroups: Play 'Bell'");
    ASSERT_EQ(heard.size(), 1u) << c.sequence;
    // Cuts the variation's name out of the log line. "variation '" is 11 characters long and
    // starts at index 25 here, so the name starts at 36. For a five-letter name the closing "' at"
    // is at 41, and 41 - 25 - 11 gives the length 5.
    const std::string variation = heard[0].substr(heard[0].find("variation '") + 11, heard[0].find("' at") - heard[0].find("variation '") - 11);
    // The name found is put back into the expected text, so the test accepts whichever variation
    // was played and still compares the rest of the line exactly.
    EXPECT_EQ(heard[0], Host::Format(c.heard, variation)) << c.sequence;
  }
  EXPECT_EQ(Run("StopSoundEffect(Bell)"), (Outcome{}));
  EXPECT_EQ(manager.sequencer().RunningCount(), 1u) << "stays active";
}

TEST_F(MusicSoundHighlightCommandsTest, HighlightImageAlphaPulsesTheImageColourTowardsTheNamedColour) {
  // Names are matched without regard to case. Yellow is not pure (1, 1, 0): its green is 235/255
  // and its blue 4/255.
  EXPECT_EQ(SequencerCommandHighlightImageAlpha::ColorNamed("YELLOW"), (Host::Color{1, 0.92156863f, 0.015686275f, 1}));
  // Purple and magenta are the same colour, and a name that is not known, such as teal, gives
  // white instead of an error.
  const std::pair<const char*, Host::Color> names[] = {
      {"red", {1, 0, 0, 1}},      {"green", {0, 1, 0, 1}},    {"blue", {0, 0, 1, 1}},     {"Purple", {1, 0, 1, 1}},
      {"magenta", {1, 0, 1, 1}},  {"orange", {1, 0.5f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"black", {0, 0, 0, 1}}, {"teal", {1, 1, 1, 1}}, {"", {1, 1, 1, 1}},
  };
  for (const auto& [name, colour] : names) EXPECT_EQ(SequencerCommandHighlightImageAlpha::ColorNamed(name), colour) << name;

  Host::GameObject* canvas = world->CreateObject("Canvas");
  Host::GameObject* button = world->CreateObject("HintButton", &canvas->transform());
  auto* image = button->AddComponent<Host::Image>();
  // Starting from black makes the mix easy to check: partway to orange the colour is (t, 0.5t, 0),
  // so at t = 0.4 red is 0.4 and green 0.2. Green is half of red at whatever point the pulse has
  // reached, and the test needs no exact timing.
  image->color = {0, 0, 0, 1};
  EXPECT_EQ(Run("HighlightImageAlpha(HintButton, Orange, 0.5)"), (Outcome{})) << "found below its canvas";
  Frames(20);
  // Needed before the ratio check, which an image still at black would pass too, as 0 is half of
  // 0.
  EXPECT_GT(image->color.r, 0.0f);
  EXPECT_NEAR(image->color.g, image->color.r * 0.5f, 1e-4f) << "towards orange";
  EXPECT_FLOAT_EQ(image->transform().localScale.x, 1.0f) << "scale factor 1: the size stays";
  Frames(120);
  EXPECT_TRUE(Host::TweenManager::IsTweening(image)) << "endless without a loop count";
  // The pulse is still running here, so the original colour has to be restored from whatever point
  // it had reached.
  EXPECT_EQ(Run("UnhighlightImageAlpha(HintButton)"), (Outcome{}));
  EXPECT_EQ(image->color, (Host::Color{0, 0, 0, 1})) << "back to its colour from before";

  // The fourth parameter is the loop count. The image is black again after the command above, so
  // on the way to white its three channels must stay equal.
  EXPECT_EQ(Run("HighlightImageAlpha(HintButton, teal, 0.5, 2)"), (Outcome{}));
  Frames(20);
  EXPECT_GT(image->color.r, 0.0f);
  EXPECT_FLOAT_EQ(image->color.r, image->color.g) << "towards white";
  EXPECT_FLOAT_EQ(image->color.g, image->color.b);
  // Together with the 20 frames before, 80 frames have to cover the whole pulse of 2 * 0.5 = 1
  // second.
  Frames(60);
  EXPECT_FALSE(Host::TweenManager::IsTweening(image)) << "two half loops of 0.5 s are over";
  // A loop count that cannot be read is not treated like one left out: leaving it out pulses
  // endlessly, while "many" leaves no tween running after two frames.
  EXPECT_EQ(Run("HighlightImageAlpha(HintButton, red, 0.5, many)"), (Outcome{}));
  Frames(2);
  EXPECT_FALSE(Host::TweenManager::IsTweening(image)) << "a count that is not an integer is 0";
}

}  // namespace

namespace {

TEST_F(MusicSoundHighlightCommandsTest, SoundEffectIconsShowTheNamedIconOrTheRustleAndStayActive) {
  using namespace Velmora::Audio;
  Host::GameObject* holder = world->CreateObject("Icons");
  auto* controller = holder->AddComponent<SoundEffectIconController>();
  // Keeps each icon by its type so the checks can ask for it directly; the controller has its own
  // list, filled in the loop.
  std::map<SoundEffectIconType, SoundEffectIcon*> icons;
  // Two icons are enough: Bell is one that can be named, and Rustle is the one unknown names fall
  // back to.
  for (SoundEffectIconType type : {SoundEffectIconType::Bell, SoundEffectIconType::Rustle}) {
    auto* icon = world->CreateObject(ToText(type), &holder->transform())->AddComponent<SoundEffectIcon>();
    icon->type = type;
    controller->soundEffectIcons.emplace_back(icon);
    icons[type] = icon;
  }
  // Ring falls back without an error or a warning, so a misspelt type shows up only as the wrong
  // icon.
  EXPECT_EQ(Run("DisplaySoundEffectIcon(Ring, 1, 2, Spin)"), (Outcome{}));
  EXPECT_TRUE(icons[SoundEffectIconType::Rustle]->IsShown()) << "an undeclared type is the rustle";
  EXPECT_FALSE(icons[SoundEffectIconType::Bell]->IsShown());
  EXPECT_EQ(manager.sequencer().RunningCount(), 1u) << "stays active";
  // The full form with seven parameters: after the animation type come the x flip, the y flip and
  // the loop flag.
  EXPECT_EQ(Run("DisplaySoundEffectIcon(Bell, 1, 2, Grow, false, true, true)"), (Outcome{}));
  EXPECT_TRUE(icons[SoundEffectIconType::Bell]->IsShown());
  EXPECT_EQ(Run("HideSoundEffectIcon(Bell)"), (Outcome{}));
  EXPECT_FALSE(icons[SoundEffectIconType::Bell]->IsShown());
  EXPECT_EQ(manager.sequencer().RunningCount(), 1u) << "stays active";
  // Type names are matched with their case, unlike the colour names above. The rustle icon this
  // hides is the one the first call showed, so the last check depends on that call.
  EXPECT_EQ(Run("HideSoundEffectIcon(bell)"), (Outcome{}));
  EXPECT_FALSE(icons[SoundEffectIconType::Rustle]->IsShown()) << "bell is not a declared name: the rustle is hidden";
}

}  // namespace
