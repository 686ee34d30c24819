/*
 * Lets the user pick a transformer core in a modal dialog and shows at once whether its Sc·So
 * carries the load. The combo boxes and spin boxes are the only store of the choice: core() reads
 * them back whenever it is asked, so nothing has to be kept in step with them. The constructor
 * builds the widgets, connects them, then fills them through showCore, which goes on through
 * showType and cmbPlate_Click to Sizes_Change, where the readouts are written. A suggestion or a
 * change of type goes the same way, through showCore. m_shownType remembers whose sizes the boxes
 * hold while the type box already shows another.
 */
#include "frmcore.h"

#include "corecatalogue.h"
#include "corefit.h"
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

// The texts are only marked for translation here and go through tr() when a widget is built. Their
// context has to stay the class name, or tr() finds no translation.
struct ControlRow
{
    // Becomes the control's object name.
    const char* name;
    const char* caption;
    const char* toolTip;
};

// clang-format off
constexpr ControlRow TypeRow =
    {"cmbCoreType", QT_TRANSLATE_NOOP("FrmCore", "&Тип сердечника:"), QT_TRANSLATE_NOOP("FrmCore", "Форма сердечника: Ш-образный из пластин или ленточный, П-образный ленточный или тороид")};

// One entry of the type list. The type itself travels as the item's data, so the entries can be
// reordered without touching chosenType.
struct CoreTypeItem
{
    CoreType type;
    const char* text;
    const char* toolTip;
};
constexpr CoreTypeItem CoreTypes[] = {
    {CoreType::EI, QT_TRANSLATE_NOOP("FrmCore", "Ш-образный (пластины Ш, ленточный ШЛ)"), QT_TRANSLATE_NOOP("FrmCore", "Пластины Ш или ленточный сердечник ШЛ: у ШЛ та же форма, задайте его размеры как свои")},
    {CoreType::U, QT_TRANSLATE_NOOP("FrmCore", "П-образный ленточный (ПЛ)"), QT_TRANSLATE_NOOP("FrmCore", "Ленточный П-образный сердечник ПЛ: каждая обмотка пополам на двух стержнях")},
    {CoreType::Toroid, QT_TRANSLATE_NOOP("FrmCore", "Тороидальный (ОЛ)"), QT_TRANSLATE_NOOP("FrmCore", "Ленточный тороид ОЛ: обмотки наматываются через его отверстие")},
};

constexpr ControlRow PlateRow =
    {"cmbPlate", QT_TRANSLATE_NOOP("FrmCore", "Пластина:"), QT_TRANSLATE_NOOP("FrmCore", "Стандартная Ш-пластина без отхода или свои размеры сердечника")};

// The sizes of E-I and U cores: the same four, named for each.
struct SizeRow
{
    // Both halves of a row name the same spin box. When the type changes, showType swaps only the
    // caption, the tool tip and the spoken name.
    ControlRow ei;
    ControlRow u;
};
// Kept in the order of the `sizes` array in createWidgets. The number of rows also tells showType
// where the toroid's captions begin.
constexpr SizeRow SizeRows[] = {
    {{"spnA", QT_TRANSLATE_NOOP("FrmCore", "a, ширина средней части, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Ширина средней части (керна) пластины, мм")},
     {"spnA", QT_TRANSLATE_NOOP("FrmCore", "a, ширина стержня, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Ширина стержня ленточного сердечника, на котором сидит катушка, мм")}},
    {{"spnB", QT_TRANSLATE_NOOP("FrmCore", "b, толщина набора, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Толщина набора пластин, мм")},
     {"spnB", QT_TRANSLATE_NOOP("FrmCore", "b, ширина ленты, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Ширина ленты, из которой навит сердечник, мм")}},
    {{"spnC", QT_TRANSLATE_NOOP("FrmCore", "c, ширина окна, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Ширина окна сердечника, мм")},
     {"spnC", QT_TRANSLATE_NOOP("FrmCore", "c, ширина окна, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Ширина окна между двумя стержнями, мм")}},
    {{"spnH", QT_TRANSLATE_NOOP("FrmCore", "h, высота окна, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Высота окна сердечника, мм")},
     {"spnH", QT_TRANSLATE_NOOP("FrmCore", "h, высота окна, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Высота окна сердечника, мм")}},
};

