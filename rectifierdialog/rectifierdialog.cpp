/*
 * Turns the fields of a modal form into a Rectifier, works out the voltage and current its winding
 * needs, and leaves the answer for the caller. A change in a field restarts a zero-interval timer;
 * when it fires, recompute() reads the fields through rectifier(), asks refusal() whether the row
 * may take the circuit, stores the result of fillFor() in m_fill and lets showFill() write the
 * labels. The closing buttons stop that timer and work from the fields directly, since a change
 * may still be waiting. They set m_choice just before the dialog closes, so it has meaning only
 * after an accepting result.
 */
#include "rectifierdialog.h"

#include "decimalseparator.h"
#include "dialogform.h"
#include "guidepages.h"
#include "messagebox.h"
#include "numbertext.h"
#include "rectifierrows.h"
#include "rectifiertexts.h"
#include "sheettexts.h"
#include "spokenname.h"
#include "textcolour.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// clang-format off
const FormRow WindingRow = {"cmbWinding", QT_TRANSLATE_NOOP("RectifierDialog", "Обмотка:"), QT_TRANSLATE_NOOP("RectifierDialog", "Вторичная обмотка, которая питает выпрямитель; у схемы со средней точкой и у двуполярной вторая половина — следующая строка"), nullptr, "r-fields"};
const FormRow CircuitRow = {"cmbCircuit", QT_TRANSLATE_NOOP("RectifierDialog", "Схема:"), QT_TRANSLATE_NOOP("RectifierDialog", "Мост — четыре диода на одной обмотке; со средней точкой — два диода на двух половинах обмотки; однополупериодная — один диод, только для малых токов; двуполярный ±U — мост на обмотке со средней точкой, средняя точка — общий провод, напряжение, ток и емкость задаются на каждое плечо. Нагрузки плеч считаются равными: неравные не рассчитываются"), nullptr, "r-fields"};

// Kept out of ValueRows because its field is a list and not a number; createWidgets() puts it in
// right after the capacitor voltage it qualifies.
const FormRow TargetRow = {"cmbTarget", QT_TRANSLATE_NOOP("RectifierDialog", "Держать:"), QT_TRANSLATE_NOOP("RectifierDialog", "Какое напряжение на конденсаторе должно быть не ниже заданного: среднее при номинальной сети или наименьшее, на дне пульсаций, при пониженной сети. Линейному стабилизатору после конденсатора нужно второе: его выходное напряжение плюс падение на нем"), nullptr, "r-fields"};

// A number field of the form and what of the rectifier it sets.
struct ValueRow
{
    FormRow form;
    // The pointer to member lets one loop copy the fields both ways: showValues() reads through it
    // and rectifier() writes through it. A new number needs just an entry in the table below.
    double Rectifier::*value;
};

// The order here is the order on the form, and two places depend on the contents. RegulatorRow()
// takes the last entry, so a new field goes before spnRegulatorOutput, and createWidgets() makes
// the target list when it meets the entry for udc.
const ValueRow ValueRows[] = {
    {{"spnDcVoltage", QT_TRANSLATE_NOOP("RectifierDialog", "Напряжение на конденсаторе под нагрузкой, В:"), QT_TRANSLATE_NOOP("RectifierDialog", "Постоянное напряжение, которое нужно получить на конденсаторе фильтра при полном токе нагрузки, В; у двуполярного — на каждом плече"), &RectifierVoltageRange, "r-fields"}, &Rectifier::udc},
    {{"spnDcCurrent", QT_TRANSLATE_NOOP("RectifierDialog", "Ток нагрузки, А:"), QT_TRANSLATE_NOOP("RectifierDialog", "Постоянный ток, который потребляет нагрузка после выпрямителя, А; у двуполярного — каждого плеча"), &RectifierCurrentRange, "r-fields"}, &Rectifier::idc},
    {{"spnCapacitance", QT_TRANSLATE_NOOP("RectifierDialog", "Емкость конденсатора, мкФ:"), QT_TRANSLATE_NOOP("RectifierDialog", "Емкость конденсатора фильтра, мкФ: обычно 1000–2000 мкФ на ампер тока нагрузки. Больше емкость — меньше пульсации, но короче и сильнее импульсы тока. У двуполярного — конденсатор каждого плеча"), &CapacitanceRange, "r-fields"}, &Rectifier::capacitance},
    {{"spnDiodeDrop", QT_TRANSLATE_NOOP("RectifierDialog", "Падение на диоде, В:"), QT_TRANSLATE_NOOP("RectifierDialog", "Прямое падение напряжения на одном диоде, В: 0,8 для кремниевых, 0,4 для диодов Шоттки"), &DiodeDropRange, "r-fields"}, &Rectifier::diodeDrop},
    {{"spnRegulatorOutput", QT_TRANSLATE_NOOP("RectifierDialog", "Выход стабилизатора, В:"), QT_TRANSLATE_NOOP("RectifierDialog", "Выходное напряжение стабилизатора после конденсатора, В, для выпрямителя, который держит минимум: по нему лист считает, сколько тепла стабилизатор рассеивает при повышенной сети. 0 — не задано"), &RegulatorOutputRange, "r-fields"}, &Rectifier::regulatorOutput},
};
// clang-format on

