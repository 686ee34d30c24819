/*
 * Lays a finished transformer design out as a paged report, the same for a PDF and for the
 * printer. PaintReport() makes one ReportPage and passes it through the section functions, so the
 * order of its calls is the order on paper. The sections format figures already held in the
 * ReportSource, and the optional ones return before their heading when their data is absent.
 * Verdict lines are coloured by flags that come with the texts, red marking a failure.
 * WriteReportPdf() and PrintReport() only supply the painter and device and turn the outcome into
 * a message or a PrintOutcome.
 */
#include "designreport.h"

#include "calcerror.h"
#include "coregeometry.h"
#include "decimalseparator.h"
#include "designconstants.h"
#include "designresults.h"
#include "deviationtexts.h"
#include "numbertext.h"
#include "pdfdocument.h"
#include "protectiontexts.h"
#include "recalcpower.h"
#include "recalcwindings.h"
#include "rectifiertexts.h"
#include "reportpage.h"
#include "safetytexts.h"
#include "sheettexts.h"
#include "windingpicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace {

// The core window is drawn this high, or less where it is wide.
constexpr double PictureHeightMm = 65;

// Carries the decimal separator along with the number formatting, so that the sections need not
// ask the locale again and the whole report uses one separator.
struct Texts
{
    char separator;

    QString number(double value) const
    {
        return QString::fromStdString(NumberToText(value, separator));
    }
    QString fixed(double value, int decimals) const
    {
        return QString::fromStdString(FixedText(value, decimals, separator));
    }
    // Three significant digits: a thin wire's 0,0113 mm².
    QString significant(double value) const
    {
        return QString::fromStdString(SignificantText(value, 3, separator));
    }
};

// A current below 0.1 A reads in mA: "50 мА", not "0,05".
bool readsInMilliamperes(double amperes)
{
    // The magnitude is compared, so -0.05 counts as small too. Zero is left in amperes, and so is
    // exactly 0.1.
    return amperes != 0 && std::abs(amperes) < 0.1;
}

// Only adds the unit: the caller has already multiplied by 1000, so 0.05 A arrives here as "50".
QString milliamperes(const QString& figure)
{
    return QCoreApplication::translate("DesignReport", "%1 мА").arg(figure);
}

// Rows of the lists a user filled in: a voltage or a current not 0.
QList<int> secondariesEntered(const Design& design)
{
    // Row numbers are returned and not the rows themselves, because callers use them to index the
    // method's results as well. Gaps are kept: with the first and third rows filled the list is 0,
    // 2. A row that has just a name is left out.
    QList<int> rows;
    for (int row = 0; row < SecondaryCount; ++row)
        if (design.secondaries[row].U != 0 || design.secondaries[row].I != 0)
            rows << row;
    return rows;
}

void inputs(ReportPage& page, const ReportSource& source, const Texts& texts)
{
    const Design& design = source.design;
    page.heading(QCoreApplication::translate("DesignReport", "Исходные данные"));
    page.line(QCoreApplication::translate("DesignReport", "Напряжение первичной обмотки U1: %1 В")
                  .arg(texts.number(design.U1)));
    // An area not given is printed in words, so it cannot be mistaken for a zero.
    const auto area = [&texts](const std::optional<double>& value) {
        return value ? texts.number(*value)
                     : QCoreApplication::translate("DesignReport", "не задана");
    };
    page.line(QCoreApplication::translate(
                  "DesignReport", "Площадь сечения сердечника Sc: %1 см²; площадь окна So: %2 см²")
                  .arg(area(design.Sc), area(design.So)));
    const QList<int> rows = secondariesEntered(design);
    // Says so in a sentence and stops, so that no table with headers alone is drawn.
    if (rows.isEmpty()) {
        page.line(QCoreApplication::translate("DesignReport", "Вторичные обмотки не заданы."));
        return;
    }
    QList<QStringList> table;
    for (int row : rows) {
        const double current = design.secondaries[row].I;
        // The column is headed in amperes, so a small current carries its own unit in the cell:
        // 0.05 becomes "50 мА" while 2 stays a bare "2".
        table << QStringList{SecondaryName(row, design.secondaries[row].name),
                             texts.number(design.secondaries[row].U),
                             readsInMilliamperes(current)
                                 ? milliamperes(texts.number(current * 1000))
                                 : texts.number(current)};
    }
    page.table({QCoreApplication::translate("DesignReport", "Обмотка"),
                QCoreApplication::translate("DesignReport", "Напряжение, В"),
                QCoreApplication::translate("DesignReport", "Ток, А")},
               table);
}