// Kept in the order of the `ring` array in createWidgets, which pairs rows and boxes by index.
constexpr ControlRow ToroidRows[] = {
    {"spnOuter", QT_TRANSLATE_NOOP("FrmCore", "D, наружный диаметр, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Наружный диаметр тороида без изоляции, мм")},
    {"spnInner", QT_TRANSLATE_NOOP("FrmCore", "d, внутренний диаметр, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Диаметр отверстия тороида без изоляции, мм; меньше наружного")},
    {"spnHeight", QT_TRANSLATE_NOOP("FrmCore", "H, высота, мм:"), QT_TRANSLATE_NOOP("FrmCore", "Высота тороида без изоляции, мм")},
};

// Rows 0 and 1 are the ones showType renames for a toroid, so Sc and So must stay first and in
// this order.
constexpr ControlRow ReadoutRows[] = {
    {"lblCoreSc", QT_TRANSLATE_NOOP("FrmCore", "Sc = a·b, кв. см:"), QT_TRANSLATE_NOOP("FrmCore", "Площадь сечения сердечника, кв. см")},
    {"lblCoreSo", QT_TRANSLATE_NOOP("FrmCore", "So = c·h, кв. см:"), QT_TRANSLATE_NOOP("FrmCore", "Площадь окна сердечника, кв. см")},
    {"lblCoreScSo", QT_TRANSLATE_NOOP("FrmCore", "Sc·So:"), QT_TRANSLATE_NOOP("FrmCore", "Произведение площадей сечения и окна этого сердечника")},
    {"lblCoreNeed", QT_TRANSLATE_NOOP("FrmCore", "Нужно не менее:"), QT_TRANSLATE_NOOP("FrmCore", "Произведение Sc·So, которое нужно для мощности Ваших обмоток")},
    {"lblCoreVerdict", QT_TRANSLATE_NOOP("FrmCore", "Сердечник:"), QT_TRANSLATE_NOOP("FrmCore", "Подойдет ли этот сердечник по мощности")},
};
// By this formula a ring of D = 80, d = 50 and H = 40 mm has (80 − 50)/2·40 = 600 mm², that is 6
// cm².
constexpr const char* ToroidSc = QT_TRANSLATE_NOOP("FrmCore", "Sc = (D − d)/2·H, кв. см:");
constexpr const char* ToroidSo = QT_TRANSLATE_NOOP("FrmCore", "So = π·d²/4, кв. см:");
// clang-format on

QString shownFixed(double value)
{
    return QString::fromStdString(ShownFixed(value, LocaleDecimalSeparator()));
}

// A button's caption as a screen reader says it: without its mnemonic.
QString spokenButton(QString caption)
{
    return caption.remove(u'&');
}

// A box for one size in mm. setValue rounds to its decimals and clamps to its range, so core()
// returns what the box shows, not what was put in.
QDoubleSpinBox* sizeBox(QWidget* parent)
{
    auto* spin = new QDoubleSpinBox(parent);
    // Set before the range, because the spin box rounds the range's ends to the decimals it has at
    // that moment.
    spin->setDecimals(1);
    spin->setRange(SmallestCoreSize, LargestCoreSize); // mm, one decimal
    spin->setSingleStep(1);
    spin->setGroupSeparatorShown(false);
    return spin;
}

} // namespace

// The load and the windings are copied and stay fixed while the dialog is open; only the core
// changes.
FrmCore::FrmCore(const CoreGeometry& shown, double need, const Design& design, double I1,
                 QWidget* parent)
    : QDialog(parent), m_need(need), m_design(design), m_I1(I1)
{
    setObjectName("frmCore");
    setWindowTitle(tr("Сердечник"));
    setModal(true);
    createWidgets();
    // Connected before the first core is shown, so showCore has to silence the two combo boxes
    // itself.
    createConnections();
    showCore(shown);
}

