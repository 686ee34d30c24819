#pragma once

// The main window of Витковед.
//
// Two paths of calculation meet here, and only through m_values and the list
// rows:
//  - the entry path: selecting a row of lstU or lstI asks for its value
//    (frmcalc_entry.cpp), stores it, and runs RecalcPower from calc/, which
//    gives Pr and ScSo, shown at once in lblP and lblScSo;
//  - the tick path: once a second Timer_Timer (frmcalc_tick.cpp) runs
//    RecalcWindings over the texts of the fields and lists and writes every
//    other result back into its control.
// calc/ keeps no state: the window hands it texts and DesignValues and
// applies what comes back. The controls themselves are built from the table
// in frmcalc_controls.cpp.

#include "designvalues.h"
#include "recalcwindings.h"
#include "secondarytable.h"

#include <QMainWindow>
#include <QPointer>
#include <array>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;
class FrmAbout;

class FrmCalc : public QMainWindow
{
    Q_OBJECT

public:
    explicit FrmCalc(QWidget* parent = nullptr);
    ~FrmCalc() override;

    const DesignValues& designValues() const { return m_values; }

public slots:
    void Form_Load();
    void Form_KeyDown(int KeyCode, int Shift);
    void Form_Unload();

    void mnuPrint_Click();
    void mnuAbout_Click();

    void lstU_Click();
    void lstI_Click();

    void Timer_Timer();

    int txtU1_KeyPress(int KeyAscii);
    int txtSc_KeyPress(int KeyAscii);
    int txtSo_KeyPress(int KeyAscii);
    void txtU1_Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class TstFrmCalc;

    void createWidgets();
    void createMenus();
    void createConnections();
    void applyFonts(QWidget* client);
    void closeAbout();

    QListWidget* list(Column column) const { return m_lists[static_cast<int>(column)]; }
    SecondaryTable readTable() const;
    void showTable(const SecondaryTable& table);
    char decimalSeparator() const;

    // frmcalc_entry.cpp
    void runEntry(Column column);
    // frmcalc_tick.cpp
    void showWindings(const SecondaryTable& table);
    void showVerdict(CoreVerdict verdict);

    DesignValues m_values;
    WindingsDisplay m_display;     // what the last tick left to show
    bool m_entryOpen = false;      // an entry dialog or its warning is open
    bool m_tickMessageOpen = false; // a tick's failure message is open

    std::array<QListWidget*, SecondaryTable::ColumnCount> m_lists{};
    QLineEdit* m_txtU1 = nullptr;
    QLineEdit* m_txtSc = nullptr;
    QLineEdit* m_txtSo = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QLabel* m_lblP = nullptr;
    QLabel* m_lblScSo = nullptr;
    QLabel* m_lblUserScSo = nullptr;
    QLabel* m_lblI1 = nullptr;
    QLabel* m_lblW1 = nullptr;
    QLabel* m_lblQ1 = nullptr;
    QLabel* m_lblD1 = nullptr;
    QAction* m_mnuPrint = nullptr;
    QAction* m_mnuAbout = nullptr;
    QTimer* m_timer = nullptr;

    QPointer<FrmAbout> m_about;
};
