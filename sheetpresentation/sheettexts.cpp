/*
 * Turns a computed winding sheet into translated strings: table titles and cells, winding names,
 * and the lines under the table. SummaryOf drives those lines, filling one SheetSummary through
 * the helpers in the unnamed namespace, which read the sheet and leave it unchanged. Several lines
 * are built by appending clauses, so the order of the statements is the order of the words. The
 * figures that go through fixed or number show a dash when they are not finite. Nothing is
 * remembered between calls, so the public functions may be called in any order.
 */
#include "sheettexts.h"

#include "coregeometry.h"
#include "designconstants.h"
#include "designverdicts.h"
#include "numbertext.h"
#include "overloaded.h"
#include "rectifierrows.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

// The context of the sheet's words in the catalogue.
class SheetTexts
{
    // Gives the class a static tr() whose context is the class name. That name must equal the
    // "SheetTexts" in the QT_TRANSLATE_NOOP marks below, or the titles would be looked up in
    // another context and stay untranslated.
    Q_DECLARE_TR_FUNCTIONS(SheetTexts)
};

namespace {

// clang-format off
const char* const ColumnTitles[] = {
    QT_TRANSLATE_NOOP("SheetTexts", "Обмотка"),
    QT_TRANSLATE_NOOP("SheetTexts", "U, В"),
    QT_TRANSLATE_NOOP("SheetTexts", "I, А"),
    QT_TRANSLATE_NOOP("SheetTexts", "Витков"),
    QT_TRANSLATE_NOOP("SheetTexts", "Ø расч., мм"),
    QT_TRANSLATE_NOOP("SheetTexts", "Провод, мм"),
    QT_TRANSLATE_NOOP("SheetTexts", "Ø в изол., мм"),
    QT_TRANSLATE_NOOP("SheetTexts", "Витков в слое"),
    QT_TRANSLATE_NOOP("SheetTexts", "Слоев"),
    QT_TRANSLATE_NOOP("SheetTexts", "Толщина, мм"),
    QT_TRANSLATE_NOOP("SheetTexts", "Длина, м"),
    QT_TRANSLATE_NOOP("SheetTexts", "Масса, г"),
    QT_TRANSLATE_NOOP("SheetTexts", "R, Ом"),
    QT_TRANSLATE_NOOP("SheetTexts", "ΔU, В"),
    QT_TRANSLATE_NOOP("SheetTexts", "P, Вт"),
    QT_TRANSLATE_NOOP("SheetTexts", "U без нагрузки, В"),
    QT_TRANSLATE_NOOP("SheetTexts", "U под нагрузкой, В"),
    QT_TRANSLATE_NOOP("SheetTexts", "Витков для U под нагрузкой"),
    QT_TRANSLATE_NOOP("SheetTexts", "L рассеяния"),
    QT_TRANSLATE_NOOP("SheetTexts", "X, Ом"),
    QT_TRANSLATE_NOOP("SheetTexts", "uk, %"),
};
// clang-format on
static_assert(std::size(ColumnTitles) == SheetColumnCount);

// Marks a figure that does not exist or is not finite. The load cells of a primary are left empty
// instead, because those columns do not apply to it.
const QString NoValue = QStringLiteral("—");

// A fraction, used both as a percentage and as a factor: 200 g of copper reads as a 10 % reserve
// and 220 g to buy.
constexpr double BuyingReserve = 0.10; // copper bought beyond what the windings take

// The sheet's figures are finite for every design the main window holds; a
// figure that is not shows as no value rather than stop the sheet.
QString fixed(double value, int decimals, char separator)
{
    if (!std::isfinite(value))
        return NoValue;
    return QString::fromStdString(FixedText(value, decimals, separator));
}

// Keeps the digits the value has, which suits entered figures. Callers with a computed value round
// it to a tenth first, so that no long tail of decimals gets into the text.
QString number(double value, char separator)
{
    if (!std::isfinite(value))
        return NoValue;
    return QString::fromStdString(NumberToText(value, separator));
}

// Says which core was used, with one wording for each kind. For an E-I core the order of the tests
// matters: an estimate comes first, then a named plate, then a tape-wound core, and bare sizes
// last.
QString geometryText(const WindingSheet& sheet, char separator)
{
    // Fixed to one decimal, so 32 reads with a zero after the separator, while the size lambda
    // below shows it as plain 32.
    const auto mm = [separator](double value) { return fixed(value, 1, separator); };
    // Sizes as a calliper reads them: a whole millimetre without decimals.
    const auto size = [separator](double value) {
        // Tenths by rounding the tenfold value: 12.34 becomes 123.4, then 123, then 12.3.
        return number(std::round(value * 10) / 10, separator);
    };
    // The visitor needs a handler for each kind of core the variant can hold; a kind added to the
    // variant without one here stops the build.
    return std::visit(
        Overloaded{
            [&](const EICore& ei) {
                // A core guessed from Sc and So is always of this kind.
                if (sheet.estimated)
                    return SheetTexts::tr("Размеры сердечника оценены по Sc и So: a = b = %1 мм, "
                                          "c = %2 мм, h = %3 мм")
                        .arg(mm(ei.a), mm(ei.c), mm(ei.h));
                // A named plate is told by its name and the stack b alone, as Ш20×40;
                // CoreDescription adds the other sizes where they are wanted.
                if (!ei.plate.empty())
                    return SheetTexts::tr("Сердечник %1×%2")
                        .arg(QString::fromStdString(ei.plate), number(ei.b, separator));
                if (ei.tapeWound)
                    return SheetTexts::tr(
                               "Сердечник ШЛ: a = %1 мм, b = %2 мм, c = %3 мм, h = %4 мм")
                        .arg(mm(ei.a), mm(ei.b), mm(ei.c), mm(ei.h));
                return SheetTexts::tr("Сердечник: a = %1 мм, b = %2 мм, c = %3 мм, h = %4 мм")
                    .arg(mm(ei.a), mm(ei.b), mm(ei.c), mm(ei.h));
            },
            [&](const UCore& u) {
                //: A U tape core: a×b×c×h in mm.
                return SheetTexts::tr("Сердечник ПЛ %1×%2×%3×%4 мм")
                    .arg(size(u.a), size(u.b), size(u.c), size(u.h));
            },
            [&](const RingCore& ring) {
                //: A toroid: its outer diameter × inner diameter × height, mm.
                return SheetTexts::tr("Тороидальный сердечник %1×%2×%3 мм")
                    .arg(size(ring.outer), size(ring.inner), size(ring.height));
            },
        },
        sheet.core);
}

// The first winding whose wire does not lie even once across the window.
const SheetWinding* tooTall(const WindingSheet& sheet)
{
    // Stops at the first match in winding order. The pointer refers into the sheet itself, so it
    // must not outlive the sheet; null means that each winding can be laid.
    for (int i = 0; i < sheet.count; ++i)
        if (!sheet.windings[i].fitsHeight)
            return &sheet.windings[i];
    return nullptr;
}

// Gives one verdict, the most specific first: everything fits, or a named winding cannot be laid
// at all, or the build is too thick by so many millimetres.
QString fitsText(const WindingSheet& sheet, char separator)
{
    if (sheet.fits)
        return SheetTexts::tr("Обмотки умещаются в окне");
    // Tested before the shortfall, since a winding that cannot be laid once is a different trouble
    // from missing thickness. The wording depends on whether the core is wound through a hole or
    // has a window with a height.
    if (const SheetWinding* winding = tooTall(sheet))
        return (TraitsOf(sheet.core).throughHole
                    ? SheetTexts::tr(
                          "Обмотки не умещаются: обмотке «%1» не хватает отверстия сердечника")
                    : SheetTexts::tr(
                          "Обмотки не умещаются: провод обмотки «%1» не ложится по высоте окна"))
            .arg(WindingName(*winding));
    return SheetTexts::tr("Обмотки не умещаются: не хватает %1 мм")
        .arg(fixed(sheet.shortfall, 2, separator));
}

// How the parts of a primary of two halves or with taps are joined.
QString primaryFormText(const WindingSheet& sheet, char separator)
{
    // The first primary part in the sheet decides the form for the whole primary; with no primary
    // part there is nothing to say and the text is empty.
    const SheetWinding* first = nullptr;
    QStringList taps;
    // Collects the section that ends at U1 as the first entry of the tap list. Only part 0 is
    // taken here, because the other taps come from sheet.taps below.
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        if (w.secondary != PrimaryWinding)
            continue;
        if (!first)
            first = &w;
        if (w.form == PrimaryForm::Taps && w.part == 0)
            taps << SheetTexts::tr("%1 В — %2")
                        .arg(number(w.U, separator), TurnsCount(w.turns, separator));
    }
    if (!first)
        return {};
    // These follow the U1 entry, and their turns are counted from the start of the primary, as the
    // sentence below says.
    for (int k = 0; k < sheet.tapCount; ++k)
        taps << SheetTexts::tr("%1 В — %2")
                    .arg(number(sheet.taps[k].U, separator),
                         TurnsCount(sheet.taps[k].turns, separator));
    switch (first->form) {
    case PrimaryForm::Single:
        break;
    case PrimaryForm::Halves: {
        // The voltage stored for a half is that of the half alone, so the series voltage is
        // double: halves of 115 V give 230 V in series and 115 V in parallel.
        const QString U1 = number(2 * first->U, separator);
        QString text = SheetTexts::tr("Половины первичной: последовательно (конец 1 — начало 2) "
                                      "на %1 В, параллельно (начала вместе, концы вместе) на %2 В")
                           .arg(U1, number(first->U, separator));
        // Added only for bifilar laying, where both wires run in the same layers and so come out
        // with equal resistance.
        if (sheet.settings.primary.laying == HalvesLaying::Bifilar)
            text += SheetTexts::tr("; намотаны бифилярно, двумя проводами в одних слоях: "
                                   "сопротивления половин равны");
        return text;
    }
    case PrimaryForm::Taps:
        return SheetTexts::tr("Отводы первичной, витков от ее начала: %1")
            .arg(taps.join(QStringLiteral(", ")));
    }
    // Reached by a primary in a single piece, which has no joints to explain.
    return {};
}

