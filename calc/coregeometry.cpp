#include "coregeometry.h"

#include "pi.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SquareMmPerSquareCm = 100;
constexpr double CubicMmPerCubicCm = 1000;
constexpr double SquareMmPerSquareM = 1e6;

} // namespace

double CoreSc(const CoreGeometry& core)
{
    if (core.type == CoreType::Toroid)
        return (core.outer - core.inner) / 2 * core.height / SquareMmPerSquareCm;
    return core.a * core.b / SquareMmPerSquareCm;
}

double CoreSo(const CoreGeometry& core)
{
    if (core.type == CoreType::Toroid)
        return Pi * core.inner * core.inner / 4 / SquareMmPerSquareCm;
    return core.c * core.h / SquareMmPerSquareCm;
}

CoreGeometry EstimatedGeometry(double sc, double so)
{
    CoreGeometry core;
    core.a = 10 * std::sqrt(std::max(sc, 0.0));
    core.b = core.a;
    core.c = 10 * std::sqrt(std::max(so, 0.0) / 3);
    core.h = 3 * core.c;
    return core;
}

CoreGeometry ConvertedCore(const CoreGeometry& core, CoreType type)
{
    const bool ring = core.type == CoreType::Toroid;
    if (ring == (type == CoreType::Toroid)) {
        CoreGeometry same = core;
        same.type = type;
        if (type == CoreType::U)
            same.plate.clear(); // plates are E-I
        return same;
    }
    CoreGeometry converted;
    converted.type = type;
    const double window = CoreSo(core) * SquareMmPerSquareCm; // mm²
    if (ring) {
        converted.a = (core.outer - core.inner) / 2;
        converted.b = core.height;
        converted.c = std::sqrt(std::max(window, 0.0) / 3);
        converted.h = 3 * converted.c;
    } else {
        converted.inner = 2 * std::sqrt(std::max(window, 0.0) / Pi);
        converted.outer = converted.inner + 2 * core.a;
        converted.height = core.b;
    }
    return converted;
}

double SteelVolume(const CoreGeometry& core, double stacking)
{
    const double a = core.a, b = core.b, c = core.c, h = core.h;
    switch (core.type) {
    case CoreType::EI: {
        // The plate: outer legs and yokes a/2 wide round two windows.
        const double plate = (2 * a + 2 * c) * (h + a) - 2 * c * h;
        return stacking * plate * b / CubicMmPerCubicCm;
    }
    case CoreType::U: {
        // Two legs and two yokes, all a wide, round one window.
        const double plate = (2 * a + c) * (h + 2 * a) - c * h;
        return stacking * plate * b / CubicMmPerCubicCm;
    }
    case CoreType::Toroid: {
        const double D = core.outer, d = core.inner;
        return stacking * Pi * (D * D - d * d) / 4 * core.height / CubicMmPerCubicCm;
    }
    }
    return 0;
}

double CoolingSurface(const CoreGeometry& core, double bobbin, double build)
{
    const double wound = 2 * (bobbin + build); // the windings on both sides
    if (core.type == CoreType::Toroid) {
        const double D = core.outer + wound;
        const double H = core.height + wound;
        return (2 * Pi * D * D / 4 + Pi * D * H) / SquareMmPerSquareM;
    }
    const bool ei = core.type == CoreType::EI;
    const double W = ei ? 2 * core.a + 2 * core.c : 2 * core.a + core.c;
    const double H = ei ? core.h + core.a : core.h + 2 * core.a;
    const double D = core.b + wound;
    return 2 * (W * H + W * D + H * D) / SquareMmPerSquareM;
}
