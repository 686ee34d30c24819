/*
 * Passes on the locale's decimal point if it is one ASCII character, otherwise '.'.
 */
#include "decimalseparator.h"

#include <QLocale>

char LocaleDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}