constexpr const char* NoRectifier = QT_TRANSLATE_NOOP("RectifierDialog", "Без выпрямителя");
constexpr const char* NoCore =
    QT_TRANSLATE_NOOP("RectifierDialog", "Сначала выберите сердечник: Расчет → Сердечник…");
// Shares the item data with the circuits' own enum values, so it must differ from each of them;
// rectifier() tells the two apart by this number alone.
constexpr int None = -1; // the circuit list's "Без выпрямителя"

// Holds the text untranslated, since the table is built at compile time; tr() is applied when the
// list is filled.
struct TargetItem
{
    RectifierTarget target;
    const char* text;
};
constexpr TargetItem Targets[] = {
    {RectifierTarget::Mean, QT_TRANSLATE_NOOP("RectifierDialog", "Среднее напряжение")},
    {RectifierTarget::Valley,
     QT_TRANSLATE_NOOP("RectifierDialog", "Минимум при пониженной сети (для стабилизатора)")},
};

const FormRow& RegulatorRow()
{
    // The element just before the end: with five rows this is index 4, the regulator's output.
    return std::end(ValueRows)[-1].form;
}

QString number(double value, int decimals)
{
    return QString::fromStdString(FixedText(value, decimals, LocaleDecimalSeparator()));
}

} // namespace

// The order matters: the widgets must exist before they are connected, and the defaults go in
// before the row's own rectifier, which then overwrites them. The design is copied into m_design,
// so a core picked later changes the dialog's copy and not the caller's object.
RectifierDialog::RectifierDialog(const Design& design, int row, QWidget* parent)
    : QDialog(parent), m_form(this, "RectifierDialog", WithGuideHint), m_design(design)
{
    setObjectName("frmRectifier");
    setWindowTitle(tr("Выпрямитель"));
    setModal(true);
    createWidgets();
    createConnections();
    {
        // The connections are already live, so without the blocker the selection would run
        // cmbWinding_Click() before the fields have had their defaults.
        const QSignalBlocker quiet(m_cmbWinding);
        m_cmbWinding->setCurrentIndex(row);
    }
    showValues(Rectifier{});
    showRectifierOf(row);
    // Called directly and not through the timer, so the labels are filled before the dialog is
    // first shown.
    recompute();
}

