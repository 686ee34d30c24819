#include "frmcore.h"

#include "corecatalogue.h"
#include "decimalseparator.h"
#include "messagebox.h"
#include "numbertext.h"
#include "spokenname.h"
#include "textcolour.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace {

struct ControlRow
{
    const char* name;
    const char* caption;
    const char* toolTip;
};

// clang-format off
constexpr ControlRow PlateRow =
    {"cmbPlate", QT_TRANSLATE_NOOP("FrmCore", "Пластина:"), QT_TRANSLATE_NOOP("FrmCore", "Стандартная Ш-пластина без отхода или свои размеры сердечника")};

constexpr ControlRow SizeRows[] = {
    {"spnA", QT_TRANSLATE_NOOP("FrmCore", "a, ширина средней части, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Ширина средней части (керна) пластины, мм")},
    {"spnB", QT_TRANSLATE_NOOP("FrmCore", "b, толщина набора, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Толщина набора пластин, мм")},
    {"spnC", QT_TRANSLATE_NOOP("FrmCore", "c, ширина окна, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Ширина окна сердечника, мм")},
    {"spnH", QT_TRANSLATE_NOOP("FrmCore", "h, высота окна, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Высота окна сердечника, мм")},
};

constexpr ControlRow ReadoutRows[] = {
    {"lblCoreSc", QT_TRANSLATE_NOOP("FrmCore", "Sc = a·b, кв. см:"), QT_TRANSLATE_NOOP("FrmCore", "Площадь сечения сердечника, кв. см")},
    {"lblCoreSo", QT_TRANSLATE_NOOP("FrmCore", "So = c·h, кв. см:"), QT_TRANSLATE_NOOP("FrmCore", "Площадь окна сердечника, кв. см")},
    {"lblCoreScSo", QT_TRANSLATE_NOOP("FrmCore", "Sc·So:"), QT_TRANSLATE_NOOP("FrmCore", "Произведение площадей сечения и окна этого сердечника")},
    {"lblCoreNeed", QT_TRANSLATE_NOOP("FrmCore", "Нужно не менее:"), QT_TRANSLATE_NOOP("FrmCore", "Произведение Sc·So, которое нужно для мощности Ваших обмоток")},
    {"lblCoreVerdict", QT_TRANSLATE_NOOP("FrmCore", "Сердечник:"), QT_TRANSLATE_NOOP("FrmCore", "Подойдет ли этот сердечник по мощности")},
};
// clang-format on

enum Size
{
    A,
    B,
    C,
    H
};

QString fixed(double value)
{
    return QString::fromStdString(ShownFixed(value, LocaleDecimalSeparator()));
}

} // namespace

FrmCore::FrmCore(const CoreGeometry& shown, double need, QWidget* parent)
    : QDialog(parent), m_need(need)
{
    setObjectName("frmCore");
    setWindowTitle(tr("Сердечник"));
    setModal(true);
    createWidgets();
    createConnections();
    showCore(shown);
}

void FrmCore::createWidgets()
{
    auto* grid = new QGridLayout;
    int line = 0;
    const auto addRow = [this, grid, &line](const ControlRow& row, QWidget* control) {
        auto* caption = new QLabel(tr(row.caption), this);
        caption->setBuddy(control);
        control->setObjectName(QString::fromLatin1(row.name));
        control->setToolTip(tr(row.toolTip));
        control->setAccessibleName(SpokenName(tr(row.caption)));
        grid->addWidget(caption, line, 0);
        grid->addWidget(control, line, 1);
        ++line;
    };

    m_cmbPlate = new QComboBox(this);
    m_cmbPlate->addItem(tr("Свои размеры"), -1);
    const auto plates = Plates();
    for (std::size_t i = 0; i < plates.size(); ++i)
        m_cmbPlate->addItem(
            //: A plate in the list: %1 its Russian name (Ш20), %2 its E-I name (EI60).
            tr("%1 (%2)").arg(QString::fromUtf8(plates[i].name),
                              QString::fromUtf8(plates[i].eiName)),
            int(i));
    addRow(PlateRow, m_cmbPlate);

    std::array<QDoubleSpinBox**, 4> sizes{&m_spnA, &m_spnB, &m_spnC, &m_spnH};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        auto* spin = new QDoubleSpinBox(this);
        spin->setDecimals(1);
        spin->setRange(SmallestCoreSize, LargestCoreSize); // mm, one decimal
        spin->setSingleStep(1);
        spin->setGroupSeparatorShown(false);
        *sizes[i] = spin;
        addRow(SizeRows[i], spin);
    }

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    grid->addWidget(rule, line++, 0, 1, 2);

    std::array<QLabel**, 5> readouts{&m_lblCoreSc, &m_lblCoreSo, &m_lblCoreScSo, &m_lblCoreNeed,
                                     &m_lblCoreVerdict};
    for (std::size_t i = 0; i < readouts.size(); ++i) {
        auto* value = new QLabel(this);
        value->setTextFormat(Qt::PlainText);
        SetTextColour(value, BlueText);
        *readouts[i] = value;
        addRow(ReadoutRows[i], value);
    }
    grid->setColumnStretch(1, 1);

    m_cmdSuggest = new QPushButton(tr("Подобрать"), this);
    m_cmdSuggest->setObjectName("cmdSuggest");
    m_cmdSuggest->setToolTip(tr("Выбрать самый легкий стандартный сердечник для Ваших обмоток"));
    m_cmdOk = new QPushButton(tr("Ok"), this);
    m_cmdOk->setObjectName("cmdOk");
    m_cmdOk->setToolTip(tr("Записать Sc и So этого сердечника в главное окно"));
    m_cmdOk->setDefault(true);
    m_cmdCancel = new QPushButton(tr("Отмена"), this);
    m_cmdCancel->setObjectName("cmdCancel");
    m_cmdCancel->setToolTip(tr("Закрыть, ничего не меняя"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdSuggest);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOk);
    buttons->addWidget(m_cmdCancel);
    for (QPushButton* button : {m_cmdSuggest, m_cmdOk, m_cmdCancel})
        button->setAccessibleName(button->text());

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QWidget* order[] = {m_cmbPlate, m_spnA,       m_spnB,  m_spnC,
                        m_spnH,     m_cmdSuggest, m_cmdOk, m_cmdCancel};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_cmbPlate->setFocus();
}