// The method's figures, after the sheet's: what it gives before the turns
// are rounded and made up for the drop, and the core's verdict on Sc·So.
void method(ReportPage& page, const ReportSource& source, const Texts& texts)
{
    const MethodFigures& method = source.results.method;
    // A figure that was not worked out becomes an empty string, which leaves a blank in the
    // sentence. The secondaries' table below uses "0" for the same case.
    const auto text = [](const std::optional<std::string>& value) {
        return QString::fromStdString(value.value_or(std::string()));
    };
    const auto area = [&texts](const std::optional<double>& value) {
        return value ? texts.significant(*value) : QString();
    };
    page.heading(QCoreApplication::translate("DesignReport", "По методике"));
    if (!method.power)
        return; // only a load far beyond what the entry takes leaves the range of a double
    page.line(QCoreApplication::translate(
        "DesignReport", "Цифры методики до округления витков и до поправки на падение "
                        "напряжения; мотать — по таблице «Намотать витков» выше."));
    // Dereferences the power, which is why the check above has to come first.
    const PowerResult power = PowerResultOf(*method.power, texts.separator);
    const WindingTexts shown = WindingTextsOf(method.windings, texts.separator);
    page.line(
        QCoreApplication::translate("DesignReport", "Расчетная мощность трансформатора Pr: %1 Вт")
            .arg(QString::fromStdString(power.PrText)));
    // One flag picks both the wording and the colour, so the two cannot disagree.
    const bool weak = shown.verdict == CoreVerdict::Weak;
    page.line(QCoreApplication::translate(
                  "DesignReport", "Произведение Sc·So: нужно не менее %1, у сердечника %2 — %3")
                  .arg(QString::fromStdString(power.ScSoText),
                       QString::fromStdString(shown.UserScSo.value_or("  ?")),
                       weak ? QCoreApplication::translate("DesignReport", "сердечник слабоват")
                            : QCoreApplication::translate("DesignReport", "сердечник подойдет")),
              weak ? Qt::red : Qt::blue);
    // The number itself is taken as well as its text, because the choice of unit needs the value.
    const std::optional<double> I1 = method.windings.I1;
    // Three cases: no current gives an empty text; a small one is scaled and cut to three
    // significant digits, so 0.0455 A reads as 45.5 mA; any other uses the text already prepared,
    // with the unit added.
    const QString current =
        !I1 ? QString()
        : readsInMilliamperes(*I1)
            ? milliamperes(texts.significant(*I1 * 1000))
            : QCoreApplication::translate("DesignReport", "%1 А").arg(text(shown.I1));
    page.line(QCoreApplication::translate(
                  "DesignReport", "Первичная обмотка: ток I1 %1, витков по методике W1 %2, "
                                  "сечение провода Q1 %3 мм², диаметр провода без изоляции D1 "
                                  "%4 мм")
                  .arg(current, text(shown.W1), area(method.windings.Q1), text(shown.D1)));
    // The calculation can stop part of the way. The red line gives the reason, and the table still
    // follows with whatever rows were reached.
    if (!method.windings.complete)
        page.line(QCoreApplication::translate(
                      "DesignReport", "Расчет обмоток остановился: ток обмотки или мощность "
                                      "отрицательны, квадратный корень из них не извлечь."),
                  Qt::red);
    // The same selection as in the table of input data, so both list the same windings in the same
    // order.
    const QList<int> rows = secondariesEntered(source.design);
    if (rows.isEmpty())
        return;
    // A row the sizing did not reach shows the design-time "0" of the lists.
    const auto cell = [](const std::optional<std::string>& value) {
        return QString::fromStdString(value.value_or("0"));
    };
    QList<QStringList> table;
    for (int row : rows) {
        // Taken as a number and not from the prepared texts, so that a thin wire's section keeps
        // three significant digits.
        const std::optional<double> Q2 = method.windings.rows[row].Q2;
        table << QStringList{SecondaryName(row, source.design.secondaries[row].name),
                             cell(shown.rows[row].W2), Q2 ? area(Q2) : QStringLiteral("0"),
                             cell(shown.rows[row].D2)};
    }
    page.table({QCoreApplication::translate("DesignReport", "Обмотка"),
                QCoreApplication::translate("DesignReport", "Витков по методике"),
                QCoreApplication::translate("DesignReport", "Сечение провода, мм²"),
                QCoreApplication::translate("DesignReport", "Диаметр провода без изоляции, мм")},
               table);
}