// Returns the line and reports the wire's verdict through wireGood, which SummaryOf binds to its
// keptWireGood field.
QString keptPrimaryText(const WindingSheet& sheet, char separator, bool& wireGood)
{
    const std::optional<KeptPrimary>& kept = sheet.settings.keptPrimary;
    // Set before the early return, so a sheet with no kept primary counts as good and the flag
    // never depends on what the caller had in it.
    wireGood = true;
    if (!kept)
        return {};
    QString text = SheetTexts::tr("Первичная намотана: %1, провод %2 мм")
                       .arg(TurnsCount(kept->turns, separator), fixed(kept->wire, 2, separator));
    // A build of zero leaves the thickness out of the line.
    if (kept->build > 0)
        text += SheetTexts::tr(", толщина %1 мм").arg(fixed(kept->build, 2, separator));
    // The added section's end takes the mains; the old end is a tap below it.
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& w = sheet.windings[i];
        // Looks for the old section itself: a primary part 0 that was not added. Its voltage is
        // where the old end now lies, so it is the tap's voltage. Halves are passed over, as they
        // have no single end to carry on from.
        if (w.secondary == PrimaryWinding && w.part == 0 && !w.added && kept->added > 0 &&
            w.form != PrimaryForm::Halves)
            text += SheetTexts::tr("; поверх нее %1 тем же проводом: сеть — на конец "
                                   "добавленной секции, прежний конец — отвод на %2 В")
                        .arg(TurnsCount(kept->added, separator), fixed(w.U, 1, separator));
    }
    // With no verdict on the wire the flag stays true and no warning is added; only a verdict of
    // too thin changes both together.
    if (const std::optional<KeptWireVerdict> wire = KeptWireOf(sheet); wire && wire->tooThin) {
        wireGood = false;
        text += SheetTexts::tr(" — провод первичной мал для этой нагрузки: не более %1 ВА при "
                               "%2 А/мм²")
                    .arg(fixed(wire->mostLoad, 0, separator),
                         number(sheet.conditions.density, separator));
    }
    return text;
}

