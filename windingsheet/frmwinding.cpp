/*
 * Shows the winding sheet of a design: the settings above, a table of the windings, and below it a
 * summary beside a picture. A changed setting, a new design while the window is visible, or
 * showing the window leads to recompute(), which reads the controls into the kept design, builds
 * the sheet and passes it to showSheet() for the table, the summary and the picture. The controls
 * themselves hold the settings. SettingRows and m_settingCaptions run in the same order, and a
 * caption's buddy is its control, so one index leads from a row to its widget.
 */
#include "frmwinding.h"

#include "decimalseparator.h"
#include "sheetsummary.h"
#include "spokenname.h"
#include "textcolour.h"
#include "windingpicture.h"
#include "windingtablemodel.h"
#include "windingtableview.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// One row serves to create, name, translate, read and write a control. `range` and `value` must be
// both set or both null: createWidgets() picks the kind of control by `range`, while settings()
// and setSettings() cast to a spin box by `value`.
struct SettingRow
{
    const char* name;
    const char* caption;
    const char* toolTip;
    const SettingRange* range; // nothing for the enamel grade
    // The field of WindingSettings the control edits: with the row of spnLay, settings.*value is
    // settings.lay.
    double WindingSettings::*value;
};

// clang-format off
const SettingRow SettingRows[] = {
    {"cmbGrade", QT_TRANSLATE_NOOP("FrmWinding", "Изоляция провода:"), QT_TRANSLATE_NOOP("FrmWinding", "Класс эмалевой изоляции провода: класс 2 — обычная для сетевых обмоток толстая эмаль (ПЭТВ-2)"), nullptr, nullptr},
    {"spnBobbin", QT_TRANSLATE_NOOP("FrmWinding", "Стенка каркаса tb, мм:"), QT_TRANSLATE_NOOP("FrmWinding", "Толщина стенки и щечек каркаса катушки, мм"), &BobbinRange, &WindingSettings::bobbin},
    {"spnClearance", QT_TRANSLATE_NOOP("FrmWinding", "Зазор до сердечника cl, мм:"), QT_TRANSLATE_NOOP("FrmWinding", "Зазор между наружной обмоткой и сердечником, мм"), &ClearanceRange, &WindingSettings::clearance},
    {"spnInsulation", QT_TRANSLATE_NOOP("FrmWinding", "Изоляция между обмотками ti, мм:"), QT_TRANSLATE_NOOP("FrmWinding", "Толщина изоляции поверх каждой обмотки, мм"), &InsulationRange, &WindingSettings::insulation},
    {"spnLay", QT_TRANSLATE_NOOP("FrmWinding", "Коэффициент укладки k:"), QT_TRANSLATE_NOOP("FrmWinding", "Во сколько раз виток занимает больше места, чем провод: 1,05 — аккуратная рядовая намотка, 1,15 и больше — неровная"), &LayRange, &WindingSettings::lay},
    {"spnTemperature", QT_TRANSLATE_NOOP("FrmWinding", "Температура обмоток T, °C:"), QT_TRANSLATE_NOOP("FrmWinding", "Температура обмоток, при которой считается сопротивление провода, °C"), &TemperatureRange, &WindingSettings::temperature},
};

// In the order createWidgets() adds the grades, since retranslate() sets these texts by item
// index.
const char* const GradeItems[] = {
    QT_TRANSLATE_NOOP("FrmWinding", "класс 1"),
    QT_TRANSLATE_NOOP("FrmWinding", "класс 2"),
};
// clang-format on

// Pairs of caption and control in a line: two leave the width to the table,
// also on a small screen.
constexpr int SettingColumns = 2;

// Leaves a label alone when its text is the same, as often happens when the sheet is shown again.
void setText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

// The order matters: the connections need the widgets, and coming after them they miss the signals
// of filling the combo box and setting the ranges. The texts follow, and setSettings() comes last
// because it ends in the first recompute().
FrmWinding::FrmWinding(const WindingSettings& settings, QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName("frmWinding");
    createWidgets();
    createConnections();
    retranslate();
    setSettings(settings);
}

