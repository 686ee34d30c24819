#pragma once

// The rules a change of the design follows, whichever window makes it: each
// takes a design and gives the new one.

#include "design.h"

#include <optional>

// A secondary's voltage or current as entered. A winding of no volts feeds
// no rectifier: its own, or the centre tap it is half of, goes.
Design WithSecondaryVoltage(Design design, int row, double U);
Design WithSecondaryCurrent(Design design, int row, double I);
// The user's name of a secondary; empty: its row's number again.
Design WithSecondaryName(Design design, int row, std::string name);

// The rectifier of row `row`, or none; every row it takes (a centre tap's or
// a split supply's next one too) gets the winding's voltage U and current I,
// and the rectifiers those rows had go.
Design WithRectifier(Design design, int row, const Rectifier& rectifier, double U, double I);
// Its own rectifier, or the centre tap whose other half it is, goes.
Design WithoutRectifierOf(Design design, int row);

// The core picker's choice, with the Sc and So its fields show. A steel still
// the one the last kind of core started with becomes the one this kind
// starts with; a steel the user chose stays, but on a catalogue plate, which
// is stamped, never a grain-oriented one (WithPlateSteel).
Design WithCore(Design design, const Core& core);

// The design as the catalogue's stamped plates carry it: their steel is
// non-oriented, so a grain-oriented grade becomes the default plate steel
// with its loss; a non-oriented grade or a steel of one's own stays.
Design WithPlateSteel(Design design);
