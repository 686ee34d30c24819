#include "designfile.h"
#include "designformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonValue OrNull(const std::optional<double>& value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue CoreValue(const std::optional<CoreGeometry>& core)
{
    if (!core)
        return QJsonValue::Null;
    return QJsonObject{
        {"plate", QString::fromStdString(core->plate)},
        {"a", core->a},
        {"b", core->b},
        {"c", core->c},
        {"h", core->h},
    };
}

QJsonObject WindingValue(const WindingSettings& winding)
{
    return {
        {"enamelGrade", static_cast<int>(winding.grade)},
        {"bobbinWall", winding.bobbin},
        {"clearance", winding.clearance},
        {"insulation", winding.insulation},
        {"layingFactor", winding.lay},
        {"temperature", winding.temperature},
    };
}

} // namespace

QByteArray WriteDesign(const Design& design)
{
    QJsonArray secondaries;
    for (const SecondaryWinding& winding : design.secondaries)
        secondaries.append(QJsonObject{{"voltage", winding.U}, {"current", winding.I}});

    // QJsonObject keeps its keys sorted, which fixes their order in the file.
    const QJsonObject root{
        {"format", designformat::Name},   {"version", designformat::Version},
        {"primaryVoltage", design.U1},    {"sc", OrNull(design.Sc)},
        {"so", OrNull(design.So)},        {"secondaries", secondaries},
        {"core", CoreValue(design.core)}, {"winding", WindingValue(design.winding)},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
