#pragma once

#include <QString>

// What a screen reader calls a control: the caption of its label without the
// colon that ends it.
inline QString SpokenName(const QString& caption)
{
    return caption.endsWith(u':') ? caption.chopped(1) : caption;
}

// A button's caption as a screen reader says it: without its mnemonic.
QString SpokenButton(QString caption);