// The sheet's table in the given columns, for every winding or for the
// secondaries alone, each by its name. Its whole turns are the ones to wind.
void sheetTable(ReportPage& page, const WindingSheet& sheet, const QList<SheetColumn>& columns,
                bool secondariesOnly, const Texts& texts)
{
    // The name column always comes first and is added here, so callers leave it out of their list.
    QStringList headers{SheetColumnTitle(SheetColumn::Name)};
    // The turns column gets a title of its own, which tells the turns to wind from the method's
    // turns in the other table; the line under "По методике" refers to it by this title.
    for (const SheetColumn column : columns)
        headers << (column == SheetColumn::Turns
                        ? QCoreApplication::translate("DesignReport", "Намотать витков")
                        : SheetColumnTitle(column));
    QList<QStringList> rows;
    // Goes by the sheet's count of windings in use and not by the size of its array.
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& winding = sheet.windings[i];
        if (secondariesOnly && winding.secondary == PrimaryWinding)
            continue;
        // Holds a text for each sheet column, indexed by the SheetColumn value; the order of that
        // enum and of these texts must therefore stay the same.
        QStringList all = WindingRowTexts(winding, texts.separator);
        // Replaces the text before the columns are picked, so it has no effect on a table that
        // does not show the current. A winding with 0.0234 A reads as 23.4 mA.
        if (readsInMilliamperes(winding.I))
            all[int(SheetColumn::Current)] = milliamperes(texts.significant(winding.I * 1000));
        QStringList row{all[int(SheetColumn::Name)]};
        for (const SheetColumn column : columns)
            row << all[int(column)];
        rows << row;
    }
    page.table(headers, rows);
}

