/*
 * Switches the running program between its two languages and keeps the choice in the settings as a
 * short code. UseLanguage takes both translators out before it loads the one the new language
 * needs, so catalogues do not pile up. The saved language and the one in use are separate: a
 * caller that wants both changed calls SaveLanguage as well as UseLanguage.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace {

const QString SettingsKey = QStringLiteral("language");

Language inUse = Language::Russian;

// Owned by the application, so that they outlive every window.
QTranslator* translator(const char* name)
{
    auto* translator = QCoreApplication::instance()->findChild<QTranslator*>(name);
    if (!translator) {
        translator = new QTranslator(QCoreApplication::instance());
        translator->setObjectName(name);
    }
    return translator;
}

} // namespace

QString LanguageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ru");
}

std::optional<Language> LanguageOfCode(const QString& code)
{
    for (const Language language : {Language::Russian, Language::English})
        if (code == LanguageCode(language))
            return language;
    return std::nullopt;
}

Language SavedLanguage()
{
    // A missing key and an unknown code both come out of LanguageOfCode as nothing, and so as
    // Russian.
    return LanguageOfCode(QSettings().value(SettingsKey).toString()).value_or(Language::Russian);
}

void SaveLanguage(Language language)
{
    QSettings().setValue(SettingsKey, LanguageCode(language));
}

bool UseLanguage(Language language)
{
    QTranslator* program = translator("programTranslator");
    QTranslator* qt = translator("qtTranslator");
    QCoreApplication::removeTranslator(program);
    QCoreApplication::removeTranslator(qt);
    // Set before the load, so LanguageInUse() names the new language even when its catalogue is
    // missing and this returns false.
    inUse = language;

    // The program's source texts are Russian; Qt's are English.
    bool loaded = true;
    if (language == Language::English) {
        loaded = program->load(QStringLiteral(":/i18n/vitkoved_en.qm"));
        if (loaded)
            QCoreApplication::installTranslator(program);
    } else {
        loaded = qt->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (loaded)
            QCoreApplication::installTranslator(qt);
    }
    return loaded;
}

Language LanguageInUse()
{
    return inUse;
}
