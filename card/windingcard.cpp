/*
 * Turns a finished winding sheet into a one-page card and can store that page as a PDF.
 * WriteWindingCardPdf passes PaintWindingCard to WritePdfDocument as a callback, and
 * PaintWindingCard feeds one ReportPage with headings, lines, the table and the picture, so the
 * order of the calls is the order on paper. The figures come from source.results; apart from turns
 * per volt and the expected test voltage, the code here mostly rounds, words and arranges them. A
 * single Texts value carries the decimal separator to the helpers, so the numbers they format are
 * written alike.
 */
#include "windingcard.h"

#include "coregeometry.h"
#include "decimalseparator.h"
#include "numbertext.h"
#include "overloaded.h"
#include "pdfdocument.h"
#include "protectiontexts.h"
#include "reportpage.h"
#include "sheettexts.h"
#include "testwinding.h"
#include "windingpicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The window's picture beside the checklist, no higher than this.
constexpr double PictureHeightMm = 55;

// Exists just to give the free functions below a tr() with its own translation context. Renaming
// it changes that context, and translations filed under the old name would no longer be found.
class WindingCard
{
    Q_DECLARE_TR_FUNCTIONS(WindingCard)
};

// Number formatting bound to one separator, converted from std::string to QString for the page.
// Callers choose fixed() with three decimals for wire diameters and the joint gap, two for walls
// and insulation, and none for counts.
struct Texts
{
    char separator;

    QString fixed(double value, int decimals) const
    {
        return QString::fromStdString(FixedText(value, decimals, separator));
    }
    QString number(double value) const
    {
        return QString::fromStdString(NumberToText(value, separator));
    }
};

QString steelLine(const WindingSheet& sheet, const Texts& texts)
{
    const WindingSettings& settings = sheet.settings;
    // A steel without a name is the user's own, so the line says that instead of leaving a gap
    // after the colon.
    const QString steel =
        settings.steel.empty() ? WindingCard::tr("своя") : QString::fromStdString(settings.steel);
    QString line = WindingCard::tr("Сталь: %1; заполнение сталью %2")
                       .arg(steel, texts.fixed(settings.stacking, 2));
    // The joint gap is mentioned just for kinds of core whose traits say they have joints; for the
    // others the setting has no meaning on the card.
    if (TraitsOf(sheet.core).joints)
        line += WindingCard::tr("; зазор в стыках %1 мм").arg(texts.fixed(settings.jointGap, 3));
    return line;
}

// Where the windings are wound, and on what.
QString bobbinLine(const WindingSheet& sheet, const Texts& texts)
{
    const double wall = sheet.settings.bobbin;
    // Rounds to a tenth of a millimetre before formatting: 20.04 becomes 200.4, then 200, then 20,
    // while 20.06 becomes 201 and then 20.1.
    const auto size = [&texts](double mm) { return texts.number(std::round(mm * 10) / 10); };
    // Each kind of core has its own handler, so a new kind added to Core without one here fails to
    // compile. The ring's handler needs nothing from the core itself: its two figures, the
    // insulation thickness and the free hole, come from the settings.
    return std::visit(
        Overloaded{
            [&](const EICore& ei) {
                return WindingCard::tr("Каркас на средний стержень: внутри %1 × %2 мм, по высоте "
                                       "окна %3 мм, стенка "
                                       "%4 мм; одна секция, обмотки одна поверх другой")
                    .arg(size(ei.a), size(ei.b), size(ei.h), texts.fixed(wall, 2));
            },
            [&](const UCore& u) {
                return WindingCard::tr(
                           "Два каркаса, по одному на каждый стержень: внутри %1 × %2 мм, по "
                           "высоте окна %3 мм, стенка %4 мм. Каждая обмотка — две половины "
                           "поровну, по одной "
                           "на каждом стержне, в одних и тех же слоях; половины соединяют "
                           "последовательно так, чтобы их напряжения складывались (у одинаково "
                           "намотанных и одинаково надетых катушек — концы вместе), и проверяют: "
                           "без нагрузки ток первичной мал, напряжения вторичных полные")
                    .arg(size(u.a), size(u.b), size(u.h), texts.fixed(wall, 2));
            },
            [&](const RingCore&) {
                return WindingCard::tr(
                           "Тороид без каркаса: сердечник обмотан изоляцией толщиной %1 мм; "
                           "свободным для челнока остается отверстие %2 мм")
                    .arg(texts.fixed(wall, 2), texts.fixed(sheet.settings.hole, 1));
            },
        },
        sheet.core);
}