// The core, the settings and the sheet, its picture last, with what
// `beside` lays out beside the picture.
void winding(ReportPage& page, const DesignResults& results, const SheetSummary& summary,
             const Texts& texts, const std::function<void()>& beside)
{
    const WindingSheet& sheet = results.sheet;
    // Grouped so that the headings are not parted from the lines and the table that belong to
    // them.
    page.keepTogether([&] {
        page.heading(QCoreApplication::translate("DesignReport", "Сердечник"));
        page.line(CoreDescription(sheet, texts.separator));

        page.heading(QCoreApplication::translate("DesignReport", "Намотка"));
        const WindingSettings& settings = sheet.settings;
        // The grade is an int and goes in through an arg() call of its own, which fills %1; the
        // call with several arguments takes strings only and fills %2 to %6.
        page.line(QCoreApplication::translate(
                      "DesignReport",
                      "Эмаль провода: класс %1; стенка каркаса %2 мм; зазор до "
                      "сердечника %3 мм; изоляция между обмотками %4 мм; коэффициент "
                      "укладки %5; температура обмоток %6 °C")
                      .arg(int(settings.grade))
                      .arg(texts.fixed(settings.bobbin, 2), texts.fixed(settings.clearance, 2),
                           texts.fixed(settings.insulation, 2), texts.fixed(settings.lay, 2),
                           texts.fixed(settings.temperature, 0)));
        // The free hole is a setting for cores with a through hole alone, so other cores get no
        // such line.
        if (TraitsOf(sheet.core).throughHole)
            page.line(QCoreApplication::translate("DesignReport",
                                                  "Свободным для челнока остается отверстие %1 мм")
                          .arg(texts.fixed(settings.hole, 1)));
        // Zero means no insulation between layers, and the line is then left out.
        if (settings.interlayer > 0)
            page.line(QCoreApplication::translate("DesignReport", "Между слоями каждой обмотки — "
                                                                  "изоляция %1 мм")
                          .arg(texts.fixed(settings.interlayer, 2)));
        if (!summary.keptPrimary.isEmpty())
            page.line(summary.keptPrimary, summary.keptWireGood ? Qt::black : Qt::red);
        if (!summary.primaryForm.isEmpty())
            page.line(summary.primaryForm);
        if (!sheet.empty()) {
            // The figures at full load have a section of their own.
            sheetTable(page, sheet,
                       {SheetColumn::Voltage, SheetColumn::Current, SheetColumn::Turns,
                        SheetColumn::Wire, SheetColumn::OverallDiameter, SheetColumn::TurnsPerLayer,
                        SheetColumn::Layers, SheetColumn::Build, SheetColumn::Length,
                        SheetColumn::Mass, SheetColumn::Resistance, SheetColumn::Drop,
                        SheetColumn::Loss},
                       false, texts);
            for (const QString& total : {summary.build, summary.fill, summary.mass, summary.loss})
                page.line(total);
        }
        // Outside the check for an empty sheet, so the verdict is printed even when there is no
        // winding to list.
        page.line(summary.fits, summary.good ? Qt::blue : Qt::red);
    });
    const QSizeF drawn = WindingWindowSize(sheet);
    // A size with no width or no height counts as empty, which also keeps the divisions below from
    // dividing by zero.
    if (!drawn.isEmpty()) {
        page.gap(2);
        // The height is fixed first and the width follows from the window's proportions, limited
        // by the page. A window 20 by 40 gives 65 * 20 / 40 = 32.5 mm. One of 60 by 20 asks for
        // 195 mm, and on a page 180 mm wide it gets 180.
        const double pictureWidth =
            std::min(page.width(), PictureHeightMm * drawn.width() / drawn.height());
        // The height is worked back from the width, so a picture narrowed to the page keeps its
        // proportions: 180 * 20 / 60 = 60 mm in the second case.
        page.picture(
            pictureWidth, pictureWidth * drawn.height() / drawn.width(),
            [&sheet](QPainter& painter, const QRectF& area) {
                PaintWindingWindow(painter, area, sheet);
            },
            beside);
    } else {
        // With no picture to stand beside, the section is still laid out; otherwise the report
        // would lose the figures at full load.
        beside();
    }
}

