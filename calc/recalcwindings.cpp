/*
 * Sizes the windings from the entry texts and from the Pr and ScSo already in values, so the power
 * calculation has to come first. The core verdict is followed by the primary current, the turns
 * and secondary wires, and last the primary wire, which needs that current.
 */
#include "recalcwindings.h"

#include "calcerror.h"
#include "checkednumbers.h"
#include "designconstants.h"
#include "numbertext.h"

#include <cmath>
#include <string>

namespace {

// Diameter of a round wire of the given cross-section.
double Diameter(double crossSection, const char* what)
{
    // Solves area = Pi x d²/4 for d: a cross-section of 0.2 gives 2 x sqrt(0.0637), about 0.50.
    const double t = crossSection / Pi;
    if (t < 0)
        throw CalcError(std::string(what) + ": no wire has a negative cross-section");
    return 2 * std::sqrt(t);
}

} // namespace

void RecalcWindings(const WindingsInput& input, SecondaryTable& table, DesignValues& values,
                    WindingsDisplay& display, char decimalSeparator,
                    const DesignConditions& conditions)
{
    // Results go out the moment they exist, so a failing step leaves the
    // earlier ones in place and the later ones as the previous run left them.
    const auto fixed = [decimalSeparator](double value) {
        return ShownFixed(value, decimalSeparator);
    };

    const double so = ParseNumber(input.So);
    const double sc = ParseNumber(input.Sc);
    values.UserScSo = Finite(sc * so, "the core product");
    display.UserScSoText = NumberToText(*values.UserScSo, decimalSeparator);

    // An exact match counts as fitting.
    display.Verdict =
        *values.UserScSo < OrZero(values.ScSo) ? CoreVerdict::Weak : CoreVerdict::Fits;

    const double u1 = ParseNumber(input.U1);
    // With U1 at 0 there is no division, and an I1 from an earlier run stays and goes into Q1
    // below.
    if (u1 != 0) {
        values.I1 = Finite(OrZero(values.Pr) / u1, "the primary current");
        display.I1Text = fixed(*values.I1);
    }

    // Without Sc, values.W1 and the rows keep what they had, yet the primary wire is still sized.
    if (sc == 0) {
        display.W1Text = "Sc=?";
    } else {
        values.W1 = Finite(TurnsAt(u1, PrimaryTurnsPerVolt, sc, conditions), "the primary turns");
        display.W1Text = fixed(*values.W1);

        for (int row = 0; row < SecondaryTable::RowCount; ++row) {
            const double voltage = ReadRow(table, row, Column::U, decimalSeparator);
            const double turns =
                Finite(TurnsAt(voltage, SecondaryTurnsPerVolt, sc, conditions), "the turns");
            table.at(row, Column::W2) = fixed(turns);

            const double current = ReadRow(table, row, Column::I, decimalSeparator);
            table.at(row, Column::Q2) = fixed(Finite(current / conditions.density, "the wire"));

            // The wire is chosen by its cross-section as shown.
            const double shownCrossSection = ReadRow(table, row, Column::Q2, decimalSeparator);
            // At a density of 2.5, 0.01 A needs 0.004, which is shown as 0.00, so the diameter is
            // 0.00 too.
            table.at(row, Column::D2) = fixed(Diameter(shownCrossSection, "secondary wire"));
        }
    }

    values.Q1 = OrZero(values.I1) / conditions.density;
    display.Q1Text = fixed(*values.Q1);

    // Unlike the secondary diameters, this one comes from the unrounded cross-section.
    values.D1 = Diameter(*values.Q1, "primary wire");
    display.D1Text = fixed(*values.D1);
}
