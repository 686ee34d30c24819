/*
 * Words the sheet's rectifiers: circuit names, column titles, the cells of a row, faults, and the
 * line on diodes, capacitor and regulator. Two constant tables hold the untranslated words and are
 * indexed by enum value, so their order is part of the contract with RectifierColumn and
 * RectifierCircuit. A rectifier whose result could not be worked out still gets a full row, with
 * dashes for the missing figures. RefillTextsOf stands apart: it reports how an edit changed the
 * windings' voltages.
 */
#include "rectifiertexts.h"

#include "designverdicts.h"
#include "numbertext.h"
#include "rectifierrows.h"
#include "sheettexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace {

// The same context as the rest of the sheet's words in the catalogue.
class SheetTexts
{
    Q_DECLARE_TR_FUNCTIONS(SheetTexts)
};

// clang-format off
const char* const RectifierTitles[] = {
    QT_TRANSLATE_NOOP("SheetTexts", "Обмотка"),
    QT_TRANSLATE_NOOP("SheetTexts", "Схема"),
    QT_TRANSLATE_NOOP("SheetTexts", "C, мкФ"),
    QT_TRANSLATE_NOOP("SheetTexts", "Iн, А"),
    QT_TRANSLATE_NOOP("SheetTexts", "Uн, В"),
    QT_TRANSLATE_NOOP("SheetTexts", "Uмин, В"),
    QT_TRANSLATE_NOOP("SheetTexts", "Uмин при сети −%1 %, В"),
    QT_TRANSLATE_NOOP("SheetTexts", "Пульсации, В"),
    QT_TRANSLATE_NOOP("SheetTexts", "Без нагрузки, В"),
    QT_TRANSLATE_NOOP("SheetTexts", "При сети +%1 % без нагрузки, В"),
    QT_TRANSLATE_NOOP("SheetTexts", "Конд. на, В"),
    QT_TRANSLATE_NOOP("SheetTexts", "Ток конд., А"),
    QT_TRANSLATE_NOOP("SheetTexts", "I обмотки, А"),
    QT_TRANSLATE_NOOP("SheetTexts", "Пик, А"),
};

// clang-format on
static_assert(std::size(RectifierTitles) == RectifierColumnCount);

QString fixed(double value, int decimals, char separator)
{
    return SheetFigure(value, decimals, separator);
}

QString number(double value, char separator)
{
    return SheetNumber(value, separator);
}

// Fills the result cells of a row whose rectifier has no result.
const QString NoValue = QStringLiteral("—");

} // namespace

namespace {

// The words of each rectifier circuit, in the order of its records.
struct CircuitWords
{
    // Not read when a name is looked up; it is there so that WordsInCircuitOrder can compare the
    // order at build time.
    RectifierCircuit circuit;
    const char* name;
    const char* shortName; // where a table's column has no room for the name
};
// QT_TRANSLATE_NOOP just marks the words for the catalogue and leaves them as they are;
// CircuitName and CircuitShortName translate them at each call, so the language in force then is
// the one used.
constexpr CircuitWords CircuitWordsTable[] = {
    {RectifierCircuit::Bridge, QT_TRANSLATE_NOOP("SheetTexts", "Мост"),
     QT_TRANSLATE_NOOP("SheetTexts", "Мост")},
    {RectifierCircuit::CentreTap,
     QT_TRANSLATE_NOOP("SheetTexts", "Со средней точкой (две полуобмотки)"),
     QT_TRANSLATE_NOOP("SheetTexts", "Ср. точка")},
    {RectifierCircuit::HalfWave, QT_TRANSLATE_NOOP("SheetTexts", "Однополупериодная"),
     QT_TRANSLATE_NOOP("SheetTexts", "Однополуп.")},
    {RectifierCircuit::Split,
     QT_TRANSLATE_NOOP("SheetTexts", "Двуполярный ±U (мост, средняя точка — общий провод)"),
     QT_TRANSLATE_NOOP("SheetTexts", "±U")},
};
static_assert(std::size(CircuitWordsTable) == RectifierCircuitCount, "words for every circuit");

// Compares the table entry by entry with RectifierCircuits, so a circuit added or moved in one of
// them alone stops the build instead of showing another circuit's name.
constexpr bool WordsInCircuitOrder()
{
    for (std::size_t i = 0; i < std::size(CircuitWordsTable); ++i)
        if (CircuitWordsTable[i].circuit != RectifierCircuits[i].circuit)
            return false;
    return true;
}
static_assert(WordsInCircuitOrder());

} // namespace

