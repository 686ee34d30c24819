#pragma once

// The conditions the design rests on and the constants of its method, each
// with where it comes from. Every formula and every text that states one of
// them takes it from here.

// The design conditions, as the About window states them.
inline constexpr double MainsFrequency = 50;        // Hz, sinusoidal
inline constexpr double CoreInduction = 1.5;        // T, the flux density in the core
inline constexpr double CurrentDensity = 2.5;       // A/mm², the mean in the windings
inline constexpr double MaxWindingTemperature = 50; // °C
// The mains may stray this far from its nominal voltage, either way: 230 V
// ±10 %, IEC 60038.
inline constexpr double MainsTolerance = 10; // ±%

// The rules of thumb of the radio amateurs' handbooks for these conditions:
// turns per volt of a core of Sc cm² are these numbers over Sc. The
// secondaries get more, for the voltage their own resistance takes.
inline constexpr double PrimaryTurnsPerVolt = 32;
inline constexpr double SecondaryTurnsPerVolt = 35;

// The design power is the load with a reserve for the transformer's own
// losses; the Sc·So a core must offer for it is that power times the core
// factor. Both are the doubles nearest to the decimals, applied one after
// the other, so Sc·So is rounded twice.
inline constexpr double PowerReserve = 1.15;
inline constexpr double CoreFactor = 0.89;

// A load above this many watts is beyond what the method is meant for.
inline constexpr double WarningLoad = 1000; // W, the sum before the reserve

// π as every formula of the program writes it, with eight decimals: the
// double nearest to 3.14159265, not the full 3.141592653589793.
inline constexpr double Pi = 3.14159265;

// Annealed copper, IEC 60028.
inline constexpr double CopperResistivity = 0.017241;           // Ω·mm²/m at 20 °C
inline constexpr double CopperTemperatureCoefficient = 0.00393; // 1/K at 20 °C
inline constexpr double CopperReferenceTemperature = 20;        // °C
inline constexpr double CopperMassPerMetre = 8.89; // g per mm² of cross-section per m: 8.89 g/cm³

// Electrical steel, EN 10106 grades: 7.60–7.80 g/cm³ by grade.
inline constexpr double SteelDensity = 7.65; // g/cm³
// EN 10106 gives a grade's loss at this flux density and frequency. Away
// from them non-oriented steel loses p·(B/1.5)²·(f/50)^1.3, the usual rule
// between 40 and 400 Hz.
inline constexpr double SteelLossInduction = 1.5; // T
inline constexpr double SteelLossFrequency = 50;  // Hz
inline constexpr double SteelLossFrequencyExponent = 1.3;

// The flux density a sinusoidal voltage drives: B = U ÷ (4.44·f·N·S), with
// 4.44 the rounded π·√2 of the transformer equation.
inline constexpr double TransformerEquationFactor = 4.44;

// A core is past the knee of its magnetisation curve when 10 % more voltage
// (the mains' high end) more than doubles its idle current: the flux density
// is then too high for its steel, whatever the load. Below the knee the
// magnetising current grows about as the flux does; past it, many times as fast.
inline constexpr double KneeIdleRatio = 2; // I0+ / I0

// A winding whose voltage under full load lies further than this from the
// voltage asked for is marked, as information, in the table of the mains'
// deviation: 5 % at U1; 10 % at the mains' ends, the usual tolerance of a
// valve's heater (6.3 V ±10 %).
inline constexpr double DeviationMarkNominal = 0.05;
inline constexpr double DeviationMarkEnds = 0.10;

// A kept primary's wire is too thin for the load once its current, the idle
// current in it, runs this much above the design's current density.
inline constexpr double KeptWireOverload = 1.2;

// The primary's current with the idle current in it is worth telling once it
// exceeds its current under load by more than this share.
inline constexpr double IdleCurrentShown = 0.05;

// A winding's rms current beyond the current its wire is sized for, A. The
// rectifier dialog writes the rms current rounded up to hundredths, which may
// lie a rounding's width below the current it was rounded from.
inline constexpr double WireCurrentTolerance = 1e-9;