void FrmCore::createWidgets()
{
    auto* grid = new QGridLayout;
    int line = 0;
    // Adds one caption and control and moves to the next line of the grid. The buddy link serves
    // the caption's mnemonic and is also how showType gets from a caption to its control. The
    // caption is returned for callers that hide or rename it later.
    const auto addRow = [this, grid, &line](const ControlRow& row, QWidget* control) {
        auto* caption = new QLabel(tr(row.caption), this);
        caption->setBuddy(control);
        control->setObjectName(QString::fromLatin1(row.name));
        control->setToolTip(tr(row.toolTip));
        control->setAccessibleName(SpokenName(spokenButton(tr(row.caption))));
        grid->addWidget(caption, line, 0);
        grid->addWidget(control, line, 1);
        ++line;
        return caption;
    };

    m_cmbCoreType = new QComboBox(this);
    for (const CoreTypeItem& item : CoreTypes) {
        m_cmbCoreType->addItem(tr(item.text), int(item.type));
        m_cmbCoreType->setItemData(m_cmbCoreType->count() - 1, tr(item.toolTip), Qt::ToolTipRole);
    }
    addRow(TypeRow, m_cmbCoreType);

    m_cmbPlate = new QComboBox(this);
    // The data −1 stands for sizes of one's own; the plates below carry their index into Plates().
    m_cmbPlate->addItem(tr("Свои размеры"), -1);
    const auto plates = Plates();
    for (std::size_t i = 0; i < plates.size(); ++i)
        m_cmbPlate->addItem(
            //: A plate in the list: %1 its Russian name (Ш20), %2 its E-I name (EI60).
            tr("%1 (%2)").arg(QString::fromUtf8(plates[i].name),
                              QString::fromUtf8(plates[i].eiName)),
            int(i));
    m_plateCaption = addRow(PlateRow, m_cmbPlate);

    // Pointers to the members, so that one loop can create each box and store it where it belongs.
    std::array<QDoubleSpinBox**, 4> sizes{&m_spnA, &m_spnB, &m_spnC, &m_spnH};
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        *sizes[i] = sizeBox(this);
        // These captions take indices 0 to 3 of m_sizeCaptions and the toroid's follow from 4;
        // showType tells them apart by index alone.
        m_sizeCaptions << addRow(SizeRows[i].ei, *sizes[i]);
    }
    std::array<QDoubleSpinBox**, 3> ring{&m_spnOuter, &m_spnInner, &m_spnHeight};
    for (std::size_t i = 0; i < ring.size(); ++i) {
        *ring[i] = sizeBox(this);
        m_sizeCaptions << addRow(ToroidRows[i], *ring[i]);
    }

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The line spans both columns and takes a row of its own, so `line` is advanced here by hand,
    // as addRow does for the others.
    grid->addWidget(rule, line++, 0, 1, 2);

    std::array<QLabel**, 5> readouts{&m_lblCoreSc, &m_lblCoreSo, &m_lblCoreScSo, &m_lblCoreNeed,
                                     &m_lblCoreVerdict};
    for (std::size_t i = 0; i < readouts.size(); ++i) {
        auto* value = new QLabel(this);
        value->setTextFormat(Qt::PlainText);
        // The starting colour; Sizes_Change recolours the verdict, and the other readouts stay
        // blue.
        SetTextColour(value, BlueText);
        *readouts[i] = value;
        QLabel* caption = addRow(ReadoutRows[i], value);
        if (i == 0)
            m_scCaption = caption;
        else if (i == 1)
            m_soCaption = caption;
    }
    grid->setColumnStretch(1, 1);

    m_cmdSuggest = new QPushButton(tr("&Подобрать"), this);
    m_cmdSuggest->setObjectName("cmdSuggest");
    m_cmdSuggest->setToolTip(tr("Выбрать самый легкий стандартный сердечник для Ваших обмоток"));
    m_cmdSuggestFit = new QPushButton(tr("Подобрать по &намотке"), this);
    m_cmdSuggestFit->setObjectName("cmdSuggestFit");
    m_cmdSuggestFit->setToolTip(tr("Выбрать самый легкий стандартный сердечник, в окне которого "
                                   "Ваши обмотки умещаются"));
    m_cmdOk = new QPushButton(tr("Ok"), this);
    m_cmdOk->setObjectName("cmdOk");
    m_cmdOk->setToolTip(tr("Записать Sc и So этого сердечника в главное окно"));
    // Enter in a size field then presses Ok.
    m_cmdOk->setDefault(true);
    m_cmdCancel = new QPushButton(tr("Отмена"), this);
    m_cmdCancel->setObjectName("cmdCancel");
    m_cmdCancel->setToolTip(tr("Закрыть, ничего не меняя"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdSuggest);
    buttons->addWidget(m_cmdSuggestFit);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOk);
    buttons->addWidget(m_cmdCancel);
    for (QPushButton* button : {m_cmdSuggest, m_cmdSuggestFit, m_cmdOk, m_cmdCancel})
        button->setAccessibleName(spokenButton(button->text()));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // Holds the window to the size its layout asks for, so it grows and shrinks as showType shows
    // and hides rows.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab goes through the fields in this order. Boxes hidden for the current type are passed
    // over, so one order serves all three types.
    QWidget* order[] = {m_cmbCoreType,   m_cmbPlate, m_spnA,     m_spnB,      m_spnC,
                        m_spnH,          m_spnOuter, m_spnInner, m_spnHeight, m_cmdSuggest,
                        m_cmdSuggestFit, m_cmdOk,    m_cmdCancel};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_cmbCoreType->setFocus();
}

