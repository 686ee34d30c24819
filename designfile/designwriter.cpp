#include "coregeometry.h"
#include "designfile.h"
#include "designformat.h"
#include "overloaded.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <utility>

namespace {

QJsonValue OrNull(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue CoreValue(const std::optional<Core>& core)
{
    if (!core)
        return QJsonValue::Null;
    QJsonObject value;
    for (const NamedSize& size : SizesOf(*core))
        value.insert(QLatin1StringView(size.name), size.value);
    std::visit(Overloaded{
                   // E-I plates are written as the first files wrote them.
                   [&value](const EICore& ei) {
                       value.insert("plate", QString::fromStdString(ei.plate));
                       if (ei.tapeWound)
                           value.insert("tapeWound", true);
                   },
                   [&value](const UCore&) { value.insert("type", designformat::UCore); },
                   [&value](const RingCore&) { value.insert("type", designformat::ToroidCore); },
               },
               *core);
    return value;
}

// The primary's form where it is not one winding, with the taps wound on U1.
QJsonObject PrimaryShapeValue(const PrimaryShape& shape, double U1)
{
    if (shape.form == PrimaryForm::Halves)
        return {{"form", designformat::HalvesPrimary},
                {"laying", shape.laying == HalvesLaying::Bifilar ? designformat::BifilarHalves
                                                                 : designformat::StackedHalves}};
    const WoundTaps wound = WoundTapsOf(shape, U1);
    QJsonArray taps;
    for (int k = 0; k < wound.count; ++k)
        taps.append(wound.volts[k]);
    return {{"form", designformat::TapsPrimary}, {"taps", taps}};
}

// The settings that came after the first files are written only where they
// differ from their defaults, so that a design which keeps to them is saved
// byte for byte as before.
QJsonObject WindingValue(const WindingSettings& winding, double U1)
{
    QJsonObject value{
        {"enamelGrade", static_cast<int>(winding.grade)},
        {"bobbinWall", winding.bobbin},
        {"clearance", winding.clearance},
        {"insulation", winding.insulation},
        {"layingFactor", winding.lay},
        {"temperature", winding.temperature},
    };
    const WindingSettings defaults;
    if (winding.steel != defaults.steel)
        value.insert("steel", QString::fromStdString(winding.steel));
    if (!FindSteelGrade(winding.steel))
        value.insert("steelLoss", winding.steelLoss);
    for (const auto& [key, setting] :
         {std::pair{"stacking", &WindingSettings::stacking},
          std::pair{"ambient", &WindingSettings::ambient},
          std::pair{"cooling", &WindingSettings::cooling},
          std::pair{"hole", &WindingSettings::hole},
          std::pair{"jointGap", &WindingSettings::jointGap},
          std::pair{"interlayer", &WindingSettings::interlayer},
          std::pair{"minWire", &WindingSettings::minWire},
          std::pair{"partition", &WindingSettings::partition},
          std::pair{"insulationLayers", &WindingSettings::insulationLayers},
          std::pair{"marginTape", &WindingSettings::marginTape},
          std::pair{"screenThickness", &WindingSettings::screenThickness},
          std::pair{"softStartLimit", &WindingSettings::softStartLimit}})
        if (winding.*setting != defaults.*setting)
            value.insert(QLatin1StringView(key), winding.*setting);
    if (winding.compensate != defaults.compensate)
        value.insert("compensate", winding.compensate);
    if (winding.insulationClass != defaults.insulationClass)
        value.insert("insulationClass", QLatin1StringView(RecordOf(winding.insulationClass).name));
    if (winding.sections == BobbinSections::Two)
        value.insert("bobbinSections", 2);
    if (winding.primaryInsulation)
        value.insert("primaryInsulation", *winding.primaryInsulation);
    if (winding.screen)
        value.insert("screen", true);
    if (const std::optional<KeptPrimary>& kept = winding.keptPrimary) {
        QJsonObject primary{{"turns", kept->turns}, {"wire", kept->wire}, {"build", kept->build}};
        if (kept->added > 0)
            primary.insert("addedTurns", kept->added);
        value.insert("keptPrimary", primary);
    }
    // A primary with no tap above U1 is one winding.
    if (winding.primary.form == PrimaryForm::Halves || WoundTapsOf(winding.primary, U1).count > 0)
        value.insert("primary", PrimaryShapeValue(winding.primary, U1));
    return value;
}

// The frequency, the induction and the density, once one of the conditions
// differs from the program's own; the mains' tolerance where it is not 10 %,
// which files before it meant.
QJsonValue ConditionsValue(const DesignConditions& conditions)
{
    QJsonObject value{
        {"frequency", conditions.frequency},
        {"induction", conditions.induction},
        {"density", conditions.density},
    };
    if (conditions.tolerance != MainsTolerance)
        value.insert("mainsTolerance", conditions.tolerance);
    return value;
}

QJsonObject RectifierValue(const Rectifier& rectifier)
{
    QJsonObject value{
        {"circuit", QLatin1StringView(RecordOf(rectifier.circuit).fileKey)},
        {"udc", rectifier.udc},
        {"idc", rectifier.idc},
        {"capacitance", rectifier.capacitance},
        {"diodeDrop", rectifier.diodeDrop},
    };
    // The mean, which files before the target meant, goes without one.
    if (rectifier.target == RectifierTarget::Valley)
        value.insert("target", designformat::ValleyTarget);
    if (rectifier.regulatorOutput > 0)
        value.insert("regulatorOutput", rectifier.regulatorOutput);
    return value;
}

} // namespace

QByteArray WriteDesign(const Design& design)
{
    QJsonArray secondaries;
    for (int row = 0; row < SecondaryCount; ++row) {
        const SecondaryWinding& winding = design.secondaries[row];
        QJsonObject value{{"voltage", winding.U}, {"current", winding.I}};
        if (!winding.name.empty())
            value.insert("name", QString::fromStdString(winding.name));
        // Only a row that feeds one: a design without them is saved as before.
        if (const std::optional<Rectifier>& rectifier = design.rectifiers[row])
            value.insert("rectifier", RectifierValue(*rectifier));
        secondaries.append(value);
    }

    // QJsonObject keeps its keys sorted, which fixes their order in the file.
    QJsonObject root{
        {"format", designformat::Name},   {"version", designformat::Version},
        {"primaryVoltage", design.U1},    {"sc", OrNull(design.Sc)},
        {"so", OrNull(design.So)},        {"secondaries", secondaries},
        {"core", CoreValue(design.core)}, {"winding", WindingValue(design.winding, design.U1)},
    };
    // Written only where they are not the defaults, so a design at them is
    // saved byte for byte as before.
    if (design.conditions != DesignConditions{})
        root.insert("conditions", ConditionsValue(design.conditions));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
