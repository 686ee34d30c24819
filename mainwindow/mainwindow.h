#pragma once

// The main window of Витковед.
//
// The window holds its design once, in m_document: each edit of a field, a
// row or a dialog's choice goes into it as a new design (the rules of such a
// change are functions of calc/, designedits.h), and nothing reads a
// control's text back to know the design. Two paths then show it, as the
// method has them:
//  - the entry path: selecting a row of lstU or lstI asks for its value
//    (mainwindow_entry.cpp), puts it into the document, and shows the load
//    power and core requirement of the document's results at once in lblP
//    and lblScSo;
//  - the tick path: once a second Timer_Timer (mainwindow_tick.cpp) shows every
//    other figure of the document's results, the windings' as far as their
//    sizing got, and the winding sheet follows it.
// The results are ComputeDesign of calc/, worked out once for each design;
// the texts they are shown in come from mainwindowtexts/. The controls
// themselves are built from the table in mainwindow_controls.cpp.

#include "design.h"
#include "designdocument.h"
#include "designtexts.h"
#include "methodsizing.h"
#include "recalcpower.h"
#include "recalcwindings.h"
#include "secondarytable.h"

#include <QMainWindow>
#include <QPointer>
#include <QtContainerFwd>
#include <array>
#include <optional>
#include <span>

namespace frmcalc {
struct ControlSpec;
}
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QStyle;
class QTimer;
class QSessionManager;
class AboutWindow;
class GuideWindow;
class WindingSheetWindow;
enum class PrintOutcome;
struct RectifierChoice;
struct ReportSource;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The design the controls hold now; nothing while a row of the lists does
    // not read back as a number (one written under another decimal separator).
    std::optional<Design> design() const;
    // Shows a design: its texts, its core and winding settings, then its load
    // power and a tick, as if the user had entered it.
    void applyDesign(const Design& design);
    // Opens a design file; a file that cannot be opened is reported and
    // changes nothing.
    bool openFile(const QString& path);
    // Opens an example design of the guide, asking first about changes to
    // this one. It opens unnamed, so that saving it asks for a file.
    bool openExample(const QString& path);
    const QString& fileName() const { return m_document.fileName(); }