// Reached through the callback that PaintReport() gives to winding(), so that it can be set beside
// the picture.
void underLoad(ReportPage& page, const DesignResults& results, const SheetSummary& summary,
               const Texts& texts)
{
    const WindingSheet& sheet = results.sheet;
    page.heading(QCoreApplication::translate("DesignReport", "Работа под нагрузкой"));
    const WindingSettings& settings = sheet.settings;
    // An empty name stands for a steel whose loss figure was entered by the user, and is printed
    // as "своя".
    const QString steel = settings.steel.empty()
                              ? QCoreApplication::translate("DesignReport", "своя")
                              : QString::fromStdString(settings.steel);
    // The induction and the frequency quoted here are constants, the conditions at which the loss
    // per kilogram is stated. They are not the design's own, which stand at the top of the report.
    page.line(
        QCoreApplication::translate("DesignReport",
                                    "Сталь сердечника: %1, потери %2 Вт/кг при %3 Тл и %4 Гц; "
                                    "заполнение сталью %5; воздух вокруг %6 °C; теплоотдача %7 "
                                    "Вт/(м²·К)")
            .arg(steel, texts.fixed(settings.steelLoss, 2), texts.fixed(SteelLossInduction, 1),
                 texts.fixed(SteelLossFrequency, 0), texts.fixed(settings.stacking, 2),
                 texts.fixed(settings.ambient, 0), texts.fixed(settings.cooling, 1)));
    // The joint gap has a meaning only for a core that has joints, so it is printed for those
    // alone.
    if (TraitsOf(sheet.core).joints)
        page.line(QCoreApplication::translate("DesignReport", "Зазор в стыках сердечника %1 мм")
                      .arg(texts.fixed(settings.jointGap, 3)));
    // Tells the reader how to take the turns: either made to fit the voltage under load, or given
    // the method's margin, in which case the voltage without load is higher than the one asked
    // for.
    page.line(
        settings.compensate
            ? QCoreApplication::translate(
                  "DesignReport",
                  "Вторичные обмотки намотаны с витками для их напряжения под нагрузкой.")
            : QCoreApplication::translate(
                  "DesignReport",
                  "Вторичные обмотки намотаны по методу, с запасом витков на падение напряжения: "
                  "заданное напряжение они дают примерно под полной нагрузкой, без "
                  "нагрузки — выше."));
    // The steel and the settings are printed even without windings; the table and the totals need
    // at least one.
    if (sheet.empty())
        return;
    // The primary is left out, as these columns describe what a secondary delivers.
    sheetTable(page, sheet,
               {SheetColumn::OffLoad, SheetColumn::OnLoad, SheetColumn::LoadTurns,
                SheetColumn::Leakage, SheetColumn::LeakageReactance,
                SheetColumn::ShortCircuitVoltage},
               true, texts);
    for (const QString& line : {summary.iron, summary.induction, summary.efficiency})
        page.line(line);
    // A good regulation stays black, unlike the heat and idle lines below, which turn blue when
    // they pass.
    page.line(summary.regulation, summary.regulationGood ? Qt::black : Qt::red);
    if (!summary.rectifierTurns.isEmpty())
        page.line(summary.rectifierTurns);
    page.line(summary.heat, summary.cool ? Qt::blue : Qt::red);
    page.line(summary.idle, summary.idleGood ? Qt::blue : Qt::red);
}

// What the windings give at the mains' ends, where the mains may stray.
void mainsDeviation(ReportPage& page, const DesignResults& results, double tolerance,
                    const Texts& texts)
{
    // Written as a negated comparison, so a tolerance that is not a number skips the section as
    // well as zero or a negative one. The check stands before the heading, so no empty section is
    // left behind.
    if (!results.deviation || !(tolerance > 0))
        return;
    const MainsDeviation& deviation = *results.deviation;
    page.heading(DeviationTitle());
    QList<QStringList> rows;
    for (const DeviationRow& row : deviation.rows)
        rows << DeviationRowTexts(row, texts.separator);
    // The temperatures go in as the last row of the same table, after the windings, and so share
    // its columns.
    rows << DeviationTemperatureTexts(deviation, texts.separator);
    page.table(DeviationHeaders(deviation, tolerance, texts.separator), rows);
    page.line(DeviationNote());
}