void FrmWinding::createWidgets()
{
    auto* settingsGrid = new QGridLayout;
    for (std::size_t i = 0; i < std::size(SettingRows); ++i) {
        const SettingRow& row = SettingRows[i];
        QWidget* control = nullptr;
        if (row.range) {
            auto* spin = new QDoubleSpinBox(this);
            spin->setRange(row.range->min, row.range->max);
            spin->setDecimals(row.range->decimals);
            spin->setSingleStep(row.range->step);
            spin->setGroupSeparatorShown(false);
            control = spin;
        } else {
            m_cmbGrade = new QComboBox(this);
            m_cmbGrade->addItem(QString(), int(EnamelGrade::Grade1));
            m_cmbGrade->addItem(QString(), int(EnamelGrade::Grade2));
            control = m_cmbGrade;
        }
        control->setObjectName(QString::fromLatin1(row.name));
        auto* caption = new QLabel(this);
        // More than a keyboard shortcut: retranslate(), settings() and setSettings() reach the
        // control through this link.
        caption->setBuddy(control);
        m_settingCaptions << caption;
        const int line = int(i) / SettingColumns;
        const int column = int(i) % SettingColumns * 2;
        settingsGrid->addWidget(caption, line, column);
        settingsGrid->addWidget(control, line, column + 1);
    }
    // Found by object name, so these strings must match the names in SettingRows; a name that
    // differs gives a null pointer.
    m_spnBobbin = findChild<QDoubleSpinBox*>("spnBobbin");
    m_spnClearance = findChild<QDoubleSpinBox*>("spnClearance");
    m_spnInsulation = findChild<QDoubleSpinBox*>("spnInsulation");
    m_spnLay = findChild<QDoubleSpinBox*>("spnLay");
    m_spnTemperature = findChild<QDoubleSpinBox*>("spnTemperature");
    // Columns 1 and 3 hold the controls and share the spare width; the captions keep what they
    // need.
    for (int column = 1; column < SettingColumns * 2; column += 2)
        settingsGrid->setColumnStretch(column, 1);

    m_model = new WindingTableModel(this);
    m_tblWindings = new WindingTableView(this);
    m_tblWindings->setObjectName("tblWindings");
    m_tblWindings->setModel(m_model);
    m_tblWindings->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tblWindings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblWindings->setWordWrap(false);

    auto* summary = new QVBoxLayout;
    // Takes the pointer by reference, so that the new label lands in the member itself.
    const auto addLine = [this, summary](QLabel*& label, const char* name) {
        label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        SetTextColour(label, BlueText);
        summary->addWidget(label);
    };
    addLine(m_lblGeometry, "lblGeometry");
    addLine(m_lblBuild, "lblBuild");
    addLine(m_lblFill, "lblFill");
    addLine(m_lblMass, "lblMass");
    addLine(m_lblLoss, "lblLoss");
    addLine(m_lblFits, "lblFits");
    QFont bold = m_lblFits->font();
    bold.setBold(true);
    m_lblFits->setFont(bold);
    summary->addStretch(1);

    m_wndPicture = new WindingPicture(this);

    auto* bottom = new QHBoxLayout;
    bottom->addLayout(summary, 1);
    bottom->addWidget(m_wndPicture);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settingsGrid);
    layout->addWidget(m_tblWindings, 1);
    layout->addLayout(bottom);
}

void FrmWinding::createConnections()
{
    connect(m_cmbGrade, &QComboBox::currentIndexChanged, this, &FrmWinding::Settings_Change);
    for (QDoubleSpinBox* spin :
         {m_spnBobbin, m_spnClearance, m_spnInsulation, m_spnLay, m_spnTemperature})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &FrmWinding::Settings_Change);
}

