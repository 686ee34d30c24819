#pragma once

// Designs the document tests lay out besides the guide's examples.

#include "design.h"

namespace sampledesigns {

// Ten secondaries of a valve amplifier's kind, each by a name of its own.
inline Design TenNamedWindings()
{
    Design design;
    design.U1 = 230;
    design.core = EICore{"Ш40", 40, 50, 20, 60};
    design.Sc = 20;
    design.So = 12;
    const char* const names[] = {"Анод",      "Накал 1", "Накал 2",   "Смещение",   "Экран",
                                 "Реле 24 В", "Накал 3", "Индикатор", "Вентилятор", "Запас"};
    const double volts[] = {250, 6.3, 6.3, 30, 150, 24, 12.6, 170, 12, 9};
    const double amperes[] = {0.12, 2, 1.5, 0.02, 0.03, 0.2, 0.3, 0.005, 0.25, 0.05};
    for (int row = 0; row < SecondaryCount; ++row)
        design.secondaries[row] = {volts[row], amperes[row], names[row]};
    return design;
}

// The targets of a split ±30 V 3 A supply alone, on a 90×50×40 toroid of
// the chosen kind: no winding filled yet.
inline Design SplitThirtyOnToroid()
{
    Design design;
    design.U1 = 230;
    design.core = RingCore{90, 50, 40};
    design.Sc = 8;
    design.So = 19.63;
    design.rectifiers[0] = Rectifier{RectifierCircuit::Split, 30, 3, 4700, 1};
    return design;
}

// A ПЛ 25×50×32×80 with a primary of two halves wound bifilar, for 2 × 115 V.
inline Design UCoreWithHalves()
{
    Design design;
    design.U1 = 230;
    design.core = UCore{25, 50, 32, 80};
    design.Sc = 12.5;
    design.So = 25.6;
    design.secondaries[0] = {24, 4, "Выход"};
    design.winding.primary.form = PrimaryForm::Halves;
    return design;
}

} // namespace sampledesigns
