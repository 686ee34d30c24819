#include "designresults.h"

#include "buildwindingsheet.h"

DesignResults ComputeDesign(const Design& design)
{
    DesignResults results;
    results.method = MethodFiguresOf(design);
    // The sheet's primary carries the method's current, as the main window
    // shows it; a sizing that stops before it leaves the sheet the same current.
    results.sheet = BuildWindingSheet(
        design, results.method.windings.I1.value_or(MethodPrimaryCurrent(design)));
    results.rectifiers = RectifiersOfSheet(results.sheet, design);
    return results;
}