// Fills the lines for full load. The heat line is assigned first and then extended, so its warning
// must stay after the assignment.
void addLoadLines(SheetSummary& summary, const WindingSheet& sheet, char separator)
{
    const auto f = [separator](double value, int decimals) {
        return fixed(value, decimals, separator);
    };
    summary.iron = SheetTexts::tr("Сталь %1 кг, потери в стали %2 Вт")
                       .arg(f(sheet.steelMass, 2), f(sheet.ironLoss, 2));
    summary.efficiency = SheetTexts::tr("КПД %1 %").arg(f(sheet.efficiency, 1));
    summary.cool = sheet.withinTemperature;
    // The winding temperature is written against the same limit that the warning below names, so
    // the two figures cannot read alike when the limit is exceeded.
    summary.heat =
        SheetTexts::tr("Перегрев около %1 °C: обмотки до %2 °C при %3 °C вокруг")
            .arg(f(sheet.temperatureRise, 0),
                 TemperatureBeside(sheet.windingTemperature, sheet.settings.temperature, separator),
                 f(sheet.settings.ambient, 0));
    if (!sheet.withinTemperature)
        summary.heat +=
            SheetTexts::tr(" — выше расчетных %1 °C").arg(f(sheet.settings.temperature, 0));
    QStringList forRectifier;
    for (int i = 0; i < sheet.count; ++i)
        if (sheet.windings[i].forRectifier)
            forRectifier << WindingName(sheet.windings[i]);
    // Without such windings the field stays empty.
    if (!forRectifier.isEmpty())
        summary.rectifierTurns =
            SheetTexts::tr("Для своих выпрямителей намотаны: %1 — наименьшим числом витков, при "
                           "котором выпрямитель дает заданное напряжение")
                .arg(forRectifier.join(QStringLiteral(", ")));
    // The flag and the wording rest on the same optional: no value means that a secondary loses
    // all its voltage under full load, so there is no percentage to give.
    summary.regulationGood = sheet.regulation.has_value();
    summary.regulation =
        sheet.regulation
            ? SheetTexts::tr("Падение напряжения от холостого хода до полной нагрузки до %1 %")
                  .arg(f(*sheet.regulation, 1))
            : SheetTexts::tr("Под полной нагрузкой напряжение вторичных обмоток падает до нуля");
}

