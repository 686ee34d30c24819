#pragma once

// The core picker: the type of core, then for E-I a standard Ш-plate and its
// stack or the measured sizes of a core of one's own, for a U tape core its
// four sizes, for a toroid its diameters and height; with its Sc and So and
// whether it carries the load. "Подобрать" picks the lightest standard core
// for the load, "Подобрать по намотке" the lightest on which the windings
// fit. Ok hands the chosen core back to the main window; Cancel and Esc
// change nothing.

#include "coregeometry.h"
#include "design.h"

#include <QDialog>
#include <QList>

struct CoreSuggestion;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;

class FrmCore : public QDialog
{
    Q_OBJECT

public:
    // `shown` is the core the dialog starts with; `need` the Sc·So the load
    // needs, cm⁴; `design` and `I1` the windings the fit search winds.
    FrmCore(const CoreGeometry& shown, double need, const Design& design, double I1,
            QWidget* parent);

    // The chosen core, in mm; a plate's name when a catalogue plate is chosen.
    CoreGeometry core() const;

public slots:
    void cmbCoreType_Click();
    void cmbPlate_Click();
    void Sizes_Change();
    void cmdSuggest_Click();
    void cmdSuggestFit_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    void createWidgets();
    void createConnections();
    void showCore(const CoreGeometry& core);
    void showType();
    CoreGeometry coreOf(CoreType type) const;
    void showSuggestion(const CoreSuggestion& suggestion, const QString& noneFits);
    CoreType chosenType() const;
    int chosenPlate() const; // index into Plates(), or -1 for sizes of one's own

    double m_need;
    Design m_design;
    double m_I1;
    CoreType m_shownType = CoreType::EI; // whose sizes the dialog shows
    QComboBox* m_cmbCoreType = nullptr;
    QComboBox* m_cmbPlate = nullptr;
    QDoubleSpinBox* m_spnA = nullptr;
    QDoubleSpinBox* m_spnB = nullptr;
    QDoubleSpinBox* m_spnC = nullptr;
    QDoubleSpinBox* m_spnH = nullptr;
    QDoubleSpinBox* m_spnOuter = nullptr;
    QDoubleSpinBox* m_spnInner = nullptr;
    QDoubleSpinBox* m_spnHeight = nullptr;
    QList<QLabel*> m_sizeCaptions; // spnA, spnB, spnC, spnH, then the toroid's three
    QLabel* m_plateCaption = nullptr;
    QLabel* m_scCaption = nullptr;
    QLabel* m_soCaption = nullptr;
    QLabel* m_lblCoreSc = nullptr;
    QLabel* m_lblCoreSo = nullptr;
    QLabel* m_lblCoreScSo = nullptr;
    QLabel* m_lblCoreNeed = nullptr;
    QLabel* m_lblCoreVerdict = nullptr;
    QPushButton* m_cmdSuggest = nullptr;
    QPushButton* m_cmdSuggestFit = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
