#pragma once

// The words of the protection figures: a shorted secondary, the fuses and
// the surge at switch-on, for the sheet and the report alike.

#include "protection.h"
#include "windingsheet.h"

#include <QString>

struct ProtectionTexts
{
    QString shortCircuit;
    bool shortCircuitGood = false; // proof, or protected by a fuse of the table
    QString fuses;
    bool fusesGood = false; // every fuse it needs is in the table
    QString switchOn;
};

ProtectionTexts ProtectionTextsOf(const Protection& protection, const WindingSheet& sheet,
                                  char decimalSeparator);

// "T 250 мА", "T 1,6 А": a time-lag fuse-link's rating.
QString FuseText(double rated, char decimalSeparator);
