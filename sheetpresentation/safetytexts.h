#pragma once

// The words of the safety check: the heating test, the insulation between
// primary and secondaries, what the transformer is and how to test it, in
// the user's language and locale, for the sheet and the report alike.

#include "safetycheck.h"
#include "windingsheet.h"

#include <QString>

struct SafetyTexts
{
    QString heating; // "Проверка нагрева по IEC 61558: …"
    bool heatingGood = false;
    QString insulation; // "Изоляция первичной от вторичных — …"
    bool insulationGood = false;
    QString kind; // "По IEC 61558: безопасный разделительный трансформатор …"
    bool kindGood = false; // safety or isolating: the insulation holds
    QString taps;          // only a safety or isolating transformer's with taps
    QString test;          // the test voltage and the insulation resistance to expect
};

SafetyTexts SafetyTextsOf(const SafetyCheck& check, char decimalSeparator);

// The insulation between primary and secondaries as the sheet lays it: the
// class, the bobbin (a bobbin core's), the insulation and its layers, the
// margin tape and the screen.
QString InsulationLaidText(const WindingSheet& sheet, char decimalSeparator);

// What only the standard's own text decides.
QString StandardDecides();

// "B (130 °C)": an insulation class with its temperature.
QString InsulationClassName(InsulationClass id);
