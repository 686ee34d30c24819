/*
 * Lets the user settle a transformer core, by kind, by catalogue plate or by sizes of one's own,
 * and judges it as it changes. The widgets hold the state: core() rebuilds the core from them, and
 * Sizes_Change refreshes the areas, the need, the verdict and the load. showCore goes the other
 * way, from a core to the widgets, through showKind, cmbPlate_Click and Sizes_Change in turn. The
 * searches put what they find through showCore and only then record the flux density or plate
 * steel that came with it, since Sizes_Change drops a record that does not match the core in the
 * widgets. Ok closes the dialog only for a core that is possible and whose Sc and So are not too
 * small to write down.
 */
#include "corepickerdialog.h"

#include "buildwindingsheet.h"
#include "corecatalogue.h"
#include "corefit.h"
#include "coregeometry.h"
#include "corepages.h"
#include "decimalseparator.h"
#include "designedits.h"
#include "designsearch.h"
#include "designverdicts.h"
#include "guidepages.h"
#include "kindcatalogue.h"
#include "messagebox.h"
#include "methodsizing.h"
#include "numbertext.h"
#include "overloaded.h"
#include "sheettexts.h"
#include "spokenname.h"
#include "textcolour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>

namespace {

// clang-format off
constexpr FormRow TypeRow =
    {"cmbCoreType", QT_TRANSLATE_NOOP("CorePickerDialog", "&Тип сердечника:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Форма сердечника: Ш-образный из пластин или ленточный, П-образный ленточный или тороид")};

constexpr FormRow PlateRow =
    {"cmbPlate", QT_TRANSLATE_NOOP("CorePickerDialog", "Пластина:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Стандартная Ш-пластина без отхода или свои размеры сердечника")};

// Sizes of one's own of a Ш core may be those of a tape-wound ШЛ core, of
// grain-oriented strip; catalogue plates are stamped.
constexpr FormRow TapeWoundRow =
    {"chkTapeWound", QT_TRANSLATE_NOOP("CorePickerDialog", "Ленточный (ШЛ)"), QT_TRANSLATE_NOOP("CorePickerDialog", "Сердечник ШЛ, навитый из текстурованной ленты и разрезанный, а не набранный из пластин: сталь по умолчанию — M-6"), nullptr, "p-ei"};

// What the core gives, as the picker works it out; the captions of Sc and So
// are the kind's own.
constexpr FormRow ReadoutRows[] = {
    {"lblCoreSc", nullptr, QT_TRANSLATE_NOOP("CorePickerDialog", "Площадь сечения сердечника, кв. см")},
    {"lblCoreSo", nullptr, QT_TRANSLATE_NOOP("CorePickerDialog", "Площадь окна сердечника, кв. см")},
    {"lblCoreScSo", QT_TRANSLATE_NOOP("CorePickerDialog", "Sc·So:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Произведение площадей сечения и окна этого сердечника")},
    {"lblCoreNeed", QT_TRANSLATE_NOOP("CorePickerDialog", "Нужно не менее:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Произведение Sc·So, которое нужно для мощности Ваших обмоток")},
    {"lblCoreVerdict", QT_TRANSLATE_NOOP("CorePickerDialog", "Сердечник:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Подойдет ли этот сердечник по мощности и по току холостого хода при повышенной сети")},
};
// clang-format on

// A need beyond the doubles, as a load near their end asks at a lower flux
// density, has no figure to show.
QString shownFixed(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("—");
    return QString::fromStdString(ShownFixed(value, LocaleDecimalSeparator()));
}

// Rounds to the decimals asked and uses the locale's separator: 1.6 with two decimals reads "1,60"
// where the separator is a comma.
QString fixed(double value, int decimals)
{
    return QString::fromStdString(FixedText(value, decimals, LocaleDecimalSeparator()));
}

// "Ш32×40": a catalogue plate and its stack.
QString nameOf(const PlateStack& core)
{
    //: A catalogue core: %1 the plate (Ш32), %2 its stack in mm.
    return QCoreApplication::translate("CorePickerDialog", "%1×%2")
        .arg(QString::fromUtf8(core.plate->name))
        .arg(core.b);
}

// mm, one decimal
constexpr SettingRange CoreSizeRange{SmallestCoreSize, LargestCoreSize, 1, 1};

} // namespace

// `need` is the Sc·So required under the conditions of `design`; Sizes_Change rescales it when a
// suggestion brings another flux density. The order of the calls matters: the connections need the
// widgets, and showCore fills in the fields, the captions and the verdict that createWidgets
// leaves unset.
CorePickerDialog::CorePickerDialog(const Core& shown, double need, const Design& design, double I1,
                                   QWidget* parent)
    : QDialog(parent), m_form(this, "CorePickerDialog", WithGuideHint), m_need(need),
      m_design(design), m_I1(I1)
{
    setObjectName("frmCore");
    setWindowTitle(tr("Сердечник"));
    setModal(true);
    createWidgets();
    createConnections();
    showCore(shown);
}

