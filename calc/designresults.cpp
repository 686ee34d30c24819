#include "designresults.h"

#include "buildwindingsheet.h"
#include "keptprimaryadvice.h"

DesignResults ComputeDesign(const Design& design)
{
    DesignResults results;
    results.method = MethodFiguresOf(design);
    // The sheet's primary carries the method's current, as the main window
    // shows it; a sizing that stops before it leaves the sheet the same current.
    const double I1 = results.method.windings.I1.value_or(MethodPrimaryCurrent(design));
    results.sheet = BuildWindingSheet(design, I1);
    results.rectifiers = RectifiersOfSheet(results.sheet, design);
    results.turnsToAdd = TurnsToAdd(design, I1);
    results.deviation = MainsDeviationOf(results.sheet, design, results.rectifiers);
    results.safety = SafetyCheckOf(results.sheet, design);
    results.protection = ProtectionOf(results.sheet, design);
    return results;
}
