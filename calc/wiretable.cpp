#include "wiretable.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// clang-format off
// Round enamelled copper winding wire, IEC 60317-0-1 (ГОСТ Р МЭК 60317-0-1): nominal bare diameter and the maximum overall diameter of grade 1 and grade 2 insulation, all in mm.
// Sources: 0.315-2.500 from ГОСТ Р МЭК 60317-0-1-2022, Table 1; below 0.315 and the R40 sizes up to 0.475 from the open OpenMagnetics MAS wire data (data/wires.ndjson, IEC 60317 grades).
// The R40 sizes between the R20 ones are listed up to 0.475 mm only.
constexpr Wire Table[] = {
    // bare  grade 1  grade 2
    {0.050, 0.060, 0.066},
    {0.053, 0.064, 0.070},
    {0.056, 0.067, 0.074},
    {0.060, 0.072, 0.079},
    {0.063, 0.076, 0.083},
    {0.067, 0.080, 0.088},
    {0.071, 0.084, 0.091},
    {0.075, 0.089, 0.095},
    {0.080, 0.094, 0.101},
    {0.085, 0.100, 0.107},
    {0.090, 0.105, 0.113},
    {0.095, 0.111, 0.119},
    {0.100, 0.117, 0.125},
    {0.106, 0.123, 0.132},
    {0.112, 0.130, 0.139},
    {0.118, 0.136, 0.145},
    {0.125, 0.144, 0.154},
    {0.132, 0.152, 0.162},
    {0.140, 0.160, 0.171},
    {0.150, 0.171, 0.182},
    {0.160, 0.182, 0.194},
    {0.170, 0.194, 0.205},
    {0.180, 0.204, 0.217},
    {0.190, 0.216, 0.228},
    {0.200, 0.226, 0.239},
    {0.212, 0.240, 0.254},
    {0.224, 0.252, 0.266},
    {0.236, 0.267, 0.283},
    {0.250, 0.281, 0.297},
    {0.265, 0.297, 0.314},
    {0.280, 0.312, 0.329},
    {0.300, 0.334, 0.352},
    {0.315, 0.349, 0.367},
    {0.335, 0.372, 0.391},
    {0.355, 0.392, 0.411},
    {0.375, 0.414, 0.434},
    {0.400, 0.439, 0.459},
    {0.425, 0.466, 0.488},
    {0.450, 0.491, 0.513},
    {0.475, 0.519, 0.541},
    {0.500, 0.544, 0.566},
    {0.560, 0.606, 0.630},
    {0.630, 0.679, 0.704},
    {0.710, 0.762, 0.789},
    {0.800, 0.855, 0.884},
    {0.900, 0.959, 0.989},
    {1.000, 1.062, 1.094},
    {1.120, 1.184, 1.217},
    {1.250, 1.316, 1.349},
    {1.400, 1.468, 1.502},
    {1.600, 1.670, 1.706},
    {1.800, 1.872, 1.909},
    {2.000, 2.074, 2.112},
    {2.240, 2.316, 2.355},
    {2.500, 2.578, 2.618},
};
// clang-format on

// The sheet's search for the thinnest wire that is thick enough needs the
// sizes in order, and every enamel to add to its wire.
constexpr bool InOrder()
{
    for (std::size_t i = 0; i < std::size(Table); ++i) {
        const Wire& wire = Table[i];
        if (!(wire.bare < wire.grade1 && wire.grade1 < wire.grade2))
            return false;
        if (i > 0 && !(Table[i - 1].bare < wire.bare && Table[i - 1].grade2 < wire.grade2))
            return false;
    }
    return true;
}
static_assert(InOrder());

} // namespace

std::span<const Wire> Wires()
{
    return Table;
}

double OverallDiameter(double bare, EnamelGrade grade)
{
    const auto enamel = [grade](const Wire& wire) { return wire.overall(grade) - wire.bare; };
    const Wire* above = std::lower_bound(std::begin(Table), std::end(Table), bare,
                                         [](const Wire& w, double d) { return w.bare < d; });
    if (above == std::begin(Table))
        return bare + enamel(*above);
    if (above == std::end(Table))
        return bare + enamel(Table[std::size(Table) - 1]);
    const Wire& below = above[-1];
    const double part = (bare - below.bare) / (above->bare - below.bare);
    return bare + enamel(below) + part * (enamel(*above) - enamel(below));
}
