/*
 * Turns the figures worked out for the mains at its low end, at U1 and at its high end into the
 * title, headers, rows and note of one table. The headers, winding rows and temperature row each
 * start with a name cell and then follow the order of the mains cases, so the columns line up only
 * while those orders agree. Nothing is calculated here beyond turning a share into percent.
 */
#include "deviationtexts.h"

#include "designconstants.h"
#include "sheettexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

class DeviationTexts
{
    Q_DECLARE_TR_FUNCTIONS(DeviationTexts)
};

QString fixed(double value, int decimals, char separator)
{
    return SheetFigure(value, decimals, separator);
}

// Whole percents: a share of 0.05 gives "5", and a fraction of a percent is rounded away.
QString percent(double share)
{
    return QLocale().toString(100 * share, 'f', 0);
}

} // namespace

QString DeviationTitle()
{
    return DeviationTexts::tr("При отклонении сети");
}

QStringList DeviationHeaders(const MainsDeviation& deviation, double tolerance, char separator)
{
    // The case's enum value is the index into `mains`, so the two must keep the same order.
    const auto volts = [&](MainsCase at) { return fixed(deviation.mains[int(at)], 1, separator); };
    // The shortest form keeps a whole tolerance short, "10" rather than "10,0"; its separator
    // comes from the locale, not from `separator`.
    const QString by = QLocale().toString(tolerance, 'f', QLocale::FloatingPointShortest);
    return {DeviationTexts::tr("Обмотка"),
            //: The mains at its low end: its voltage, and how far below U1.
            DeviationTexts::tr("%1 В (−%2 %)").arg(volts(MainsCase::Low), by),
            DeviationTexts::tr("%1 В").arg(volts(MainsCase::Nominal)),
            DeviationTexts::tr("%1 В (+%2 %)").arg(volts(MainsCase::High), by)};
}

QStringList DeviationRowTexts(const DeviationRow& row, char separator)
{
    QStringList texts{
        row.rectifier ? DeviationTexts::tr("%1, выпрямитель").arg(SecondaryName(row.row, row.name))
                      : SecondaryName(row.row, row.name)};
    for (const DeviationFigure& figure : row.at) {
        // A plain cell reads "12,00 / 13,50"; with a valley of 10.5 it becomes "мин. 10,50 (ср.
        // 12,00) / 13,50", and a marked one ends in " *".
        QString cell = fixed(figure.underLoad, 2, separator);
        if (figure.valley)
            //: A rectifier held at its valley: the least voltage, then the mean.
            cell = DeviationTexts::tr("мин. %1 (ср. %2)")
                       .arg(fixed(*figure.valley, 2, separator), cell);
        cell += QStringLiteral(" / ") + fixed(figure.offLoad, 2, separator);
        if (figure.marked)
            cell += QStringLiteral(" *");
        texts << cell;
    }
    return texts;
}

QStringList DeviationTemperatureTexts(const MainsDeviation& deviation, char separator)
{
    QStringList texts{DeviationTexts::tr("Обмотки, °C")};
    for (const double temperature : deviation.temperature)
        texts << fixed(temperature, 0, separator);
    return texts;
}

QString DeviationNote()
{
    return DeviationTexts::tr("В ячейке — напряжение под полной нагрузкой / без нагрузки, В; у "
                              "выпрямителя — постоянное на конденсаторе. * — под нагрузкой дальше "
                              "%1 % от заданного при U1 или %2 % при отклонении сети")
        .arg(percent(DeviationMarkNominal), percent(DeviationMarkEnds));
}
