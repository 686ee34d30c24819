#include "frmcalc.h"

#include <QCloseEvent>

FrmCalc::FrmCalc(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmCalc");
}

FrmCalc::~FrmCalc() = default;

void FrmCalc::Form_Load() {}
void FrmCalc::Form_KeyDown(int, int) {}
void FrmCalc::Form_Unload() {}
void FrmCalc::mnuPrint_Click() {}
void FrmCalc::mnuAbout_Click() {}
void FrmCalc::lstU_Click() {}
void FrmCalc::lstI_Click() {}
void FrmCalc::Timer_Timer() {}
int FrmCalc::txtU1_KeyPress(int KeyAscii) { return KeyAscii; }
int FrmCalc::txtSc_KeyPress(int KeyAscii) { return KeyAscii; }
int FrmCalc::txtSo_KeyPress(int KeyAscii) { return KeyAscii; }
void FrmCalc::txtU1_Change() {}
bool FrmCalc::eventFilter(QObject* watched, QEvent* event)
{
    return QMainWindow::eventFilter(watched, event);
}
void FrmCalc::closeEvent(QCloseEvent* event) { QMainWindow::closeEvent(event); }
