/*
 * Words the outcome of the IEC 61558 checks and the insulation as laid. SafetyTextsOf takes a
 * finished SafetyCheck and fills a text, and for heating, insulation and kind also a flag, by
 * choosing among helpers that switch on the laying, the fault or the kind. Those helpers do not
 * judge again: they trust `reinforced`, `fault` and `kind` and print the figures behind them.
 * InsulationLaidText works from the sheet's settings instead and passes no verdict.
 */
#include "safetytexts.h"

#include "iec61558.h"
#include "sheettexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <variant>

namespace {

class SafetyWords
{
    Q_DECLARE_TR_FUNCTIONS(SafetyWords)
};

// Without a known idle current there is no temperature to show, so the text gives the reason
// instead; whether that counts as good is left to `within` in SafetyTextsOf.
QString heatingText(const HeatingTest& test, const InsulationClassRecord& record, char separator)
{
    const QString factor = SheetFigure(HeatingTestMains, 2, separator);
    if (!test.idleKnown)
        return SafetyWords::tr(
                   "Проверка нагрева по IEC 61558: при %1·U1 ток холостого хода не известен "
                   "(сталь без кривой или насыщается) — нагрев не определить")
            .arg(factor);
    return SafetyWords::tr(
               "Проверка нагрева по IEC 61558: при %1·U1 обмотки %2 °C, класс %3 допускает %4 °C")
        .arg(factor, TemperatureBeside(test.temperature, test.limit, separator),
             QString::fromLatin1(record.name), SheetFigure(test.limit, 0, separator));
}

// "3 слоя 0,30 мм"
QString layersText(const InsulationCheck& check, char separator)
{
    const QString thickness = SheetFigure(check.thickness, 2, separator);
    // Russian needs a different word form by count: "1 слой", "3 слоя", "5 слоев". Each form is a
    // whole phrase of its own, so a translator can word it freely.
    return check.layers == 1 ? SafetyWords::tr("1 слой %1 мм").arg(thickness)
                             : (check.layers < 5 ? SafetyWords::tr("%1 слоя %2 мм")
                                                 : SafetyWords::tr("%1 слоев %2 мм"))
                                   .arg(check.layers)
                                   .arg(thickness);
}

// Meant for a check with `reinforced` set: its sentences state "≥" as a fact without comparing the
// numbers. Each laying names just the figures that matter to it.
QString reinforcedText(const InsulationCheck& check, char separator)
{
    const auto mm = [separator](double value) { return SheetFigure(value, 1, separator); };
    switch (check.laying) {
    case InsulationLaying::TwoSections:
        // For two sections `thickness` holds the partition between them, not layers of tape.
        return SafetyWords::tr("двухсекционный каркас, перегородка %1 мм ≥ %2")
            .arg(mm(check.thickness), mm(MouldedPartition));
    case InsulationLaying::Wrapped:
        return SafetyWords::tr("обмотка обернута целиком, изоляция %1")
            .arg(layersText(check, separator));
    case InsulationLaying::Screened:
        // A creepage of exactly 0 marks windings wrapped whole, which have no path to the screen
        // to measure, so no comparison is printed.
        if (check.creepage == 0)
            return SafetyWords::tr("заземленный экран, обмотки обернуты целиком");
        return SafetyWords::tr("заземленный экран, путь утечки до него %1 мм ≥ %2 с каждой стороны")
            .arg(mm(check.creepage), mm(check.creepageNeeded));
    // Leaves the switch for the general sentence below. With no default label, the compiler can
    // warn when a new laying is not handled.
    case InsulationLaying::Concentric:
        break;
    }
    return SafetyWords::tr("путь утечки %1 мм ≥ %2, изоляция %3")
        .arg(mm(check.creepage), mm(check.creepageNeeded), layersText(check, separator));
}

// The counterpart of reinforcedText for a check that is not reinforced. It words the one fault
// recorded in the check and, where it can, the remedy.
QString faultText(const InsulationCheck& check, char separator)
{
    const auto mm = [separator](double value) { return SheetFigure(value, 1, separator); };
    switch (check.fault) {
    // Here no distance was found too small: the working voltage lies beyond the table, so the text
    // says "не проверена" rather than calling the insulation basic.
    case InsulationFault::AboveTable:
        return SafetyWords::tr("не проверена: рабочее напряжение %1 В выше %2 В, для которых взяты "
                               "расстояния, — решает текст стандарта")
            .arg(SheetFigure(check.workingVoltage, 0, separator),
                 SheetFigure(TableWorkingVoltage, 0, separator));
    case InsulationFault::Partition:
        return SafetyWords::tr("только основная: перегородка %1 мм < %2 мм — нужен каркас с литой "
                               "перегородкой")
            .arg(mm(check.thickness), mm(MouldedPartition));
    case InsulationFault::Creepage:
    case InsulationFault::Clearance: {
        // Both faults share their sentences; this picks the matching pair of actual and needed
        // distance. A creepage of 4 mm where 6 is needed gives "путь утечки 4,0 мм < 6,0 мм",
        // followed by the margin tape to add.
        const bool creepage = check.fault == InsulationFault::Creepage;
        const double path = creepage ? check.creepage : check.clearance;
        const double needed = creepage ? check.creepageNeeded : check.clearanceNeeded;
        // With an earthed screen the distance runs from a winding to the screen, so the words must
        // say so.
        const QString what =
            check.laying == InsulationLaying::Screened
                ? (creepage ? SafetyWords::tr("путь утечки до экрана")
                            : SafetyWords::tr("зазор до экрана"))
                : (creepage ? SafetyWords::tr("путь утечки") : SafetyWords::tr("воздушный зазор"));
        // For a screened winding the advice is margin tape alone; the two-section bobbin is
        // offered just for the other layings.
        if (check.laying == InsulationLaying::Screened)
            return SafetyWords::tr(
                       "только основная: %1 %2 мм < %3 мм — добавьте краевую ленту %4 мм")
                .arg(what, mm(path), mm(needed), SheetNumber(check.marginNeeded, separator));
        return SafetyWords::tr(
                   "только основная: %1 %2 мм < %3 мм — добавьте краевую ленту %4 мм или "
                   "двухсекционный каркас")
            .arg(what, mm(path), mm(needed), SheetNumber(check.marginNeeded, separator));
    }
    // Offers both ways to reach reinforced insulation: enough thin layers with their total
    // thickness, or one solid thickness.
    case InsulationFault::Thickness:
        return SafetyWords::tr(
                   "только основная: изоляция %1 — нужно не меньше %2 слоев ленты, вместе "
                   "%3 мм, или %4 мм сплошной")
            .arg(layersText(check, separator))
            .arg(ReinforcedThinLayers)
            .arg(SheetFigure(ReinforcedThinInsulation, 2, separator),
                 SheetFigure(ReinforcedSolidInsulation, 1, separator));
    case InsulationFault::None:
        break;
    }
    return {};
}

// The two isolating kinds are told apart by the highest off-load output against the SELV limit,
// and both figures are printed. A transformer with basic insulation gets no figures, since its
// outputs are not safe to touch whatever their voltage.
QString kindText(const SafetyCheck& check, char separator)
{
    const QString output = SheetFigure(check.highestOutput, 1, separator);
    const QString limit = SheetFigure(SelvOutputLimit, 0, separator);
    switch (check.kind) {
    case SafetyKind::SafetyIsolating:
        return SafetyWords::tr("По IEC 61558: безопасный разделительный трансформатор (БСНН/SELV, "
                               "IEC 61558-2-6) — выходы без нагрузки до %1 В ≤ %2 В")
            .arg(output, limit);
    case SafetyKind::Isolating:
        return SafetyWords::tr(
                   "По IEC 61558: разделительный трансформатор (IEC 61558-2-4) — выход %1 В без "
                   "нагрузки выше %2 В, не БСНН")
            .arg(output, limit);
    case SafetyKind::BasicOnly:
        break;
    }
    return SafetyWords::tr(
        "По IEC 61558: трансформатор с основной изоляцией: выходы не безопасны для "
        "прикосновения");
}

} // namespace

