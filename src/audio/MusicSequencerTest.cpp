// A developer component that exercises the music sequencer.
#include "audio/MusicSequencerTest.h"

#include "audio/MusicSequencer.h"
#include "host/core/Log.h"

// Runs one coroutine from Start that hands the sequencer its song, lets time pass, then asks by
// name for the intro and the queued variations.
HOST_REGISTER_COMPONENT(Velmora::Audio::MusicSequencerTest)

namespace Velmora::Audio {

void MusicSequencerTest::Start() { StartCoroutine(Exercise()); }

Host::Routine MusicSequencerTest::Exercise() {
  co_yield Host::Wait::Seconds(0.333f);
  MusicSequencer::Instance().LoadSong(&song);
  co_yield Host::Wait::Seconds(2.0f);
  Host::Log::Info("Playing intro variation");
  co_yield nullptr;
  auto& sequencer = MusicSequencer::Instance();
  sequencer.PlaySong(song.songName, introVariation.variationName, TransitionType::FadeOutFadeIn, 1.0f, 1.0f);
  // The queue is filled in list order before the linear sequencer starts; an empty list adds
  // nothing.
  for (const auto& variation : variationQueue) sequencer.AddSongToQueue(song.songName, variation.variationName);
  sequencer.StartLinearSequencer(loop, false);
}

}  // namespace Velmora::Audio