QString CircuitName(RectifierCircuit circuit)
{
    // The enum value is the index; there is no search and no range check.
    return SheetTexts::tr(CircuitWordsTable[std::size_t(circuit)].name);
}

QString CircuitShortName(RectifierCircuit circuit)
{
    return SheetTexts::tr(CircuitWordsTable[std::size_t(circuit)].shortName);
}

QString RectifierColumnTitle(RectifierColumn column, double tolerance)
{
    const QString title = SheetTexts::tr(RectifierTitles[int(column)]);
    // Just these two titles contain %1, and QString::arg warns at run time when it finds no marker
    // to replace. With a tolerance of 10 the low-mains title reads "Uмин при сети −10 %, В".
    return column == RectifierColumn::LowMains || column == RectifierColumn::HighMains
               ? title.arg(QLocale().toString(tolerance))
               : title;
}

namespace {

// The larger of a centre tap's two halves; the winding's own otherwise.
double WindingRms(const RectifierResult& result)
{
    return std::max(result.rms, result.secondRms);
}

} // namespace

QString CapacitorRatingText(const RectifierResult& result, char separator)
{
    // No rating means that even two of the largest in series fall short. The largest is taken as
    // the last entry of CapacitorRatings, so that table must stay in ascending order.
    if (!result.rating)
        //: No capacitor rating is sold for the voltage: more than two of the largest, %1 V.
        return SheetTexts::tr("более 2 × %1")
            .arg(number(std::end(CapacitorRatings)[-1], separator));
    // Two capacitors rated 315 V give "2 × 315"; a single one gives its rating alone.
    if (result.capacitorsInSeries > 1)
        //: Equal capacitors in series: their count and each one's rating.
        return SheetTexts::tr("%1 × %2")
            .arg(result.capacitorsInSeries)
            .arg(number(*result.rating, separator));
    return number(*result.rating, separator);
}

QString RectifierDetails(const SheetRectifier& rectifier, char separator)
{
    if (!rectifier.result)
        return {};
    const RectifierResult& result = *rectifier.result;
    const auto f = [separator](double value, int decimals) {
        return fixed(value, decimals, separator);
    };
    // All values go into one arg call, which replaces the markers in a single pass, so a % sign in
    // a winding's name is not taken for a marker.
    QString text = SheetTexts::tr("%1: диоды — обратное напряжение %2 В, средний ток %3 А, "
                                  "пиковый %4 А")
                       .arg(SecondaryName(rectifier.row, rectifier.name), f(result.peakReverse, 1),
                            f(result.diodeAverage, 2), f(result.peak, 2));
    // The rating is tested too, because a result may have none and then there is nothing to print
    // for each capacitor.
    if (result.capacitorsInSeries > 1 && result.rating)
        text += SheetTexts::tr("; %1 конденсатора по %2 В последовательно, на каждом — "
                               "выравнивающий резистор")
                    .arg(result.capacitorsInSeries)
                    .arg(number(*result.rating, separator));
    // An empty loss leaves the regulator out of the line altogether.
    if (rectifier.regulatorLoss)
        text += SheetTexts::tr("; стабилизатор на %1 В рассеивает при повышенной сети до %2 Вт")
                    .arg(number(rectifier.rectifier.regulatorOutput, separator),
                         f(*rectifier.regulatorLoss, 1));
    return text;
}