void RectifierDialog::createWidgets()
{
    m_cmbWinding = new QComboBox(this);
    // Items are added in row order with no gaps, so the list's index is the row number; the rest
    // of the class uses currentIndex() as an index into the design.
    for (int row = 0; row < SecondaryCount; ++row)
        m_cmbWinding->addItem(SecondaryName(row, m_design.secondaries[row].name), row);
    m_cmbCircuit = new QComboBox(this);
    // The enum value goes into the item data, so that showValues() can find the item and
    // rectifier() can read it back whatever its position or translated name.
    for (const RectifierCircuitRecord& record : RectifierCircuits)
        m_cmbCircuit->addItem(CircuitName(record.circuit), int(record.circuit));
    m_cmbCircuit->addItem(tr(NoRectifier), None);

    auto* form = new QFormLayout;
    // The casts give both pairs the same type, which a braced list needs before a loop can run
    // over it.
    for (const auto& [row, field] : {std::pair{&WindingRow, static_cast<QWidget*>(m_cmbWinding)},
                                     std::pair{&CircuitRow, static_cast<QWidget*>(m_cmbCircuit)}}) {
        const FormLine line = m_form.add(*row, field);
        form->addRow(line.caption, line.field);
    }
    for (const ValueRow& row : ValueRows) {
        const FormLine line = m_form.add(row.form);
        form->addRow(line.caption, line.field);
        // What the voltage stands for goes under it, and after it in the tab order.
        if (row.value == &Rectifier::udc) {
            // Made inside the loop, so it depends on the udc entry being in ValueRows: without
            // that entry the pointer would stay null and showValues() would dereference it.
            m_cmbTarget = new QComboBox(this);
            for (const TargetItem& item : Targets)
                m_cmbTarget->addItem(tr(item.text), int(item.target));
            const FormLine target = m_form.add(TargetRow, m_cmbTarget);
            form->addRow(target.caption, target.field);
            m_lblTargetHint = new QLabel(this);
            m_lblTargetHint->setObjectName("lblTargetHint");
            m_lblTargetHint->setTextFormat(Qt::PlainText);
            m_lblTargetHint->setWordWrap(true);
            form->addRow(m_lblTargetHint);
        }
    }

    // Takes the label by reference to a pointer, so each call fills in a member. The tool tip
    // arrives marked with QT_TR_NOOP and is translated here.
    const auto addLine = [this](QLabel*& label, const char* name, const char* toolTip) {
        label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setToolTip(tr(toolTip));
        SetTextColour(label, BlueText);
    };
    addLine(m_lblWinding, "lblWinding",
            QT_TR_NOOP("Что будет записано в строку обмотки: напряжение и ток с учетом импульсов "
                       "тока заряда конденсатора"));
    addLine(m_lblDc, "lblDc", QT_TR_NOOP("Среднее напряжение на конденсаторе и размах пульсаций"));
    addLine(m_lblLowMains, "lblLowMains",
            QT_TR_NOOP("Наименьшее напряжение на конденсаторе под нагрузкой при пониженной сети: "
                       "ниже него стабилизатор после конденсатора не должен опускаться"));
    addLine(m_lblHighMains, "lblHighMains",
            QT_TR_NOOP("Напряжение на конденсаторе без нагрузки при повышенной сети и ток, который "
                       "течет через конденсатор: по ним выбирают конденсатор"));

    m_cmdCore = new QPushButton(tr("&Сердечник…"), this);
    m_cmdCore->setObjectName("cmdCore");
    m_cmdCore->setToolTip(tr("Выбрать сердечник, на котором будет намотана обмотка"));
    // Hidden until showFill() decides: a chooser must have been set, and the design must have no
    // core or the last fill must have reported none.
    m_cmdCore->hide();
    m_cmdCore->setAccessibleName(SpokenButton(m_cmdCore->text()));
    const DialogButtons buttons = AddOkAndCancel(
        this, tr("Записать напряжение и ток в строку обмотки и оставить при ней выпрямитель"));
    m_cmdOk = buttons.ok;
    m_cmdCancel = buttons.cancel;
    // Position 0 puts this button ahead of what the line already holds; the supply button then
    // goes in at 1, directly after it.
    buttons.line->insertWidget(0, m_cmdCore);
    m_cmdDesignSupply = new QPushButton(tr("Рассчитать &блок питания"), this);
    m_cmdDesignSupply->setObjectName("cmdDesignSupply");
    m_cmdDesignSupply->setToolTip(
        tr("Записать выпрямитель и подобрать сердечник, индукцию и обмотки всего блока питания "
           "вместе (Ctrl+D)"));
    m_cmdDesignSupply->setAccessibleName(SpokenButton(m_cmdDesignSupply->text()));
    buttons.line->insertWidget(1, m_cmdDesignSupply);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    for (QLabel* line : {m_lblWinding, m_lblDc, m_lblLowMains, m_lblHighMains})
        layout->addWidget(line);
    layout->addLayout(buttons.line);
    // Keeps the dialog at its layout's size hint, so it grows and shrinks as the target hint and
    // the core button come and go, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_recompute = new QTimer(this);
    m_recompute->setSingleShot(true);
    // With a zero interval the timer fires once control is back in the event loop. Several changes
    // made in one handler therefore end in a single fill.
    m_recompute->setInterval(0);
    m_cmbWinding->setFocus();
}

