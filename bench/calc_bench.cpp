// Speed of the number texts, of the two calculations and of the winding sheet,
// each conversion beside the C library call that does the same job, measured
// in the same run; bench/report.py judges each figure as a ratio to another of
// the same run, never by its absolute time.
// Display texts use the comma, the separator of the program's Russian users.

#include "buildwindingsheet.h"
#include "corefit.h"
#include "coregeometry.h"
#include "designsearch.h"
#include "designvalues.h"
#include "kindcatalogue.h"
#include "mainsdeviation.h"
#include "numbertext.h"
#include "protection.h"
#include "recalcpower.h"
#include "recalcwindings.h"
#include "rectifier.h"
#include "safetycheck.h"
#include "secondarytable.h"
#include "sheetrectifier.h"
#include "supplydesign.h"
#include "windingsheet.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr char Comma = ',';

// Values the program writes: powers, currents, turn counts, wire sizes.
constexpr std::array<double, 10> Values = {
    0.0,   220.0,     27.599999999999998,  24.564, 1023.5, 0.06335, 704.0,
    0.404, 1.0 / 3.0, -114.99999999999999,
};

// What a user types into the fields and the entry dialog.
constexpr std::array<std::string_view, 10> EntryTexts = {
    "220", "12.6", "1.5", "0.25", "127", "10", "12", "Sc", "1000", "0.404",
};

// Display texts as the lists and labels hold them, and the same numbers
// with a full stop for the C library.
constexpr std::array<std::string_view, 10> DisplayTexts = {
    "27,6", "1150", "0,404",  "-115",     "1023,5", "0,333333333333333",
    "704",  "0",    "24,564", "12,40482",
};
constexpr std::array<const char*, 10> PointTexts = {
    "27.6", "1150", "0.404",  "-115",     "1023.5", "0.333333333333333",
    "704",  "0",    "24.564", "12.40482",
};

// Entry texts as NUL-terminated strings for strtod.
constexpr std::array<const char*, 10> EntryCStrings = {
    "220", "12.6", "1.5", "0.25", "127", "10", "12", "Sc", "1000", "0.404",
};

// Both sides hand back a std::string, as every caller in the program needs one.
std::string PrintfText(const char* format, double x)
{
    char buffer[64];
    const int length = std::snprintf(buffer, sizeof buffer, format, x);
    return std::string(buffer, static_cast<std::size_t>(length));
}

void ParseNumber(benchmark::State& state)
{
    for (auto _ : state)
        for (std::string_view text : EntryTexts)
            benchmark::DoNotOptimize(::ParseNumber(text));
    state.SetItemsProcessed(state.iterations() * EntryTexts.size());
}

void ParseNumber_strtod(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* text : EntryCStrings)
            benchmark::DoNotOptimize(std::strtod(text, nullptr));
    state.SetItemsProcessed(state.iterations() * EntryCStrings.size());
}

void NumberToText(benchmark::State& state)
{
    for (auto _ : state)
        for (double x : Values)
            benchmark::DoNotOptimize(::NumberToText(x, Comma));
    state.SetItemsProcessed(state.iterations() * Values.size());
}

void NumberToText_snprintf(benchmark::State& state)
{
    for (auto _ : state)
        for (double x : Values)
            benchmark::DoNotOptimize(PrintfText("%.15g", x));
    state.SetItemsProcessed(state.iterations() * Values.size());
}

void TextToNumber(benchmark::State& state)
{
    for (auto _ : state)
        for (std::string_view text : DisplayTexts)
            benchmark::DoNotOptimize(::TextToNumber(text, Comma));
    state.SetItemsProcessed(state.iterations() * DisplayTexts.size());
}

void TextToNumber_strtod(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* text : PointTexts)
            benchmark::DoNotOptimize(std::strtod(text, nullptr));
    state.SetItemsProcessed(state.iterations() * PointTexts.size());
}