// The combo boxes and spin boxes report changes made by the program as well as by the user. A spin
// box stays silent when it is set to the value it already has.
void FrmCore::createConnections()
{
    connect(m_cmbCoreType, &QComboBox::currentIndexChanged, this, &FrmCore::cmbCoreType_Click);
    connect(m_cmbPlate, &QComboBox::currentIndexChanged, this, &FrmCore::cmbPlate_Click);
    for (QDoubleSpinBox* spin :
         {m_spnA, m_spnB, m_spnC, m_spnH, m_spnOuter, m_spnInner, m_spnHeight})
        connect(spin, &QDoubleSpinBox::valueChanged, this, &FrmCore::Sizes_Change);
    connect(m_cmdSuggest, &QPushButton::clicked, this, &FrmCore::cmdSuggest_Click);
    connect(m_cmdSuggestFit, &QPushButton::clicked, this, &FrmCore::cmdSuggestFit_Click);
    connect(m_cmdOk, &QPushButton::clicked, this, &FrmCore::cmdOk_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FrmCore::cmdCancel_Click);
}

CoreType FrmCore::chosenType() const
{
    return CoreType(m_cmbCoreType->currentData().toInt());
}

// The plate box keeps its selection while it is hidden, so the type is asked first: a U core or a
// toroid must not pick up a plate left chosen from before.
int FrmCore::chosenPlate() const
{
    return chosenType() == CoreType::EI ? m_cmbPlate->currentData().toInt() : -1;
}

// Fills the whole dialog from a core. The order matters: type, plate, showType, and only then the
// sizes, because showType ends in cmbPlate_Click, which overwrites the sizes of a plate.
void FrmCore::showCore(const CoreGeometry& core)
{
    {
        // Without the blocker cmbCoreType_Click would run here, convert the old sizes still in the
        // boxes and call showCore again from inside itself.
        const QSignalBlocker quiet(m_cmbCoreType);
        m_cmbCoreType->setCurrentIndex(m_cmbCoreType->findData(int(core.type)));
    }
    const Plate* plate = core.type == CoreType::EI ? FindPlate(core.plate) : nullptr;
    // Pointer arithmetic gives the index, which relies on FindPlate pointing into the same array
    // that Plates() covers.
    const int index = plate ? int(plate - Plates().data()) : -1;
    {
        // The plate's handler must not run before showType has set up the page; showType calls it
        // itself.
        const QSignalBlocker quiet(m_cmbPlate);
        m_cmbPlate->setCurrentIndex(m_cmbPlate->findData(index));
    }
    showType();
    if (core.type == CoreType::Toroid) {
        m_spnOuter->setValue(core.outer);
        m_spnInner->setValue(core.inner);
        m_spnHeight->setValue(core.height);
    } else {
        // For a plate, cmbPlate_Click has already written a, c and h.
        if (!plate) {
            m_spnA->setValue(core.a);
            m_spnC->setValue(core.c);
            m_spnH->setValue(core.h);
        }
        // Needed for a plate too: cmbPlate_Click has just set the stack to the plate's own a. For
        // a = 20 and a stack of 40 it wrote b = 20, and this line puts 40 back.
        m_spnB->setValue(core.b);
    }
    Sizes_Change();
}

