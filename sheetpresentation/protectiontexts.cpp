/*
 * Puts a finished Protection into three texts: what a shorted secondary does, which fuses are
 * needed, and the surge at switch-on. ProtectionTextsOf calls one helper for each; the first two
 * also return a verdict through a reference to the matching flag of the result. The sheet supplies
 * winding names, currents and the insulation class, while the fuse choices and temperatures come
 * ready in the Protection.
 */
#include "protectiontexts.h"

#include "fusetables.h"
#include "iec61558.h"
#include "sheettexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

class ProtectionWords
{
    Q_DECLARE_TR_FUNCTIONS(ProtectionWords)
};

// Looks through the sheet's first `count` windings for the one made for this row of secondaries;
// null when the sheet holds none, which callers must handle.
const SheetWinding* WindingOfRow(const WindingSheet& sheet, int row)
{
    for (int i = 0; i < sheet.count; ++i)
        if (sheet.windings[i].secondary == row)
            return &sheet.windings[i];
    return nullptr;
}

// A row without a winding on the sheet still gets a name, made from its number alone.
QString NameOfRow(const WindingSheet& sheet, int row)
{
    const SheetWinding* w = WindingOfRow(sheet, row);
    return w ? WindingName(*w) : SecondaryName(row, {});
}

// `good` is overwritten on both paths, so its value on entry does not matter. A proof transformer
// needs no fuse to be good; otherwise the verdict rests on the fuses found.
QString shortCircuitText(const Protection& p, const WindingSheet& sheet, char separator, bool& good)
{
    const QString mains = SheetFigure(HeatingTestMains, 2, separator);
    const QString limit = SheetFigure(p.limit, 0, separator);
    const QString name = QString::fromLatin1(RecordOf(sheet.settings.insulationClass).name);
    if (p.shortCircuitProof) {
        // One figure stands for all secondaries, so it has to be the hottest of the shorts.
        double hottest = 0;
        for (const ShortCircuitCase& c : p.shorts)
            hottest = std::max(hottest, c.temperature);
        good = true;
        return ProtectionWords::tr("Короткое замыкание при %1·U1: стоек к короткому замыканию — "
                                   "при замыкании любой вторичной обмотки не выше %2 °C, класс %3 "
                                   "допускает %4 °C")
            .arg(mains, SheetFigure(hottest, 0, separator), name, limit);
    }
    QStringList cases;
    good = true;
    for (const ShortCircuitCase& c : p.shorts) {
        // Shorts that stay within the limit are neither listed nor allowed to spoil the verdict.
        if (c.within)
            continue;
        // A runaway has no final temperature to print, so words take the figure's place.
        const QString heat = c.runaway ? ProtectionWords::tr("перегрев без предела")
                                       : ProtectionWords::tr("обмотки %1 °C")
                                             .arg(SheetFigure(c.temperature, 0, separator));
        cases << ProtectionWords::tr("%1: %2 А, %3")
                     .arg(NameOfRow(sheet, c.secondary), SheetFigure(c.current, 2, separator),
                          heat);
        // An empty `ownFuse` means the primary fuse is enough, a value above 0 is a rating from
        // the table, and 0 means that none fits. With a primary fuse and an own fuse of 1.6 A the
        // case stays good; with an own fuse of 0, or no primary fuse, one such case turns the
        // whole verdict false.
        good = good && p.primaryFuse && (!c.ownFuse || *c.ownFuse > 0);
    }
    return ProtectionWords::tr("Короткое замыкание при %1·U1: нужна защита (класс %2 допускает "
                               "%3 °C) — %4")
        .arg(mains, name, limit, cases.join(QStringLiteral("; ")));
}

