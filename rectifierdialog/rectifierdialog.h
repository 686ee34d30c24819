#pragma once

// The rectifier a secondary feeds (F5, or the winding sheet's button): the
// circuit, the DC voltage wanted on the capacitor under load, the load's
// current, the capacitor and the diodes' drop. It works out, as the values
// change, the voltage and current the winding must be given for it; Ok hands
// them back to the main window with the rectifier, "Без выпрямителя" takes
// the rectifier off the row, Cancel and Esc change nothing. With no core to
// wind on yet it says so, and its "Сердечник…" opens the core picker.

#include "design.h"
#include "dialogform.h"
#include "sheetrectifier.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTimer;

// What Ok hands back.
struct RectifierChoice
{
    int row = 0;
    std::optional<Rectifier> rectifier; // nothing: the row feeds none any more
    double U = 0;                       // the row's voltage, and a centre tap's next row's, V
    double I = 0;                       // their current, A
};

class RectifierDialog : public QDialog
{
    Q_OBJECT

public:
    // `design` is the one the main window holds; `row` the secondary shown first.
    RectifierDialog(const Design& design, int row, QWidget* parent);

    RectifierChoice choice() const { return m_choice; }
    // Opens the core picker over the dialog; the design with the core chosen
    // there, or nothing when none was.
    using CoreChooser = std::function<std::optional<Design>()>;
    // The result when "Рассчитать блок питания" closed the dialog: its
    // choice is to be written, and the supply designed from there.
    static constexpr int SupplyAsked = QDialog::Accepted + 1;

    // The chooser behind "Сердечник…", offered at once while there is no core.
    void setCoreChooser(CoreChooser chooser)
    {
        m_chooseCore = std::move(chooser);
        showFill();
    }

public slots:
    void cmbWinding_Click();
    void Fields_Change();
    void cmdCore_Click();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdDesignSupply_Click();

private:
    void createWidgets();
    void createConnections();
    void showRectifierOf(int row);
    void showValues(const Rectifier& shown);
    std::optional<Rectifier> rectifier() const;
    void recompute();
    void showFill();
    // Why the rectifier cannot go on the row chosen; empty when it can.
    QString refusal() const;
    QString unreachable() const;
    bool hasCore() const;
    RectifierFill fillFor(const Rectifier& wanted) const;

    DialogForm m_form;
    Design m_design;
    CoreChooser m_chooseCore;
    RectifierFill m_fill;
    RectifierChoice m_choice;
    QPushButton* m_cmdDesignSupply = nullptr;
    QTimer* m_recompute = nullptr; // one fill for a burst of changes

    QComboBox* m_cmbWinding = nullptr;
    QComboBox* m_cmbCircuit = nullptr;
    QComboBox* m_cmbTarget = nullptr;
    QLabel* m_lblTargetHint = nullptr; // what a regulator needs, when one is held for
    QLabel* m_lblWinding = nullptr;
    QLabel* m_lblDc = nullptr;
    QLabel* m_lblLowMains = nullptr;
    QLabel* m_lblHighMains = nullptr;
    QPushButton* m_cmdCore = nullptr; // shown while there is no core to wind on
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