void FormatFixed(benchmark::State& state)
{
    for (auto _ : state)
        for (std::string_view text : DisplayTexts)
            benchmark::DoNotOptimize(::FormatFixed(text, Comma));
    state.SetItemsProcessed(state.iterations() * DisplayTexts.size());
}

// FormatFixed takes a text, so its counterpart reads the text first.
void FormatFixed_strtod_snprintf(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* text : PointTexts)
            benchmark::DoNotOptimize(PrintfText("%.2f", std::strtod(text, nullptr)));
    state.SetItemsProcessed(state.iterations() * PointTexts.size());
}

// Ten windings of a typical valve amplifier's transformer.
SecondaryTable TenWindings()
{
    constexpr std::array<std::array<std::string_view, 2>, SecondaryTable::RowCount> rows = {{
        {"6,3", "3"},
        {"6,3", "1,5"},
        {"12", "1,01"},
        {"24", "0,5"},
        {"250", "0,2"},
        {"250", "0,2"},
        {"45", "0,05"},
        {"5", "2"},
        {"110", "0,1"},
        {"0,7", "0"},
    }};
    SecondaryTable table;
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        table.at(row, Column::U) = rows[row][0];
        table.at(row, Column::I) = rows[row][1];
    }
    return table;
}

void RecalcPower_10rows(benchmark::State& state)
{
    const SecondaryTable table = TenWindings();
    for (auto _ : state)
        benchmark::DoNotOptimize(::RecalcPower(table, Comma));
}

void RecalcWindings_10rows(benchmark::State& state)
{
    SecondaryTable table = TenWindings();
    const PowerResult power = ::RecalcPower(table, Comma);
    DesignValues values;
    values.Pr = power.Pr;
    values.ScSo = power.ScSo;
    WindingsDisplay display;
    const WindingsInput input{"220", "10", "12"};
    for (auto _ : state) {
        ::RecalcWindings(input, table, values, display, Comma);
        benchmark::DoNotOptimize(table);
        benchmark::DoNotOptimize(display);
    }
}

// The same reads and writes of the C library: for every row its voltage,
// current and shown cross-section read with strtod and its turns, cross-section
// and diameter written with snprintf, then the primary's four figures.
void RecalcWindings_10rows_strtod_snprintf(benchmark::State& state)
{
    constexpr std::array<std::array<const char*, 2>, SecondaryTable::RowCount> rows = {{
        {"6.3", "3"},
        {"6.3", "1.5"},
        {"12", "1.01"},
        {"24", "0.5"},
        {"250", "0.2"},
        {"250", "0.2"},
        {"45", "0.05"},
        {"5", "2"},
        {"110", "0.1"},
        {"0.7", "0"},
    }};
    std::array<std::string, 3 * SecondaryTable::RowCount + 4> shown;
    for (auto _ : state) {
        const double sc = std::strtod("10", nullptr);
        const double u1 = std::strtod("220", nullptr);
        std::size_t cell = 0;
        for (const auto& row : rows) {
            const double U = std::strtod(row[0], nullptr);
            shown[cell++] = PrintfText("%.2f", U * 35 / sc);
            const double I = std::strtod(row[1], nullptr);
            const std::string q = PrintfText("%.2f", I / 2.5);
            const double Q = std::strtod(q.c_str(), nullptr);
            shown[cell++] = q;
            shown[cell++] = PrintfText("%.2f", 2 * std::sqrt(Q / 3.14159265));
        }
        const double I1 = 150.0 / u1;
        for (const double figure :
             {I1, u1 * 32 / sc, I1 / 2.5, 2 * std::sqrt(I1 / 2.5 / 3.14159265)})
            shown[cell++] = PrintfText("%.2f", figure);
        benchmark::DoNotOptimize(shown);
    }
}

