#include "qttranslation.h"

#include "language.h"

bool InstallQtTranslation(QCoreApplication&)
{
    // Russian is the program's own language: only Qt's texts need a catalogue.
    return UseLanguage(Language::Russian);
}