// Where a winding that starts at the upper cheek ends: at the same cheek
// after an even number of layers.
QString finishOf(const SheetWinding& winding)
{
    // A winding that does not fit the height has no usable layer count, so no end can be told for
    // it; windingsTable puts a dash in its layer columns for the same reason.
    if (!winding.fitsHeight)
        return QStringLiteral("—");
    // Each layer runs from one cheek to the other. Four layers leave a remainder of 0 and end at
    // the top, three leave 1 and end at the bottom.
    return std::fmod(winding.layers, 2) == 0 ? WindingCard::tr("вверху") : WindingCard::tr("внизу");
}

// Builds the rows first and the headers after them. Both have eight columns for a ring and nine
// otherwise, so the two tests of ring must stay in step, and a new column has to go into the same
// place in both lists.
void windingsTable(ReportPage& page, const WindingSheet& sheet, const Texts& texts)
{
    const bool ring = TraitsOf(sheet.core).throughHole;
    const WindingSettings& settings = sheet.settings;
    // The paper between layers is one setting for the whole sheet, so its text is made once and
    // repeated in each row; zero means no paper and shows as a dash.
    const QString interlayer =
        settings.interlayer > 0 ? texts.fixed(settings.interlayer, 2) : QStringLiteral("—");
    QList<QStringList> rows;
    // Counted apart from i, because a winding that shares layers gets no number of its own. With
    // three windings of which the second shares layers, the column reads 1, "с 1", 2.
    int order = 0;
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& winding = sheet.windings[i];
        // The strand count goes in front of the bare diameter, and the enamelled one follows in
        // brackets: two strands of 0.5 mm with 0.544 mm overall read 2×0,500 (0,544) with a comma
        // as separator.
        QString wire = texts.fixed(winding.bare, 3);
        if (winding.strands > 1)
            wire = QStringLiteral("%1×%2").arg(winding.strands).arg(wire);
        wire += QStringLiteral(" (%1)").arg(texts.fixed(winding.overall, 3));
        const bool laid = winding.fitsHeight;
        // The second half of a bifilar pair goes on with the first, in its layers.
        const QString number =
            winding.sharesLayers ? WindingCard::tr("с %1").arg(order) : QString::number(++order);
        QStringList row{
            number,
            WindingName(winding),
            texts.fixed(winding.turns, 0),
            wire,
            laid ? texts.fixed(winding.turnsPerLayer, 0) : QStringLiteral("—"),
            laid ? texts.fixed(winding.layers, 0) : QStringLiteral("—"),
            interlayer,
            winding.sharesLayers ? QStringLiteral("—") : texts.fixed(settings.insulation, 2),
        };
        // Round a ring the turns go on round it: no cheeks to end at.
        if (!ring)
            row << finishOf(winding);
        rows << row;
    }
    // The order of these headers is the order of the cells above. For a ring the turns per layer
    // are named as those of the first layer, since the hole narrows as layers build up and later
    // ones hold fewer.
    QStringList headers{WindingCard::tr("№"),
                        WindingCard::tr("Обмотка"),
                        WindingCard::tr("Витков"),
                        WindingCard::tr("Провод, мм (в эмали)"),
                        ring ? WindingCard::tr("Витков в первом слое")
                             : WindingCard::tr("Витков в слое"),
                        WindingCard::tr("Слоев"),
                        WindingCard::tr("Бумага между слоями, мм"),
                        WindingCard::tr("Изоляция после обмотки, мм")};
    if (!ring)
        headers << WindingCard::tr("Конец обмотки");
    page.table(headers, rows);
}

