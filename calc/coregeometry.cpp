#include "coregeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SquareMmPerSquareCm = 100;

} // namespace

double CoreSc(const CoreGeometry& core)
{
    return core.a * core.b / SquareMmPerSquareCm;
}

double CoreSo(const CoreGeometry& core)
{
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
