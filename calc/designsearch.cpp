#include "designsearch.h"

#include "buildwindingsheet.h"
#include "coregeometry.h"
#include "designedits.h"
#include "designverdicts.h"
#include "windingsheet.h"

#include <array>

namespace {

constexpr int Inductions =
    (HighestSearchInduction - LowestSearchInduction) / SearchInductionStep + 1;

// The i-th flux density tried, from the highest.
double InductionAt(int i)
{
    return (HighestSearchInduction - i * SearchInductionStep) / 100.0;
}

double LoadPower(const Design& design)
{
    double sum = 0;
    for (const SecondaryWinding& winding : design.secondaries)
        sum += winding.U * winding.I;
    return sum * PowerReserve;
}

// The core is below the knee at the mains' high end (a steel of one's own,
// with no curve to tell it, passes).
bool IdleHolds(const WindingSheet& sheet)
{
    const IdleVerdict verdict = IdleVerdictOf(sheet);
    return verdict == IdleVerdict::Sound || verdict == IdleVerdict::Unknown;
}

// The copper loss with the primary at I1, the idle current left out, W.
double LoadCopperLoss(const WindingSheet& sheet)
{
    double loss = sheet.loss;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        if (w.secondary == PrimaryWinding && w.carries)
            loss += w.I * w.I * w.resistance - w.loss;
    }
    return loss;
}

// Below what no flux density between two of a core's sheets takes the
// windings, °C. A lower B winds more turns, of more copper and a larger
// build; it loses less in the iron. So no B between them loses less copper
// than the upper one at I1, less iron than the lower one, or cools over more
// than the lower one's surface.
double HeatFloor(const WindingSheet& upper, const WindingSheet& lower)
{
    const WindingSettings& s = lower.settings;
    return s.ambient +
           (LoadCopperLoss(upper) + lower.ironLoss) / (s.cooling * lower.coolingSurface);
}

// A floor worked out otherwise than the sheet's own figure may lie a
// rounding above it.
constexpr double FloorNoise = 1e-9; // °C

DesignSuggestion SuggestionOf(DesignOutcome outcome, const PlateStack& core, double induction,
                              const WindingSheet& sheet)
{
    DesignSuggestion shown;
    shown.outcome = outcome;
    shown.core = core;
    shown.induction = induction;
    shown.temperature = sheet.windingTemperature;
    shown.steel = sheet.settings.steel;
    const double I1 = PrimaryCurrentOf(sheet);
    const IdleCurrent& idle = sheet.idle;
    shown.highMains = idle.high.U1;
    if (idle.curve && !idle.saturated) {
        shown.idle = idle.total;
        if (!idle.high.saturated)
            shown.highMainsIdle = idle.high.total;
    }
    if (shown.idle && I1 > 0)
        shown.idleShare = *shown.idle / I1;
    if (shown.highMainsIdle && I1 > 0)
        shown.highMainsShare = *shown.highMainsIdle / I1;
    return shown;
}

// The design on a catalogue core at the i-th flux density.
class Trial
{
public:
    Trial(const Design& design, double I1)
        : m_design(WithPlateSteel(WithNewPrimary(design))), m_I1(I1), m_power(LoadPower(design))
    {
    }

    double power() const { return m_power; }

    void setCore(const Plate& plate, int b)
    {
        const EICore core = PlateCore(plate, b);
        m_design.core = core;
        m_design.Sc = CoreSc(core);
        m_design.So = CoreSo(core);
    }

    // Whether the core reaches the Sc·So the load needs at the i-th B.
    bool reaches(int i)
    {
        m_design.conditions.induction = InductionAt(i);
        return *m_design.Sc * *m_design.So >= CoreProductFor(m_power, m_design.conditions);
    }

    WindingSheet sheetAt(int i)
    {
        m_design.conditions.induction = InductionAt(i);
        return BuildWindingSheet(m_design, m_I1);
    }

private:
    Design m_design;
    double m_I1;
    double m_power;
};

