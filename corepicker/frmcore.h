#pragma once

// The core picker: a standard Ш-plate and its stack, or the measured sizes of
// a core of one's own, with its Sc and So and whether it carries the load.
// "Подобрать" picks the lightest standard core for the load. Ok hands the
// chosen sizes back to the main window; Cancel and Esc change nothing.

#include "coregeometry.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class FrmCore : public QDialog
{
    Q_OBJECT

public:
    // `shown` is the core the dialog starts with; `need` the Sc·So the load
    // needs, cm⁴.
    FrmCore(const CoreGeometry& shown, double need, QWidget* parent);

    // The chosen core, in mm; a plate's name when a catalogue plate is chosen.
    CoreGeometry core() const;

public slots:
    void cmbPlate_Click();
    void Sizes_Change();
    void cmdSuggest_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    void createWidgets();
    void createConnections();
    void showCore(const CoreGeometry& core);
    int chosenPlate() const; // index into Plates(), or -1 for sizes of one's own

    double m_need;
    QComboBox* m_cmbPlate = nullptr;
    QDoubleSpinBox* m_spnA = nullptr;
    QDoubleSpinBox* m_spnB = nullptr;
    QDoubleSpinBox* m_spnC = nullptr;
    QDoubleSpinBox* m_spnH = nullptr;
    QLabel* m_lblCoreSc = nullptr;
    QLabel* m_lblCoreSo = nullptr;
    QLabel* m_lblCoreScSo = nullptr;
    QLabel* m_lblCoreNeed = nullptr;
    QLabel* m_lblCoreVerdict = nullptr;
    QPushButton* m_cmdSuggest = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