// The primary's turns per volt as the finished transformer should show them.
std::optional<double> primaryTurnsPerVolt(const WindingSheet& sheet)
{
    // Takes the first primary that has a voltage and is not marked as added, for example 880 turns
    // at 220 V giving 4 turns per volt. The test for U > 0 also keeps the division from meeting a
    // zero.
    for (int i = 0; i < sheet.count; ++i) {
        const SheetWinding& winding = sheet.windings[i];
        if (winding.secondary == PrimaryWinding && winding.U > 0 && !winding.added)
            return winding.turns / winding.U;
    }
    // With no such winding there is no expectation to print, and checklist leaves out the test
    // winding line altogether.
    return std::nullopt;
}

// Prints the items to tick. The idle current, insulation and fuse lines each have a plainer form
// for when the expected figure is absent, so they appear on every checklist; just the test winding
// line can be missing.
void checklist(ReportPage& page, const ReportSource& source, const Texts& texts)
{
    const WindingSheet& sheet = source.results.sheet;
    const double U1 = source.design.U1;
    page.heading(WindingCard::tr("Проверить"));
    const QString box = QStringLiteral("☐ ");
    // The second test is needed because a primary with a voltage but zero turns gives 0 turns per
    // volt, and the expected voltage is found by dividing by it. At 4 turns per volt, ten test
    // turns would show 2.5 V.
    if (const std::optional<double> perVolt = primaryTurnsPerVolt(sheet); perVolt && *perVolt > 0)
        page.line(box + WindingCard::tr(
                            "Пробная обмотка из %1 витков поверх всех, без нагрузки: ожидается "
                            "%2 В при сети %3 В; измерено ___ В при сети ___ В")
                            .arg(texts.fixed(TestWindingTurns, 0),
                                 texts.fixed(TestWindingTurns / *perVolt, 2), texts.number(U1)));
    const IdleCurrent& idle = sheet.idle;
    // An expected current is printed just when there is a curve to take it from, the core is not
    // saturated and the total is above zero. The total is multiplied by 1000 for milliamperes, so
    // 0.035 becomes 35. Otherwise the line only leaves room for the measured value.
    if (idle.curve && !idle.saturated && idle.total > 0)
        page.line(box + WindingCard::tr(
                            "Ток холостого хода при %1 В: ожидается около %2 мА; измерено ___ мА")
                            .arg(texts.number(U1), texts.fixed(idle.total * 1000, 1)));
    else
        page.line(
            box +
            WindingCard::tr("Ток холостого хода при %1 В измерен: ___ мА").arg(texts.number(U1)));
    // The insulation resistance the safety check expects of insulation as laid.
    if (const std::optional<SafetyCheck>& safety = source.results.safety)
        page.line(box + WindingCard::tr("Изоляция проверена мегаомметром на 500 В: первичная — "
                                        "вторичные и каждая обмотка — сердечник, не меньше %1 "
                                        "МОм; измерено ___ МОм")
                            .arg(texts.fixed(safety->insulationResistance, 0)));
    else
        page.line(box + WindingCard::tr("Изоляция проверена: первичная — вторичные, каждая "
                                        "обмотка — сердечник"));
    // The fuse the protection figures chose, where one of the table does.
    const std::optional<Protection>& protection = source.results.protection;
    // Two things can be absent: the protection figures as a whole, or a fuse among them. Either
    // way the rating is left blank to be filled in by hand.
    if (protection && protection->primaryFuse)
        page.line(box + WindingCard::tr("Предохранитель в цепи первичной установлен: %1, 5×20")
                            .arg(FuseText(*protection->primaryFuse, texts.separator)));
    else
        page.line(box + WindingCard::tr("Предохранитель в цепи первичной установлен: ___ А"));
}

} // namespace