// The same transformer as a design on a Ш32×64 core, every secondary in use
// (the last one too, unlike the lists above), and a primary of 220 V at 1 A:
// eleven windings, the most the sheet holds.
Design ElevenWindings()
{
    const std::array<SecondaryWinding, SecondaryTable::RowCount> rows = {{
        {6.3, 3},
        {6.3, 1.5},
        {12, 1.01},
        {24, 0.5},
        {250, 0.2},
        {250, 0.2},
        {45, 0.05},
        {5, 2},
        {110, 0.1},
        {0.7, 0.1},
    }};
    Design design;
    design.core = EICore{"Ш32", 32, 64, 16, 48};
    design.Sc = 20.48;
    design.So = 7.68;
    design.secondaries = rows;
    return design;
}

void SheetOf(benchmark::State& state, const Design& design)
{
    const double I1 = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(design);
        benchmark::DoNotOptimize(::BuildWindingSheet(design, I1));
    }
}

void BuildWindingSheet_11windings(benchmark::State& state)
{
    SheetOf(state, ElevenWindings());
}

// The sheet and what its windings give at the mains' ends.
void BuildWindingSheet_11windings_deviation(benchmark::State& state)
{
    const Design design = ElevenWindings();
    const double I1 = 1.0;
    const std::vector<SheetRectifier> none;
    for (auto _ : state) {
        benchmark::DoNotOptimize(design);
        const WindingSheet sheet = ::BuildWindingSheet(design, I1);
        benchmark::DoNotOptimize(::MainsDeviationOf(sheet, design, none));
    }
}

// The sheet judged by the safety standard: the heating test at 1.06·U1,
// the insulation and what the transformer is.
void BuildWindingSheet_11windings_safety(benchmark::State& state)
{
    const Design design = ElevenWindings();
    const double I1 = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(design);
        const WindingSheet sheet = ::BuildWindingSheet(design, I1);
        benchmark::DoNotOptimize(::SafetyCheckOf(sheet, design));
    }
}

// The sheet with its protection: every secondary shorted, the fuses and
// the surge at switch-on.
void BuildWindingSheet_11windings_protection(benchmark::State& state)
{
    const Design design = ElevenWindings();
    const double I1 = 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(design);
        const WindingSheet sheet = ::BuildWindingSheet(design, I1);
        benchmark::DoNotOptimize(::ProtectionOf(sheet, design));
    }
}

// Wound a second time with the turns for the voltages under load.
void BuildWindingSheet_11windings_compensated(benchmark::State& state)
{
    Design design = ElevenWindings();
    design.winding.compensate = true;
    SheetOf(state, design);
}

// On a toroid of Sc 20.48 cm², 120 × 40 × 51.2 mm, layer by layer: the
// primary and the 250 V windings take four and five layers, each of its own
// length round what is left of the hole.
void BuildWindingSheet_11windings_toroid(benchmark::State& state)
{
    Design design = ElevenWindings();
    const RingCore ring{120, 40, 51.2};
    design.core = ring;
    design.So = CoreSo(ring);
    SheetOf(state, design);
}

// A salvaged core's primary kept, 1100 turns of 0.5 mm laid by the sheet,
// and paper between the layers of every winding.
void BuildWindingSheet_11windings_kept(benchmark::State& state)
{
    Design design = ElevenWindings();
    design.winding.keptPrimary = KeptPrimary{1100, 0.5, 0};
    design.winding.interlayer = 0.03;
    SheetOf(state, design);
}

void SearchOf(benchmark::State& state, const Design& design)
{
    double sum = 0;
    for (const SecondaryWinding& winding : design.secondaries)
        sum += winding.U * winding.I;
    const double I1 = sum * 1.15 / design.U1;
    const double need = sum * 1.15 * 0.89;
    for (auto _ : state) {
        benchmark::DoNotOptimize(design);
        benchmark::DoNotOptimize(::SuggestFittingCore(design, I1, need));
    }
}

// 5 mm of insulation between the windings fit no window, so every plate and
// stack that reaches the need is wound in full.
void SuggestFittingCore_11windings(benchmark::State& state)
{
    Design design = ElevenWindings();
    design.winding.insulation = 5;
    SearchOf(state, design);
}

