// Витковед as app/main.cpp starts it, with a probe that reports the figures
// of the whole process (see probe.h). The About window is opened through the
// main window's own About command.

#include "frmcalc.h"
#include "probe.h"
#include "qttranslation.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ProbeOptions options = ParseProbeOptions(argc, argv);
    InstallQtTranslation(app);

    FrmCalc window;
    window.show();

    auto* timer = window.findChild<QTimer*>("Timer");
    if (!timer) {
        std::fprintf(stderr, "the main window has no timer named Timer\n");
        return 1;
    }
    Probe probe(
        &window, timer, options, [&window] { window.mnuAbout_Click(); },
        QStringLiteral("frmAbout"));
    return app.exec();
}
