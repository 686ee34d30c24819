#include "frmcalc.h"
#include "qttranslation.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallQtTranslation(app);
    FrmCalc window;
    window.show();
    // Keys go to the new window at once, also where no window manager hands it the focus.
    window.activateWindow();
    return app.exec();
}