public slots:
    void Form_Load();
    void Form_KeyDown(int KeyCode, int Shift);
    void Form_Unload();

    void mnuNew_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuSaveAs_Click();
    void mnuRecent_Click(QAction* item);
    void mnuExportPdf_Click();
    void mnuPrintReport_Click();
    void mnuCard_Click();
    void mnuDesignSupply_Click();
    void mnuPrint_Click();
    void mnuExit_Click();
    void mnuGuide_Click();
    void mnuAbout_Click();
    void mnuCore_Click();
    void mnuWinding_Click();
    void mnuConditions_Click();
    void mnuRectifier_Click();
    void mnuRussian_Click();
    void mnuEnglish_Click();

    void lstU_Click();
    void lstI_Click();

    void Timer_Timer();

    int txtU1_KeyPress(int KeyAscii);
    int txtSc_KeyPress(int KeyAscii);
    int txtSo_KeyPress(int KeyAscii);
    void txtU1_Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createWidgets();
    QWidget* createControl(const frmcalc::ControlSpec& control, QWidget* parent,
                           QStyle* frameStyle);
    void arrangeControls(const QHash<QString, QWidget*>& byName);
    void findControls(const QHash<QString, QWidget*>& byName);
    void createMenus();
    QMenu* addMenu(QMenu* parent, const char* name, const char* title);
    struct MenuItem; // a line of the menus' tables
    void addMenuItems(QMenu* menu, std::span<const MenuItem> items);
    void createLanguageMenu(QMenu* helpMenu);
    void createConnections();
    void applyFonts(QWidget* client);
    void closeAbout();
    // The desktop session ends: a changed design is saved, let go or kept,
    // as on closing the window.
    void commitData(QSessionManager& manager);
    bool dropFile(QEvent* event);
    void reportPrinting(PrintOutcome outcome, const QString& failure);

    QListWidget* list(Column column) const { return m_lists[static_cast<int>(column)]; }
    void showTable(const SecondaryTable& table);
    char decimalSeparator() const;

    // mainwindow_entry.cpp
    void runEntry(Column column);
    // The load power and core requirement of the document's results; the
    // warning first when the load is above a kilowatt.
    void showPower(bool warn);
    // Waits until the user has read that the load is above a kilowatt.
    void warnAboveAKilowatt();
    // mainwindow_design.cpp
    // The first row of the voltage or current column whose text does not read
    // back under the locale's decimal separator; nothing while all do.
    std::optional<UnreadRow> unreadRow() const;
    // The design, or nothing once the user has been told which row does not read.
    std::optional<Design> readableDesign();
    // The document follows the fields as their texts change.
    void fieldChanged(QLineEdit* field);
    // A design into the document and the fields' and rows' texts written for it.
    void showRows(const Design& design);
    void showRefilledRows();
    void designSupply();
    void showRestoredDesign();
    void showDesign(const DesignTexts& texts, const Design& shown);
    // The core picker's choice into the document, Sc and So written for it.
    void writeCore(const Core& core);
    // The conditions, and the power figures and results of the tick at them.
    void applyConditions(const DesignConditions& conditions);
    // mainwindow_calcmenu.cpp: the core picker over `over`; true when a core was chosen.
    bool chooseCore(QWidget* over);
    // mainwindow_rectifier.cpp
    void applyRectifier(const RectifierChoice& choice);
    // mainwindow_file.cpp
    static QString designFilter();
    // Where Open and Save As start: the folder of the design last opened or
    // saved, kept between runs, else the user's documents.
    static QString startFolder();
    bool saveTo(const QString& path, const Design& design);
    void rememberFile(const QString& path);
    void updateTitle();
    // Asks to save a changed design before it is replaced: by a new one, by
    // one opened, or by nothing as the program ends. False: the user keeps it.
    enum class Replacement
    {
        New,
        Opened,
        Quit, // the program ends
    };
    bool keepChangesFirst(Replacement replacement = Replacement::Opened);
    void showRecentFiles();
    ReportSource reportSource() const;
    QString askPdfPath(const QString& title, const QString& ending, const QString& unsaved);
    // mainwindow_language.cpp
    void retranslate();
    // Label13 names the kind of core the design is on.
    void showCoreCaption();
    void showLanguage();
    // mainwindow_tick.cpp
    void showWindings(const WindingTexts& texts);
    void showVerdict(CoreVerdict verdict);

    int m_divider = 0; // the character a typed comma or full stop becomes
    bool m_powerShown =
        false; // lblP and lblScSo show the load's figures, not the "0" they start with
    bool m_entryOpen = false;                  // an entry dialog or its warning is open
    bool m_tickMessageOpen = false;            // a tick's failure message is open
    std::optional<CoreVerdict> m_verdictShown; // in Frame2's caption

    // The design shown, its file, and whether it has changed since. Its core
    // is the core picker's while Sc and So hold the texts written for it.
    DesignDocument m_document;
    bool m_writingDesign = false; // the fields are being written for the document's design

    std::array<QListWidget*, SecondaryTable::ColumnCount> m_lists{};
    QLineEdit* m_txtU1 = nullptr;
    QLineEdit* m_txtSc = nullptr;
    QLineEdit* m_txtSo = nullptr;
    QGroupBox* m_coreFrame = nullptr;
    QLabel* m_lblP = nullptr;
    QLabel* m_lblScSo = nullptr;
    QLabel* m_lblUserScSo = nullptr;
    QLabel* m_lblI1 = nullptr;
    QLabel* m_lblW1 = nullptr;
    QLabel* m_lblQ1 = nullptr;
    QLabel* m_lblD1 = nullptr;
    QAction* m_mnuNew = nullptr;
    QAction* m_mnuOpen = nullptr;
    QAction* m_mnuSave = nullptr;
    QAction* m_mnuSaveAs = nullptr;
    QMenu* m_mnuRecent = nullptr;
    QAction* m_mnuExportPdf = nullptr;
    QAction* m_mnuPrintReport = nullptr;
    QAction* m_mnuCard = nullptr;
    QAction* m_mnuUndo = nullptr;
    QAction* m_mnuDesignSupply = nullptr;
    QAction* m_mnuRedo = nullptr;
    QAction* m_mnuPrint = nullptr;
    QAction* m_mnuExit = nullptr;
    QAction* m_mnuGuide = nullptr;
    QAction* m_mnuAbout = nullptr;
    QAction* m_mnuCore = nullptr;
    QAction* m_mnuWinding = nullptr;
    QAction* m_mnuConditions = nullptr;
    QAction* m_mnuRectifier = nullptr;
    QAction* m_mnuRussian = nullptr;
    QAction* m_mnuEnglish = nullptr;
    QTimer* m_timer = nullptr;

    QPointer<AboutWindow> m_about;
    QPointer<WindingSheetWindow> m_winding; // made when first shown
    QPointer<GuideWindow> m_guide;          // made when first shown
};