void RectifierDialog::createConnections()
{
    // The winding list has a slot of its own because a new row may bring a stored rectifier that
    // must be loaded before the recalculation; the other fields go straight to Fields_Change().
    connect(m_cmbWinding, &QComboBox::currentIndexChanged, this,
            &RectifierDialog::cmbWinding_Click);
    connect(m_cmbCircuit, &QComboBox::currentIndexChanged, this, &RectifierDialog::Fields_Change);
    connect(m_cmbTarget, &QComboBox::currentIndexChanged, this, &RectifierDialog::Fields_Change);
    for (const ValueRow& row : ValueRows)
        connect(m_form.number(row.form), &QDoubleSpinBox::valueChanged, this,
                &RectifierDialog::Fields_Change);
    connect(m_recompute, &QTimer::timeout, this, &RectifierDialog::recompute);
    connect(m_cmdCore, &QPushButton::clicked, this, &RectifierDialog::cmdCore_Click);
    connect(m_cmdOk, &QPushButton::clicked, this, &RectifierDialog::cmdOk_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &RectifierDialog::cmdCancel_Click);
    connect(m_cmdDesignSupply, &QPushButton::clicked, this,
            &RectifierDialog::cmdDesignSupply_Click);
}

// A row that feeds a rectifier shows it; another keeps what the fields hold.
void RectifierDialog::showRectifierOf(int row)
{
    if (const std::optional<Rectifier>& attached = m_design.rectifiers[row])
        showValues(*attached);
}

// Loads the fields with their signals blocked, so it starts no recalculation by itself. The caller
// has to follow it with recompute() or Fields_Change(), or the labels would go on describing the
// earlier values.
void RectifierDialog::showValues(const Rectifier& shown)
{
    const QSignalBlocker quietCircuit(m_cmbCircuit);
    m_cmbCircuit->setCurrentIndex(m_cmbCircuit->findData(int(shown.circuit)));
    const QSignalBlocker quietTarget(m_cmbTarget);
    m_cmbTarget->setCurrentIndex(m_cmbTarget->findData(int(shown.target)));
    for (const ValueRow& row : ValueRows) {
        NumberField* field = m_form.number(row.form);
        const QSignalBlocker quiet(field);
        field->setValue(shown.*row.value);
    }
}

// Reads the fields afresh at each call and caches nothing. An empty result means that "Без
// выпрямителя" is selected, which is a valid choice and not an error.
std::optional<Rectifier> RectifierDialog::rectifier() const
{
    const int circuit = m_cmbCircuit->currentData().toInt();
    if (circuit == None)
        return std::nullopt;
    // Starts from a default Rectifier, so a member with no field on the form keeps its default
    // value.
    Rectifier chosen;
    chosen.circuit = RectifierCircuit(circuit);
    chosen.target = RectifierTarget(m_cmbTarget->currentData().toInt());
    for (const ValueRow& row : ValueRows)
        chosen.*row.value = m_form.number(row.form)->value();
    return chosen;
}

void RectifierDialog::cmbWinding_Click()
{
    // The fields are loaded first, so that the recalculation queued next sees the new row's
    // rectifier.
    showRectifierOf(m_cmbWinding->currentIndex());
    Fields_Change();
}

void RectifierDialog::Fields_Change()
{
    // Starting a running timer restarts it, so repeated changes do not queue up repeated fills.
    m_recompute->start();
}

bool RectifierDialog::hasCore() const
{
    // An area not given counts as 0, and both must be positive. With Sc = 6 and So not set the
    // second test is 0 > 0, so there is no core yet and fillFor() falls back on the estimate.
    return m_design.Sc.value_or(0) > 0 && m_design.So.value_or(0) > 0;
}

// On a core, the fill; before one is chosen, the ideal rectifier's estimate.
RectifierFill RectifierDialog::fillFor(const Rectifier& wanted) const
{
    return hasCore() ? FillForRectifier(m_design, m_cmbWinding->currentIndex(), wanted)
                     : EstimatedFill(wanted, m_design.conditions);
}

void RectifierDialog::recompute()
{
    const std::optional<Rectifier> wanted = rectifier();
    // With no rectifier, or one the row refuses, m_fill keeps its earlier value. showFill() checks
    // both cases before it takes any figures from m_fill, so old ones are not shown.
    if (wanted && refusal().isEmpty())
        m_fill = fillFor(*wanted);
    showFill();
}