// What helps a core past its knee: a lower flux density in the conditions,
// or, where the primary is kept and sets the flux itself, more turns over it.
QString remedy(const WindingSheet& sheet, char separator, std::optional<double> turnsToAdd)
{
    // Without a kept primary the turns are free to change, so lowering the flux density in the
    // conditions is enough.
    if (!sheet.settings.keptPrimary)
        return SheetTexts::tr("уменьшите индукцию");
    // No number of turns to add was handed in, so the line states the cause and gives no figure.
    if (!turnsToAdd)
        return SheetTexts::tr("у оставленной первичной слишком мало витков для этой сети");
    double U1 = 0; // the section for U1, with what is added over it
    // Only parts that carry current on U1 count. A tap's section beyond U1 carries none, and
    // adding its voltage would put the new tap too high. A kept 210 V section with 20 V added over
    // it gives 230 V.
    for (int i = 0; i < sheet.count; ++i)
        if (sheet.windings[i].secondary == PrimaryWinding && sheet.windings[i].carries)
            U1 += sheet.windings[i].form == PrimaryForm::Halves ? 0 : sheet.windings[i].U;
    return SheetTexts::tr("добавьте к первичной %1 тем же проводом (отвод на %2 В)")
        .arg(TurnsCount(*turnsToAdd, separator), number(std::round(U1 * 10) / 10, separator));
}

