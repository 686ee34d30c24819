#pragma once

// What the tests of the calculation share: a figure held to the one worked
// out by hand, the cores beyond E-I plates they work on, and the primary
// current as the main window has it.

#include "coregeometry.h"
#include "design.h"
#include "designconstants.h"
#include "overloaded.h"

#include <QByteArray>
#include <QList>
#include <cmath>
#include <optional>
#include <utility>

// Worked out with 16 digits; the program's own rounding over a few dozen
// operations stays far below 1e-12 of a value, and below 1e-15 where a
// difference of two nearly equal sizes loses digits. A 0 is exact.
inline bool Near(double actual, double expected)
{
    if (expected == 0)
        return actual == 0;
    return std::abs(actual - expected) <= 1e-12 * std::abs(expected) + 1e-15;
}

inline QByteArray Mismatch(const QByteArray& what, double actual, double expected)
{
    return what + ": got " + QByteArray::number(actual, 'g', 17) + ", expected " +
           QByteArray::number(expected, 'g', 17);
}

// The same for a figure that may be nothing: both nothing, or both Near.
inline bool Near(std::optional<double> actual, std::optional<double> expected)
{
    return actual.has_value() == expected.has_value() && (!actual || Near(*actual, *expected));
}

inline QByteArray Mismatch(const QByteArray& what, std::optional<double> actual,
                           std::optional<double> expected)
{
    const auto text = [](std::optional<double> v) {
        return v ? QByteArray::number(*v, 'g', 17) : QByteArray("nothing");
    };
    return what + ": got " + text(actual) + ", expected " + text(expected);
}

inline RingCore Toroid(double outer, double inner, double height)
{
    return {outer, inner, height};
}

// The plate of an E-I core; empty for every other.
inline std::string PlateOf(const Core& core)
{
    const auto* ei = std::get_if<EICore>(&core);
    return ei ? ei->plate : std::string();
}

// Where two cores differ, named; empty when they are of one kind and plate
// and every size is Near.
inline QByteArray CoreMismatch(const Core& actual, const Core& expected)
{
    if (actual.index() != expected.index())
        return "the core is of kind " + QByteArray::number(qsizetype(actual.index())) +
               ", expected " + QByteArray::number(qsizetype(expected.index()));
    if (PlateOf(actual) != PlateOf(expected))
        return "the plate is " + QByteArray::fromStdString(PlateOf(actual)) + ", expected " +
               QByteArray::fromStdString(PlateOf(expected));
    const auto got = SizesOf(actual);
    const auto want = SizesOf(expected);
    for (std::size_t i = 0; i < got.size(); ++i)
        if (!Near(got[i].value, want[i].value))
            return Mismatch(QByteArray("core ") + got[i].name, got[i].value, want[i].value);
    return {};
}
// Σ U·I of the secondaries, W.
inline double LoadSum(const Design& design)
{
    double sum = 0;
    for (const SecondaryWinding& winding : design.secondaries)
        sum += winding.U * winding.I;
    return sum;
}

// 1.15·Σ U·I / U1.
inline double PrimaryCurrent(const Design& design)
{
    return LoadSum(design) * 1.15 / design.U1;
}

// The worked example of the sheet: Ш20×40 at 220 V with one winding of
// 12 V × 1.01 A, steel M400-50A; its primary has 880 turns.
inline Design TwelveVolts()
{
    Design design;
    design.core = EICore{"Ш20", 20, 40, 10, 30};
    design.Sc = 8;
    design.So = 3;
    design.secondaries[0] = {12, 1.01};
    return design;
}

// Ω at 50 °C of `turns` turns of wire `bare` mm thick with a mean turn of
// `meanTurn` mm, worked on paper: ρ·l/S·(1 + α·30) of annealed copper.
inline double ResistanceAt50(double turns, double meanTurn, double bare)
{
    return 0.017241 * turns * meanTurn / 1000 / (3.14159265 * bare * bare / 4) *
           (1 + 0.00393 * 30);
}