// Writes the labels from the fields and the m_fill already stored, without calculating a fill. The
// four texts start empty, and a branch that leaves one empty thereby clears its label. The
// branches go from the most basic obstacle to the full result, so the first that applies is the
// one reported.
void RectifierDialog::showFill()
{
    const std::optional<Rectifier> wanted = rectifier();
    const QString refused = refusal();
    QString winding;
    QString dc;
    QString low;
    QString high;
    bool good = true;
    if (!wanted) {
        winding = tr("Обмотка не будет питать выпрямитель");
    } else if (!refused.isEmpty()) {
        winding = refused;
        good = false;
    } else if (m_fill.outcome == FillOutcome::NoCore) {
        winding = tr(NoCore);
        good = false;
    } else if (m_fill.outcome == FillOutcome::Estimated) {
        // Just the number of rows matters here, so the row passed is a plain 0. More than one row
        // means a tapped winding, and the figures are then worded as those of each half.
        const QString written =
            RowsOf(*wanted, 0).count > 1
                ? tr("Сердечник еще не выбран — оценка: каждой половине обмотки %1 В, %2 А; "
                     "на сердечнике строка будет заполнена точно")
                : tr("Сердечник еще не выбран — оценка: обмотке %1 В, %2 А; на сердечнике "
                     "строка будет заполнена точно");
        winding = written.arg(number(m_fill.U, 2), number(m_fill.I, 2));
    } else if (m_fill.outcome == FillOutcome::Unreachable) {
        winding = tr("Такого напряжения на конденсаторе не получить: не более %1 В на этом "
                     "сердечнике")
                      .arg(number(m_fill.most, 1));
        good = false;
    } else {
        // Reached for a settled fill and for one that did not settle. The latter still shows its
        // last figures, but in red and with a note added.
        const QString written = RowsOf(*wanted, 0).count > 1
                                    ? tr("Каждой половине обмотки: %1 В, %2 А")
                                    : tr("Обмотке: %1 В, %2 А");
        winding = written.arg(number(m_fill.U, 2), number(m_fill.I, 2));
        if (m_fill.outcome == FillOutcome::Unsettled) {
            winding += tr(" — не установилось");
            good = false;
        }
        // The capacitor's figures are read in this branch alone; an estimate shows the winding's
        // voltage and current and leaves the other three lines blank.
        const RectifierResult& result = m_fill.result;
        const QString tolerance = number(m_design.conditions.tolerance, 0);
        dc = tr("На конденсаторе %1 В, пульсации %2 В")
                 .arg(number(result.udc, 2), number(result.ripple, 2));
        low = tr("При сети −%1 %: не ниже %2 В").arg(tolerance, number(result.lowMainsMinimum, 2));
        high = tr("При сети +%1 % без нагрузки: %2 В — конденсатор на %3 В, ток через него %4 А")
                   .arg(tolerance, number(result.highMains, 2),
                        CapacitorRatingText(result, LocaleDecimalSeparator()),
                        number(result.rippleCurrent, 2));
    }
    m_lblWinding->setText(winding);
    SetTextColour(m_lblWinding, good ? BlueText : RedText);
    // Offered from the start while the design has no core to wind on.
    m_cmdCore->setVisible(m_chooseCore && (!hasCore() || m_fill.outcome == FillOutcome::NoCore));
    m_lblDc->setText(dc);
    m_lblLowMains->setText(low);
    // A capacitor that empties at low mains is a warning, as in the sheet.
    const bool lowGood = low.isEmpty() || m_fill.result.lowMainsMinimum > 0;
    SetTextColour(m_lblLowMains, lowGood ? BlueText : RedText);
    m_lblHighMains->setText(high);
    // A regulator after the capacitor needs its output and its dropout.
    const bool valley = wanted && wanted->target == RectifierTarget::Valley;
    // A regulator's output matters only where a valley feeds it.
    m_form.number(RegulatorRow())->setEnabled(valley);
    // The example reads as 13.8 V out plus 3 V across the regulator, so the minimum to ask for
    // would be 16.8 V. The numbers go through number() to get the locale's decimal separator.
    m_lblTargetHint->setText(valley ? tr("Стабилизатору нужно его выходное напряжение плюс "
                                         "падение на нем, например %1 + %2 В")
                                          .arg(number(13.8, 1), number(3, 0))
                                    : QString());
    // Hidden and not merely emptied, so that the label takes no height in the form.
    m_lblTargetHint->setVisible(valley);
}