// Fills the flux and idle lines. An unknown curve or a core saturated at its nominal mains ends
// the line early; otherwise the current, the high mains, the loss and each tap follow in turn, and
// advice closes the line if the high mains saturates the core.
void addIdleLines(SheetSummary& summary, const WindingSheet& sheet, char separator,
                  std::optional<double> turnsToAdd)
{
    const auto f = [separator](double value, int decimals) {
        return fixed(value, decimals, separator);
    };
    summary.induction =
        SheetTexts::tr("Индукция в сердечнике %1 Тл").arg(f(sheet.coreInduction, 2));
    const IdleCurrent& idle = sheet.idle;
    const IdleVerdict verdict = IdleVerdictOf(sheet);
    // Settled before the early returns below. An unknown steel counts as good, because nothing has
    // been found against it.
    summary.idleGood = verdict == IdleVerdict::Sound || verdict == IdleVerdict::Unknown;
    if (verdict == IdleVerdict::Unknown) {
        summary.idle =
            SheetTexts::tr("Ток холостого хода: для своей стали нет кривой намагничивания");
        return;
    }
    // A core past its knee gets advice in place of a current, and the high mains and the taps are
    // not mentioned either.
    if (verdict == IdleVerdict::Saturated) {
        summary.idle =
            SheetTexts::tr("Сердечник в насыщении: %1").arg(remedy(sheet, separator, turnsToAdd));
        return;
    }
    constexpr double MilliampsPerAmpere = 1000;
    const auto mA = [&f](double amperes) { return f(amperes * MilliampsPerAmpere, 1); };
    const double I1 = PrimaryCurrentOf(sheet);
    // Percent of the primary's load current: 0.012 A against 0.24 A gives 5. It divides by I1, so
    // it is called only in the branches where I1 is above zero.
    const auto share = [&f, I1](double amperes) { return f(100 * amperes / I1, 0); };
    summary.idle = I1 > 0 ? SheetTexts::tr("Ток холостого хода %1 мА (%2 % тока первичной под "
                                           "нагрузкой)")
                                .arg(mA(idle.total), share(idle.total))
                          : SheetTexts::tr("Ток холостого хода %1 мА").arg(mA(idle.total));
    // At the mains' high end, where the flux and the idle current are highest.
    const HighMainsIdle& high = idle.high;
    // Rounded to a tenth of a volt, so 252.96 reads as 253. Both the clause below and the closing
    // advice use this text.
    const QString highMains = number(std::round(high.U1 * 10) / 10, separator);
    // Skipped when the high end has the same flux as the nominal mains, as it would only repeat
    // the figures, and when it saturates, as no current is quoted for a saturated core.
    if (high.induction != sheet.coreInduction && !high.saturated)
        summary.idle += I1 > 0
                            ? SheetTexts::tr(", при %1 В — %2 мА (%3 %)")
                                  .arg(highMains, mA(high.total), share(high.total))
                            : SheetTexts::tr(", при %1 В — %2 мА").arg(highMains, mA(high.total));
    summary.idle += SheetTexts::tr("; потери холостого хода %1 Вт").arg(f(idle.power, 2));
    // Each tap on its own mains, and its high end.
    for (int k = 0; k < sheet.tapCount; ++k) {
        const WindingSheet::Tap& tap = sheet.taps[k];
        const QString at = number(tap.U, separator);
        // A saturated tap is only named as such, and the loop goes on: the other taps are judged
        // each on its own.
        if (tap.idle.saturated) {
            summary.idle += SheetTexts::tr("; на отводе %1 В сердечник в насыщении").arg(at);
            continue;
        }
        summary.idle += SheetTexts::tr("; на отводе %1 В — %2 Тл, %3 мА")
                            .arg(at, f(tap.induction, 2), mA(tap.idle.total));
        // The tap's high end is given only when its voltage differs from the tap's own and the
        // core is not saturated there.
        if (!tap.idle.high.saturated && tap.idle.high.U1 != tap.U)
            summary.idle += SheetTexts::tr(", при %1 В — %2 мА")
                                .arg(number(std::round(tap.idle.high.U1 * 10) / 10, separator),
                                     mA(tap.idle.high.total));
    }
    // The advice that follows is for a core that is sound at nominal mains and saturates at the
    // high end; any other verdict is finished here.
    if (verdict != IdleVerdict::SaturatesAtHighMains)
        return;
    // Past the knee: 10 % more voltage more than doubles the current.
    if (const std::optional<double> ratio = KneeRatioOf(idle); ratio && *ratio > KneeIdleRatio)
        summary.idle += SheetTexts::tr(" — рост в %1 раза").arg(f(*ratio, 1));
    // Last on purpose: it reads on from the clauses before it and ends with what to do. The turns
    // are those of the caller, passed through remedy.
    summary.idle += SheetTexts::tr(" — при %1 В сердечник уходит в насыщение: %2")
                        .arg(highMains, remedy(sheet, separator, turnsToAdd));
}

} // namespace

