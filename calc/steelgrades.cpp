#include "steelgrades.h"

#include <algorithm>

namespace {

// clang-format off
// Magnetisation curves of the EN 10106 grades at 50 Hz: peak field strength
// H (A/m) against peak polarisation J (T); B = J + µ0·H is J within 0.003 T
// below 2000 A/m, and the program takes B as J.
// Source: the measured curves published with the Modelica Standard Library
// (Modelica.Magnetic.FluxTubes.Material.SoftMagnetic.SSEE, "measured data
// were provided by voestalpine"), node tables HD/JD as given there. No curve
// of M270-35A was found: its rows hold that of HP270-35A, a 0.35 mm grade of
// the same 2.70 W/kg loss class. Between sources and samples H near 1.5 T
// differs by up to about 40 %.
constexpr CurveNode M270_35A[] = { // HP270-35A
    {0.00, 0.00000}, {10.02, 0.01565}, {19.97, 0.03612}, {29.97, 0.06289}, {40.03, 0.10841},
    {50.12, 0.19084}, {60.03, 0.34407}, {70.01, 0.52494}, {80.07, 0.69433}, {90.03, 0.83227},
    {99.94, 0.93402}, {125.14, 1.10538}, {150.68, 1.20087}, {174.42, 1.25729}, {200.15, 1.29915},
    {250.76, 1.35168}, {352.93, 1.40783}, {500.92, 1.44967}, {748.93, 1.48914}, {1003.57, 1.51559},
    {1249.35, 1.53542}, {1501.50, 1.55234}, {1998.74, 1.58003}, {2497.34, 1.60317},
    {4998.32, 1.68861}, {7542.14, 1.75100}, {10018.69, 1.79854}, {14771.81, 1.86614},
    {19296.52, 1.90986}, {23584.89, 1.93775}, {27296.03, 1.95356}, {30123.12, 1.96177},
    {31775.29, 1.96530},
};
constexpr CurveNode M330_50A[] = { // M330-50A
    {0.00, 0.00000}, {10.02, 0.01852}, {19.99, 0.04416}, {29.99, 0.08001}, {40.01, 0.13893},
    {49.99, 0.24031}, {60.04, 0.38507}, {70.10, 0.54387}, {79.95, 0.69247}, {90.14, 0.81635},
    {102.04, 0.92617}, {125.08, 1.06531}, {150.30, 1.15572}, {174.92, 1.21245}, {199.94, 1.25222},
    {250.39, 1.30438}, {349.71, 1.36020}, {500.70, 1.40426}, {749.78, 1.44489}, {1000.05, 1.47165},
    {1249.81, 1.49202}, {1495.59, 1.50887}, {2001.01, 1.53725}, {2500.07, 1.56065},
    {4999.69, 1.64700}, {7527.94, 1.71122}, {10000.51, 1.76217}, {14999.06, 1.84126},
    {19716.95, 1.89384}, {25059.80, 1.93351}, {27923.26, 1.94746}, {32916.13, 1.96320},
    {33466.10, 1.96432},
};
constexpr CurveNode M400_50A[] = { // M400-50A
    {0.00, 0.00000}, {10.01, 0.01174}, {20.02, 0.02872}, {30.00, 0.05212}, {40.04, 0.08379},
    {50.02, 0.13713}, {60.00, 0.25006}, {70.04, 0.39690}, {79.95, 0.53434}, {90.15, 0.68837},
    {100.02, 0.81912}, {125.04, 1.03212}, {150.75, 1.15089}, {174.99, 1.21926}, {200.15, 1.26636},
    {249.42, 1.32261}, {349.80, 1.38007}, {500.20, 1.42283}, {749.73, 1.46237}, {1000.16, 1.48822},
    {1250.83, 1.50816}, {1501.27, 1.52464}, {1999.42, 1.55179}, {2498.48, 1.57443},
    {4994.23, 1.65894}, {7499.53, 1.72245}, {9982.33, 1.77386}, {15038.84, 1.85521},
    {19660.14, 1.90918}, {24012.14, 1.94542}, {28095.98, 1.96853}, {31507.13, 1.98122},
    {32584.33, 1.98429},
};
constexpr CurveNode M530_50A[] = { // M530-50A
    {0.00, 0.00000}, {10.00, 0.00229}, {20.03, 0.00586}, {30.03, 0.00982}, {40.03, 0.01655},
    {50.02, 0.03309}, {59.93, 0.06403}, {69.88, 0.12820}, {80.02, 0.25536}, {89.94, 0.40536},
    {100.01, 0.57295}, {124.81, 0.90788}, {149.97, 1.11364}, {175.10, 1.20571}, {199.71, 1.26027},
    {250.48, 1.32725}, {351.57, 1.39377}, {499.51, 1.44060}, {749.27, 1.48251}, {1000.28, 1.50887},
    {1247.99, 1.52852}, {1499.57, 1.54479}, {2005.78, 1.57137}, {2500.07, 1.59287},
    {4996.96, 1.67423}, {7500.10, 1.73621}, {10006.19, 1.78775}, {14995.66, 1.86961},
    {19703.32, 1.92726}, {24121.22, 1.96751}, {28575.49, 1.99658}, {32579.79, 2.01417},
    {33875.16, 2.01873},
};
constexpr CurveNode M800_50A[] = { // M800-50A
    {0.00, 0.00000}, {10.06, 0.00496}, {20.03, 0.01142}, {30.00, 0.01907}, {40.02, 0.02777},
    {50.00, 0.03783}, {60.01, 0.04946}, {70.05, 0.06266}, {80.04, 0.07981}, {90.02, 0.09993},
    {100.11, 0.12973}, {125.42, 0.37353}, {149.84, 0.74319}, {174.13, 0.99890}, {199.83, 1.14296},
    {249.64, 1.28154}, {349.71, 1.39480}, {499.88, 1.46505}, {749.16, 1.51909}, {1000.28, 1.55021},
    {1250.15, 1.57233}, {1498.09, 1.58983}, {1998.51, 1.61762}, {2500.30, 1.64000},
    {4993.33, 1.72097}, {7471.69, 1.78069}, {9978.92, 1.83023}, {14925.21, 1.90759},
    {19789.68, 1.96410}, {24212.13, 2.00248}, {28468.68, 2.02932}, {32059.37, 2.04540},
    {34411.49, 2.05310},
};
// Grain-oriented strip, along its rolling direction, H (A/m) against J (T).
// M-6, conventional 3 % Si, 0.35 mm: the Metals Handbook DC curve "3% Si
// strip, oriented" of the FEMM 4.2 material library (bin/matlib.dat), a DC
// curve standing in for the 50 Hz peak one, as J = B − µ0·H; of its two
// nodes at 1.97140 T the first is kept.
constexpr CurveNode M_6[] = { // 3% Si strip oriented (DC)
    {0.00, 0.00000}, {4.93, 0.05246}, {5.03, 0.05539}, {5.14, 0.05831}, {5.70, 0.07465},
    {5.76, 0.07632}, {5.88, 0.07990}, {6.87, 0.10853}, {7.02, 0.11392}, {8.45, 0.24101},
    {10.15, 0.48458}, {16.28, 0.99235}, {19.40, 1.10237}, {21.07, 1.14307}, {22.42, 1.17351},
    {23.61, 1.19320}, {50.26, 1.43395}, {84.39, 1.54685}, {103.84, 1.58210}, {221.51, 1.66731},
    {827.96, 1.77297}, {909.05, 1.78026}, {1465.68, 1.81106}, {2732.81, 1.85214},
    {6470.20, 1.90617}, {7560.80, 1.91507}, {9210.20, 1.92471}, {13667.22, 1.94121},
    {18665.00, 1.94906}, {33398.00, 1.95864}, {87776.59, 1.97140}, {325080.00, 1.97210},
};
// H105-30, high-permeability, 0.30 mm: thyssenkrupp powercore H 105-30 at
// 50 Hz as published with TEAM problem 13 (NGSolve/TEAM-problems,
// bh-105-30h_50hz_TKES.dat), 0.40–1.80 T, the origin added; the file's
// points above 1.80 T look extrapolated and are left out, so the curve ends
// there.
constexpr CurveNode H105_30[] = { // powercore H 105-30
    {0.00, 0.00000}, {9.85, 0.39999}, {11.56, 0.49999}, {13.17, 0.59998}, {14.66, 0.69998},
    {15.97, 0.79998}, {17.26, 0.89998}, {18.43, 0.99998}, {19.55, 1.09998}, {20.63, 1.19997},
    {21.66, 1.29997}, {22.17, 1.34997}, {22.73, 1.39997}, {23.39, 1.44997}, {24.64, 1.49997},
    {26.57, 1.54997}, {29.39, 1.59996}, {33.68, 1.64996}, {40.64, 1.69995}, {52.99, 1.74993},
    {79.96, 1.79990},
};
// clang-format on

constexpr const char* Voestalpine =
    "EN 10106 maximum loss; curve measured by voestalpine, Modelica Standard Library "
    "(Modelica.Magnetic.FluxTubes.Material.SoftMagnetic.SSEE)";

constexpr const char* GrainOrientedM6 =
    "1.11 W/kg at 1.5 T: the mills' guaranteed maximum as listed by a CRGO distributor (Nomax, "
    "'Important Electrical Properties of CRGO & Hi-B CRGO Grades', 50 Hz assumed); curve: "
    "Metals Handbook DC curve '3% Si strip, oriented', FEMM 4.2 material library";
constexpr const char* GrainOrientedH105 =
    "1.05 W/kg at 1.7 T by its name, 0.82 W/kg at 1.5 T by the B² rule; curve: thyssenkrupp "
    "powercore H 105-30 at 50 Hz, TEAM problem 13 (NGSolve/TEAM-problems)";

// Grain-oriented strip first, then the non-oriented fully processed
// electrical steel strip of EN 10106 (IEC 60404-8-4): the grade
// M<loss>-<thickness>A names 100 × its maximum specific total loss at 1.5 T
// and 50 Hz (W/kg) and 100 × its nominal thickness (mm); the loss is that
// guaranteed maximum.
constexpr SteelGrade Table[] = {
    // grade      mm    W/kg  curve    source         grain-oriented
    {"H105-30", 0.30, 0.82, H105_30, GrainOrientedH105, true},
    {"M-6", 0.35, 1.11, M_6, GrainOrientedM6, true},
    {"M270-35A", 0.35, 2.70, M270_35A, Voestalpine, false},
    {"M330-50A", 0.50, 3.30, M330_50A, Voestalpine, false},
    {"M400-50A", 0.50, 4.00, M400_50A, Voestalpine, false},
    {"M530-50A", 0.50, 5.30, M530_50A, Voestalpine, false},
    {"M800-50A", 0.50, 8.00, M800_50A, Voestalpine, false},
};

// The sheet reads H along a curve node by node: from 0, J and H must rise
// from node to node.
constexpr bool Rising(std::span<const CurveNode> nodes)
{
    if (nodes.empty() || nodes.front().J != 0 || nodes.front().H != 0)
        return false;
    for (std::size_t i = 1; i < nodes.size(); ++i)
        if (!(nodes[i - 1].J < nodes[i].J && nodes[i - 1].H < nodes[i].H))
            return false;
    return true;
}
static_assert(std::all_of(std::begin(Table), std::end(Table),
                          [](const SteelGrade& grade) { return Rising(grade.curve); }));

// EN 10106 names its non-oriented grades M…-…A; the grain-oriented strips
// are named otherwise.
constexpr bool OrientationByName(const SteelGrade& grade)
{
    const std::string_view name = grade.name;
    const bool nonOrientedName = name.size() > 2 && name.front() == 'M' && name.back() == 'A';
    return grade.grainOriented != nonOrientedName;
}
static_assert(std::all_of(std::begin(Table), std::end(Table), OrientationByName));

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

bool IsGrainOriented(std::string_view grade)
{
    const SteelGrade* steel = FindSteelGrade(grade);
    return steel && steel->grainOriented;
}

std::string_view PlateSteelFor(std::string_view steel)
{
    return IsGrainOriented(steel) ? DefaultSteelGrade : steel;
}

double DefaultSteelLoss()
{
    static const double loss = FindSteelGrade(DefaultSteelGrade)->loss;
    return loss;
}

std::span<const CurveNode> MagnetisationCurve(std::string_view grade)
{
    const SteelGrade* steel = FindSteelGrade(grade);
    return steel ? steel->curve : std::span<const CurveNode>();
}
