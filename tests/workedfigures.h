#pragma once

// What the tests of the calculation share: a figure held to the one worked
// out by hand, the cores beyond E-I plates they work on, and the primary
// current as the main window has it.

#include "coregeometry.h"
#include "design.h"

#include <QByteArray>
#include <cmath>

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

inline CoreGeometry UCore(double a, double b, double c, double h)
{
    CoreGeometry core{"", a, b, c, h};
    core.type = CoreType::U;
    return core;
}

inline CoreGeometry Toroid(double outer, double inner, double height)
{
    CoreGeometry core;
    core.type = CoreType::Toroid;
    core.outer = outer;
    core.inner = inner;
    core.height = height;
    return core;
}

// 1.15·Σ U·I / U1.
inline double PrimaryCurrent(const Design& design)
{
    double sum = 0;
    for (const SecondaryWinding& winding : design.secondaries)
        sum += winding.U * winding.I;
    return sum * 1.15 / design.U1;
}
