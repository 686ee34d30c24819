#include "corelaying.h"

#include "pi.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns of a layer across a bobbin between its cheeks.
double TurnsAcross(double height, const LayingRules& rules, double strands, double overall)
{
    return std::floor((height - 2 * rules.tb) / (rules.k * strands * overall) + LayingNoise);
}

Coil OnBobbin(const CoreGeometry& core, const LayingRules& rules, double turns, double strands,
              double overall, double before)
{
    Coil coil;
    const double perLayer = TurnsAcross(core.h, rules, strands, overall);
    if (!(perLayer >= 1))
        return coil;
    coil.laid = true;
    coil.turnsPerLayer = perLayer;
    // On a U core each leg carries half of the turns, the odd one more.
    const double onLeg = core.type == CoreType::U ? std::ceil(turns / 2) : turns;
    coil.layers = std::ceil(onLeg / perLayer);
    coil.build = coil.layers * rules.k * overall;
    const double r = rules.tb + before + coil.build / 2; // from the leg to the middle of the coil
    coil.meanTurn = 2 * (core.a + core.b) + 2 * Pi * r;
    return coil;
}

Coil OnToroid(const CoreGeometry& core, const LayingRules& rules, double turns, double strands,
              double overall, double before)
{
    Coil coil;
    const double layer = rules.k * overall; // how thick one layer lies
    double built = before;
    double left = turns;
    for (int laid = 0;; ++laid) {
        // The layer's turns lie round the middle of the layer, inside what is left of the hole.
        const double free = core.inner - 2 * (rules.tb + built);
        const double perLayer = std::floor(Pi * (free - layer) / (strands * layer) + LayingNoise);
        if (laid == 0)
            coil.turnsPerLayer = std::max(0.0, perLayer);
        if (!(left > 0)) {
            coil.layers = laid;
            break;
        }
        // The hole closes on turns still to be laid. Each layer shrinks
        // the hole, so this comes within d/(2·k·d_o) layers.
        if (!(perLayer >= 1))
            return {};
        left -= perLayer;
        built += layer;
    }
    coil.laid = true;
    coil.build = coil.layers * layer;
    const double r = rules.tb + before + coil.build / 2;
    coil.meanTurn = (core.outer - core.inner) + 2 * core.height + 2 * Pi * r;
    return coil;
}

} // namespace

Coil LayCoil(const CoreGeometry& core, const LayingRules& rules, double turns, double strands,
             double overall, double before)
{
    if (core.type == CoreType::Toroid)
        return OnToroid(core, rules, turns, strands, overall, before);
    return OnBobbin(core, rules, turns, strands, overall, before);
}

double WindingSpace(const CoreGeometry& core, const LayingRules& rules)
{
    switch (core.type) {
    case CoreType::EI:
        return std::max(0.0, core.c - rules.tb - rules.cl);
    case CoreType::U:
        // The coils of both legs meet in the one window.
        return std::max(0.0, (core.c - 2 * rules.tb - rules.cl) / 2);
    case CoreType::Toroid:
        return std::max(0.0, (core.inner - rules.hole) / 2 - rules.tb);
    }
    return 0;
}

double WindowArea(const CoreGeometry& core)
{
    if (core.type == CoreType::Toroid)
        return Pi * core.inner * core.inner / 4;
    return core.c * core.h;
}
