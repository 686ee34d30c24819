#include "frmcalc.h"
#include "qttranslation.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    InstallQtTranslation(app);
    FrmCalc window;
    window.show();
    return app.exec();
}
