#pragma once

// The winding sheet: a window beside the main one that turns the design into
// what the winder needs at the bench: the standard wire of every winding, its
// turns per layer and layers, whether all windings fit the core's window, the
// length and mass of copper, and the resistance, voltage drop and loss; and
// what the transformer then does at full load: the secondaries' voltages off
// load and under load, the flux in the core, the steel's loss, the efficiency
// and the heating; and with no load, the idle current the core draws.
//
// It shows the results of the design document: as the main window's ticks
// come while it is shown (showResults), and at once when one of its own
// settings changes, which it writes into the document. calc/ does the
// sizing; the table model and the picture show the same WindingSheet.

#include "coregeometry.h"
#include "designdocument.h"
#include "dialogform.h"

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLayout;
class QVBoxLayout;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class DeviationTableModel;
class RectifierTableModel;
class WindingPicture;
class WindingTableView;
class WindingTableModel;

class WindingSheetWindow : public QWidget
{
    Q_OBJECT

public:
    WindingSheetWindow(DesignDocument& document, QWidget* owner);

    WindingSettings settings() const;
    // A design opened or begun anew.
    void startDesign();

signals:
    // The user asks for the rectifier dialog, which the main window opens.
    void rectifierRequested();
    void cardRequested();

public slots:
    // The sheet and the rectifiers of the document's results.
    void showResults();
    void Settings_Change();
    void cmbSteel_Click();
    void cmdRectifier_Click();
    void cmdCard_Click();
    void tblWindings_NameEdit(int secondary, const QString& name);
    void chkKeepPrimary_Click();
    void cmbPrimary_Click();
    void cmdFromTest_Click();
    void cmdAddSection_Click();
    void spnPrimaryInsulation_Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createWidgets();
    QTabWidget* createSettings();
    QLayout* createKeptPrimary();
    QLayout* createPrimaryForm();
    QWidget* createSetting(std::size_t index, QLayout*& cell);
    void createTable();
    QLayout* createResultLines();
    QLayout* createDeviation(QWidget* parent);
    void createConnections();
    void retranslate();
    // The document's settings in the controls, none of them reporting a change.
    void showSettings();
    void showSheet();
    void showSteel();
    void showKeptPrimary();
    void showAddSection();
    void showPrimaryForm();
    void readPrimary(WindingSettings& settings) const;
    void showPrimary(const WindingSettings& settings);
    void retranslatePrimary();
    void readSafety(WindingSettings& settings) const;
    void showSafety(const WindingSettings& settings);
    // Until set, the insulation between primary and secondaries shows the
    // one between windings.
    void followInsulation(const WindingSettings& settings);
    // The safety fields that apply to the core and the bobbin chosen.
    void enableSafety(const CoreTraits& traits);
    void showSafetyCheck(const std::function<void(QLabel*, bool)>& tint);
    void showProtection(const std::function<void(QLabel*, bool)>& tint);
    QWidget* settingControl(const char* name) const;
    void followU1();

    static constexpr int Spacing = 4;     // pixels between the sheet's parts
    static constexpr int LineSpacing = 2; // between the lines under the table, as in a paragraph

    DialogForm m_form;
    DesignDocument& m_document;

    QComboBox* m_cmbGrade = nullptr;
    QComboBox* m_cmbSteel = nullptr;
    QDoubleSpinBox* m_spnSteelLoss = nullptr;
    QCheckBox* m_chkCompensate = nullptr;
    QComboBox* m_cmbInsulationClass = nullptr;
    QComboBox* m_cmbBobbin = nullptr;
    NumberField* m_spnPrimaryInsulation = nullptr;
    QCheckBox* m_chkScreen = nullptr;
    QCheckBox* m_chkKeepPrimary = nullptr;
    NumberField* m_spnPrimaryTurns = nullptr;
    NumberField* m_spnPrimaryWire = nullptr;
    NumberField* m_spnPrimaryBuild = nullptr;
    NumberField* m_spnAddedTurns = nullptr;
    QPushButton* m_cmdAddSection = nullptr;
    NumberField* m_spnTestTurns = nullptr;
    NumberField* m_spnTestVoltage = nullptr;
    NumberField* m_spnTestMains = nullptr;
    bool m_testMainsRead = false; // the user gave the test's mains: it no longer follows U1
    QPushButton* m_cmdFromTest = nullptr;
    QLabel* m_lblFromTest = nullptr;
    QList<QWidget*> m_keptPrimaryFields; // shown while the primary is kept
    QComboBox* m_cmbPrimary = nullptr;
    QCheckBox* m_chkBifilar = nullptr; // shown for a primary of halves
    QWidget* m_tapFields = nullptr;    // shown for a primary with taps
    QList<NumberField*> m_spnTaps;
    QList<QDoubleSpinBox*> m_numbers;  // every setting that is a number in its range
    QList<QWidget*> m_settingControls; // by the rows of the settings' table
    QList<QLabel*> m_settingCaptions;  // the same; nothing for the check box
    QTabWidget* m_tabSettings = nullptr;
    WindingTableView* m_tblLoad = nullptr; // the secondaries' load columns
    QPushButton* m_cmdCard = nullptr;
    WindingTableView* m_tblWindings = nullptr;
    WindingTableModel* m_model = nullptr;
    WindingTableView* m_tblRectifiers = nullptr;
    RectifierTableModel* m_rectifierModel = nullptr;
    WindingTableView* m_tblDeviation = nullptr;
    DeviationTableModel* m_deviationModel = nullptr;
    QLabel* m_lblDeviation = nullptr;
    QLabel* m_lblDeviationNote = nullptr;
    QPushButton* m_cmdRectifier = nullptr;
    QLabel* m_lblRectifierDetails = nullptr; // under the rectifiers' table
    QLabel* m_lblGeometry = nullptr;
    QLabel* m_lblKeptPrimary = nullptr; // shown while the primary is kept
    QLabel* m_lblPrimaryForm = nullptr; // shown for a primary of halves or with taps
    QLabel* m_lblRefill = nullptr;      // shown when a change filled the rectifier rows again
    QLabel* m_lblBuild = nullptr;
    QLabel* m_lblFill = nullptr;
    QLabel* m_lblMass = nullptr;
    QLabel* m_lblLoss = nullptr;
    QLabel* m_lblFits = nullptr;
    QLabel* m_lblIron = nullptr;
    QLabel* m_lblEfficiency = nullptr;
    QLabel* m_lblHeat = nullptr;
    QLabel* m_lblRegulation = nullptr;
    QLabel* m_lblRectifierTurns = nullptr; // shown while some row is wound for its rectifier
    QLabel* m_lblInduction = nullptr;
    QLabel* m_lblIdle = nullptr;
    QLabel* m_lblHeatingTest = nullptr;
    QLabel* m_lblInsulationCheck = nullptr;
    QLabel* m_lblSafety = nullptr; // what the transformer is, and a tapped one's switching
    QLabel* m_lblShortCircuit = nullptr;
    QLabel* m_lblFuses = nullptr;
    QLabel* m_lblSwitchOn = nullptr;
    WindingPicture* m_wndPicture = nullptr;
};