CoreGeometry FrmCore::core() const
{
    return coreOf(chosenType());
}

// Reads the boxes as a core of the given type rather than of the chosen one. cmbCoreType_Click
// needs that, since the type box has already moved on while the boxes still hold the old sizes.
CoreGeometry FrmCore::coreOf(CoreType type) const
{
    if (type == CoreType::Toroid) {
        CoreGeometry ring;
        ring.type = type;
        ring.outer = m_spnOuter->value();
        ring.inner = m_spnInner->value();
        ring.height = m_spnHeight->value();
        return ring;
    }
    // Read straight from the plate box and not through chosenPlate, which would answer for the
    // type now chosen instead of `type`.
    const int index = type == CoreType::EI ? m_cmbPlate->currentData().toInt() : -1;
    if (index >= 0)
        return PlateCore(Plates()[index], m_spnB->value());
    // The empty plate name marks sizes of one's own; a, b, c and h follow in that order.
    CoreGeometry own{std::string(), m_spnA->value(), m_spnB->value(), m_spnC->value(),
                     m_spnH->value()};
    own.type = type;
    return own;
}

// Another type starts from a core of about the same Sc and So.
void FrmCore::cmbCoreType_Click()
{
    const CoreType type = chosenType();
    if (type == m_shownType)
        return;
    // The old sizes are read in full before showCore begins to overwrite the boxes and
    // m_shownType.
    showCore(ConvertedCore(coreOf(m_shownType), type));
}

// Each type shows its own sizes, named as they are measured on it.
void FrmCore::showType()
{
    const CoreType type = chosenType();
    m_shownType = type;
    const bool toroid = type == CoreType::Toroid;
    m_plateCaption->setVisible(type == CoreType::EI);
    m_cmbPlate->setVisible(type == CoreType::EI);
    for (int i = 0; i < m_sizeCaptions.size(); ++i) {
        // Indices 0 to 3 belong to E-I and U cores, 4 and up to the toroid.
        const bool ring = i >= int(std::size(SizeRows));
        QLabel* caption = m_sizeCaptions[i];
        caption->setVisible(ring == toroid);
        caption->buddy()->setVisible(ring == toroid);
        // The toroid's captions have one wording, so nothing is left to rename.
        if (ring)
            continue;
        const ControlRow& row = type == CoreType::U ? SizeRows[i].u : SizeRows[i].ei;
        caption->setText(tr(row.caption));
        caption->buddy()->setToolTip(tr(row.toolTip));
        caption->buddy()->setAccessibleName(SpokenName(tr(row.caption)));
    }
    m_scCaption->setText(tr(toroid ? ToroidSc : ReadoutRows[0].caption));
    m_soCaption->setText(tr(toroid ? ToroidSo : ReadoutRows[1].caption));
    // Sets which boxes are read-only for the new type and refreshes the readouts.
    cmbPlate_Click();
}