void CorePickerDialog::createWidgets()
{
    auto* grid = new QGridLayout;
    int line = 0;
    // `line` is captured by reference, so rows placed by this lambda and rows placed by hand below
    // go on from one count. A row added without advancing it would land on top of the next one.
    const auto addRow = [this, grid, &line](const FormRow& row, QWidget* control) {
        const FormLine added = m_form.add(row, control);
        grid->addWidget(added.caption, line, 0);
        grid->addWidget(added.field, line, 1);
        ++line;
        return added.caption;
    };

    m_cmbCoreType = new QComboBox(this);
    // Items go in page by page, so an index in this box is also an index into CorePages().
    // chosenKind and showCore rely on that.
    for (const CorePage& page : CorePages()) {
        m_cmbCoreType->addItem(tr(page.item));
        m_cmbCoreType->setItemData(m_cmbCoreType->count() - 1, tr(page.itemTip), Qt::ToolTipRole);
    }
    addRow(TypeRow, m_cmbCoreType);

    m_cmbPlate = new QComboBox(this);
    // The data of an item, not its position, tells the plate: -1 for sizes of one's own, otherwise
    // the index into Plates(). Plate 0 stands at position 1, so read currentData(), not
    // currentIndex().
    m_cmbPlate->addItem(tr("Свои размеры"), -1);
    const auto plates = Plates();
    for (std::size_t i = 0; i < plates.size(); ++i)
        m_cmbPlate->addItem(
            //: A plate in the list: %1 its Russian name (Ш20), %2 its E-I name (EI60).
            tr("%1 (%2)").arg(QString::fromUtf8(plates[i].name),
                              QString::fromUtf8(plates[i].eiName)),
            int(i));
    // The box beside the plates' list, which it goes with: sizes of one's own only.
    m_plateCaption = m_form.add(PlateRow, m_cmbPlate).caption;
    m_chkTapeWound = new QCheckBox(this);
    m_form.add(TapeWoundRow, m_chkTapeWound);
    auto* plateLine = new QHBoxLayout;
    plateLine->addWidget(m_cmbPlate, 1);
    plateLine->addWidget(m_chkTapeWound);
    grid->addWidget(m_plateCaption, line, 0);
    grid->addLayout(plateLine, line++, 1);

    // Takes `line` by reference and leaves it past the last size, so the rule below follows
    // however many sizes the pages have.
    createSizes(grid, line);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    grid->addWidget(rule, line++, 0, 1, 2);

    createReadouts(grid, line);
    m_lblCapacity = new QLabel(this);
    m_lblCapacity->setObjectName("lblCapacity");
    m_lblCapacity->setTextFormat(Qt::PlainText);
    m_lblCapacity->setToolTip(tr("Наибольшая нагрузка — сумма U·I вторичных обмоток, — которую "
                                 "этот сердечник несет при условиях расчета"));
    SetTextColour(m_lblCapacity, BlueText);
    grid->addWidget(m_lblCapacity, line++, 0, 1, 2);
    // One label serves three records: m_suggested, m_kindInduction and m_steelCore. Whichever is
    // dropped in Sizes_Change has to clear and hide the text it put here.
    m_lblSuggestedDesign = new QLabel(this);
    m_lblSuggestedDesign->setObjectName("lblSuggestedDesign");
    m_lblSuggestedDesign->setTextFormat(Qt::PlainText);
    m_lblSuggestedDesign->setWordWrap(true);
    m_lblSuggestedDesign->setToolTip(tr("Сердечник и индукция, подобранные вместе: Ok запишет "
                                        "индукцию в условия расчета"));
    SetTextColour(m_lblSuggestedDesign, BlueText);
    m_lblSuggestedDesign->hide();
    grid->addWidget(m_lblSuggestedDesign, line++, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    createButtons();

    const DialogButtons buttons =
        AddOkAndCancel(this, tr("Записать Sc и So этого сердечника в главное окно"));
    m_cmdOk = buttons.ok;
    m_cmdCancel = buttons.cancel;
    // The searches on a line of their own above Ok and Cancel.
    auto* searches = new QHBoxLayout;
    for (QPushButton* search : {m_cmdSuggest, m_cmdSuggestFit, m_cmdSuggestDesign})
        searches->addWidget(search);
    // The whole supply beside Ok, which it takes the place of.
    buttons.line->insertWidget(0, m_cmdDesignSupply);
    searches->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(searches);
    layout->addLayout(buttons.line);
    // Keeps the dialog at its size hint, so it grows and shrinks by itself as showKind hides rows
    // and as the suggestion label comes and goes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Tab order follows the form from top to bottom. The sizes join in the order createSizes made
    // them, and those of other kinds, being hidden, are passed over by the Tab key.
    QList<QWidget*> order{m_cmbCoreType, m_cmbPlate, m_chkTapeWound};
    for (QDoubleSpinBox* spin : std::as_const(m_sizes))
        order << spin;
    order << m_cmdSuggest << m_cmdSuggestFit << m_cmdSuggestDesign << m_cmdDesignSupply << m_cmdOk
          << m_cmdCancel;
    // Links each widget to the one before it, so the loop starts from the second.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_cmbCoreType->setFocus();
}

// One line a size, for the sizes of every kind; kinds measured alike (the
// leg and window of E-I and U cores) share theirs, each showing its own
// caption.
void CorePickerDialog::createSizes(QGridLayout* grid, int& line)
{
    for (const CorePage& page : CorePages()) {
        for (const SizeField& field : page.fields) {
            // The object name is what makes two fields the same. A field that an earlier page
            // already made is found here and skipped, so a second page naming it gets the same
            // spin box and adds no row.
            if (size(field.name))
                continue;
            const FormLine added =
                m_form.add({field.name, field.caption, field.toolTip, &CoreSizeRange, page.guide});
            // The cast is unchecked: it counts on the form making a QDoubleSpinBox for a row that
            // has a range.
            m_sizes << static_cast<QDoubleSpinBox*>(added.field);
            // Parallel to m_sizes: the caption at i belongs to the spin box at i, and showKind
            // walks the two by one index. Append to both or to neither.
            m_sizeCaptions << added.caption;
            grid->addWidget(added.caption, line, 0);
            grid->addWidget(added.field, line, 1);
            ++line;
        }
    }
}

void CorePickerDialog::createReadouts(QGridLayout* grid, int& line)
{
    // In the order of ReadoutRows, whose row i describes label i. The first two must stay Sc and
    // So, because the captions below are told apart by that index.
    std::array<QLabel**, 5> readouts{&m_lblCoreSc, &m_lblCoreSo, &m_lblCoreScSo, &m_lblCoreNeed,
                                     &m_lblCoreVerdict};
    for (std::size_t i = 0; i < readouts.size(); ++i) {
        const FormRow& row = ReadoutRows[i];
        auto* value = new QLabel(this);
        value->setTextFormat(Qt::PlainText);
        // A verdict that names why and what to do wraps within the dialog.
        value->setWordWrap(readouts[i] == &m_lblCoreVerdict);
        value->setObjectName(QString::fromLatin1(row.name));
        SetTextColour(value, BlueText);
        *readouts[i] = value;
        auto* caption = new QLabel(this);
        caption->setBuddy(value);
        // The captions of Sc and So are the kind's own.
        const char* text = row.caption ? row.caption
                           : i == 0    ? CorePages()[0].scCaption
                                       : CorePages()[0].soCaption;
        // For Sc and So this is only a first caption, taken from page 0; showKind describes them
        // again for the kind really shown.
        m_form.describe(caption, value, text, row.toolTip, nullptr);
        if (i == 0)
            m_scCaption = caption;
        else if (i == 1)
            m_soCaption = caption;
        grid->addWidget(caption, line, 0);
        grid->addWidget(value, line, 1);
        ++line;
    }
}

void CorePickerDialog::createButtons()
{
    m_cmdSuggest = new QPushButton(tr("&Подобрать"), this);
    m_cmdSuggest->setObjectName("cmdSuggest");
    m_cmdSuggest->setToolTip(tr("Выбрать самый легкий стандартный сердечник для Ваших обмоток"));
    m_cmdSuggestFit = new QPushButton(tr("Подобрать по &намотке"), this);
    m_cmdSuggestFit->setObjectName("cmdSuggestFit");
    m_cmdSuggestFit->setToolTip(tr("Выбрать самый легкий стандартный сердечник, в окне которого "
                                   "Ваши обмотки умещаются"));
    m_cmdSuggestDesign = new QPushButton(tr("Подобрать сердечник и &индукцию"), this);
    m_cmdSuggestDesign->setObjectName("cmdSuggestDesign");
    m_cmdSuggestDesign->setToolTip(
        tr("Выбрать самый легкий стандартный сердечник вместе с индукцией от 1,70 до 1,00 Тл: "
           "обмотки умещаются, не греются выше своей температуры, а при повышенной сети "
           "сердечник не уходит в насыщение: ток холостого хода растет не больше чем вдвое. Ok "
           "запишет и индукцию"));
    m_cmdDesignSupply = new QPushButton(tr("Рассчитать &блок питания"), this);
    m_cmdDesignSupply->setObjectName("cmdDesignSupply");
    m_cmdDesignSupply->setToolTip(tr("Подобрать сердечник, индукцию и обмотки выпрямителей всего "
                                     "блока питания вместе (Ctrl+D)"));
    // The spoken name is made from the button's text, so this has to come after the texts are set.
    for (QPushButton* button :
         {m_cmdSuggest, m_cmdSuggestFit, m_cmdSuggestDesign, m_cmdDesignSupply})
        button->setAccessibleName(SpokenButton(button->text()));
    // Ends the dialog with a result of its own, apart from those of Ok and Cancel. The checks in
    // cmdOk_Click are not run on this way out.
    connect(m_cmdDesignSupply, &QPushButton::clicked, this, [this] { done(SupplyAsked); });
}

void CorePickerDialog::createConnections()
{
    connect(m_cmbCoreType, &QComboBox::currentIndexChanged, this,
            &CorePickerDialog::cmbCoreType_Click);
    connect(m_cmbPlate, &QComboBox::currentIndexChanged, this, &CorePickerDialog::cmbPlate_Click);
    // The box and the spin boxes share one slot, which takes no argument: it reads the whole core
    // from the widgets again, whichever of them changed.
    connect(m_chkTapeWound, &QCheckBox::toggled, this, &CorePickerDialog::Sizes_Change);
    for (QDoubleSpinBox* spin : std::as_const(m_sizes))
        connect(spin, &QDoubleSpinBox::valueChanged, this, &CorePickerDialog::Sizes_Change);
    connect(m_cmdSuggest, &QPushButton::clicked, this, &CorePickerDialog::cmdSuggest_Click);
    connect(m_cmdSuggestFit, &QPushButton::clicked, this, &CorePickerDialog::cmdSuggestFit_Click);
    connect(m_cmdSuggestDesign, &QPushButton::clicked, this,
            &CorePickerDialog::cmdSuggestDesign_Click);
    connect(m_cmdOk, &QPushButton::clicked, this, &CorePickerDialog::cmdOk_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &CorePickerDialog::cmdCancel_Click);
}

// Finds a size by its object name among those of every kind, shown or hidden. Gives nullptr for an
// unknown name, which createSizes uses as its test; the other callers pass names from the pages
// and use the result unchecked.
QDoubleSpinBox* CorePickerDialog::size(const char* name) const
{
    for (QDoubleSpinBox* spin : m_sizes)
        if (spin->objectName() == QLatin1StringView(name))
            return spin;
    return nullptr;
}

int CorePickerDialog::chosenKind() const
{
    // A combo box with nothing selected has index -1; taking 0 instead keeps the result usable as
    // an index into CorePages().
    return std::max(0, m_cmbCoreType->currentIndex());
}

int CorePickerDialog::chosenPlate() const
{
    // The plate list keeps its selection while hidden, so a kind without plates has to answer -1
    // here whatever the list still holds.
    return CorePages()[chosenKind()].plates ? m_cmbPlate->currentData().toInt() : -1;
}

// Puts a core into the widgets. The three selectors are set first with their signals blocked, then
// showKind lays out the fields, and the sizes come last. Writing the sizes earlier would lose the
// stack, which cmbPlate_Click sets anew for a plate.
void CorePickerDialog::showCore(const Core& core)
{
    const CorePage& page = PageOf(core);
    {
        // Unblocked, the change would run cmbCoreType_Click, which would convert the core shown
        // before and put that in place of the one asked for.
        const QSignalBlocker quiet(m_cmbCoreType);
        m_cmbCoreType->setCurrentIndex(PageIndex(core));
    }
    const Plate* plate = CataloguePlate(core);
    {
        const QSignalBlocker quiet(m_cmbPlate);
        // The distance from the start of Plates() is the plate's index, the same number its item
        // carries: the third plate gives 2. This needs CataloguePlate to point into that very
        // array, not at a copy.
        m_cmbPlate->setCurrentIndex(
            m_cmbPlate->findData(plate ? int(plate - Plates().data()) : -1));
    }
    {
        const QSignalBlocker quiet(m_chkTapeWound);
        // Cores of other kinds may count as tape-wound too, but the box speaks only of the Ш kind,
        // so it stays clear for them.
        m_chkTapeWound->setChecked(TraitsOf(core).tapeWound &&
                                   std::holds_alternative<EICore>(core));
    }
    showKind();
    // A plate has set the sizes it fixes.
    const QList<double> values = FieldValues(core);
    // values[i] belongs to fields[i]. With a plate only the sizes it leaves free are written: for
    // Ш32×40 cmbPlate_Click has just set the stack to the plate's own a, and this puts the 40 in
    // its place.
    for (std::size_t i = 0; i < page.fields.size(); ++i)
        if (!(plate && page.fields[i].fixedByPlate))
            size(page.fields[i].name)->setValue(values.value(qsizetype(i)));
    // A spin box signals only when its value really changes. This call makes sure the readouts are
    // fresh even when every size was already in place.
    Sizes_Change();
}

Core CorePickerDialog::core() const
{
    return coreOfKind(chosenKind());
}

// Reads the core as one of `kind`, which need not be the kind now selected: cmbCoreType_Click asks
// for the kind just left, whose spin boxes still hold their values.
Core CorePickerDialog::coreOfKind(int kind) const
{
    const CorePage& page = CorePages()[kind];
    QList<double> values;
    for (const SizeField& field : page.fields)
        values << size(field.name)->value();
    // Goes by the page of `kind`, where chosenPlate would go by the box. During a change of kind
    // the two differ, and a plate of the kind left would be missed.
    const int plate = page.plates ? m_cmbPlate->currentData().toInt() : -1;
    return CoreOfFields(page, values, plate >= 0 ? &Plates()[plate] : nullptr,
                        m_chkTapeWound->isChecked());
}

// Another kind starts from a core of about the same Sc and So.
void CorePickerDialog::cmbCoreType_Click()
{
    const int kind = chosenKind();
    if (kind == m_shownKind)
        return;
    // The box already stands at the new kind, while m_shownKind is still the old one until
    // showKind runs. That lag is what lets the old core be read from the widgets before it is
    // converted.
    showCore(ConvertedCore(coreOfKind(m_shownKind), CorePages()[kind].kind));
}

// Each kind shows its own sizes, named as they are measured on it.
void CorePickerDialog::showKind()
{
    // From here on the fields belong to this kind; the next change of kind reads them back under
    // this index.
    m_shownKind = chosenKind();
    const CorePage& page = CorePages()[m_shownKind];
    m_plateCaption->setVisible(page.plates);
    m_cmbPlate->setVisible(page.plates);
    m_chkTapeWound->setVisible(page.plates);
    for (qsizetype i = 0; i < m_sizes.size(); ++i) {
        QDoubleSpinBox* spin = m_sizes[i];
        const SizeField* field = nullptr;
        for (const SizeField& f : page.fields)
            if (spin->objectName() == QLatin1StringView(f.name))
                field = &f;
        // A spin box whose name is not on the page leaves `field` null and is hidden with its
        // caption. It keeps its value meanwhile.
        spin->setVisible(field);
        m_sizeCaptions[i]->setVisible(field);
        // A shared spin box still carries the caption and tip of the kind shown before, so they
        // are set again for this one.
        if (field)
            m_form.describe(m_sizeCaptions[i], spin, field->caption, field->toolTip, page.guide);
    }
    m_form.describe(m_scCaption, m_lblCoreSc, page.scCaption, ReadoutRows[0].toolTip, nullptr);
    m_form.describe(m_soCaption, m_lblCoreSo, page.soCaption, ReadoutRows[1].toolTip, nullptr);
    // The new page may or may not allow plates, so which sizes are locked has to be worked out
    // again; this call also refreshes the readouts.
    cmbPlate_Click();
}

// A plate fixes the leg and the window; only the stack is the user's.
void CorePickerDialog::cmbPlate_Click()
{
    const CorePage& page = CorePages()[chosenKind()];
    const int index = chosenPlate();
    const bool own = index < 0;
    // A plate is stamped, so the box is cleared as well as disabled; a tick left from sizes of
    // one's own would otherwise still be there on going back to them. The signal is blocked
    // because Sizes_Change runs at the end anyway.
    m_chkTapeWound->setEnabled(own);
    if (!own) {
        const QSignalBlocker quiet(m_chkTapeWound);
        m_chkTapeWound->setChecked(false);
    }
    for (QDoubleSpinBox* spin : std::as_const(m_sizes)) {
        bool fixed = false;
        for (const SizeField& field : page.fields)
            fixed = fixed || (!own && field.fixedByPlate &&
                              spin->objectName() == QLatin1StringView(field.name));
        // Read-only rather than disabled: a size fixed by the plate can still be read and focused,
        // and setValue from code still works on it.
        spin->setReadOnly(fixed);
        spin->setButtonSymbols(fixed ? QAbstractSpinBox::NoButtons
                                     : QAbstractSpinBox::UpDownArrows);
    }
    if (!own) {
        const Plate& plate = Plates()[index];
        // A newly chosen plate starts with a stack equal to its own a, so a plate whose a is 32
        // starts as 32×32. Any stack the user had before is replaced.
        const QList<double> values = FieldValues(PlateCore(plate, plate.a));
        // Each setValue that changes something runs Sizes_Change on a core that is half old and
        // half new. Such a passing core can drop a recorded suggestion, which is why the searches
        // record theirs only after showCore.
        for (std::size_t i = 0; i < page.fields.size(); ++i)
            size(page.fields[i].name)->setValue(values.value(qsizetype(i)));
    }
    Sizes_Change();
}

// First drops the records that no longer match the core, then works out the conditions from what
// is left, then fills the readouts. The order matters: a stale suggestion would lend its flux
// density to a core it was not found for.
void CorePickerDialog::Sizes_Change()
{
    const Core chosen = core();
    // The comparison is exact, so a suggestion lasts only while the core read back from the
    // widgets equals the one the search gave.
    if (m_kindInduction && !(chosen == m_kindInduction->first)) {
        m_kindInduction.reset();
        m_lblSuggestedDesign->clear();
        m_lblSuggestedDesign->hide();
    }
    // A core changed by hand leaves the flux density suggested with another.
    if (m_steelCore && !(chosen == *m_steelCore)) {
        m_steelCore.reset();
        // While m_suggested still stands, the label shows its text, and the check below decides
        // its fate.
        if (!m_suggested) {
            m_lblSuggestedDesign->clear();
            m_lblSuggestedDesign->hide();
        }
    }
    // The suggestion holds a plate and a stack, not a Core, so one is built from them to compare.
    if (m_suggested &&
        !(chosen == Core(PlateCore(*m_suggested->core.plate, m_suggested->core.b)))) {
        m_suggested.reset();
        m_lblSuggestedDesign->clear();
        m_lblSuggestedDesign->hide();
    }
    const DesignConditions conditions = shownConditions();
    // m_need was worked out under the design's own conditions. The ratio carries it over to those
    // shown: a turns factor greater by a tenth turns a need of 100 into 110, and with no
    // suggestion the ratio is 1.
    const double need = m_need * (TurnsFactor(conditions) / TurnsFactor(m_design.conditions));
    m_lblCoreNeed->setText(shownFixed(need));
    // The areas of such a core mean nothing, so every figure that rests on them gets a dash and
    // the rest is skipped. A page may have no text for this case, so IsPossible must hold for all
    // sizes of a kind whose page has none.
    if (!IsPossible(chosen)) {
        for (QLabel* readout : {m_lblCoreSc, m_lblCoreSo, m_lblCoreScSo})
            readout->setText(QStringLiteral("—"));
        m_lblCoreVerdict->setText(tr(PageOf(chosen).impossible));
        SetTextColour(m_lblCoreVerdict, RedText);
        m_lblCapacity->setText(tr("Нагрузка до %1 Вт").arg(QStringLiteral("—")));
        return;
    }
    const double sc = CoreSc(chosen);
    const double so = CoreSo(chosen);
    m_lblCoreSc->setText(shownFixed(sc));
    m_lblCoreSo->setText(shownFixed(so));
    m_lblCoreScSo->setText(shownFixed(sc * so));
    // A core exactly at the need still fits.
    const bool fits = sc * so >= need;
    // Enough Sc·So is not enough where the core saturates at the mains' high end.
    const std::optional<double> saturatesAt =
        fits ? saturatingMains(chosen, conditions) : std::nullopt;
    if (saturatesAt)
        m_lblCoreVerdict->setText(
            tr("слабоват: при %1 В насыщается — «Подобрать сердечник и индукцию»")
                .arg(QLocale().toString(*saturatesAt, 'f', 0)));
    else
        m_lblCoreVerdict->setText(fits ? tr("подойдет") : tr("слабоват"));
    SetTextColour(m_lblCoreVerdict, fits && !saturatesAt ? BlueText : RedText);
    // Uses the same conditions as the need above, so both figures speak of the same flux density.
    m_lblCapacity->setText(
        tr("Нагрузка до %1 Вт").arg(shownFixed(LoadCapacity(sc * so, conditions))));
}

// The mains at which the windings on `chosen` drive it into saturation: its
// high end where the sheet's idle verdict says so; nothing where it holds,
// or where the design has no windings yet.
std::optional<double> CorePickerDialog::saturatingMains(const Core& chosen,
                                                        const DesignConditions& conditions) const
{
    // Written as a negation so that a need that is not a number also counts as none.
    if (!(m_need > 0))
        return std::nullopt;
    Design trial = WithCore(m_design, chosen);
    // WithCore keeps the design's own conditions. Without this line the core would be judged at
    // the old flux density and not at the one suggested.
    trial.conditions = conditions;
    const WindingSheet sheet = BuildWindingSheet(trial, MethodPrimaryCurrent(trial));
    if (sheet.empty())
        return std::nullopt;
    switch (IdleVerdictOf(sheet)) {
    case IdleVerdict::Saturated:
        // Saturated already at the nominal mains, so that voltage is named and not the high end.
        return trial.U1;
    case IdleVerdict::SaturatesAtHighMains:
        // The tolerance is in percent: 230 V with 10 gives 253 V.
        return trial.U1 * (1 + conditions.tolerance / 100);
    // An unknown verdict is not held against the core; it passes like a sound one.
    case IdleVerdict::Unknown:
    case IdleVerdict::Sound:
        break;
    }
    return std::nullopt;
}

// The flux density that came with the core shown, or nothing when the design's own is to stay. A
// find by kind is compared with the core again here; m_suggested is not, and relies on
// Sizes_Change having dropped it.
std::optional<double> CorePickerDialog::induction() const
{
    if (m_kindInduction && m_kindInduction->first == core())
        return m_kindInduction->second;
    return m_suggested ? std::optional(m_suggested->induction) : std::nullopt;
}

DesignConditions CorePickerDialog::shownConditions() const
{
    DesignConditions conditions = m_design.conditions;
    conditions.induction = induction().value_or(conditions.induction);
    return conditions;
}

// A suggestion is always of the E-I catalogue.
void CorePickerDialog::showSuggestion(const CoreSuggestion& suggestion, const QString& noneFits)
{
    switch (suggestion.outcome) {
    case SuggestionOutcome::NothingNeeded:
        ShowMessage(this, tr("Сначала введите вторичные обмотки: требуемое Sc·So пока равно нулю."),
                    QMessageBox::Information);
        return;
    case SuggestionOutcome::NoPlateFits:
        ShowMessage(this, noneFits, QMessageBox::Information);
        return;
    case SuggestionOutcome::NoneStaysCool:
        ShowMessage(
            this,
            tr("Ни на одном сердечнике каталога обмотки не остаются в пределах %1 °C; "
               "прохладнее всех %2 — %3 °C. Подберите индукцию (кнопка ниже) или "
               "разрешите более высокую температуру")
                .arg(fixed(m_design.winding.temperature, 0), nameOf(suggestion.coolest),
                     TemperatureBeside(suggestion.coolestTemperature, m_design.winding.temperature,
                                       LocaleDecimalSeparator())),
            QMessageBox::Information);
        return;
    case SuggestionOutcome::Found:
        // showCore comes first: the sizes it passes through would drop a steel note recorded
        // before it.
        showCore(PlateCore(*suggestion.plate, suggestion.b));
        // Stamped plates are not of the strip the design's steel is.
        if (!suggestion.steel.empty() && suggestion.steel != m_design.winding.steel) {
            // Records the core as read back from the widgets, so that the comparison in
            // Sizes_Change is between two cores read in the same way.
            m_steelCore = core();
            m_lblSuggestedDesign->setText(plateSteelNote(suggestion.steel));
            m_lblSuggestedDesign->show();
        }
        return;
    }
}

QString CorePickerDialog::plateSteelNote(const std::string& steel) const
{
    return tr("пластины из стали %1: текстурованная лента %2 в пластины не штампуется")
        .arg(QString::fromStdString(steel), QString::fromStdString(m_design.winding.steel));
}

// A core of the kind shown by its kind and sizes: "ОЛ 110/60–45".
QString CorePickerDialog::kindName(const Core& core) const
{
    const auto mm = [](double value) {
        // The shortest form drops needless decimals: 45 stays "45" and 12.5 keeps its one decimal.
        return QLocale().toString(value, 'f', QLocale::FloatingPointShortest);
    };
    return std::visit(
        Overloaded{
            [&](const EICore& ei) { return tr("ШЛ%1×%2").arg(mm(ei.a), mm(ei.b)); },
            [&](const UCore& u) {
                return tr("ПЛ %1×%2×%3×%4").arg(mm(u.a), mm(u.b), mm(u.c), mm(u.h));
            },
            [&](const RingCore& ring) {
                return tr("ОЛ %1/%2–%3").arg(mm(ring.outer), mm(ring.inner), mm(ring.height));
            },
        },
        core);
}

// The answer of a search over the kind chosen, not over the plates.
void CorePickerDialog::showKindSuggestion(const KindSuggestion& found, bool withInduction)
{
    // No core found leaves the widgets and any earlier suggestion as they were.
    if (!found.core) {
        ShowMessage(this,
                    tr("Ни один сердечник этого вида, от самого малого до самого большого ряда, "
                       "не подходит: задайте свои размеры."),
                    QMessageBox::Information);
        return;
    }
    showCore(*found.core);
    // Only the search that also chose a flux density records one. The other two searches by kind
    // leave the design's own in force.
    if (withInduction) {
        m_kindInduction = std::pair{*found.core, found.induction};
        m_lblSuggestedDesign->setText(
            tr("%1 при %2 Тл: обмотки %3 °C")
                .arg(kindName(*found.core), fixed(found.induction, 2),
                     TemperatureBeside(found.temperature, m_design.winding.temperature,
                                       LocaleDecimalSeparator())));
        m_lblSuggestedDesign->show();
    }
    // showCore has already refreshed the readouts, but before the flux density was recorded. This
    // second pass works out the need, the verdict and the load with it.
    Sizes_Change();
}

void CorePickerDialog::cmdSuggest_Click()
{
    // Checked before either search, so the message is the same for a kind searched by its own
    // sizes and for the plates.
    if (!(m_need > 0)) {
        ShowMessage(this, tr("Сначала введите вторичные обмотки: требуемое Sc·So пока равно нулю."),
                    QMessageBox::Information);
        return;
    }
    // The kind shown chooses the search: some kinds are searched among their own cores, the rest
    // among the catalogue plates, whose answer is a Ш core.
    if (SearchedByKind(core())) {
        showKindSuggestion(LightestOfKind(m_need, core()), false);
        return;
    }
    showSuggestion(SuggestCore(m_need),
                   tr("Ни одна пластина каталога не подходит: задайте свои размеры."));
}

void CorePickerDialog::cmdSuggestFit_Click()
{
    // Without a need the search by kind is passed over whatever the kind, and the catalogue search
    // answers; showSuggestion has the message for an outcome of nothing needed.
    if (m_need > 0 && SearchedByKind(core())) {
        showKindSuggestion(FittingOfKind(m_design, m_I1, m_need, core()), false);
        return;
    }
    showSuggestion(SuggestFittingCore(m_design, m_I1, m_need),
                   tr("Ни на одном сердечнике каталога обмотки не умещаются: уменьшите токи или "
                      "возьмите свои размеры"));
}

void CorePickerDialog::cmdSuggestDesign_Click()
{
    if (m_need > 0 && SearchedByKind(core())) {
        showKindSuggestion(DesignOfKind(m_design, m_I1, core()), true);
        return;
    }
    const DesignSuggestion found = SuggestCoreAndInduction(m_design, m_I1);
    // Formatted before the switch because the refusals quote them too: they name the coolest core
    // and the flux density it was tried at.
    const QString induction = fixed(found.induction, 2);
    const QString heat = TemperatureBeside(found.temperature, m_design.winding.temperature,
                                           LocaleDecimalSeparator());
    switch (found.outcome) {
    case DesignOutcome::NothingNeeded:
        ShowMessage(this, tr("Сначала введите вторичные обмотки: требуемое Sc·So пока равно нулю."),
                    QMessageBox::Information);
        return;
    case DesignOutcome::NoneFits:
        ShowMessage(this,
                    tr("Ни при какой индукции от 1,70 до 1,00 Тл обмотки не умещаются ни на одном "
                       "сердечнике каталога: уменьшите токи или возьмите свои размеры"),
                    QMessageBox::Information);
        return;
    case DesignOutcome::NoneStaysCool:
        ShowMessage(
            this,
            tr("Даже при %1 Тл ни один сердечник каталога не подходит: на самом "
               "прохладном, %2, обмотки нагреваются до %3 °C — выше %4 °C. Разрешите "
               "более высокую температуру или возьмите свои размеры")
                .arg(induction, nameOf(found.core), heat, fixed(m_design.winding.temperature, 0)),
            QMessageBox::Information);
        return;
    case DesignOutcome::PastTheKnee: {
        // Only the figures the sheet knows: past the curve's end it knows none.
        const QString why =
            found.idle && found.highMainsIdle
                ? tr("ток холостого хода при %1 В растет с %2 до %3 мА, больше чем вдвое")
                      .arg(fixed(found.highMains, 0), fixed(1000 * *found.idle, 1),
                           fixed(1000 * *found.highMainsIdle, 1))
                : tr("при %1 В индукция выходит за кривую стали").arg(fixed(found.highMains, 0));
        ShowMessage(this,
                    tr("Даже при %1 Тл ни один сердечник каталога не подходит: на самом "
                       "прохладном, %2, %3 — сердечник уходит в насыщение")
                        .arg(induction, nameOf(found.core), why),
                    QMessageBox::Information);
        return;
    }
    case DesignOutcome::Found:
        break;
    }
    showCore(PlateCore(*found.core.plate, found.core.b));
    // Recorded after showCore, whose passing sizes would have dropped it. The readouts still show
    // the old flux density until the call at the end.
    m_suggested = found;
    QString shown = tr("%1 при %2 Тл: обмотки %3 °C").arg(nameOf(found.core), induction, heat);
    if (found.steel != m_design.winding.steel)
        shown += QStringLiteral(", ") + plateSteelNote(found.steel);
    // The shares are fractions of one: 0.08 reads as 8 %. The figure at the high mains is added
    // only when it is known and the mains have a tolerance at all.
    if (found.idleShare) {
        shown += tr(", ток холостого хода %1 %").arg(fixed(100 * *found.idleShare, 0));
        if (found.highMainsShare && m_design.conditions.tolerance > 0)
            shown += tr(", при %1 В — %2 %")
                         .arg(fixed(found.highMains, 0), fixed(100 * *found.highMainsShare, 0));
    }
    m_lblSuggestedDesign->setText(shown);
    m_lblSuggestedDesign->show();
    Sizes_Change(); // the need and the load at the flux density found
}

// Two refusals keep the dialog open for correction; only a core that passes both is accepted. A
// core judged too weak is not refused, since the verdict is advice and not a condition.
void CorePickerDialog::cmdOk_Click()
{
    const Core chosen = core();
    if (!IsPossible(chosen)) {
        ShowMessage(this, tr(PageOf(chosen).impossibleMessage), QMessageBox::Warning);
        return;
    }
    // Either area alone is enough to refuse. The areas go on with two decimals, where 0.004 sq. cm
    // would read 0.00.
    if (CoreSc(chosen) < SmallestCoreEntry || CoreSo(chosen) < SmallestCoreEntry) {
        const QString smallest =
            QString::fromStdString(FixedText(SmallestCoreEntry, 3, LocaleDecimalSeparator()));
        ShowMessage(this,
                    tr("Sc или So этого сердечника меньше %1 кв. см: с двумя знаками после "
                       "запятой оно записалось бы как ноль. Увеличьте размеры.")
                        .arg(smallest),
                    QMessageBox::Warning);
        return;
    }
    accept();
}

void CorePickerDialog::cmdCancel_Click()
{
    reject();
}
