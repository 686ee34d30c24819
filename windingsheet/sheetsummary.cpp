/*
 * Puts a computed winding sheet into words: one line of text for each result, and two flags
 * telling whether the windings fit and stay within their temperature. The sheet is only read and
 * nothing is kept between calls, so the same sheet, separator and language give the same summary.
 * The figures and verdicts come from the sheet; the one figure worked out here is the copper with
 * its reserve. An empty sheet gets only its core and a prompt.
 */
#include "sheetsummary.h"

#include "numbertext.h"
#include "windingtablemodel.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The line about the mass spells out the same 10 %, so the two must change together: 200 g of
// copper reads 220 g with the reserve.
constexpr double BuyingReserve = 1.10; // 10 % more copper than the windings take

QString geometryText(const WindingSheet& sheet, char separator)
{
    const CoreGeometry& core = sheet.core;
    const auto mm = [separator](double value) {
        return QString::fromStdString(FixedText(value, 1, separator));
    };
    // Sizes as a calliper reads them: a whole millimetre without decimals.
    const auto size = [separator](double value) {
        // Rounds to tenths first, so 12.04 becomes 12 and 12.46 becomes 12.5.
        return QString::fromStdString(NumberToText(std::round(value * 10) / 10, separator));
    };
    // Tested before the core's type, so estimated sizes are always given as such. Here a stands
    // for b too, and b is not read.
    if (sheet.estimated)
        return QCoreApplication::translate(
                   "SheetSummary",
                   "Размеры сердечника оценены по Sc и So: a = b = %1 мм, c = %2 мм, h = %3 мм")
            .arg(mm(core.a), mm(core.c), mm(core.h));
    switch (core.type) {
    // The other two types return from the switch; this one goes on to the texts below it, by plate
    // name or by sizes.
    case CoreType::EI:
        break;
    case CoreType::U:
        //: A U tape core: a×b×c×h in mm.
        return QCoreApplication::translate("SheetSummary", "Сердечник ПЛ %1×%2×%3×%4 мм")
            .arg(size(core.a), size(core.b), size(core.c), size(core.h));
    case CoreType::Toroid:
        //: A toroid: its outer diameter × inner diameter × height, mm.
        return QCoreApplication::translate("SheetSummary", "Тороидальный сердечник %1×%2×%3 мм")
            .arg(size(core.outer), size(core.inner), size(core.height));
    }
    // Both values go into a single arg call, which fills the places in one pass, so a per cent
    // sign in the plate's name is not taken for a place.
    if (!core.plate.empty())
        return QCoreApplication::translate("SheetSummary", "Сердечник %1×%2")
            .arg(QString::fromStdString(core.plate),
                 QString::fromStdString(NumberToText(core.b, separator)));
    return QCoreApplication::translate("SheetSummary",
                                       "Сердечник: a = %1 мм, b = %2 мм, c = %3 мм, h = %4 мм")
        .arg(mm(core.a), mm(core.b), mm(core.c), mm(core.h));
}

// The first winding whose wire does not lie even once across the window.
const SheetWinding* tooTall(const WindingSheet& sheet)
{
    // Only the first count entries are looked at, and their order decides which winding is named
    // when several do not fit. Null means that the height is not what keeps the windings out.
    for (int i = 0; i < sheet.count; ++i)
        if (!sheet.windings[i].fitsHeight)
            return &sheet.windings[i];
    return nullptr;
}

} // namespace

SheetSummary SummaryOf(const WindingSheet& sheet, char separator)
{
    const auto fixed = [separator](double value, int decimals) {
        return QString::fromStdString(FixedText(value, decimals, separator));
    };
    SheetSummary summary;
    summary.geometry = geometryText(sheet, separator);
    // Returns before the results are put into words: the geometry set above stays, and the other
    // lines and both flags keep their initial values.
    if (sheet.empty()) {
        summary.fits =
            QCoreApplication::translate("SheetSummary", "Задайте напряжения, токи и сердечник");
        return summary;
    }
    summary.build = QCoreApplication::translate("SheetSummary", "Толщина намотки %1 мм из %2 мм")
                        .arg(fixed(sheet.build, 2), fixed(sheet.space, 2));
    summary.fill =
        QCoreApplication::translate("SheetSummary", "Заполнение окна медью с изоляцией %1 %")
            .arg(fixed(sheet.fill, 1));
    summary.mass =
        QCoreApplication::translate("SheetSummary", "Масса меди %1 г, с запасом 10 % — %2 г")
            .arg(fixed(sheet.mass, 1), fixed(sheet.mass * BuyingReserve, 1));
    summary.loss = QCoreApplication::translate("SheetSummary", "Потери в меди %1 Вт")
                       .arg(fixed(sheet.loss, 2));
    summary.good = sheet.fits;
    // One reason is given, the most particular first: a wire that does not lie across the window
    // is named with its winding, and the missing millimetres are told only when there is no such
    // wire.
    if (sheet.fits)
        summary.fits = QCoreApplication::translate("SheetSummary", "Обмотки умещаются в окне");
    else if (const SheetWinding* winding = tooTall(sheet))
        summary.fits =
            (sheet.core.type == CoreType::Toroid
                 ? QCoreApplication::translate(
                       "SheetSummary",
                       "Обмотки не умещаются: обмотке «%1» не хватает отверстия сердечника")
                 : QCoreApplication::translate(
                       "SheetSummary",
                       "Обмотки не умещаются: провод обмотки «%1» не ложится по высоте окна"))
                .arg(WindingTableModel::windingName(*winding));
    else
        summary.fits =
            QCoreApplication::translate("SheetSummary", "Обмотки не умещаются: не хватает %1 мм")
                .arg(fixed(sheet.shortfall, 2));

    summary.iron = QCoreApplication::translate("SheetSummary", "Сталь %1 кг, потери в стали %2 Вт")
                       .arg(fixed(sheet.steelMass, 2), fixed(sheet.ironLoss, 2));
    summary.efficiency =
        QCoreApplication::translate("SheetSummary", "КПД %1 %").arg(fixed(sheet.efficiency, 1));
    summary.cool = sheet.withinTemperature;
    summary.heat = QCoreApplication::translate(
                       "SheetSummary", "Перегрев около %1 °C: обмотки до %2 °C при %3 °C вокруг")
                       .arg(fixed(sheet.temperatureRise, 0), fixed(sheet.windingTemperature, 0),
                            fixed(sheet.settings.ambient, 0));
    // The sheet's own verdict decides, not the rounded figures: windings at 105.3 °C are printed
    // as 105 °C. The warning is appended, so the line must be complete before it.
    if (!sheet.withinTemperature)
        summary.heat += QCoreApplication::translate("SheetSummary", " — выше расчетных %1 °C")
                            .arg(fixed(sheet.settings.temperature, 0));
    // A sheet without a regulation figure is one whose secondaries drop to zero at full load, so
    // words take the place of a percentage.
    summary.regulation =
        sheet.regulation
            ? QCoreApplication::translate(
                  "SheetSummary", "Падение напряжения от холостого хода до полной нагрузки до %1 %")
                  .arg(fixed(*sheet.regulation, 1))
            : QCoreApplication::translate(
                  "SheetSummary",
                  "Под полной нагрузкой напряжение вторичных обмоток падает до нуля");
    return summary;
}
