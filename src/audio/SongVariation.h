// Which variation of which song: the music sequencer's unit of play. Compared by both names.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Velmora::Audio {

class SongVariation {
 public:
  // Empty names: what a drained shuffle bag hands out.
  SongVariation() = default;
  SongVariation(std::string songName, std::string variationName)
      : songName_(std::move(songName)), variationName_(std::move(variationName)) {}

  const std::string& SongName() const { return songName_; }
  const std::string& VariationName() const { return variationName_; }

  bool operator==(const SongVariation& o) const {
    return songName_ == o.songName_ && variationName_ == o.variationName_;
  }
  std::size_t GetHashCode() const {
    return std::hash<std::string>{}(songName_) ^ std::hash<std::string>{}(variationName_);
  }
  // "'Theme - Intro'", as the sequencer's log lines show it.
  std::string ToString() const { return "'" + songName_ + " - " + variationName_ + "'"; }

 private:
  std::string songName_;
  std::string variationName_;
};

}  // namespace Velmora::Audio

template <>
struct std::hash<Velmora::Audio::SongVariation> {
  std::size_t operator()(const Velmora::Audio::SongVariation& v) const { return v.GetHashCode(); }
};
