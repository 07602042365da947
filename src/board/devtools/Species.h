// The levels the developer level list offers, named after the zoo's animals.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Velmora::Logic::Iso {

enum class Species : std::int32_t { Ant, Butterfly, Beetle, Tortoise, Flamingo, Lemur, Otter, Pangolin };

// Every value in declaration order, and the one table of their names.
inline constexpr std::array<Species, 8> AllSpecies{Species::Ant,      Species::Butterfly, Species::Beetle,
                                                   Species::Tortoise, Species::Flamingo,  Species::Lemur,
                                                   Species::Otter,    Species::Pangolin};
inline constexpr std::array<std::string_view, 8> SpeciesNames{"Ant",      "Butterfly", "Beetle", "Tortoise",
                                                              "Flamingo", "Lemur",     "Otter",  "Pangolin"};

inline std::string_view ToText(Species species) { return SpeciesNames[static_cast<std::size_t>(species)]; }

}  // namespace Velmora::Logic::Iso