// Paints from the top down and may stop early: a sheet without windings ends after the core lines,
// and one without a drawable window ends with the checklist at full width.
void PaintWindingCard(QPainter& painter, QPagedPaintDevice& device, const ReportSource& source)
{
    const Texts texts{LocaleDecimalSeparator()};
    const WindingSheet& sheet = source.results.sheet;
    ReportPage page(painter, device);
    page.title(WindingCard::tr("Карта намотки"));
    page.line((source.fileName.isEmpty() ? WindingCard::tr("Расчет не сохранен в файл")
                                         : WindingCard::tr("Файл: %1").arg(source.fileName)) +
              QStringLiteral("; ") + source.date.toString(QStringLiteral("dd.MM.yyyy")));

    page.heading(WindingCard::tr("Сердечник и каркас"));
    page.line(CoreDescription(sheet, texts.separator));
    page.line(steelLine(sheet, texts));
    page.line(bobbinLine(sheet, texts));

    // The core and bobbin lines above hold without windings, but the table, summary, picture and
    // checklist would have nothing to describe, so the card ends with a hint on what to enter.
    if (sheet.empty()) {
        page.line(WindingCard::tr("Обмоток нет: задайте напряжения, токи и сердечник."));
        return;
    }
    page.heading(WindingCard::tr("Обмотки в порядке намотки"));
    windingsTable(page, sheet, texts);
    // The summary's first two texts are optional and skipped when empty, so that no blank lines
    // appear; the verdict on whether the windings fit is printed in any case, blue when good and
    // red when not.
    const SheetSummary summary = SummaryOf(sheet, texts.separator, source.results.turnsToAdd);
    if (!summary.keptPrimary.isEmpty())
        page.line(summary.keptPrimary);
    if (!summary.primaryForm.isEmpty())
        page.line(summary.primaryForm);
    if (!TraitsOf(sheet.core).throughHole)
        page.line(
            WindingCard::tr("Каждая обмотка начинается у верхней щеки каркаса; «Конец обмотки» — у "
                            "какой щеки она кончается. Выводы — гибким проводом в изоляции, "
                            "закрепленным на щеке, с подписью."));
    page.line(summary.fits, summary.good ? Qt::blue : Qt::red);

    // isEmpty() is true when either side is zero or less, so leaving here also protects the two
    // divisions by the drawn height and width further down.
    const QSizeF drawn = WindingWindowSize(sheet);
    // Captures locals by reference, so it may run only while this function does. It is kept as a
    // callable because the checklist is printed either directly or by page.picture.
    const auto list = [&] { checklist(page, source, texts); };
    if (drawn.isEmpty()) {
        list();
        return;
    }
    page.gap(2);
    // The picture takes a third of the page or the width at which it reaches the height limit,
    // whichever is smaller. On a page 180 mm wide, a 20 × 50 window gets min(60, 22) = 22 mm and
    // is 55 mm high; a 60 × 30 one gets min(60, 110) = 60 mm and is 30 mm high.
    const double width =
        std::min(page.width() / 3, PictureHeightMm * drawn.width() / drawn.height());
    page.picture(
        width, width * drawn.height() / drawn.width(),
        [&sheet](QPainter& painter, const QRectF& area) {
            PaintWindingWindow(painter, area, sheet);
        },
        list);
}

QString WriteWindingCardPdf(const QString& path, const ReportSource& source)
{
    // WritePdfDocument supplies the painter and device to the callback and answers with a reason,
    // which is empty on success. That reason is wrapped in a message naming the file, so callers
    // test only for an empty result.
    const QString why = WritePdfDocument(path, WindingCard::tr("Карта намотки"),
                                         [&source](QPainter& painter, QPagedPaintDevice& device) {
                                             PaintWindingCard(painter, device, source);
                                         });
    if (why.isEmpty())
        return {};
    // Both values go into one arg() call, which replaces the markers in a single pass; a path that
    // itself contains "%2" is therefore left as it is.
    return WindingCard::tr("Карта намотки «%1» не записана: %2.")
        .arg(QDir::toNativeSeparators(path), why);
}
