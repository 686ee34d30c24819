// Витковед as app/main.cpp starts it, with a probe that reports the figures
// of the whole process (see probe.h). The second window is opened through the
// main window's own command: --window about (the default) or sheet, after
// opening the design of --file, if one is given.

#include "mainwindow.h"
#include "probe.h"
#include "qttranslation.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ProbeOptions options = ParseProbeOptions(argc, argv);
    InstallQtTranslation(app);

    MainWindow window;
    window.show();

    auto* timer = window.findChild<QTimer*>("Timer");
    if (!timer) {
        std::fprintf(stderr, "the main window has no timer named Timer\n");
        return 1;
    }
    const bool sheet = options.window == QStringLiteral("sheet");
    if (!sheet && !options.window.isEmpty() && options.window != QStringLiteral("about")) {
        std::fprintf(stderr, "--window is about or sheet\n");
        return 2;
    }
    // The design opens with the second window, once the figures of the bare
    // main window are taken.
    const auto open = [&window, &options, sheet] {
        if (!options.file.isEmpty() && !window.openFile(options.file))
            std::_Exit(1);
        sheet ? window.mnuWinding_Click() : window.mnuAbout_Click();
    };
    Probe probe(&window, timer, options, open,
                sheet ? QStringLiteral("frmWinding") : QStringLiteral("frmAbout"));
    return app.exec();
}