// Rows count from 0 in the design and from 1 in the messages, which is where the offsets below
// come from.
QString RectifierDialog::refusal() const
{
    const int row = m_cmbWinding->currentIndex();
    // With no rectifier wanted, only a second half is refused.
    const Rectifier wanted = rectifier().value_or(Rectifier{});
    switch (RectifierRefusalOf(m_design, row, wanted)) {
    case RectifierRefusal::None:
        return {};
    case RectifierRefusal::SecondHalf:
        // The first half lies one row up, at index row - 1, so its displayed number is row. For
        // index 2 the text says that row 3 is the second half of row 2.
        return tr("Строка %1 — вторая половина обмотки со средней точкой строки %2")
            .arg(row + 1)
            .arg(row);
    case RectifierRefusal::NoNextRow:
        return tr("Последняя строка не может начинать обмотку со средней точкой: ее вторая "
                  "половина — следующая строка");
    case RectifierRefusal::NextRowTaken:
        break;
    }
    // The row in the way is index row + 1, displayed as row + 2: a winding that starts at index 1
    // names row 3.
    return tr("Строка %1 занята: второй половине обмотки со средней точкой нужна свободная "
              "строка")
        .arg(row + 2);
}

void RectifierDialog::cmdOk_Click()
{
    // The fill is done here at once, so a recalculation still pending has nothing left to do.
    m_recompute->stop();
    const int row = m_cmbWinding->currentIndex();
    const std::optional<Rectifier> wanted = rectifier();
    if (!wanted) {
        // Empty rectifier and zero figures: the caller must look at the optional before using U
        // and I.
        m_choice = {row, std::nullopt, 0, 0};
        accept();
        return;
    }
    if (const QString refused = refusal(); !refused.isEmpty()) {
        ShowMessage(this, refused, QMessageBox::Warning);
        return;
    }
    // Calculated again and not taken from m_fill, which may predate the last change if the timer
    // has not fired yet.
    m_fill = fillFor(*wanted);
    // Brings the labels into line with this fill before a message box opens over them.
    showFill();
    // Only a found or an estimated fill closes the dialog. The other outcomes explain themselves
    // and return with m_choice untouched and the form still open for correction.
    switch (m_fill.outcome) {
    case FillOutcome::Found:
    case FillOutcome::Estimated:
        m_choice = {row, wanted, m_fill.U, m_fill.I};
        accept();
        return;
    case FillOutcome::Unreachable:
        ShowMessage(this, unreachable(), QMessageBox::Warning);
        return;
    case FillOutcome::Unsettled:
        ShowMessage(this,
                    tr("Напряжение и ток обмотки не установились за %1 шагов: обмотка не "
                       "изменена. Измените емкость или ток нагрузки.")
                        .arg(FillRounds),
                    QMessageBox::Warning);
        return;
    case FillOutcome::NoCore:
        ShowMessage(this, tr(NoCore), QMessageBox::Warning);
        return;
    }
}

// Quotes m_fill.most, so it is to be called after a fill that ended as Unreachable.
QString RectifierDialog::unreachable() const
{
    const std::optional<Rectifier> wanted = rectifier();
    return tr("Ни при каком напряжении обмотки до %1 В выпрямитель не дает %2 В, на этом "
              "сердечнике не более %3 В: обмотка не изменена.")
        .arg(QString::fromStdString(IntegerToText(static_cast<long long>(MaxVoltage))),
             number(wanted ? wanted->udc : 0, 2), number(m_fill.most, 1));
}

// The core chosen over the dialog is the design's from then on; the fill
// starts again on it.
void RectifierDialog::cmdCore_Click()
{
    if (!m_chooseCore)
        return;
    // An empty result means that no core was picked, and the design stays as it was; the
    // recalculation below is run either way.
    if (const std::optional<Design> chosen = m_chooseCore())
        m_design = *chosen;
    recompute();
}

// The rectifier as the fields give it, its row from the estimate: the
// supply's design fills it on the core it finds.
void RectifierDialog::cmdDesignSupply_Click()
{
    m_recompute->stop();
    const int row = m_cmbWinding->currentIndex();
    const std::optional<Rectifier> wanted = rectifier();
    if (wanted) {
        if (const QString refused = refusal(); !refused.isEmpty()) {
            ShowMessage(this, refused, QMessageBox::Warning);
            return;
        }
        // The estimate is used even when the design already has a core, because that core may be
        // replaced by the supply's design.
        const RectifierFill estimate = EstimatedFill(*wanted, m_design.conditions);
        m_choice = {row, wanted, estimate.U, estimate.I};
    } else {
        m_choice = {row, std::nullopt, 0, 0};
    }
    // Closes with Accepted + 1, so a caller that compares the result with Accepted alone does not
    // take this for an Ok. QDialog emits neither accepted() nor rejected() for such a code, just
    // finished().
    done(SupplyAsked);
}

// m_choice is still at its default here, which would read as taking the rectifier off row 0, so
// the caller must check the dialog's result before using it.
void RectifierDialog::cmdCancel_Click()
{
    reject();
}