QString TurnsCount(double turns, char separator)
{
    const QString count = fixed(turns, 0, separator);
    // The noun must agree with a whole number, so the turns are rounded for the tests; the
    // absolute value keeps the remainders from going negative.
    const auto whole = static_cast<long long>(std::llround(std::fabs(turns)));
    // The singular is for numbers ending in 1 but not in 11: 21 and 101 take it, 11 and 111 do
    // not.
    if (whole % 10 == 1 && whole % 100 != 11)
        return SheetTexts::tr("%1 виток").arg(count);
    // The second form is for endings 2 to 4 except 12 to 14: 23 and 104 take it, 12 and 113 do
    // not. The rest, such as 48 or 0, take the last form.
    if (whole % 10 >= 2 && whole % 10 <= 4 && !(whole % 100 >= 12 && whole % 100 <= 14))
        //: Russian says 2, 3 and 4 turns with a form of its own.
        return SheetTexts::tr("%1 витка").arg(count);
    return SheetTexts::tr("%1 витков").arg(count);
}

// Opens the file's own formatting to other callers, so that their figures round alike and show the
// same dash.
QString SheetFigure(double value, int decimals, char separator)
{
    return fixed(value, decimals, separator);
}

QString SheetNumber(double value, char separator)
{
    return number(value, separator);
}

QString TemperatureBeside(double temperature, double limit, char separator)
{
    const QString whole = fixed(temperature, 0, separator);
    // Compares the printed texts, not the numbers. Against a limit of 130, 130.3 would also print
    // as 130 and so gets its decimal; 131.2 prints as 131, and 129.6 as 130, since it is not above
    // the limit.
    const bool contradicts = temperature > limit && whole == fixed(limit, 0, separator);
    return contradicts ? fixed(temperature, 1, separator) : whole;
}

QString SheetColumnTitle(SheetColumn column)
{
    // The enum's value is the index into the titles. The static_assert checks only their count, so
    // a column moved in SheetColumn must be moved in ColumnTitles too.
    return SheetTexts::tr(ColumnTitles[int(column)]);
}

QString SecondaryName(int row, const std::string& name)
{
    // A name given by the user is shown as it is, without translation; only the numbered fallback
    // is translated, and it counts from 1 while rows count from 0.
    if (!name.empty())
        return QString::fromStdString(name);
    return SheetTexts::tr("Вторичная %1").arg(row + 1);
}

// Names a winding from its role: a secondary first, then a section added to a kept primary, and
// then the primary by its form.
QString WindingName(const SheetWinding& winding)
{
    if (winding.secondary != PrimaryWinding)
        return SecondaryName(winding.secondary, winding.name);
    // Tested before the form, or the added section would be named as an ordinary part of the
    // primary.
    if (winding.added)
        //: The section wound over a kept primary, in series with it.
        return SheetTexts::tr("добавленная секция");
    // No separator is passed in here, so the user's locale supplies it. The shortest form drops
    // needless zeros: 230 stays 230.
    const QString volts = QLocale().toString(winding.U, 'f', QLocale::FloatingPointShortest);
    switch (winding.form) {
    case PrimaryForm::Single:
        break;
    case PrimaryForm::Halves:
        return SheetTexts::tr("Первичная %1").arg(winding.part + 1);
    case PrimaryForm::Taps:
        //: The section of a tapped primary from its start to U1, and a tap's section.
        return winding.part == 0 ? SheetTexts::tr("Первичная 0–%1 В").arg(volts)
                                 : SheetTexts::tr("отвод %1 В").arg(volts);
    }
    return SheetTexts::tr("Первичная");
}

QString BandName(const WindingSheet& sheet, int index)
{
    // The half that shares layers follows the one whose band it lies in, so the next winding
    // decides. The bound is tested first, or the last winding would look past the end of the
    // sheet.
    if (index + 1 < sheet.count && sheet.windings[std::size_t(index) + 1].sharesLayers)
        //: Two halves of the primary wound bifilar, in one band of the picture.
        return SheetTexts::tr("Первичная 1 и 2");
    return WindingName(sheet.windings[std::size_t(index)]);
}