QStringList RectifierRowTexts(const SheetRectifier& rectifier, char separator,
                              bool shortCircuitName)
{
    const auto f = [separator](double value, int decimals) {
        return fixed(value, decimals, separator);
    };
    const Rectifier& r = rectifier.rectifier;
    QString winding = SecondaryName(rectifier.row, rectifier.name);
    // A circuit spread over two rows is named by both, counted from 1: row 0 gives "Вторичные 1 и
    // 2". A name given by the user takes precedence.
    if (RowsOf(r, rectifier.row).count > 1 && rectifier.name.empty())
        //: The two halves of a centre-tapped winding: rows %1 and %2.
        winding = SheetTexts::tr("Вторичные %1 и %2").arg(rectifier.row + 1).arg(rectifier.row + 2);
    // The four cells known without a result come first, then ten from the result, in the order of
    // RectifierColumn. No assertion guards this list, so a new column needs its cell put in here
    // at the same place.
    QStringList texts{winding,
                      shortCircuitName ? CircuitShortName(r.circuit) : CircuitName(r.circuit),
                      number(r.capacitance, separator), number(r.idc, separator)};
    // Pads to the full column count, so the table gets as many cells for this row as for the
    // others.
    if (!rectifier.result) {
        while (texts.size() < RectifierColumnCount)
            texts << NoValue;
        return texts;
    }
    const RectifierResult& result = *rectifier.result;
    texts << f(result.udc, 2) << f(result.minimum, 2) << f(result.lowMainsMinimum, 2)
          << f(result.ripple, 2) << f(result.dcOffLoad, 2) << f(result.highMains, 2)
          << CapacitorRatingText(result, separator) << f(result.rippleCurrent, 2)
          << f(WindingRms(result), 2) << f(result.peak, 2);
    return texts;
}

// Translates faults into columns: a rectifier that does not deliver marks the mean, the least and
// the low-mains voltage, while one that empties just at low mains marks the last of these alone.
// RectifierFault words the same three flags, so a new fault belongs in both.
bool RectifierCellIsBad(const SheetRectifier& rectifier, RectifierColumn column)
{
    const RectifierFaults faults = FaultsOf(rectifier);
    switch (column) {
    case RectifierColumn::Udc:
    case RectifierColumn::Minimum:
        return faults.notDelivering;
    case RectifierColumn::LowMains:
        return faults.notDelivering || faults.emptiesAtLowMains;
    case RectifierColumn::WindingCurrent:
        return faults.overloaded;
    default:
        return false;
    }
}

// Joins the faults that hold with "; ", so several can appear in one tool tip.
QString RectifierFault(const SheetRectifier& rectifier)
{
    const RectifierFaults faults = FaultsOf(rectifier);
    QStringList texts;
    if (faults.notDelivering)
        texts << SheetTexts::tr("выпрямитель не дает напряжения: конденсатор разряжается до нуля");
    if (faults.emptiesAtLowMains)
        texts << SheetTexts::tr("при пониженной сети конденсатор разряжается до нуля");
    if (faults.overloaded)
        texts << SheetTexts::tr("провод рассчитан на меньший ток");
    return texts.join(QStringLiteral("; "));
}

// Each `row.row` indexes both the secondaries and the rectifiers of `design` without a check, so
// the rows must belong to that same design. `forCore` changes the wording and nothing else.
RefillTexts RefillTextsOf(const std::vector<RefilledRow>& rows, bool forCore, const Design& design,
                          char separator)
{
    RefillTexts texts;
    QStringList lines;
    for (const RefilledRow& row : rows) {
        const QString name = SecondaryName(row.row, design.secondaries[row.row].name);
        if (!row.reached) {
            // One missed row is enough to make the whole edit not good; the remaining rows are
            // still listed.
            texts.good = false;
            // The target voltage is read from the design's rectifier, with 0 printed if the row no
            // longer has one.
            const std::optional<Rectifier>& rectifier = design.rectifiers[row.row];
            lines << SheetTexts::tr(
                         "%1: выпрямитель больше не дает %2 В, строка оставлена как была")
                         .arg(name, number(rectifier ? rectifier->udc : 0, separator));
            continue;
        }
        // Old and new winding voltage with one decimal, such as "12,0 → 12,6"; the unit follows in
        // the sentence around it.
        const QString change = QStringLiteral("%1 → %2").arg(fixed(row.fromU, 1, separator),
                                                             fixed(row.toU, 1, separator));
        lines << (forCore ? SheetTexts::tr("%1: обмотка пересчитана под новый сердечник: %2 В")
                          : SheetTexts::tr("%1: обмотка пересчитана под новый расчет: %2 В"))
                     .arg(name, change);
    }
    texts.text = lines.join(QStringLiteral("; "));
    return texts;
}
