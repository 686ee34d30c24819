/*
 * Computes a design in order, from table texts through power, windings and sheet to rectifiers,
 * later steps working on what earlier ones stored.
 */
#include "designresults.h"

#include "calcerror.h"

DesignResults ComputeDesign(const Design& design, char decimalSeparator)
{
    DesignResults results;
    const DesignTexts texts = TextsOfDesign(design, decimalSeparator);
    results.table = texts.table;
    // Outside the try below, so a CalcError thrown here reaches the caller.
    results.power = RecalcPower(results.table, decimalSeparator, design.conditions);
    results.values.Pr = results.power.Pr;
    results.values.ScSo = results.power.ScSo;
    results.values.Divider = 46;
    try {
        RecalcWindings(texts.fields, results.table, results.values, results.display,
                       decimalSeparator, design.conditions);
    } catch (const CalcError&) {
        // The sheet is still built, from the I1 held by then.
        results.windingsFailed = true;
    }
    results.sheet = BuildWindingSheet(design, OrZero(results.values.I1));
    results.rectifiers = RectifiersOfSheet(results.sheet, design);
    return results;
}