QString InductanceText(double henries, char separator)
{
    // The unit is chosen from the value before rounding, with the border at one millihenry: 0.0047
    // H is scaled to 4.7 mH, and 0.0009 H to 900 µH.
    const bool milli = henries >= 1e-3;
    const std::string figure = SignificantText(henries * (milli ? 1e3 : 1e6), 3, separator);
    return QString::fromStdString(figure) + u' ' +
           (milli ? SheetTexts::tr("мГн") : SheetTexts::tr("мкГн"));
}

// Builds the cells in the order of SheetColumn: 7 that each winding has, 8 that need it laid, and
// 6 for the load. Each branch must add its full share, 21 in all, or the later cells would slip
// under the wrong titles.
QStringList WindingRowTexts(const SheetWinding& winding, char separator)
{
    const auto f = [separator](double value, int decimals) {
        return fixed(value, decimals, separator);
    };
    const bool primary = winding.secondary == PrimaryWinding;
    QString wire = f(winding.bare, 3);
    // A wire of several strands is written as their number and the bare diameter of one, for
    // example 2×0.500.
    if (winding.strands > 1)
        wire = QStringLiteral("%1×%2").arg(winding.strands).arg(wire);

    // A primary's parts may be shares of U1, worked out: to the tenth of a
    // volt, as the mains is read.
    const double U = primary ? std::round(winding.U * 10) / 10 : winding.U;
    QStringList texts{
        WindingName(winding),
        number(U, separator),
        // The primary current is computed, the secondary ones entered.
        primary ? f(winding.I, 3) : number(winding.I, separator),
        f(winding.turns, 0),
        f(winding.requiredDiameter, 3),
        wire,
        f(winding.overall, 3),
    };
    // A winding that cannot be laid has no figures beyond its wire.
    const bool laid = winding.fitsHeight;
    // A tap's section carries nothing on U1.
    if (laid)
        texts << f(winding.turnsPerLayer, 0) << f(winding.layers, 0) << f(winding.build, 2)
              << f(winding.length, 1) << f(winding.mass, 1) << f(winding.resistance, 3)
              << (winding.carries ? f(winding.drop, 2) : NoValue)
              << (winding.carries ? f(winding.loss, 2) : NoValue);
    // Fills the columns of a winding that cannot be laid with dashes, up to the first load column.
    // A laid winding already has its 15 texts, so the loop does nothing for it.
    while (texts.size() < int(SheetColumn::OffLoad))
        texts << NoValue;
    // The primary's voltages are those it is given; the secondaries' under
    // load are what the sheet works out.
    if (primary)
        texts << QString() << QString() << QString() << QString() << QString() << QString();
    else if (!laid)
        texts << NoValue << NoValue << NoValue << NoValue << NoValue << NoValue;
    else
        texts << f(winding.offLoad, 2) << f(winding.onLoad, 2)
              << (winding.loadTurns ? f(*winding.loadTurns, 0) : NoValue)
              << InductanceText(winding.leakage, separator)
              << QString::fromStdString(SignificantText(winding.leakageReactance, 3, separator))
              << f(winding.shortCircuitVoltage, 1);
    return texts;
}

bool WindingRowGood(const WindingSheet& sheet, const SheetWinding& winding)
{
    // Only the kept part of a primary can be marked; secondaries, the added section and a primary
    // wound anew return true whatever their wire.
    if (winding.secondary != PrimaryWinding || winding.added || !sheet.settings.keptPrimary)
        return true;
    const std::optional<KeptWireVerdict> wire = KeptWireOf(sheet);
    return !wire || !wire->tooThin;
}