// The longest search: the 176 W of the eleven windings fit most cores but
// run above 50 °C on each, so every stack is wound with its losses and idle
// current worked out, and none ends the search early.
void SuggestFittingCore_11windings_hot(benchmark::State& state)
{
    SearchOf(state, ElevenWindings());
}

void DesignSearchOf(benchmark::State& state, const Design& design, DesignOutcome expected)
{
    double sum = 0;
    for (const SecondaryWinding& winding : design.secondaries)
        sum += winding.U * winding.I;
    const double I1 = sum * 1.15 / design.U1;
    if (::SuggestCoreAndInduction(design, I1).outcome != expected)
        state.SkipWithError("the design search ended otherwise than this case is for");
    for (auto _ : state) {
        benchmark::DoNotOptimize(design);
        benchmark::DoNotOptimize(::SuggestCoreAndInduction(design, I1));
    }
}

// The way out of the hot search: the eleven windings on the lightest core
// at the flux density that keeps them cool.
void SuggestCoreAndInduction_11windings(benchmark::State& state)
{
    DesignSearchOf(state, ElevenWindings(), DesignOutcome::Found);
}

// Within 26 °C nothing qualifies at any flux density: every core that
// reaches the need is tried, and the coolest at 1.00 T is named.
void SuggestCoreAndInduction_11windings_cold(benchmark::State& state)
{
    Design design = ElevenWindings();
    design.winding.temperature = 26;
    DesignSearchOf(state, design, DesignOutcome::NoneStaysCool);
}

// The rectifier's steady state on the worked source of 13.25 V behind 0.5 Ω.
void SimulateOf(benchmark::State& state, double idc)
{
    RectifierInput input;
    input.rectifier = Rectifier{RectifierCircuit::Bridge, 12, idc, 4700, 0.8};
    input.source = {13.25, 0.5};
    for (auto _ : state) {
        benchmark::DoNotOptimize(input);
        benchmark::DoNotOptimize(::SimulateRectifier(input));
    }
}

void SimulateRectifier_bridge_3A(benchmark::State& state)
{
    SimulateOf(state, 3);
}

// A light load is the slowest to settle period by period: the search's case.
void SimulateRectifier_bridge_1mA(benchmark::State& state)
{
    SimulateOf(state, 0.001);
}

// 13.8 V at 3 A through a bridge from the first secondary of a Ш32 × 40 core
// that also carries two more windings: each U tried lays the whole sheet.
void FillForRectifier_bridge_13V8_3A(benchmark::State& state)
{
    Design design;
    const EICore core{"Ш32", 32, 80, 16, 48};
    design.core = core;
    design.Sc = CoreSc(core);
    design.So = CoreSo(core);
    design.secondaries[1] = {24, 0.5};
    design.secondaries[2] = {6.3, 2};
    const Rectifier rectifier{RectifierCircuit::Bridge, 13.8, 3, 4700, 0.8};
    if (::FillForRectifier(design, 0, rectifier).outcome != FillOutcome::Found)
        state.SkipWithError("the fill found no winding: the figure would be of a failure");
    for (auto _ : state) {
        benchmark::DoNotOptimize(design);
        benchmark::DoNotOptimize(::FillForRectifier(design, 0, rectifier));
    }
}

// A bench supply from an empty design: 13.8 V at 3 A for a regulator after
// a bridge, the rectifier row the ideal rectifier's estimate. One design
// search of it is the figure the whole supply's rounds are set against.
Design SupplyTargets()
{
    Design design;
    design.U1 = 230;
    const Rectifier rectifier{RectifierCircuit::Bridge, 16.8, 3, 10000, 1,
                              RectifierTarget::Valley,  13.8};
    const RectifierFill estimate = EstimatedFill(rectifier, design.conditions);
    design.secondaries[0] = {estimate.U, estimate.I};
    design.rectifiers[0] = rectifier;
    return design;
}

