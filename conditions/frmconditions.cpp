/*
 * Edits the mains frequency, induction and current density in a modal form, with one member field
 * for each. The table supplies names and texts, while the fields are created one by one and
 * matched to the rows by position. The constructor creates the widgets, connects them and then
 * fills them through showConditions, which the defaults button uses again. Nothing is stored
 * besides the fields, so conditions() reports whatever they hold at the moment of the call.
 */
#include "frmconditions.h"

#include "decimalseparator.h"
#include "guidepages.h"
#include "numberfield.h"
#include "numbertext.h"
#include "spokenname.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The texts of one line of the form. The strings are only marked for translation in the table and
// are translated by tr() when the widgets are made, so they follow the language in use at that
// time.
struct ConditionRow
{
    const char* name;
    const char* caption;
    const char* toolTip;
    const SettingRange* range;
};

// clang-format off
const ConditionRow Rows[] = {
    {"spnFrequency", QT_TRANSLATE_NOOP("FrmConditions", "Частота сети, Гц:"), QT_TRANSLATE_NOOP("FrmConditions", "Частота сети, от которой работает трансформатор: 50 Гц в Европе и России, 60 Гц в Северной Америке и части Азии. При 60 Гц витков нужно меньше"), &FrequencyRange},
    {"spnInduction", QT_TRANSLATE_NOOP("FrmConditions", "Индукция в сердечнике, Тл:"), QT_TRANSLATE_NOOP("FrmConditions", "Наибольшая магнитная индукция, на которую рассчитываются витки: 1,2–1,3 Тл для старых горячекатаных пластин, 1,5 Тл для хорошей холоднокатаной стали, 1,6–1,7 Тл для ленточных сердечников из текстурованной стали. Меньше индукция — больше витков и меньше ток холостого хода"), &InductionRange},
    {"spnDensity", QT_TRANSLATE_NOOP("FrmConditions", "Плотность тока в обмотках, А/кв.мм:"), QT_TRANSLATE_NOOP("FrmConditions", "Ток на квадратный миллиметр сечения провода: 2–3 А/кв.мм для трансформаторов на 50–300 Вт, до 3,5–4 для маленьких. Больше плотность — тоньше провод и сильнее нагрев"), &DensityRange},
};
// clang-format on

} // namespace

FrmConditions::FrmConditions(const DesignConditions& conditions, QWidget* parent) : QDialog(parent)
{
    setObjectName("frmConditions");
    setWindowTitle(tr("Условия расчета"));
    setModal(true);
    createWidgets();
    createConnections();
    showConditions(conditions);
}

void FrmConditions::createWidgets()
{
    // Given the dialog as parent, the fields are deleted with it and need no destructor here.
    m_spnFrequency = new NumberField(FrequencyRange, this);
    m_spnInduction = new NumberField(InductionRange, this);
    m_spnDensity = new NumberField(DensityRange, this);

    auto* form = new QFormLayout;
    // Has to keep the order and length of Rows, because the loop pairs them by index: index 1
    // joins m_spnInduction with the induction texts. Swapped entries would compile and put a
    // caption beside the wrong field, and a row without a field would read past the end.
    QWidget* const fields[] = {m_spnFrequency, m_spnInduction, m_spnDensity};
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        QWidget* field = fields[i];
        field->setObjectName(QString::fromLatin1(Rows[i].name));
        // The row's name serves both as the object name and as the key for the guide hint, so
        // renaming a field affects both.
        field->setToolTip(WithGuideHint(tr(Rows[i].toolTip), Rows[i].name));
        field->setAccessibleName(SpokenName(tr(Rows[i].caption)));
        auto* caption = new QLabel(tr(Rows[i].caption), this);
        caption->setBuddy(field);
        // Copied from the field, so it must come after the field's own tip is set; pointing at the
        // caption then shows the same help.
        caption->setToolTip(field->toolTip());
        form->addRow(caption, field);
    }

    m_cmdDefaults = new QPushButton(tr("По &умолчанию"), this);
    m_cmdDefaults->setObjectName("cmdDefaults");
    const auto number = [](double value) {
        return QString::fromStdString(NumberToText(value, LocaleDecimalSeparator()));
    };
    m_cmdDefaults->setToolTip(
        tr("Вернуть %1 Гц, %2 Тл и %3 А/кв.мм, на которые рассчитана программа")
            .arg(number(MainsFrequency), number(CoreInduction), number(CurrentDensity)));
    m_cmdOk = new QPushButton(tr("Ok"), this);
    m_cmdOk->setObjectName("cmdOk");
    m_cmdOk->setToolTip(tr("Пересчитать расчет при этих условиях"));
    // Makes Enter press Ok from the number fields.
    m_cmdOk->setDefault(true);
    m_cmdCancel = new QPushButton(tr("Отмена"), this);
    m_cmdCancel->setObjectName("cmdCancel");
    m_cmdCancel->setToolTip(tr("Закрыть, ничего не меняя"));
    // Runs after all three buttons have their texts, as the spoken name is made from them; the
    // text of the defaults button still contains the & that marks its shortcut key.
    for (QPushButton* button : {m_cmdDefaults, m_cmdOk, m_cmdCancel})
        button->setAccessibleName(SpokenButton(button->text()));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdDefaults);
    // The stretch takes up the spare width, which keeps the defaults button at the left, away from
    // Ok and Cancel at the right.
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOk);
    buttons->addWidget(m_cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_spnFrequency->setFocus();
}

void FrmConditions::createConnections()
{
    connect(m_cmdDefaults, &QPushButton::clicked, this, &FrmConditions::cmdDefaults_Click);
    connect(m_cmdOk, &QPushButton::clicked, this, &FrmConditions::cmdOk_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &FrmConditions::cmdCancel_Click);
}

void FrmConditions::showConditions(const DesignConditions& conditions)
{
    // setValue is called on existing fields, so createWidgets must have run. Each condition is
    // named here by hand: a new one needs a line here, a field, a row and a place in conditions().
    m_spnFrequency->setValue(conditions.frequency);
    m_spnInduction->setValue(conditions.induction);
    m_spnDensity->setValue(conditions.density);
}

DesignConditions FrmConditions::conditions() const
{
    // Filled by position, so the order must be that of the members in DesignConditions: all are
    // plain numbers, and a swap would compile unnoticed. Members after these three keep their
    // initial values.
    return {m_spnFrequency->value(), m_spnInduction->value(), m_spnDensity->value()};
}

void FrmConditions::cmdDefaults_Click()
{
    // Replaces the shown numbers without closing; the design is not touched until the caller takes
    // the values after Ok.
    showConditions(DesignConditions{});
}

void FrmConditions::cmdOk_Click()
{
    // Closes with the accepted result and passes no values along; the caller fetches them through
    // conditions() while the dialog object still exists.
    accept();
}

void FrmConditions::cmdCancel_Click()
{
    reject();
}