SafetyTexts SafetyTextsOf(const SafetyCheck& check, char separator)
{
    SafetyTexts texts;
    texts.heating = heatingText(check.heating, RecordOf(check.heating.insulationClass), separator);
    texts.heatingGood = check.heating.within;
    // `reinforced` decides which helper may speak: reinforcedText would claim "≥" for distances
    // that failed, and faultText has nothing to say where there is no fault.
    const QString judged = check.insulation.reinforced
                               ? SafetyWords::tr("усиленная (IEC 61558-1): %1")
                                     .arg(reinforcedText(check.insulation, separator))
                               : faultText(check.insulation, separator);
    texts.insulation = SafetyWords::tr("Изоляция первичной от вторичных — %1").arg(judged);
    texts.insulationGood = check.insulation.reinforced;
    texts.kind = kindText(check, separator);
    // An isolating transformer above the SELV limit still counts as good; just basic insulation
    // does not.
    texts.kindGood = check.kind != SafetyKind::BasicOnly;
    // Otherwise `taps` stays empty, which means there is nothing to say about them.
    if (check.tapsNeedTool)
        texts.taps = SafetyWords::tr("Отводы первичной у такого трансформатора стандарт позволяет "
                                     "переключать только инструментом");
    const QString volts = SheetFigure(check.testVoltage, 0, separator);
    // The makers' test voltage is mentioned for reinforced insulation alone. This shifts the
    // markers: the resistance is %3 in the first sentence and %2 in the second.
    texts.test =
        check.insulation.reinforced
            ? SafetyWords::tr("Испытание изоляции: %1 В 1 мин между первичной и вторичными "
                              "(изготовители испытывают при %2 В); сопротивление изоляции при "
                              "500 В — не меньше %3 МОм")
                  .arg(volts, SheetFigure(MakersTestVoltage, 0, separator),
                       SheetFigure(check.insulationResistance, 0, separator))
            : SafetyWords::tr("Испытание изоляции: %1 В 1 мин между первичной и вторичными; "
                              "сопротивление изоляции при 500 В — не меньше %2 МОм")
                  .arg(volts, SheetFigure(check.insulationResistance, 0, separator));
    return texts;
}

