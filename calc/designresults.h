#pragma once

// Everything the program computes for a design, once: the method's figures
// the main window shows, the winding sheet with what the transformer does
// under load and with none, and the rectifiers on it. Every window and the
// report show these.

#include "design.h"
#include "mainsdeviation.h"
#include "methodsizing.h"
#include "protection.h"
#include "safetycheck.h"
#include "sheetrectifier.h"
#include "windingsheet.h"

#include <optional>
#include <vector>

struct DesignResults
{
    MethodFigures method;
    WindingSheet sheet;
    std::vector<SheetRectifier> rectifiers; // on that sheet, by row
    // The turns to add over a kept primary past its knee (TurnsToAdd).
    std::optional<double> turnsToAdd;
    // What the windings and rectifiers give at the mains' ends.
    std::optional<MainsDeviation> deviation;
    // The design judged by the safety standard.
    std::optional<SafetyCheck> safety;
    // Short circuits, fuses and switch-on.
    std::optional<Protection> protection;
};

DesignResults ComputeDesign(const Design& design);
