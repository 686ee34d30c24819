#pragma once

// A number field of the dialogs: a spin box over a setting's range that takes
// the full stop and the comma alike as the decimal separator, typed, pasted or
// from the keypad, and shows the locale's own. A separator it cannot take (in
// a whole-number field, or a second one) is answered with a beep, never
// dropped unheard.

#include "settingrange.h"

#include <QDoubleSpinBox>

class NumberField : public QDoubleSpinBox
{
    Q_OBJECT

public:
    NumberField(const SettingRange& range, QWidget* parent);

    QValidator::State validate(QString& text, int& position) const override;
    double valueFromText(const QString& text) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The text with every full stop and comma as the locale's decimal separator.
    QString withLocaleSeparator(QString text) const;
};
