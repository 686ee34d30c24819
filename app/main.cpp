#include "commandline.h"
#include "mainwindow.h"

#include <QApplication>
#include <QGuiApplication>

namespace {

void NameApplication()
{
    // QSettings keeps the recent files under this name.
    QCoreApplication::setOrganizationName(QStringLiteral("vitkoved"));
    QCoreApplication::setApplicationName(QStringLiteral("vitkoved"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VITKOVED_VERSION));
    // Its entry, whose icon the desktop shows at any size.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.vitkoved"));
}

// The report, the card, the help and the version show no window and need no display.
int RunWithoutWindow(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    NameApplication();
    const CommandLine line = ParseCommandLine(app);
    return line.error.isEmpty() ? WriteDocumentOf(line) : line.status;
}

} // namespace

int main(int argc, char* argv[])
{
    if (RunsWithoutWindow(argc, argv))
        return RunWithoutWindow(argc, argv);

    QApplication app(argc, argv);
    NameApplication();
    const CommandLine line = ParseCommandLine(app);
    if (!line.error.isEmpty())
        return line.status;
    MainWindow window;
    window.show();
    // Keys go to the new window at once, also where no window manager hands it the focus.
    window.activateWindow();
    if (!line.file.isEmpty())
        window.openFile(line.file);
    return app.exec();
}
