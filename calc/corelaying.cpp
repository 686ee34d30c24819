#include "corelaying.h"

#include "designconstants.h"
#include "overloaded.h"

#include <algorithm>
#include <cmath>

namespace {

// A bobbin round a leg a × b, h high between the yokes.
struct Bobbin
{
    double a;
    double b;
    double h;
    int legs; // the winding is shared out over this many legs in series
};

Bobbin BobbinOf(const EICore& ei)
{
    return {ei.a, ei.b, ei.h, 1};
}

Bobbin BobbinOf(const UCore& u)
{
    return {u.a, u.b, u.h, 2};
}

double PaperOf(double layers, const LayingRules& rules)
{
    return std::max(0.0, layers - 1) * rules.paper;
}

// From the leg, or the ring's face, to the middle of the coil.
double MiddleOf(const LayingRules& rules, double before, double build)
{
    return rules.tb + before + build / 2;
}

double MeanTurn(const Bobbin& bobbin, const LayingRules& rules, double before, double build)
{
    return 2 * (bobbin.a + bobbin.b) + 2 * Pi * MiddleOf(rules, before, build);
}

double MeanTurn(const RingCore& ring, const LayingRules& rules, double before, double build)
{
    return (ring.outer - ring.inner) + 2 * ring.height + 2 * Pi * MiddleOf(rules, before, build);
}

// Turns of a layer across a bobbin between its cheeks, or across one of its
// two sections, the margins left empty.
double TurnsAcross(double height, const LayingRules& rules, double strands, double overall)
{
    const double between = height - 2 * rules.tb;
    const double section = rules.twoSections ? (between - rules.partition) / 2 : between;
    return std::floor((section - 2 * rules.margin) / (rules.k * strands * overall) + LayingNoise);
}

Coil OnBobbin(const Bobbin& bobbin, const LayingRules& rules, double turns, double strands,
              double overall, double before)
{
    Coil coil;
    const double perLayer = TurnsAcross(bobbin.h, rules, strands, overall);
    if (!(perLayer >= 1))
        return coil;
    coil.laid = true;
    coil.turnsPerLayer = perLayer;
    // On two legs each carries half of the turns, the odd one more.
    const double onLeg = bobbin.legs > 1 ? std::ceil(turns / bobbin.legs) : turns;
    coil.layers = std::ceil(onLeg / perLayer);
    coil.build = coil.layers * rules.k * overall + PaperOf(coil.layers, rules);
    coil.meanTurn = MeanTurn(bobbin, rules, before, coil.build);
    return coil;
}

Coil OnRing(const RingCore& ring, const LayingRules& rules, double turns, double strands,
            double overall, double before)
{
    Coil coil;
    const double layer = rules.k * overall; // how thick one layer lies
    double built = before;
    double left = turns;
    for (int laid = 0;; ++laid) {
        // The layer's turns lie round the middle of the layer, inside what is left of the hole.
        const double free = ring.inner - 2 * (rules.tb + built);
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
    coil.build = coil.layers * layer + PaperOf(coil.layers, rules);
    coil.meanTurn = MeanTurn(ring, rules, before, coil.build);
    return coil;
}

} // namespace

Coil LayCoil(const Core& core, const LayingRules& rules, double turns, double strands,
             double overall, double before)
{
    return std::visit(Overloaded{
                          [&](const EICore& ei) {
                              return OnBobbin(BobbinOf(ei), rules, turns, strands, overall, before);
                          },
                          [&](const UCore& u) {
                              return OnBobbin(BobbinOf(u), rules, turns, strands, overall, before);
                          },
                          [&](const RingCore& ring) {
                              return OnRing(ring, rules, turns, strands, overall, before);
                          },
                      },
                      core);
}

Coil MeasuredCoil(const Core& core, const LayingRules& rules, double turns, double strands,
                  double overall, double before, double build)
{
    Coil coil = LayCoil(core, rules, turns, strands, overall, before);
    coil.laid = true;
    coil.build = build;
    coil.meanTurn = std::visit(
        Overloaded{
            [&](const EICore& ei) { return MeanTurn(BobbinOf(ei), rules, before, build); },
            [&](const UCore& u) { return MeanTurn(BobbinOf(u), rules, before, build); },
            [&](const RingCore& ring) { return MeanTurn(ring, rules, before, build); },
        },
        core);
    return coil;
}

double WindingSpace(const Core& core, const LayingRules& rules)
{
    return std::visit(
        Overloaded{
            [&rules](const EICore& ei) { return std::max(0.0, ei.c - rules.tb - rules.cl); },
            // The coils of both legs meet in the one window.
            [&rules](const UCore& u) { return std::max(0.0, (u.c - 2 * rules.tb - rules.cl) / 2); },
            [&rules](const RingCore& ring) {
                return std::max(0.0, (ring.inner - rules.hole) / 2 - rules.tb);
            },
        },
        core);
}