// The rectifiers the secondaries feed, where any does, with their faults in red.
void rectifiers(ReportPage& page, const DesignResults& results, double tolerance,
                const Texts& texts)
{
    const std::vector<SheetRectifier>& all = results.rectifiers;
    if (all.empty())
        return;
    page.heading(QCoreApplication::translate("DesignReport", "Выпрямители"));
    QStringList headers;
    // The loop casts 0, 1, 2 and so on to RectifierColumn, so that enum has to run without gaps up
    // to RectifierColumnCount.
    for (int column = 0; column < RectifierColumnCount; ++column)
        headers << RectifierColumnTitle(RectifierColumn(column), tolerance);
    // The circuits by their short names, told in full under the table.
    QList<QStringList> rows;
    // Collects the circuits to be explained, in the order they first appear and each once: two
    // rectifiers of the same circuit get one line under the table.
    QList<RectifierCircuit> named;
    for (const SheetRectifier& rectifier : all) {
        rows << RectifierRowTexts(rectifier, texts.separator, true);
        const RectifierCircuit circuit = rectifier.rectifier.circuit;
        // A circuit whose short name is already its full name needs no explanation.
        if (CircuitShortName(circuit) != CircuitName(circuit) && !named.contains(circuit))
            named << circuit;
    }
    page.table(headers, rows);
    // Both names go in through one arg() call, so a percent sign inside the first would not be
    // taken for a place to put the second.
    for (const RectifierCircuit circuit : named)
        page.line(QStringLiteral("%1 — %2").arg(CircuitShortName(circuit), CircuitName(circuit)));
    // A second pass, so that the notes come after the whole table. For each rectifier the details
    // come first, then what its voltage means, then its fault.
    for (const SheetRectifier& rectifier : all) {
        if (const QString details = RectifierDetails(rectifier, texts.separator);
            !details.isEmpty())
            page.line(details);
        // The same voltage field means an average for one target and a minimum for the other, and
        // the table's figure does not say which; this line does so for the minimum.
        if (rectifier.rectifier.target == RectifierTarget::Valley)
            page.line(SecondaryName(rectifier.row, rectifier.name) + QStringLiteral(": ") +
                      QCoreApplication::translate("DesignReport",
                                                  "напряжение %1 В держится на дне пульсаций при "
                                                  "пониженной сети, для стабилизатора")
                          .arg(texts.number(rectifier.rectifier.udc)));
        if (const QString fault = RectifierFault(rectifier); !fault.isEmpty())
            page.line(SecondaryName(rectifier.row, rectifier.name) + QStringLiteral(": ") + fault,
                      Qt::red);
    }
}

// The design judged by the safety standard.
void safetyCheck(ReportPage& page, const DesignResults& results, const Texts& texts)
{
    // The check is optional in the results; without it even the heading is left out.
    if (!results.safety)
        return;
    const SafetyTexts safety = SafetyTextsOf(*results.safety, texts.separator);
    page.heading(QCoreApplication::translate("DesignReport", "Проверка по IEC 61558"));
    page.line(InsulationLaidText(results.sheet, texts.separator));
    // Each of the three verdicts has a flag of its own, so one may fail in red while the others
    // stay blue.
    page.line(safety.heating, safety.heatingGood ? Qt::blue : Qt::red);
    page.line(safety.insulation, safety.insulationGood ? Qt::blue : Qt::red);
    page.line(safety.kind, safety.kindGood ? Qt::blue : Qt::red);
    if (!safety.taps.isEmpty())
        page.line(safety.taps);
    page.line(safety.test);
    page.line(StandardDecides());
}

// Short circuits, the fuses and the surge at switch-on.
void protection(ReportPage& page, const DesignResults& results, const Texts& texts)
{
    // Like the safety check, the whole section depends on its results being present.
    if (!results.protection)
        return;
    // The sheet is passed along with the protection figures, because the texts are made from both.
    const ProtectionTexts shown =
        ProtectionTextsOf(*results.protection, results.sheet, texts.separator);
    page.heading(QCoreApplication::translate("DesignReport", "Защита"));
    page.line(shown.shortCircuit, shown.shortCircuitGood ? Qt::blue : Qt::red);
    // The fuses come as one text with line breaks, and each piece is printed as a line of its own.
    // One flag covers them all, so a single bad fuse colours the whole group.
    for (const QString& line : shown.fuses.split(u'\n'))
        page.line(line, shown.fusesGood ? Qt::blue : Qt::red);
    page.line(shown.switchOn);
}

