// The winding sheet's settings for the safety standard, which apply as the
// core and the bobbin allow, the lines that judge the design by it, and
// those of its protection: short circuits, fuses and switch-on.

#include "decimalseparator.h"
#include "numberfield.h"
#include "protectiontexts.h"
#include "safetytexts.h"
#include "windingsheetwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

// Finds a setting's control by its object name, or gives nullptr where none matches. enableSafety
// uses the result at once, so each name in its table must be that of a control in
// m_settingControls.
QWidget* WindingSheetWindow::settingControl(const char* name) const
{
    for (QWidget* control : m_settingControls)
        if (control->objectName() == QLatin1StringView(name))
            return control;
    return nullptr;
}

// The insulation between primary and secondaries follows the one between
// windings until the user sets a thickness of its own in its field.
void WindingSheetWindow::readSafety(WindingSettings& settings) const
{
    settings.insulationClass = InsulationClass(m_cmbInsulationClass->currentData().toInt());
    settings.sections = BobbinSections(m_cmbBobbin->currentData().toInt());
    settings.screen = m_chkScreen->isChecked();
    // Taken from the document and not from the field, because the field may only be showing the
    // thickness followInsulation put there; reading that back would turn a followed value into one
    // of the user's own.
    settings.primaryInsulation = m_document.design().winding.primaryInsulation;
}

void WindingSheetWindow::spnPrimaryInsulation_Change()
{
    Design design = m_document.design();
    design.winding = settings();
    // Set after settings(), so the thickness just entered has the last word over whatever the
    // document held before.
    design.winding.primaryInsulation = m_spnPrimaryInsulation->value();
    m_document.setDesign(design);
    showResults();
}

void WindingSheetWindow::showSafety(const WindingSettings& settings)
{
    {
        // The blockers keep these updates from passing for the user's own changes. A value the
        // list lacks gives index -1 and leaves the box with no choice.
        const QSignalBlocker quiet(m_cmbInsulationClass);
        m_cmbInsulationClass->setCurrentIndex(
            m_cmbInsulationClass->findData(int(settings.insulationClass)));
    }
    {
        const QSignalBlocker quiet(m_cmbBobbin);
        m_cmbBobbin->setCurrentIndex(m_cmbBobbin->findData(int(settings.sections)));
    }
    {
        const QSignalBlocker quiet(m_chkScreen);
        m_chkScreen->setChecked(settings.screen);
    }
    followInsulation(settings);
}

void WindingSheetWindow::followInsulation(const WindingSettings& settings)
{
    // The thickness in force, which may change with the other settings. The signal stays blocked
    // below, since spnPrimaryInsulation_Change would store the shown figure as the user's own and
    // end the following.
    const double shown = PrimaryInsulationOf(settings);
    if (m_spnPrimaryInsulation->value() == shown)
        return;
    const QSignalBlocker quiet(m_spnPrimaryInsulation);
    m_spnPrimaryInsulation->setValue(shown);
}

// A toroid's windings are wrapped whole: no bobbin, no margins. Two
// sections part the windings by their partition, which then is the
// insulation between them, and leave no room for a screen.
void WindingSheetWindow::enableSafety(const CoreTraits& traits)
{
    // The bobbin is asked first because its box keeps its choice while disabled: with Two still
    // chosen, a core without a bobbin gives false here, so the partition is disabled and the
    // insulation fields stay enabled.
    const bool twoSections =
        traits.bobbin && BobbinSections(m_cmbBobbin->currentData().toInt()) == BobbinSections::Two;
    // The tick outlasts the disabling of its box too, so it counts only while a screen is
    // possible.
    const bool screen = !twoSections && m_chkScreen->isChecked();
    const std::pair<const char*, bool> fields[] = {
        {"cmbBobbin", traits.bobbin},
        {"spnPartition", twoSections},
        {"spnPrimaryInsulation", !twoSections},
        {"spnInsulationLayers", !twoSections},
        {"spnMarginTape", traits.bobbin},
        {"chkScreen", !twoSections},
        {"spnScreen", screen},
    };
    for (const auto& [name, enabled] : fields) {
        QWidget* control = settingControl(name);
        // Captions lie in the same order as the controls, so one index serves both lists; a
        // setting may have no caption.
        const int index = int(m_settingControls.indexOf(control));
        if (control->isEnabled() == enabled)
            continue;
        control->setEnabled(enabled);
        if (QLabel* caption = m_settingCaptions[index])
            caption->setEnabled(enabled);
    }
}

void WindingSheetWindow::showSafetyCheck(const std::function<void(QLabel*, bool)>& tint)
{
    const std::optional<SafetyCheck>& check = m_document.results().safety;
    QLabel* const lines[] = {m_lblHeatingTest, m_lblInsulationCheck, m_lblSafety};
    // The two are equal just when the line's state is wrong: hidden with a check to show, or not
    // hidden without one. isHidden() tells the line's own state even while the window itself is
    // not on screen.
    for (QLabel* line : lines)
        if (line->isHidden() == check.has_value())
            line->setVisible(check.has_value());
    // The hidden lines keep their old texts until the next check replaces them.
    if (!check)
        return;
    const SafetyTexts texts = SafetyTextsOf(*check, LocaleDecimalSeparator());
    const auto show = [](QLabel* label, const QString& text) {
        if (label->text() != text)
            label->setText(text);
    };
    show(m_lblHeatingTest, texts.heating);
    show(m_lblInsulationCheck, texts.insulation);
    // The taps get a second line only when there is something to say of them.
    show(m_lblSafety, texts.taps.isEmpty() ? texts.kind : texts.kind + u'\n' + texts.taps);
    tint(m_lblHeatingTest, texts.heatingGood);
    tint(m_lblInsulationCheck, texts.insulationGood);
    tint(m_lblSafety, texts.kindGood);
}

void WindingSheetWindow::showProtection(const std::function<void(QLabel*, bool)>& tint)
{
    // Shown and hidden by the same rule as the lines of showSafetyCheck, but by a result of its
    // own, so either group can appear without the other.
    const std::optional<Protection>& protection = m_document.results().protection;
    QLabel* const lines[] = {m_lblShortCircuit, m_lblFuses, m_lblSwitchOn};
    for (QLabel* line : lines)
        if (line->isHidden() == protection.has_value())
            line->setVisible(protection.has_value());
    if (!protection)
        return;
    const ProtectionTexts texts =
        ProtectionTextsOf(*protection, m_document.results().sheet, LocaleDecimalSeparator());
    const auto show = [](QLabel* label, const QString& text) {
        if (label->text() != text)
            label->setText(text);
    };
    show(m_lblShortCircuit, texts.shortCircuit);
    show(m_lblFuses, texts.fuses);
    show(m_lblSwitchOn, texts.switchOn);
    tint(m_lblShortCircuit, texts.shortCircuitGood);
    tint(m_lblFuses, texts.fusesGood);
    // Switch-on carries no verdict here, so its tint is fixed.
    tint(m_lblSwitchOn, true);
}