// Gathers the lines under the table. The core and primary lines are made first, so that even an
// empty sheet shows them; the rest needs computed windings.
SheetSummary SummaryOf(const WindingSheet& sheet, char separator, std::optional<double> turnsToAdd)
{
    const auto f = [separator](double value, int decimals) {
        return fixed(value, decimals, separator);
    };
    SheetSummary summary;
    summary.geometry = geometryText(sheet, separator);
    summary.keptPrimary = keptPrimaryText(sheet, separator, summary.keptWireGood);
    summary.primaryForm = primaryFormText(sheet, separator);
    // The early return leaves good, cool and idleGood at their default of false, and the verdict
    // line asks for input instead.
    if (sheet.empty()) {
        summary.fits = SheetTexts::tr("Задайте напряжения, токи и сердечник");
        return summary;
    }
    summary.build =
        SheetTexts::tr("Толщина намотки %1 мм из %2 мм").arg(f(sheet.build, 2), f(sheet.space, 2));
    summary.fill = SheetTexts::tr("Заполнение окна медью с изоляцией %1 %").arg(f(sheet.fill, 1));
    QStringList thickened;
    // A half that shares the layers of the one before it is left out, so a bifilar pair is listed
    // once.
    for (int i = 0; i < sheet.count; ++i)
        if (sheet.windings[i].thickened && !sheet.windings[i].sharesLayers)
            thickened << WindingName(sheet.windings[i]);
    // The marker %1 stands twice in the sentence, and arg() puts the smallest wire into both
    // places.
    if (!thickened.isEmpty())
        summary.fill +=
            SheetTexts::tr("; тоньше %1 мм провод не берется: %2 — проводом %1 мм, "
                           "толще, чем нужно по току")
                .arg(f(sheet.settings.minWire, 2), thickened.join(QStringLiteral(", ")));
    summary.mass = SheetTexts::tr("Масса меди %1 г, с запасом %2 % — %3 г")
                       .arg(f(sheet.mass, 1), f(100 * BuyingReserve, 0),
                            f(sheet.mass * (1 + BuyingReserve), 1));
    summary.loss = SheetTexts::tr("Потери в меди %1 Вт").arg(f(sheet.loss, 2));
    // The idle current adds to the primary's current, and so to its heat.
    const double I1 = PrimaryCurrentOf(sheet);
    // The sheet's primary current includes the idle current, while I1 is the load's alone. The
    // clause appears only when the excess passes the share IdleCurrentShown; with no load current,
    // any positive idle current passes it.
    if (sheet.primaryCurrent > (1 + IdleCurrentShown) * I1)
        summary.loss += SheetTexts::tr("; первичная с током холостого хода несет %1 мА, а не %2 мА")
                            .arg(f(1000 * sheet.primaryCurrent, 1), f(1000 * I1, 1));
    // The flag and the sentence below come from the same sheet.fits, so the colour and the words
    // cannot disagree.
    summary.good = sheet.fits;
    summary.fits = fitsText(sheet, separator);
    addLoadLines(summary, sheet, separator);
    addIdleLines(summary, sheet, separator, turnsToAdd);
    return summary;
}

QString CoreSizes(const Core& core, char separator)
{
    const auto size = [separator](double value) {
        return number(std::round(value * 10) / 10, separator);
    };
    // E-I and U cores are measured by the same four letters, so one wording serves both; a toroid
    // has its own.
    const auto legAndWindow = [&](double a, double b, double c, double h) {
        //: The sizes of an E-I or U core, mm.
        return SheetTexts::tr("a = %1 мм, b = %2 мм, c = %3 мм, h = %4 мм")
            .arg(size(a), size(b), size(c), size(h));
    };
    return std::visit(Overloaded{
                          [&](const EICore& ei) { return legAndWindow(ei.a, ei.b, ei.c, ei.h); },
                          [&](const UCore& u) { return legAndWindow(u.a, u.b, u.c, u.h); },
                          [&](const RingCore& ring) {
                              //: A toroid's outer and inner diameters and height, mm.
                              return SheetTexts::tr("D = %1 мм, d = %2 мм, H = %3 мм")
                                  .arg(size(ring.outer), size(ring.inner), size(ring.height));
                          },
                      },
                      core);
}

QString CoreDescription(const WindingSheet& sheet, char separator)
{
    // A U core or a toroid is always named by its sizes; an E-I core is named only if it has a
    // plate.
    const bool named = std::visit(Overloaded{[](const EICore& ei) { return !ei.plate.empty(); },
                                             [](const UCore&) { return true; },
                                             [](const RingCore&) { return true; }},
                                  sheet.core);
    const QString geometry = geometryText(sheet, separator);
    // The labelled sizes are added only after a name. The wordings for an estimated core or one
    // without a plate already list them, and would say them twice.
    return named && !sheet.estimated
               ? geometry + QStringLiteral(": ") + CoreSizes(sheet.core, separator)
               : geometry;
}
