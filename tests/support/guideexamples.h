#pragma once

// The guide's example designs as the document tests lay them out, and the
// language and locale a row of theirs runs in. The test target defines
// VITKOVED_GUIDE_EXAMPLES, the examples' folder.

#include "designfile.h"
#include "language.h"

#include <QDir>
#include <QList>
#include <QLocale>
#include <QString>
#include <utility>

struct GuideExampleDesigns
{
    QList<std::pair<QString, Design>> designs; // by file name
    QString problem;                           // why one did not read; empty when all did
};

inline GuideExampleDesigns GuideExamples()
{
    GuideExampleDesigns examples;
    const QDir folder(QStringLiteral(VITKOVED_GUIDE_EXAMPLES));
    for (const QString& name : folder.entryList({QStringLiteral("*.vitkoved")})) {
        const DesignRead read = LoadDesignFile(folder.filePath(name));
        if (!read.design) {
            examples.problem = name + QStringLiteral(": ") + read.problem;
            break;
        }
        examples.designs << std::pair{name, *read.design};
    }
    return examples;
}

// The program's language and the locale its figures are written in.
inline bool UseLanguageAndLocale(Language language)
{
    QLocale::setDefault(language == Language::English
                            ? QLocale(QLocale::English, QLocale::UnitedStates)
                            : QLocale(QLocale::Russian, QLocale::Russia));
    return UseLanguage(language);
}
