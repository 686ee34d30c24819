#pragma once

class QCoreApplication;

// Installs Qt's own Russian translation on the application, so that the
// standard buttons and dialogs of Qt speak the program's language. Returns
// false when the translation is not installed on this system; the program
// then runs with Qt's English texts.
bool InstallQtTranslation(QCoreApplication& app);
