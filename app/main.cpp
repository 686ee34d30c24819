#include "frmcalc.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    FrmCalc window;
    window.show();
    return app.exec();
}
