// The Calculation menu: the core picker and the winding sheet.

#include "corecatalogue.h"
#include "frmcalc.h"
#include "frmcore.h"
#include "frmwinding.h"
#include "userlengthlimit.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

namespace {

constexpr int WindowGap = 8; // pixels between the main window and the sheet

// Puts `window` to the right of `owner`, or as far right as the screen allows.
void placeBeside(QWidget* window, const QWidget* owner)
{
    const QRect main = owner->frameGeometry();
    QPoint at(main.right() + WindowGap, main.top());
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        at.setX(std::max(room.left(), std::min(at.x(), room.right() - window->width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - window->height())));
    }
    window->move(at);
}

} // namespace

void FrmCalc::mnuCore_Click()
{
    if (QApplication::activeModalWidget())
        return;
    const Design now = design();
    const CoreGeometry shown =
        m_core ? m_core->geometry : EstimatedGeometry(now.Sc.value_or(0), now.So.value_or(0));
    FrmCore dialog(shown, OrZero(m_values.ScSo), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const CoreGeometry core = dialog.core();
    UserLengthLimit::setProgramText(m_txtSc, QString::fromStdString(CoreEntryText(CoreSc(core))));
    UserLengthLimit::setProgramText(m_txtSo, QString::fromStdString(CoreEntryText(CoreSo(core))));
    keepCore(core);
    updateTitle();
}

void FrmCalc::mnuWinding_Click()
{
    if (!m_winding) {
        m_winding = new FrmWinding(m_windingSettings, this);
        connect(this, &FrmCalc::ticked, m_winding, &FrmWinding::showDesign);
        connect(m_winding, &FrmWinding::settingsChanged, this,
                [this](const WindingSettings& settings) {
                    m_windingSettings = settings;
                    updateTitle();
                });
        // F2 and F3 work in the sheet as well.
        m_winding->addActions({m_mnuCore, m_mnuWinding});
        m_winding->adjustSize();
        placeBeside(m_winding, this);
    }
    m_winding->showDesign(design(), OrZero(m_values.I1));
    m_winding->show();
    m_winding->raise();
    m_winding->activateWindow();
}
