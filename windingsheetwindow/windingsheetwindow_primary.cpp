// The winding sheet's primary: its form (one winding, two halves or taps),
// and a primary kept on a salvaged core with the test winding that counts
// its turns.

#include "decimalseparator.h"
#include "sheettexts.h"
#include "testwinding.h"
#include "textcolour.h"
#include "windingsheetwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// clang-format off
// A primary left on a salvaged core, and the test winding that counts its
// turns; the fields stand in a line of their own under the settings, shown
// while the box is checked.
const FormRow KeepPrimaryRow{"chkKeepPrimary", QT_TRANSLATE_NOOP("WindingSheetWindow", "Первичная уже намотана"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Первичная обмотка разобранного трансформатора остается на сердечнике: лист считает с ее витками и проводом, вторичные наматываются поверх")};
const FormRow PrimaryTurnsRow{"spnPrimaryTurns", QT_TRANSLATE_NOOP("WindingSheetWindow", "Витков первичной:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Сколько витков у оставленной первичной: сосчитанные при разборке или по пробной обмотке"), &PrimaryTurnsRange, "chkKeepPrimary"};
const FormRow PrimaryWireRow{"spnPrimaryWire", QT_TRANSLATE_NOOP("WindingSheetWindow", "Провод первичной, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Диаметр провода первичной без изоляции, мм: микрометром, после того как эмаль обожжена"), &PrimaryWireRange, "chkKeepPrimary"};
const FormRow AddedTurnsRow{"spnAddedTurns", QT_TRANSLATE_NOOP("WindingSheetWindow", "Добавлено витков:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Витки, намотанные поверх оставленной первичной тем же проводом и соединенные с ней последовательно: сеть подключают к концу добавленной секции. 0 — без добавленной секции"), &AddedTurnsRange, "chkKeepPrimary"};
const FormRow AddSectionRow{"cmdAddSection", nullptr, QT_TRANSLATE_NOOP("WindingSheetWindow", "Намотать поверх первичной столько витков тем же проводом, сколько нужно, чтобы при повышенной сети сердечник не уходил в насыщение"), nullptr, "chkKeepPrimary"};
const FormRow PrimaryBuildRow{"spnPrimaryBuild", QT_TRANSLATE_NOOP("WindingSheetWindow", "Толщина первичной, мм:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Измеренная толщина первичной вместе с ее изоляцией, мм; 0 — рассчитать по виткам и проводу, как укладывается обмотка"), &PrimaryBuildRange, "chkKeepPrimary"};
const FormRow TestTurnsRow{"spnTestTurns", QT_TRANSLATE_NOOP("WindingSheetWindow", "Пробная обмотка, витков:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Сколько витков пробной обмотки намотано поверх первичной"), &TestTurnsRange, "chkKeepPrimary"};
const FormRow TestVoltageRow{"spnTestVoltage", QT_TRANSLATE_NOOP("WindingSheetWindow", "ее напряжение, В:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Напряжение, измеренное на пробной обмотке, когда первичная включена на U1, В"), &TestVoltageRange, "chkKeepPrimary"};
const FormRow TestMainsRow{"spnTestMains", QT_TRANSLATE_NOOP("WindingSheetWindow", "сеть при опыте, В:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Напряжение сети, измеренное вместе с напряжением пробной обмотки, В: сначала U1 главного окна"), &TestMainsRange, "chkKeepPrimary"};
const FormRow FromTestRow{"cmdFromTest", nullptr, QT_TRANSLATE_NOOP("WindingSheetWindow", "Витков первичной — пробная обмотка × U1 ÷ ее напряжение, до целого"), nullptr, "chkKeepPrimary"};

// The primary's form, and the taps' voltages of a primary with taps.
const FormRow PrimaryFormRow{"cmbPrimary", QT_TRANSLATE_NOOP("WindingSheetWindow", "Первичная:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Одна обмотка; две равные половины — последовательно на U1 или параллельно на U1/2; или с отводами для сетей с большим напряжением"), nullptr};
const FormRow BifilarRow{"chkBifilar", QT_TRANSLATE_NOOP("WindingSheetWindow", "Намотать бифилярно"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Обе половины наматываются рядом, двумя проводами в одних слоях: их витки одной длины и сопротивления равны, и параллельно они делят ток поровну. Без отметки вторая половина наматывается поверх первой"), nullptr};
const FormRow TapRows[] = {
    {"spnTap1", QT_TRANSLATE_NOOP("WindingSheetWindow", "Отвод 1, В:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Напряжение сети для первого отвода, выше U1, В; 0 — без отвода"), &TapRange, "cmbPrimary"},
    {"spnTap2", QT_TRANSLATE_NOOP("WindingSheetWindow", "Отвод 2, В:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Напряжение сети для второго отвода, выше первого, В; 0 — без отвода"), &TapRange, "cmbPrimary"},
    {"spnTap3", QT_TRANSLATE_NOOP("WindingSheetWindow", "Отвод 3, В:"), QT_TRANSLATE_NOOP("WindingSheetWindow", "Напряжение сети для третьего отвода, выше второго, В; 0 — без отвода"), &TapRange, "cmbPrimary"},
};
const std::pair<PrimaryForm, const char*> PrimaryForms[] = {
    {PrimaryForm::Single, QT_TRANSLATE_NOOP("WindingSheetWindow", "Одна обмотка")},
    {PrimaryForm::Halves, QT_TRANSLATE_NOOP("WindingSheetWindow", "Две половины (2 × U1/2)")},
    {PrimaryForm::Taps, QT_TRANSLATE_NOOP("WindingSheetWindow", "С отводами")},
};
// clang-format on

} // namespace

// The form of the primary, and the taps' fields in its line.
QLayout* WindingSheetWindow::createPrimaryForm()
{
    m_cmbPrimary = new QComboBox(this);
    for (const auto& item : PrimaryForms)
        m_cmbPrimary->addItem(QString(), int(item.first));
    const FormLine added = m_form.add(PrimaryFormRow, m_cmbPrimary);
    auto* line = new QHBoxLayout;
    line->setSpacing(Spacing);
    line->addWidget(added.caption);
    line->addWidget(m_cmbPrimary);
    m_chkBifilar = new QCheckBox(this);
    m_form.add(BifilarRow, m_chkBifilar);
    m_chkBifilar->setChecked(PrimaryShape{}.laying == HalvesLaying::Bifilar);
    m_chkBifilar->hide();
    line->addWidget(m_chkBifilar);
    m_tapFields = new QWidget(this);
    auto* taps = new QHBoxLayout(m_tapFields);
    taps->setContentsMargins(Spacing, 0, 0, 0);
    taps->setSpacing(Spacing);
    for (const FormRow& row : TapRows) {
        const FormLine tap = m_form.add(row);
        taps->addWidget(tap.caption);
        taps->addWidget(tap.field);
        m_spnTaps << static_cast<NumberField*>(tap.field);
    }
    m_tapFields->hide();
    line->addWidget(m_tapFields);
    line->addStretch(1);
    return line;
}

// The box, and while it is checked the kept primary's turns, wire and
// build in a line under it, and in another the test winding that counts its
// turns.
QLayout* WindingSheetWindow::createKeptPrimary()
{
    auto* lines = new QVBoxLayout;
    lines->setSpacing(LineSpacing);
    m_chkKeepPrimary = new QCheckBox(this);
    m_form.add(KeepPrimaryRow, m_chkKeepPrimary);
    lines->addWidget(m_chkKeepPrimary);
    const auto fieldsOf = [this, lines](std::initializer_list<const FormRow*> rows) {
        auto* fields = new QWidget(this);
        auto* line = new QHBoxLayout(fields);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(Spacing);
        QList<NumberField*> numbers;
        for (const FormRow* row : rows) {
            const FormLine added = m_form.add(*row);
            line->addWidget(added.caption);
            line->addWidget(added.field);
            numbers << static_cast<NumberField*>(added.field);
        }
        m_keptPrimaryFields << fields;
        lines->addWidget(fields);
        fields->hide();
        return std::pair{line, numbers};
    };
    const auto [kept, keptNumbers] =
        fieldsOf({&PrimaryTurnsRow, &PrimaryWireRow, &PrimaryBuildRow, &AddedTurnsRow});
    m_spnPrimaryTurns = keptNumbers[0];
    m_spnPrimaryWire = keptNumbers[1];
    m_spnPrimaryBuild = keptNumbers[2];
    m_spnAddedTurns = keptNumbers[3];
    // Shown while the core of a kept primary is past its knee.
    m_cmdAddSection = new QPushButton(this);
    m_form.add(AddSectionRow, m_cmdAddSection);
    m_cmdAddSection->hide();
    kept->addWidget(m_cmdAddSection);
    kept->addStretch(1);
    const auto [test, testNumbers] = fieldsOf({&TestTurnsRow, &TestVoltageRow, &TestMainsRow});
    m_spnTestTurns = testNumbers[0];
    m_spnTestVoltage = testNumbers[1];
    m_spnTestMains = testNumbers[2];
    m_cmdFromTest = new QPushButton(this);
    m_form.add(FromTestRow, m_cmdFromTest);
    m_lblFromTest = new QLabel(this);
    m_lblFromTest->setObjectName("lblFromTest");
    test->addWidget(m_cmdFromTest);
    test->addWidget(m_lblFromTest, 1);
    const KeptPrimary defaults;
    m_spnPrimaryTurns->setValue(defaults.turns);
    m_spnPrimaryWire->setValue(defaults.wire);
    m_spnPrimaryBuild->setValue(defaults.build);
    m_spnTestTurns->setValue(TestWindingTurns);
    m_spnTestMains->setValue(m_document.design().U1);
    // The mains follows U1 until the user reads another.
    connect(m_spnTestMains, &QDoubleSpinBox::valueChanged, this,
            [this] { m_testMainsRead = m_spnTestMains->value() != m_document.design().U1; });
    return lines;
}

// The test's mains as U1 stands, while the user has read none of their own.
void WindingSheetWindow::followU1()
{
    if (m_testMainsRead || m_spnTestMains->value() == m_document.design().U1)
        return;
    const QSignalBlocker quiet(m_spnTestMains);
    m_spnTestMains->setValue(m_document.design().U1);
}

// The primary's settings as the fields hold them.
void WindingSheetWindow::readPrimary(WindingSettings& settings) const
{
    if (m_chkKeepPrimary->isChecked())
        settings.keptPrimary = KeptPrimary{m_spnPrimaryTurns->value(), m_spnPrimaryWire->value(),
                                           m_spnPrimaryBuild->value(), m_spnAddedTurns->value()};
    settings.primary.form = PrimaryForm(m_cmbPrimary->currentData().toInt());
    // Only halves are laid one way or the other; the box keeps its mark for
    // halves chosen again.
    if (settings.primary.form == PrimaryForm::Halves)
        settings.primary.laying =
            m_chkBifilar->isChecked() ? HalvesLaying::Bifilar : HalvesLaying::Stacked;
    // The taps' fields keep what they hold under another form, for the
    // taps chosen again; the design has them only with taps.
    if (settings.primary.form == PrimaryForm::Taps)
        for (int k = 0; k < MostTaps; ++k)
            settings.primary.taps[k] = m_spnTaps[k]->value();
}

// These settings' primary in the fields, none of them reporting a change.
void WindingSheetWindow::showPrimary(const WindingSettings& settings)
{
    // Unchecked, the fields keep what they held, for the box checked again.
    if (const std::optional<KeptPrimary>& kept = settings.keptPrimary) {
        for (const auto& [spin, value] :
             {std::pair{m_spnPrimaryTurns, kept->turns}, std::pair{m_spnPrimaryWire, kept->wire},
              std::pair{m_spnPrimaryBuild, kept->build}, std::pair{m_spnAddedTurns, kept->added}}) {
            const QSignalBlocker quiet(spin);
            spin->setValue(value);
        }
    }
    {
        const QSignalBlocker quiet(m_chkKeepPrimary);
        m_chkKeepPrimary->setChecked(settings.keptPrimary.has_value());
    }
    showKeptPrimary();
    {
        const QSignalBlocker quiet(m_cmbPrimary);
        m_cmbPrimary->setCurrentIndex(m_cmbPrimary->findData(int(settings.primary.form)));
    }
    if (settings.primary.form == PrimaryForm::Halves) {
        const QSignalBlocker quiet(m_chkBifilar);
        m_chkBifilar->setChecked(settings.primary.laying == HalvesLaying::Bifilar);
    }
    if (settings.primary.form == PrimaryForm::Taps)
        for (int k = 0; k < MostTaps; ++k) {
            const QSignalBlocker quiet(m_spnTaps[k]);
            m_spnTaps[k]->setValue(settings.primary.taps[k]);
        }
    showPrimaryForm();
}

// A design opened or begun anew: the fields that keep their figures while
// their box is unchecked, or their form not chosen, start from the design's
// own or from their defaults, not from the design before.
void WindingSheetWindow::startDesign()
{
    const WindingSettings& settings = m_document.design().winding;
    const KeptPrimary kept = settings.keptPrimary.value_or(KeptPrimary{});
    const PrimaryShape shape = settings.primary;
    const PrimaryShape fresh;
    const auto put = [](NumberField* field, double value) {
        const QSignalBlocker quiet(field);
        field->setValue(value);
    };
    put(m_spnPrimaryTurns, kept.turns);
    put(m_spnPrimaryWire, kept.wire);
    put(m_spnPrimaryBuild, kept.build);
    put(m_spnAddedTurns, kept.added);
    put(m_spnTestTurns, TestWindingTurns);
    put(m_spnTestVoltage, 0);
    put(m_spnTestMains, m_document.design().U1);
    m_testMainsRead = false;
    m_lblFromTest->clear();
    for (int k = 0; k < MostTaps; ++k)
        put(m_spnTaps[k], shape.form == PrimaryForm::Taps ? shape.taps[k] : fresh.taps[k]);
    {
        const QSignalBlocker quiet(m_chkBifilar);
        m_chkBifilar->setChecked(
            (shape.form == PrimaryForm::Halves ? shape.laying : fresh.laying) ==
            HalvesLaying::Bifilar);
    }
    showSettings();
}

void WindingSheetWindow::retranslatePrimary()
{
    for (int i = 0; i < m_cmbPrimary->count(); ++i)
        m_cmbPrimary->setItemText(i, tr(PrimaryForms[i].second));
    m_cmdFromTest->setText(tr("&Посчитать"));
    m_cmdAddSection->setText(tr("Добавить &секцию"));
    m_cmdFromTest->setAccessibleName(tr("Посчитать витки первичной по пробной обмотке"));
    m_lblFromTest->clear();
}

void WindingSheetWindow::chkKeepPrimary_Click()
{
    showKeptPrimary();
    Settings_Change();
}

void WindingSheetWindow::cmbPrimary_Click()
{
    showPrimaryForm();
    Settings_Change();
}

void WindingSheetWindow::showPrimaryForm()
{
    const auto form = PrimaryForm(m_cmbPrimary->currentData().toInt());
    const bool halves = form == PrimaryForm::Halves;
    if (!m_chkBifilar->isHidden() != halves)
        m_chkBifilar->setVisible(halves);
    const bool taps = form == PrimaryForm::Taps;
    if (!m_tapFields->isHidden() != taps)
        m_tapFields->setVisible(taps);
}

void WindingSheetWindow::showKeptPrimary()
{
    const bool kept = m_chkKeepPrimary->isChecked();
    for (QWidget* fields : std::as_const(m_keptPrimaryFields))
        if (!fields->isHidden() != kept)
            fields->setVisible(kept);
}

// The turns the advice gives, added to those added before.
void WindingSheetWindow::cmdAddSection_Click()
{
    const std::optional<double> more = m_document.results().turnsToAdd;
    if (!more)
        return;
    m_spnAddedTurns->setValue(m_spnAddedTurns->value() + *more);
}

// What the advice offers to lay: shown while it has turns to add.
void WindingSheetWindow::showAddSection()
{
    const bool offered = m_document.results().turnsToAdd.has_value();
    if (!m_cmdAddSection->isHidden() != offered)
        m_cmdAddSection->setVisible(offered);
}

// n turns reading u volts with the primary on mains of U volts: the primary
// has n·U/u.
void WindingSheetWindow::cmdFromTest_Click()
{
    const std::optional<double> turns = TurnsFromTestWinding(
        m_spnTestTurns->value(), m_spnTestVoltage->value(), m_spnTestMains->value());
    if (!turns) {
        m_lblFromTest->setText(tr("по пробной обмотке не выходит от %1 до %2 витков")
                                   .arg(PrimaryTurnsRange.min)
                                   .arg(PrimaryTurnsRange.max));
        SetTextColour(m_lblFromTest, RedText);
        return;
    }
    m_lblFromTest->setText(
        tr("по пробной обмотке: %1").arg(TurnsCount(*turns, LocaleDecimalSeparator())));
    SetTextColour(m_lblFromTest, BlueText);
    m_spnPrimaryTurns->setValue(*turns);
}