// Runs at construction and at each change of language. The settings stay as they are, so the kept
// sheet is shown again without being built anew.
void FrmWinding::retranslate()
{
    setWindowTitle(tr("Намотка"));
    for (std::size_t i = 0; i < std::size(SettingRows); ++i) {
        const SettingRow& row = SettingRows[i];
        m_settingCaptions[int(i)]->setText(tr(row.caption));
        QWidget* control = m_settingCaptions[int(i)]->buddy();
        control->setToolTip(tr(row.toolTip));
        control->setAccessibleName(SpokenName(tr(row.caption)));
    }
    for (int i = 0; i < m_cmbGrade->count(); ++i)
        m_cmbGrade->setItemText(i, tr(GradeItems[i]));
    m_tblWindings->setAccessibleName(tr("Обмотки: провод, укладка, медь и потери"));
    m_tblWindings->setToolTip(tr("Одна строка на обмотку: первичная, затем вторичные по порядку"));
    m_model->retranslate();
    showSheet();
}

WindingSettings FrmWinding::settings() const
{
    WindingSettings settings;
    // The grade is read from the item's data, not from its position or its translated text.
    settings.grade = EnamelGrade(m_cmbGrade->currentData().toInt());
    for (std::size_t i = 0; i < std::size(SettingRows); ++i)
        if (SettingRows[i].value)
            settings.*SettingRows[i].value =
                static_cast<QDoubleSpinBox*>(m_settingCaptions[int(i)]->buddy())->value();
    return settings;
}

// Signals are blocked while the controls are filled, so the sheet is built once, at the end, and
// settingsChanged is not emitted for values that came from outside. A spin box rounds to its
// decimals and holds to its range, so settings() may afterwards differ slightly from what was
// passed in.
void FrmWinding::setSettings(const WindingSettings& settings)
{
    {
        const QSignalBlocker quiet(m_cmbGrade);
        m_cmbGrade->setCurrentIndex(m_cmbGrade->findData(int(settings.grade)));
    }
    for (std::size_t i = 0; i < std::size(SettingRows); ++i) {
        if (!SettingRows[i].value)
            continue;
        auto* spin = static_cast<QDoubleSpinBox*>(m_settingCaptions[int(i)]->buddy());
        const QSignalBlocker quiet(spin);
        spin->setValue(settings.*SettingRows[i].value);
    }
    recompute();
}

// Always stores the design but computes only while the window is visible; showEvent() catches up
// with the last one stored. The winding settings inside the design do not count here, as
// recompute() overwrites them with those of the controls.
void FrmWinding::showDesign(const Design& design, double I1)
{
    m_design = design;
    m_I1 = I1;
    if (isVisible())
        recompute();
}

void FrmWinding::Settings_Change()
{
    // Before the signal, so that whoever receives it finds the window already up to date.
    recompute();
    emit settingsChanged(settings());
}

void FrmWinding::recompute()
{
    // Must come before the build, which gets the settings only as part of the design.
    m_design.winding = settings();
    m_sheet = BuildWindingSheet(m_design, m_I1);
    showSheet();
}

void FrmWinding::showSheet()
{
    m_model->setSheet(m_sheet);
    const SheetSummary summary = SummaryOf(m_sheet, LocaleDecimalSeparator());
    setText(m_lblGeometry, summary.geometry);
    setText(m_lblBuild, summary.build);
    setText(m_lblFill, summary.fill);
    setText(m_lblMass, summary.mass);
    setText(m_lblLoss, summary.loss);
    setText(m_lblFits, summary.fits);
    const QColor& colour = summary.good ? BlueText : RedText;
    // SetTextColour() gives WindowText and Text the same colour, so comparing one is enough to
    // skip a needless palette change.
    if (m_lblFits->palette().color(QPalette::WindowText) != colour)
        SetTextColour(m_lblFits, colour);
    m_wndPicture->setSheet(m_sheet);
}

// Esc puts the sheet away; the program goes on.
void FrmWinding::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // The window and its settings live on, and showDesign() goes on storing designs for the
        // next time it is shown.
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Ticks that came while it was hidden were not computed.
void FrmWinding::showEvent(QShowEvent* event)
{
    recompute();
    QWidget::showEvent(event);
}

void FrmWinding::changeEvent(QEvent* event)
{
    // Qt sends this when a catalogue is installed or removed.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
