#pragma once

// The main window as a window test begins and ends with it: a Russian
// locale, no settings left from before, its timer stopped (the test runs the
// tick by name), shown and active; and afterwards Russian again.

#include "mainwindow.h"
#include "language.h"
#include "windowdriver.h"

#include <QLocale>
#include <QSettings>
#include <QTest>
#include <memory>

inline bool startMainWindow(std::unique_ptr<MainWindow>& window)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QSettings().clear();
    window = std::make_unique<MainWindow>();
    stopTimers(window.get());
    window->show();
    return QTest::qWaitForWindowActive(window.get());
}

inline void endMainWindow(std::unique_ptr<MainWindow>& window)
{
    window.reset();
    UseLanguage(Language::Russian);
    QLocale::setDefault(QLocale::c());
}

// A data table of the program's two languages, a row each.
inline void addLanguageRows()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("ru") << Language::Russian;
    QTest::newRow("en") << Language::English;
}
