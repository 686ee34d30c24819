#include "steeltable.h"

namespace {

// Non-oriented fully processed electrical steel strip, EN 10106 (IEC 60404-8-4).
// The grade M<loss>-<thickness>A names 100 × its maximum specific total loss
// at 1.5 T and 50 Hz (W/kg) and 100 × its nominal thickness (mm); the loss
// below is that guaranteed maximum.
constexpr SteelGrade Table[] = {
    // grade      mm    W/kg
    {"M270-35A", 0.35, 2.70}, {"M330-50A", 0.50, 3.30}, {"M400-50A", 0.50, 4.00},
    {"M530-50A", 0.50, 5.30}, {"M800-50A", 0.50, 8.00},
};

} // namespace

std::span<const SteelGrade> SteelGrades()
{
    return Table;
}

const SteelGrade* FindSteelGrade(std::string_view name)
{
    for (const SteelGrade& steel : Table)
        if (name == steel.name)
            return &steel;
    return nullptr;
}
