/*
 * Lets the user edit the design conditions in a modal form driven by one table. Each row ties a
 * form field to a member of DesignConditions, and the same rows create the fields, fill them and
 * read them back. The edited values live only in the fields: the constructor builds the widgets,
 * connects the buttons and then shows the given conditions, and the caller reads conditions() once
 * the dialog is accepted.
 */
#include "conditionsdialog.h"

#include "decimalseparator.h"
#include "dialogform.h"
#include "guidepages.h"
#include "numbertext.h"
#include "spokenname.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A field of the form and the condition it sets.
struct ConditionRow
{
    // Used twice: m_form.add builds the line from it, and m_form.number later finds the field by
    // the same row, so a row must have been added before its number is asked for.
    FormRow form;
    // A pointer to the member, which lets one loop serve all conditions. A new condition needs
    // just a new row in the table; showing and reading follow by themselves.
    double DesignConditions::*value;
};

// clang-format off
const ConditionRow Rows[] = {
    {{"spnFrequency", QT_TRANSLATE_NOOP("ConditionsDialog", "Частота сети, Гц:"), QT_TRANSLATE_NOOP("ConditionsDialog", "Частота сети, от которой работает трансформатор: 50 Гц в Европе и России, 60 Гц в Северной Америке и части Азии. При 60 Гц витков нужно меньше"), &FrequencyRange}, &DesignConditions::frequency},
    {{"spnInduction", QT_TRANSLATE_NOOP("ConditionsDialog", "Индукция в сердечнике, Тл:"), QT_TRANSLATE_NOOP("ConditionsDialog", "Наибольшая магнитная индукция, на которую рассчитываются витки: 1,2–1,3 Тл для старых горячекатаных пластин, 1,5 Тл для хорошей холоднокатаной стали, 1,6–1,7 Тл для ленточных сердечников из текстурованной стали. Меньше индукция — больше витков и меньше ток холостого хода"), &InductionRange}, &DesignConditions::induction},
    {{"spnDensity", QT_TRANSLATE_NOOP("ConditionsDialog", "Плотность тока в обмотках, А/кв.мм:"), QT_TRANSLATE_NOOP("ConditionsDialog", "Ток на квадратный миллиметр сечения провода: 2–3 А/кв.мм для трансформаторов на 50–300 Вт, до 3,5–4 для маленьких. Больше плотность — тоньше провод и сильнее нагрев"), &DensityRange}, &DesignConditions::density},
    {{"spnMainsTolerance", QT_TRANSLATE_NOOP("ConditionsDialog", "Отклонение напряжения сети, ±%:"), QT_TRANSLATE_NOOP("ConditionsDialog", "Насколько напряжение сети может отойти от U1 в обе стороны: ±10 % по ГОСТ 29322 (IEC 60038). При повышенной сети растут индукция и ток холостого хода, при пониженной падает напряжение выпрямителей; программа проверяет расчет на обоих краях"), &ToleranceRange}, &DesignConditions::tolerance},
};
// clang-format on

} // namespace

// The name handed to m_form is the same context that QT_TRANSLATE_NOOP uses in the rows; the two
// have to stay equal for the texts to be found under it.
ConditionsDialog::ConditionsDialog(const DesignConditions& conditions, QWidget* parent)
    : QDialog(parent), m_form(this, "ConditionsDialog", WithGuideHint)
{
    setObjectName("frmConditions");
    setWindowTitle(tr("Условия расчета"));
    setModal(true);
    // The widgets come first, since connecting uses the buttons and showing the conditions uses
    // the fields.
    createWidgets();
    createConnections();
    showConditions(conditions);
}

void ConditionsDialog::createWidgets()
{
    auto* form = new QFormLayout;
    for (const ConditionRow& row : Rows) {
        const FormLine line = m_form.add(row.form);
        form->addRow(line.caption, line.field);
    }

    m_cmdDefaults = new QPushButton(tr("По &умолчанию"), this);
    m_cmdDefaults->setObjectName("cmdDefaults");
    const auto number = [](double value) {
        return QString::fromStdString(NumberToText(value, LocaleDecimalSeparator()));
    };
    // The tip takes its figures from the constants, while the button itself applies a default
    // DesignConditions, so the tip holds as long as the struct starts from these same constants.
    m_cmdDefaults->setToolTip(
        tr("Вернуть %1 Гц, %2 Тл, %3 А/кв.мм и ±%4 %, на которые рассчитана программа")
            .arg(number(MainsFrequency), number(CoreInduction), number(CurrentDensity),
                 number(MainsTolerance)));
    m_cmdDefaults->setAccessibleName(SpokenButton(m_cmdDefaults->text()));
    const DialogButtons buttons = AddOkAndCancel(this, tr("Пересчитать расчет при этих условиях"));
    m_cmdOk = buttons.ok;
    m_cmdCancel = buttons.cancel;
    buttons.line->insertWidget(0, m_cmdDefaults);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons.line);
    // Ties the dialog to its layout's size hint, so it cannot be resized by hand and still grows
    // with longer translated captions.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_form.number(Rows[0].form)->setFocus();
}

void ConditionsDialog::createConnections()
{
    connect(m_cmdDefaults, &QPushButton::clicked, this, &ConditionsDialog::cmdDefaults_Click);
    connect(m_cmdOk, &QPushButton::clicked, this, &ConditionsDialog::cmdOk_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &ConditionsDialog::cmdCancel_Click);
}

void ConditionsDialog::showConditions(const DesignConditions& conditions)
{
    for (const ConditionRow& row : Rows)
        m_form.number(row.form)->setValue(conditions.*row.value);
}

DesignConditions ConditionsDialog::conditions() const
{
    // Starts from the defaults and overwrites what the rows cover. A member without a row would
    // come back as its default, not as the value the dialog was opened with.
    DesignConditions conditions;
    for (const ConditionRow& row : Rows)
        conditions.*row.value = m_form.number(row.form)->value();
    return conditions;
}

void ConditionsDialog::cmdDefaults_Click()
{
    // Changes just the fields and leaves the dialog open, so the defaults can still be edited, or
    // dropped with Cancel.
    showConditions(DesignConditions{});
}

void ConditionsDialog::cmdOk_Click()
{
    accept();
}

void ConditionsDialog::cmdCancel_Click()
{
    // The fields keep what was typed and conditions() would still return it, so the caller must
    // look at the dialog's result before using the values.
    reject();
}