// Of the cores the windings fit at one B, the one they warm least, the
// lightest of equals, with the first check it fails.
class Coolest
{
public:
    void offer(const PlateStack& core, double induction, const WindingSheet& sheet)
    {
        if (!sheet.fits)
            return;
        const bool cooler =
            !m_coolest || sheet.windingTemperature < m_coolest->temperature ||
            (sheet.windingTemperature == m_coolest->temperature &&
             IsLighter(*core.plate, core.b, *m_coolest->core.plate, m_coolest->core.b));
        if (!cooler)
            return;
        const DesignOutcome outcome = !sheet.withinTemperature ? DesignOutcome::NoneStaysCool
                                      : !IdleHolds(sheet)      ? DesignOutcome::PastTheKnee
                                                               : DesignOutcome::Found;
        m_coolest = SuggestionOf(outcome, core, induction, sheet);
    }

    const std::optional<DesignSuggestion>& found() const { return m_coolest; }

private:
    std::optional<DesignSuggestion> m_coolest;
};

// The highest B at which the core qualifies, and its sheet. The core's need
// grows as B falls and so do its turns: it reaches the need down to the
// `lowest`-th B, and once the windings stop fitting at one B they fit no
// lower one. Its idle current only falls with B, and HeatFloor bounds its
// heat: where the lowest B fails the first or the floor lies above T, no B
// qualifies. Its sheet at the lowest B of all, where it reaches that, is
// offered to `atLowest`.
std::optional<std::pair<int, WindingSheet>> HighestQualifying(Trial& trial, const PlateStack& core,
                                                              int lowest, Coolest& atLowest)
{
    std::array<std::optional<WindingSheet>, Inductions> sheets{};
    const auto at = [&](int i) -> const WindingSheet& {
        if (!sheets[i])
            sheets[i] = trial.sheetAt(i);
        return *sheets[i];
    };
    const WindingSheet& bottom = at(lowest);
    if (lowest == Inductions - 1)
        atLowest.offer(core, InductionAt(lowest), bottom);
    if (bottom.fits) {
        if (!IdleHolds(bottom))
            return std::nullopt;
        if (HeatFloor(at(0), bottom) > bottom.settings.temperature + FloorNoise)
            return std::nullopt;
    } else if (!at(0).fits) {
        return std::nullopt;
    }
    for (int i = 0; i <= lowest; ++i) {
        const WindingSheet& sheet = at(i);
        if (!sheet.fits)
            return std::nullopt;
        if (QualifiesForDesign(sheet))
            return std::pair{i, sheet};
    }
    return std::nullopt;
}

// Why nothing qualifies: at the lowest B at which the windings fit some
// catalogue core, the one they warm least and the first check it fails. The
// search has offered its sheets at the lowest B of all already.
DesignSuggestion WhyNone(Trial& trial, std::span<const Plate> plates, const Coolest& atLowest)
{
    if (atLowest.found())
        return *atLowest.found();
    for (int i = Inductions - 2; i >= 0; --i) {
        Coolest coolest;
        for (const Plate& plate : plates)
            for (int b = static_cast<int>(plate.a); b <= MaxStackPerLeg * plate.a; ++b) {
                trial.setCore(plate, b);
                if (trial.reaches(i))
                    coolest.offer({&plate, b}, InductionAt(i), trial.sheetAt(i));
            }
        if (coolest.found())
            return *coolest.found();
    }
    DesignSuggestion none;
    none.outcome = DesignOutcome::NoneFits;
    return none;
}

} // namespace

bool QualifiesForDesign(const WindingSheet& sheet)
{
    return sheet.fits && sheet.withinTemperature && IdleHolds(sheet);
}

DesignSuggestion SuggestCoreAndInduction(const Design& design, double I1,
                                         std::span<const Plate> plates)
{
    Trial trial(design, I1);
    if (!(trial.power() > 0))
        return {};
    std::optional<DesignSuggestion> best;
    Coolest atLowest;
    for (const Plate& plate : plates) {
        for (int b = static_cast<int>(plate.a); b <= MaxStackPerLeg * plate.a; ++b) {
            // A thicker stack of this plate is heavier still.
            if (best && !IsLighter(plate, b, *best->core.plate, best->core.b))
                break;
            trial.setCore(plate, b);
            int lowest = -1;
            while (lowest + 1 < Inductions && trial.reaches(lowest + 1))
                ++lowest;
            if (lowest < 0)
                continue;
            if (const auto found = HighestQualifying(trial, {&plate, b}, lowest, atLowest))
                best = SuggestionOf(DesignOutcome::Found, {&plate, b}, InductionAt(found->first),
                                    found->second);
        }
    }
    return best ? *best : WhyNone(trial, plates, atLowest);
}