void SuggestCoreAndInduction_supply(benchmark::State& state)
{
    const Design design = SupplyTargets();
    DesignSearchOf(state, design, DesignOutcome::Found);
}

void DesignSupply_13V8_3A(benchmark::State& state)
{
    const Design design = SupplyTargets();
    if (::DesignSupply(design).outcome != SupplyOutcome::Found)
        state.SkipWithError("the supply found no design: the figure would be of a failure");
    for (auto _ : state) {
        benchmark::DoNotOptimize(design);
        benchmark::DoNotOptimize(::DesignSupply(design));
    }
}

// Three secondaries on the plates, and the same on a toroid's series: each
// kind's search against the plate search of the same windings.
Design ThreeWindings()
{
    Design design;
    design.U1 = 230;
    design.secondaries[0] = {12, 1.01};
    design.secondaries[1] = {6.3, 2};
    design.secondaries[2] = {24, 0.5};
    return design;
}

void SuggestCoreAndInduction_three(benchmark::State& state)
{
    DesignSearchOf(state, ThreeWindings(), DesignOutcome::Found);
}

void DesignOfKind_toroid_three(benchmark::State& state)
{
    Design design = ThreeWindings();
    const Core ring = RingCore{90, 50, 40};
    design.core = ring;
    design.winding.steel = std::string(DefaultSteelOf(ring));
    const double I1 = ::MethodPrimaryCurrent(design);
    if (!::DesignOfKind(design, I1, ring).core)
        state.SkipWithError("the toroid search found no core: the figure would be of a failure");
    for (auto _ : state) {
        benchmark::DoNotOptimize(design);
        benchmark::DoNotOptimize(::DesignOfKind(design, I1, ring));
    }
}

} // namespace

BENCHMARK(ParseNumber);
BENCHMARK(ParseNumber_strtod);
BENCHMARK(NumberToText);
BENCHMARK(NumberToText_snprintf);
BENCHMARK(TextToNumber);
BENCHMARK(TextToNumber_strtod);
BENCHMARK(FormatFixed);
BENCHMARK(FormatFixed_strtod_snprintf);
BENCHMARK(RecalcPower_10rows);
BENCHMARK(RecalcWindings_10rows);
BENCHMARK(RecalcWindings_10rows_strtod_snprintf);
BENCHMARK(BuildWindingSheet_11windings);
BENCHMARK(BuildWindingSheet_11windings_safety);
BENCHMARK(BuildWindingSheet_11windings_protection);
BENCHMARK(BuildWindingSheet_11windings_compensated);
BENCHMARK(BuildWindingSheet_11windings_deviation);
BENCHMARK(BuildWindingSheet_11windings_toroid);
BENCHMARK(BuildWindingSheet_11windings_kept);
BENCHMARK(SuggestFittingCore_11windings)->Unit(benchmark::kMicrosecond);
BENCHMARK(SuggestFittingCore_11windings_hot)->Unit(benchmark::kMicrosecond);
BENCHMARK(SuggestCoreAndInduction_11windings)->Unit(benchmark::kMicrosecond);
BENCHMARK(SuggestCoreAndInduction_11windings_cold)->Unit(benchmark::kMicrosecond);
BENCHMARK(SimulateRectifier_bridge_3A)->Unit(benchmark::kMicrosecond);
BENCHMARK(SimulateRectifier_bridge_1mA)->Unit(benchmark::kMicrosecond);
BENCHMARK(FillForRectifier_bridge_13V8_3A)->Unit(benchmark::kMillisecond);
BENCHMARK(SuggestCoreAndInduction_supply)->Unit(benchmark::kMillisecond);
BENCHMARK(DesignSupply_13V8_3A)->Unit(benchmark::kMillisecond);
BENCHMARK(SuggestCoreAndInduction_three)->Unit(benchmark::kMillisecond);
BENCHMARK(DesignOfKind_toroid_three)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