// A plate fixes the leg and the window; only the stack is the user's.
void FrmCore::cmbPlate_Click()
{
    const int index = chosenPlate();
    const bool own = index < 0;
    for (QDoubleSpinBox* spin : {m_spnA, m_spnC, m_spnH}) {
        // Read-only stops the user's typing, not setValue, so the plate's own sizes can still be
        // written below.
        spin->setReadOnly(!own);
        spin->setButtonSymbols(own ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
    }
    if (!own) {
        const Plate& plate = Plates()[index];
        m_spnA->setValue(plate.a);
        m_spnC->setValue(plate.c());
        m_spnH->setValue(plate.h());
        // A newly chosen plate starts with a square section: a = 20 gives b = 20 and Sc = 4 cm².
        // The stack entered before is lost.
        m_spnB->setValue(plate.a);
    }
    // Called outright because going from a plate to one's own sizes changes no value, so no box
    // would report anything.
    Sizes_Change();
}

void FrmCore::Sizes_Change()
{
    const CoreGeometry chosen = core();
    m_lblCoreNeed->setText(shownFixed(m_need));
    // Equal diameters are refused too, since they leave a ring without iron. The areas are not
    // worked out for such a core.
    if (chosen.type == CoreType::Toroid && !(chosen.inner < chosen.outer)) {
        for (QLabel* readout : {m_lblCoreSc, m_lblCoreSo, m_lblCoreScSo})
            readout->setText(QStringLiteral("—"));
        m_lblCoreVerdict->setText(tr("d должен быть меньше D"));
        SetTextColour(m_lblCoreVerdict, RedText);
        return;
    }
    const double sc = CoreSc(chosen);
    const double so = CoreSo(chosen);
    m_lblCoreSc->setText(shownFixed(sc));
    m_lblCoreSo->setText(shownFixed(so));
    m_lblCoreScSo->setText(shownFixed(sc * so));
    // A core that just meets the need passes: 4 cm² by 3 cm² gives 12 cm⁴, enough for a need of
    // 12. A need of zero is met by any core.
    const bool fits = sc * so >= m_need;
    m_lblCoreVerdict->setText(fits ? tr("подойдет") : tr("слабоват"));
    SetTextColour(m_lblCoreVerdict, fits ? BlueText : RedText);
}

// A suggestion is always of the E-I catalogue.
void FrmCore::showSuggestion(const CoreSuggestion& suggestion, const QString& noneFits)
{
    // Only a found plate changes the dialog; the other outcomes show a message and leave the sizes
    // as they were.
    switch (suggestion.outcome) {
    case SuggestionOutcome::NothingNeeded:
        ShowMessage(this, tr("Сначала введите вторичные обмотки: требуемое Sc·So пока равно нулю."),
                    QMessageBox::Information);
        return;
    case SuggestionOutcome::NoPlateFits:
        ShowMessage(this, noneFits, QMessageBox::Information);
        return;
    case SuggestionOutcome::Found:
        // Goes through showCore, so a dialog showing a U core or a toroid turns to the E-I page
        // with the plate selected.
        showCore(PlateCore(*suggestion.plate, suggestion.b));
        return;
    }
}

void FrmCore::cmdSuggest_Click()
{
    showSuggestion(SuggestCore(m_need),
                   tr("Ни одна пластина каталога не подходит: задайте свои размеры."));
}

void FrmCore::cmdSuggestFit_Click()
{
    // The same outcomes as the search by load, but the windings and I1 take part, so this one can
    // fail where the other finds a plate.
    showSuggestion(SuggestFittingCore(m_design, m_I1, m_need),
                   tr("Ни на одном сердечнике каталога обмотки не умещаются: уменьшите токи или "
                      "возьмите свои размеры"));
}

void FrmCore::cmdOk_Click()
{
    // Checked again here because Sizes_Change only shows its verdict and leaves Ok enabled. A core
    // too weak for the load is still accepted: that verdict is advice.
    const CoreGeometry chosen = core();
    if (chosen.type == CoreType::Toroid && !(chosen.inner < chosen.outer)) {
        ShowMessage(this, tr("Внутренний диаметр тороида d должен быть меньше наружного D."),
                    QMessageBox::Warning);
        return;
    }
    // An area of 0.0025 cm², for example, would be written as 0.00 and read as no core at all.
    if (CoreSc(chosen) < SmallestCoreEntry || CoreSo(chosen) < SmallestCoreEntry) {
        ShowMessage(this,
                    tr("Sc или So этого сердечника меньше 0,005 кв. см: с двумя знаками после "
                       "запятой оно записалось бы как ноль. Увеличьте размеры."),
                    QMessageBox::Warning);
        return;
    }
    // The sizes stay in the widgets after closing, so the caller can still ask core().
    accept();
}

// Esc does not come through here: QDialog calls reject() for it by itself.
void FrmCore::cmdCancel_Click()
{
    reject();
}
