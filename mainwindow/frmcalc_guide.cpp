// The Help menu's guide, and the example designs it opens.

#include "designfile.h"
#include "frmcalc.h"
#include "frmguide.h"
#include "messagebox.h"

#include <QMessageBox>

// The guide is created once and reused while m_guide is set; its exampleRequested signal runs
// openExample, which replaces the design only after keepChangesFirst agrees and the file loads.
void FrmCalc::mnuGuide_Click()
{
    if (!m_guide) {
        m_guide = new FrmGuide(this);
        // Connected only on creation, so reopening the guide cannot make one request open an
        // example twice.
        connect(m_guide, &FrmGuide::exampleRequested, this, &FrmCalc::openExample);
    }
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}

bool FrmCalc::openExample(const QString& path)
{
    if (!keepChangesFirst())
        return false;
    const DesignRead read = LoadDesignFile(path);
    if (!read.design) {
        ShowMessage(this, read.problem, QMessageBox::Warning);
        return false;
    }
    applyDesign(*read.design);
    // Gets an empty name instead of the example's path.
    rememberFile(QString());
    raise();
    activateWindow();
    return true;
}
