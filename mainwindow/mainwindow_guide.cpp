// The Help menu's guide, and the example designs it opens.

#include "designfile.h"
#include "guidewindow.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "windowplace.h"

#include <QMessageBox>

void MainWindow::mnuGuide_Click()
{
    // The window is created once and shown again later; it is placed only the first time, so a
    // position the user gave it is kept.
    const bool first = !m_guide;
    if (first) {
        m_guide = new GuideWindow(this);
        connect(m_guide, &GuideWindow::exampleRequested, this, &MainWindow::openExample);
    }
    m_guide->show();
    if (first)
        PlaceBeside(m_guide, this, QStringLiteral("guide"), m_guide->size());
    m_guide->raise();
    m_guide->activateWindow();
}

bool MainWindow::openExample(const QString& path)
{
    if (!keepChangesFirst())
        return false;
    const DesignRead read = LoadDesignFile(path);
    if (!read.design) {
        ShowMessage(this, read.problem, QMessageBox::Warning);
        return false;
    }
    applyDesign(*read.design);
    // Without a path, Save asks for a name instead of writing over the example.
    rememberFile(QString());
    // The request came from the guide, which may cover this window.
    raise();
    activateWindow();
    return true;
}