void FrmCore::createConnections()
{
    connect(m_cmbPlate, &QComboBox::currentIndexChanged, this, &FrmCore::cmbPlate_Click);
    for (QDoubleSpinBox* spin : {m_spnA, m_spnB, m_spnC, m_spnH})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &FrmCore::Sizes_Change);
    connect(m_cmdSuggest, &QPushButton::clicked, this, &FrmCore::cmdSuggest_Click);
    connect(m_cmdOk, &QPushButton::clicked, this, &FrmCore::cmdOk_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FrmCore::cmdCancel_Click);
}

int FrmCore::chosenPlate() const
{
    return m_cmbPlate->currentData().toInt();
}

void FrmCore::showCore(const CoreGeometry& core)
{
    const Plate* plate = FindPlate(core.plate);
    const int index = plate ? int(plate - Plates().data()) : -1;
    {
        const QSignalBlocker quiet(m_cmbPlate);
        m_cmbPlate->setCurrentIndex(m_cmbPlate->findData(index));
    }
    cmbPlate_Click();
    if (!plate) {
        m_spnA->setValue(core.a);
        m_spnC->setValue(core.c);
        m_spnH->setValue(core.h);
    }
    m_spnB->setValue(core.b);
    Sizes_Change();
}

CoreGeometry FrmCore::core() const
{
    const int index = chosenPlate();
    if (index >= 0)
        return PlateCore(Plates()[index], m_spnB->value());
    return {std::string(), m_spnA->value(), m_spnB->value(), m_spnC->value(), m_spnH->value()};
}

// A plate fixes the leg and the window; only the stack is the user's.
void FrmCore::cmbPlate_Click()
{
    const int index = chosenPlate();
    const bool own = index < 0;
    for (QDoubleSpinBox* spin : {m_spnA, m_spnC, m_spnH}) {
        spin->setReadOnly(!own);
        spin->setButtonSymbols(own ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    }
    if (!own) {
        const Plate& plate = Plates()[index];
        m_spnA->setValue(plate.a);
        m_spnC->setValue(plate.c());
        m_spnH->setValue(plate.h());
        m_spnB->setValue(plate.a);
    }
    Sizes_Change();
}

void FrmCore::Sizes_Change()
{
    const CoreGeometry chosen = core();
    const double sc = CoreSc(chosen);
    const double so = CoreSo(chosen);
    m_lblCoreSc->setText(fixed(sc));
    m_lblCoreSo->setText(fixed(so));
    m_lblCoreScSo->setText(fixed(sc * so));
    m_lblCoreNeed->setText(fixed(m_need));
    const bool fits = sc * so >= m_need;
    m_lblCoreVerdict->setText(fits ? tr("подойдет") : tr("слабоват"));
    SetTextColour(m_lblCoreVerdict, fits ? BlueText : RedText);
}

void FrmCore::cmdSuggest_Click()
{
    const CoreSuggestion suggestion = SuggestCore(m_need);
    switch (suggestion.outcome) {
    case SuggestionOutcome::NothingNeeded:
        ShowMessage(this, tr("Сначала введите вторичные обмотки: требуемое Sc·So пока равно нулю."),
                    QMessageBox::Information);
        return;
    case SuggestionOutcome::NoPlateFits:
        ShowMessage(this, tr("Ни одна пластина каталога не подходит: задайте свои размеры."),
                    QMessageBox::Information);
        return;
    case SuggestionOutcome::Found:
        showCore(PlateCore(*suggestion.plate, suggestion.b));
        return;
    }
}

void FrmCore::cmdOk_Click()
{
    const CoreGeometry chosen = core();
    if (CoreSc(chosen) < SmallestCoreEntry || CoreSo(chosen) < SmallestCoreEntry) {
        ShowMessage(this,
                    tr("Sc или So этого сердечника меньше 0,005 кв. см: с двумя знаками после "
                       "запятой оно записалось бы как ноль. Увеличьте размеры."),
                    QMessageBox::Warning);
        return;
    }
    accept();
}

void FrmCore::cmdCancel_Click()
{
    reject();
}
