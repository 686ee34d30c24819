#pragma once

// What the reader and the writer of the design file agree on besides the keys.

#include <QLatin1StringView>

namespace designformat {

inline constexpr QLatin1StringView Name("vitkoved-design");
// Raised only when an older program could misread a newer file; a field
// added beside the others needs no new version.
inline constexpr int Version = 1;

// The core's "type": missing for E-I plates, as in the first files.
inline constexpr QLatin1StringView EICore("ei");
inline constexpr QLatin1StringView UCore("u");
inline constexpr QLatin1StringView ToroidCore("toroid");

// A rectifier's "circuit" is its record's file key (rectifiercircuits.h).

// A primary's "form", when it is not one winding.
inline constexpr QLatin1StringView HalvesPrimary("halves");
inline constexpr QLatin1StringView TapsPrimary("taps");
// How the halves are laid: missing for one over the other, as in the first
// files with halves.
inline constexpr QLatin1StringView BifilarHalves("bifilar");
inline constexpr QLatin1StringView StackedHalves("stacked");

// A rectifier's "target": missing for the mean, as in the first files.
inline constexpr QLatin1StringView MeanTarget("mean");
inline constexpr QLatin1StringView ValleyTarget("valley");

} // namespace designformat