QString fusesText(const Protection& p, const WindingSheet& sheet, char separator, bool& good)
{
    QStringList lines;
    // Starts from the primary fuse; below, a secondary whose own fuse is 0 can still turn it
    // false, but nothing turns it back to true.
    good = p.primaryFuse.has_value();
    lines << (p.primaryFuse ? ProtectionWords::tr("Предохранитель в первичной цепи: %1 "
                                                  "(IEC 60127-2, 5×20)")
                                  .arg(FuseText(*p.primaryFuse, separator))
                            : ProtectionWords::tr("Предохранитель в первичной цепи: ни один T 5×20 "
                                                  "из таблицы не выдерживает ток %1 А и бросок "
                                                  "при включении")
                                  .arg(SheetFigure(p.primaryCurrent, 2, separator)));
    for (const ShortCircuitCase& c : p.shorts) {
        if (!c.ownFuse)
            continue;
        // Needed just for the branch without a table rating, where the least rating is worked out
        // from the winding's current; a row with no winding shows 0 there.
        const SheetWinding* w = WindingOfRow(sheet, c.secondary);
        if (*c.ownFuse > 0)
            lines << ProtectionWords::tr("%1: свой предохранитель %2 — первичный не сработает "
                                         "при ее замыкании")
                         .arg(NameOfRow(sheet, c.secondary), FuseText(*c.ownFuse, separator));
        else
            lines << ProtectionWords::tr("%1: свой предохранитель не меньше %2 А — первичный не "
                                         "сработает при ее замыкании")
                         .arg(NameOfRow(sheet, c.secondary),
                              SheetFigure(w ? SecondaryFuseShare * w->I : 0, 1, separator));
        good = good && *c.ownFuse > 0;
    }
    // The cut-off adds a line but has no part in `good`.
    if (p.thermalCutoff)
        lines << ProtectionWords::tr("Термопредохранитель в катушке между первичной и вторичными: "
                                     "на %1 °C, не выше %2 °C класса %3")
                     .arg(SheetFigure(*p.thermalCutoff, 0, separator),
                          SheetFigure(RecordOf(sheet.settings.insulationClass).limit, 0, separator),
                          QString::fromLatin1(RecordOf(sheet.settings.insulationClass).name));
    return lines.join(u'\n');
}

QString switchOnText(const Protection& p, char separator)
{
    const SwitchOn& on = p.switchOn;
    QString text =
        ProtectionWords::tr("Бросок тока при включении до %1 А — %2 × I1")
            .arg(SheetFigure(on.peak, 2, separator), SheetFigure(on.multiple, 0, separator));
    // The resistor is a minimum, so it is rounded up before printing: 4.2 Ом shows as 5, where
    // rounding to the nearest would give 4, less than needed.
    if (on.softStart)
        text += ProtectionWords::tr("; нужен плавный пуск: резистор не меньше %1 Ом "
                                    "последовательно с первичной, замкнутый через 100 мс, "
                                    "рассеивает до %2 Дж за включение")
                    .arg(SheetFigure(std::ceil(on.resistor), 0, separator),
                         SheetFigure(on.energy, 0, separator));
    return text;
}

} // namespace

QString FuseText(double rated, char separator)
{
    // Ratings below 1 A are shown in milliamperes: 0.25 gives "T 250 мА", while 1.6 gives "T 1,6
    // А". The own fuse's 0 for "none fits" must not come here, as it would read as a rating;
    // fusesText tests for it first.
    if (rated < 1)
        return ProtectionWords::tr("T %1 мА").arg(SheetFigure(rated * 1000, 0, separator));
    return ProtectionWords::tr("T %1 А").arg(SheetNumber(rated, separator));
}

ProtectionTexts ProtectionTextsOf(const Protection& protection, const WindingSheet& sheet,
                                  char separator)
{
    ProtectionTexts texts;
    texts.shortCircuit = shortCircuitText(protection, sheet, separator, texts.shortCircuitGood);
    texts.fuses = fusesText(protection, sheet, separator, texts.fusesGood);
    texts.switchOn = switchOnText(protection, separator);
    return texts;
}