// Lists the insulation in a fixed order: class, then sections or layers and screen, then margin
// tape. It describes the settings as chosen, whether or not they pass the check.
QString InsulationLaidText(const WindingSheet& sheet, char separator)
{
    const WindingSettings& s = sheet.settings;
    // A ring core has no bobbin, so its sections setting is ignored and no margin tape is
    // mentioned, not even its absence.
    const bool bobbin = !std::holds_alternative<RingCore>(sheet.core);
    QStringList parts;
    parts << SafetyWords::tr("класс нагревостойкости изоляции %1")
                 .arg(InsulationClassName(s.insulationClass));
    const bool two = bobbin && s.sections == BobbinSections::Two;
    if (two) {
        parts << SafetyWords::tr("двухсекционный каркас, перегородка %1 мм")
                     .arg(SheetFigure(s.partition, 2, separator));
    } else {
        // Not a real check: it just carries the two fields layersText reads, so that the layers
        // are worded the same way here as in the verdict.
        InsulationCheck laid;
        laid.thickness = PrimaryInsulationOf(s);
        laid.layers = int(s.insulationLayers);
        parts << SafetyWords::tr("изоляция первичной от вторичных — %1")
                     .arg(layersText(laid, separator));
        parts << (s.screen ? SafetyWords::tr("экран из фольги %1 мм между ними")
                                 .arg(SheetFigure(s.screenThickness, 2, separator))
                           : SafetyWords::tr("без экрана"));
    }
    if (bobbin)
        parts << (s.marginTape > 0 ? SafetyWords::tr("краевая лента %1 мм")
                                         .arg(SheetNumber(s.marginTape, separator))
                                   : SafetyWords::tr("без краевой ленты"));
    const QString joined = parts.join(QStringLiteral("; "));
    // The parts begin in lower case so that they can stand after "; "; here the first letter of
    // the whole is raised, "класс" becoming "Класс". The class is always added, so there is a
    // first letter.
    return joined.left(1).toUpper() + joined.mid(1);
}

// The 300 В is written out in the sentence, so a change to TableWorkingVoltage, which faultText
// prints, does not reach it.
QString StandardDecides()
{
    return SafetyWords::tr(
        "Программа проверяет по цифрам IEC 61558-1 и 61558-2-6 для рабочего напряжения "
        "до 300 В, категории перенапряжения II и степени загрязнения 2; решает текст "
        "стандарта в действующей редакции.");
}

// Shows the class's `rated` temperature, whereas the text on the thermal cut-off prints the same
// record's `limit`; the two fields are not interchangeable.
QString InsulationClassName(InsulationClass id)
{
    const InsulationClassRecord& record = RecordOf(id);
    return QStringLiteral("%1 (%2 °C)").arg(QString::fromLatin1(record.name)).arg(record.rated);
}
