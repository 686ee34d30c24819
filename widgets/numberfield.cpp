#include "numberfield.h"

#include "beep.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool isSeparator(const QString& typed)
{
    return typed == QLatin1StringView(".") || typed == QLatin1StringView(",");
}

} // namespace

NumberField::NumberField(const SettingRange& range, QWidget* parent) : QDoubleSpinBox(parent)
{
    setDecimals(range.decimals);
    setRange(range.min, range.max);
    setSingleStep(range.step);
    setGroupSeparatorShown(false);
}

QString NumberField::withLocaleSeparator(QString text) const
{
    const QString point = locale().decimalPoint();
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')})
        if (QString(separator) != point)
            text.replace(separator, point);
    return text;
}

QValidator::State NumberField::validate(QString& text, int& position) const
{
    // A separator is one character in either form, so the cursor stays put.
    text = withLocaleSeparator(text);
    // A whole number has no separator: QDoubleSpinBox would let one stand and
    // drop the digits after it.
    if (decimals() == 0 && text.contains(locale().decimalPoint()))
        return QValidator::Invalid;
    return QDoubleSpinBox::validate(text, position);
}

double NumberField::valueFromText(const QString& text) const
{
    return QDoubleSpinBox::valueFromText(withLocaleSeparator(text));
}

void NumberField::keyPressEvent(QKeyEvent* event)
{
    const bool separator = isSeparator(event->text());
    const QString before = lineEdit()->text();
    QDoubleSpinBox::keyPressEvent(event);
    if (separator && lineEdit()->text() == before)
        Beep();
}
