#include "corecatalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

// Scrapless Ш-plates, IEC 60740-1 (the former DIN 41302 "EI" series; in
// Russian practice "Ш-пластины без отхода"): the plate is 3a wide with a
// window of a/2 × 1.5a. Confirmed rows: EI30, EI48, EI60, EI96, EI120,
// EI150, EI192; the others follow the same rule.
constexpr Plate Catalogue[] = {
    {"Ш10", "EI30", 10},  {"Ш12", "EI36", 12},  {"Ш14", "EI42", 14},  {"Ш16", "EI48", 16},
    {"Ш18", "EI54", 18},  {"Ш20", "EI60", 20},  {"Ш22", "EI66", 22},  {"Ш25", "EI75", 25},
    {"Ш28", "EI84", 28},  {"Ш32", "EI96", 32},  {"Ш36", "EI108", 36}, {"Ш40", "EI120", 40},
    {"Ш50", "EI150", 50}, {"Ш64", "EI192", 64},
};

double Volume(const Plate& plate, double b)
{
    return plate.width() * plate.height() * b;
}

} // namespace

std::span<const Plate> Plates()
{
    return Catalogue;
}

const Plate* FindPlate(std::string_view name)
{
    for (const Plate& plate : Catalogue)
        if (name == plate.name)
            return &plate;
    return nullptr;
}

EICore PlateCore(const Plate& plate, double b)
{
    return {plate.name, plate.a, b, plate.c(), plate.h()};
}

bool IsLighter(const Plate& plate, double b, const Plate& other, double otherB)
{
    const double volume = Volume(plate, b);
    const double otherVolume = Volume(other, otherB);
    return volume < otherVolume || (volume == otherVolume && plate.a < other.a);
}

CoreSuggestion SuggestCore(double need, std::span<const Plate> plates)
{
    CoreSuggestion best;
    if (!(need > 0))
        return best;
    best.outcome = SuggestionOutcome::NoPlateFits;
    for (const Plate& plate : plates) {
        // Sc·So = a·b·c·h / 10⁴ cm⁴ with the sizes in mm.
        const double stack = std::ceil(need * 1e4 / (plate.a * plate.c() * plate.h()));
        const double b = std::max(plate.a, stack);
        if (b > MaxStackPerLeg * plate.a)
            continue;
        if (best.plate && !IsLighter(plate, b, *best.plate, best.b))
            continue;
        best = {SuggestionOutcome::Found, &plate, static_cast<int>(b), {}, 0, {}};
    }
    return best;
}

EICore FirstCore(double need)
{
    const CoreSuggestion suggestion = SuggestCore(need);
    switch (suggestion.outcome) {
    case SuggestionOutcome::Found:
        return PlateCore(*suggestion.plate, suggestion.b);
    case SuggestionOutcome::NoPlateFits:
    case SuggestionOutcome::NoneStaysCool: // no search for Sc·So alone ends so
        return PlateCore(Plates().back(), MaxStackPerLeg * Plates().back().a);
    case SuggestionOutcome::NothingNeeded:
        break;
    }
    return PlateCore(*FindPlate("Ш20"), 40);
}

std::string CoreEntryText(double value)
{
    std::array<char, 64> buffer{};
    const double rounded = std::round(value * 100) / 100;
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), rounded,
                                      std::chars_format::fixed, 2);
    if (error != std::errc())
        return "0";
    std::string text(buffer.data(), end);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}