void heading(ReportPage& page, const ReportSource& source, const Texts& texts)
{
    const DesignConditions& conditions = source.design.conditions;
    page.title(QCoreApplication::translate("DesignReport", "Расчет силового трансформатора"));
    // A fixed pattern and not the locale's, so the date looks the same on any computer: 5 March is
    // written as 05.03 followed by the year.
    page.line(QCoreApplication::translate("DesignReport", "Дата: %1")
                  .arg(source.date.toString(QStringLiteral("dd.MM.yyyy"))));
    page.line(source.fileName.isEmpty()
                  ? QCoreApplication::translate("DesignReport", "Расчет не сохранен в файл")
                  : QCoreApplication::translate("DesignReport", "Файл: %1").arg(source.fileName));
    // The permitted temperature comes from the winding settings and the other four figures from
    // the design's conditions, though the sentence presents them together.
    page.line(QCoreApplication::translate(
                  "DesignReport", "Условия расчета: частота сети %1 Гц, индукция в сердечнике "
                                  "%2 Тл, плотность тока %3 А/мм², нагрев обмоток не более %4 "
                                  "°C, отклонение сети ±%5 %")
                  .arg(texts.number(conditions.frequency), texts.number(conditions.induction),
                       texts.number(conditions.density),
                       texts.fixed(source.design.winding.temperature, 0),
                       texts.number(conditions.tolerance)));
}

} // namespace

// Expects a painter already begun on the device. The one ReportPage serves all the sections, so
// each starts where the one before it ended.
void PaintReport(QPainter& painter, QPagedPaintDevice& device, const ReportSource& source)
{
    // Read once per report and handed on, so the separator cannot change between sections.
    const Texts texts{LocaleDecimalSeparator()};
    const DesignResults& computed = source.results;
    ReportPage page(painter, device);
    heading(page, source, texts);
    page.keepTogether([&] { inputs(page, source, texts); });
    // What to wind first; the transformer at full load stands beside the
    // picture of its windings.
    const SheetSummary summary = SummaryOf(computed.sheet, texts.separator, computed.turnsToAdd);
    // The full-load section goes in as a callback because only winding() knows whether there is a
    // picture to set it beside. The picture itself is drawn outside the group that holds the
    // winding table.
    winding(page, computed, summary, texts,
            [&] { page.keepTogether([&] { underLoad(page, computed, summary, texts); }); });
    page.keepTogether([&] { method(page, source, texts); });
    // Sections that may be absent are called without a condition; each makes its own check and
    // then adds nothing to the page.
    page.keepTogether(
        [&] { mainsDeviation(page, computed, source.design.conditions.tolerance, texts); });
    page.keepTogether(
        [&] { rectifiers(page, computed, source.design.conditions.tolerance, texts); });
    page.keepTogether([&] { safetyCheck(page, computed, texts); });
    page.keepTogether([&] { protection(page, computed, texts); });
}

// Returns an empty string on success and otherwise a sentence ready to be shown, so the caller
// tests isEmpty() and not a flag.
QString WriteReportPdf(const QString& path, const ReportSource& source)
{
    const QString why = WritePdfDocument(
        path, QCoreApplication::translate("DesignReport", "Расчет силового трансформатора"),
        [&source](QPainter& painter, QPagedPaintDevice& device) {
            PaintReport(painter, device, source);
        });
    if (why.isEmpty())
        return {};
    // The path and the reason are filled in by one call. With two chained calls, a file name
    // containing "%2" would have the reason inserted into it.
    return QCoreApplication::translate("DesignReport", "Отчет «%1» не записан: %2.")
        .arg(QDir::toNativeSeparators(path), why);
}

PrintOutcome PrintReport(const ReportSource& source)
{
    // The name given here is the one the job carries in the printer's queue.
    return PrintOnDefaultPrinter(QCoreApplication::translate("DesignReport", "Отчет Витковеда"),
                                 [&source](QPrinter& printer, QPainter& painter) {
                                     try {
                                         // The two arguments change places: the callback gets the
                                         // printer first, while PaintReport() takes the painter
                                         // first. A QPrinter is itself a QPagedPaintDevice, so it
                                         // can serve as the device.
                                         PaintReport(painter, printer, source);
                                     } catch (const CalcError&) {
                                         // A CalcError is stopped here and becomes false, which
                                         // PrintOnDefaultPrinter() reports as JobFailed after it
                                         // has ended the painter. Exceptions of other types pass
                                         // through to the caller.
                                         return false;
                                     }
                                     return true;
                                 });
}
