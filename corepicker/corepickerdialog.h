#pragma once

// The core picker: the kind of core, then for E-I a standard Ш-plate and its
// stack or the measured sizes of a core of one's own, for a U tape core its
// four sizes, for a toroid its diameters and height; with its Sc and So and
// whether it carries the load, and the load it carries at the design's
// conditions. "Подобрать" picks the lightest standard core for the load,
// "Подобрать по намотке" the lightest on which the windings fit and stay
// within their temperature, "Подобрать сердечник и индукцию" the lightest
// with the flux density that lets it. Ok hands the chosen core back to the main window; Cancel and
// Esc change nothing. What each kind shows is its page in corepages.h.

#include "coretypes.h"
#include "design.h"
#include "designsearch.h"
#include "dialogform.h"
#include "kindcatalogue.h"

#include <QDialog>
#include <QList>

struct CoreSuggestion;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QCheckBox;
class QLabel;
class QPushButton;

class CorePickerDialog : public QDialog
{
    Q_OBJECT

public:
    // `shown` is the core the dialog starts with; `need` the Sc·So the load
    // needs, cm⁴; `design` and `I1` the windings the fit search winds.
    CorePickerDialog(const Core& shown, double need, const Design& design, double I1,
                     QWidget* parent);

    // The result when "Рассчитать блок питания" closed the dialog: nothing
    // chosen here, the supply designed instead.
    static constexpr int SupplyAsked = QDialog::Accepted + 1;

    // The chosen core, in mm; a plate's name when a catalogue plate is chosen.
    Core core() const;
    // The flux density suggested with it, T; nothing unless "Подобрать
    // сердечник и индукцию" chose the core shown.
    std::optional<double> induction() const;
    QString kindName(const Core& core) const;
    void showKindSuggestion(const KindSuggestion& found, bool withInduction);
    std::optional<double> saturatingMains(const Core& chosen,
                                          const DesignConditions& conditions) const;

public slots:
    void cmbCoreType_Click();
    void cmbPlate_Click();
    void Sizes_Change();
    void cmdSuggest_Click();
    void cmdSuggestFit_Click();
    void cmdSuggestDesign_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    void createWidgets();
    void createSizes(QGridLayout* grid, int& line);
    void createReadouts(QGridLayout* grid, int& line);
    void createButtons();
    void createConnections();
    void showCore(const Core& core);
    void showKind();
    Core coreOfKind(int kind) const;
    void showSuggestion(const CoreSuggestion& suggestion, const QString& noneFits);
    // The design's conditions, at the flux density suggested while one is.
    DesignConditions shownConditions() const;
    int chosenKind() const;  // index into the pages
    int chosenPlate() const; // index into Plates(), or -1 for sizes of one's own
    QDoubleSpinBox* size(const char* name) const;

    DialogForm m_form;
    double m_need;
    Design m_design;
    double m_I1;
    int m_shownKind = 0; // whose sizes the dialog shows
    QComboBox* m_cmbCoreType = nullptr;
    QComboBox* m_cmbPlate = nullptr;
    QCheckBox* m_chkTapeWound = nullptr;
    QList<QDoubleSpinBox*> m_sizes; // every size of every kind, in the order of the grid
    QList<QLabel*> m_sizeCaptions;  // theirs
    QLabel* m_plateCaption = nullptr;
    QLabel* m_scCaption = nullptr;
    QLabel* m_soCaption = nullptr;
    QLabel* m_lblCoreSc = nullptr;
    QLabel* m_lblCoreSo = nullptr;
    QLabel* m_lblCoreScSo = nullptr;
    QLabel* m_lblCoreNeed = nullptr;
    QLabel* m_lblCoreVerdict = nullptr;
    QLabel* m_lblCapacity = nullptr;
    QPushButton* m_cmdSuggest = nullptr;
    QPushButton* m_cmdSuggestFit = nullptr;
    QPushButton* m_cmdSuggestDesign = nullptr;
    QPushButton* m_cmdDesignSupply = nullptr;
    QLabel* m_lblSuggestedDesign = nullptr;
    std::optional<DesignSuggestion> m_suggested;            // the core and B found together
    std::optional<std::pair<Core, double>> m_kindInduction; // the same over a kind of core
    std::optional<Core> m_steelCore; // the core found of another steel than the design's
    QString plateSteelNote(const std::string& steel) const;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
