// A developer component that exercises the music sequencer when its scene starts: loads a song,
// plays its intro variation and then queues the given variations.
#pragma once

#include <vector>

#include "audio/Song.h"
#include "audio/Variation.h"
#include "host/objects/Component.h"
#include "host/routines/Routine.h"
#include "host/scenes/ComponentRegistry.h"

namespace Velmora::Audio {

class MusicSequencerTest : public Host::Component {
 public:
  Song song;
  Variation introVariation;
  std::vector<Variation> variationQueue;
  bool loop = false;

  static void Describe(Host::ComponentSchema<MusicSequencerTest>& s) {
    s.Field("song", &MusicSequencerTest::song)
        .Field("introVariation", &MusicSequencerTest::introVariation)
        .Field("variationQueue", &MusicSequencerTest::variationQueue)
        .Field("loop", &MusicSequencerTest::loop);
  }

  void Start() override;

 private:
  Host::Routine Exercise();
};

}  // namespace Velmora::Audio
