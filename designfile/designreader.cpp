/*
 * Turns the bytes of a design file into a Design, or into a sentence saying why it cannot.
 * ParseDesign takes the top-level fields in a fixed order and hands the larger ones to a reader of
 * their own; each reader sees its JSON object through Fields, which knows the object's path and
 * checks type and range as it fetches a value. A failed check throws a Refusal that ReadDesign
 * alone catches, so the first problem ends the reading and no half-filled design gets out. Two
 * steps depend on earlier ones: the rectifiers on the row count checked with the secondaries, and
 * the primary's taps on U1.
 */
#include "corecatalogue.h"
#include "coregeometry.h"
#include "designfile.h"
#include "designformat.h"
#include "rectifierrows.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

// A bobbin of one section or of two.
constexpr SettingRange BobbinSectionsRange{1, 2, 0, 1};

// Zero and negative voltages fall below this limit and are refused, unlike those of the
// secondaries, which may be negative.
constexpr double MinPrimaryVoltage = 0.00001; // V: the main window's primary is always above 0
// A filled Sc or So field, cm²: 0, or a magnitude in this range.
constexpr double MinArea = 0.00001;
// The limits apply to the magnitude, so −1000 is as acceptable as 1000.
constexpr double MaxArea = 1000;
// The core picker's spin boxes, mm.
constexpr double MinCoreSize = SmallestCoreSize;
// The same limits as the picker's boxes have, so a core from a file is not clamped when the dialog
// shows it.
constexpr double MaxCoreSize = LargestCoreSize;

// Thrown from anywhere in the reading; ReadDesign turns it into its answer.
struct Refusal
{
    // A clause without a capital or a full stop: LoadDesignFile and SaveDesignFile set it after a
    // colon in a sentence that names the file.
    QString problem;
};

// Marked as never returning, so a function may end in a call to it, and a switch case needs no
// break after it.
[[noreturn]] void Refuse(QString problem)
{
    throw Refusal{std::move(problem)};
}

// A limit with a full stop, as the file writes its numbers, and never with an
// exponent, which the user would not type.
QString NumberText(double value)
{
    // The smallest primary voltage comes out as 0.00001, where a shortest general format would
    // give 1e-05.
    return QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
}

// Lines and columns from 1, as an editor counts them: a column is a
// character, not a UTF-8 byte. Qt's offset may lie past the end of the text.
QString ParseProblem(const QByteArray& data, const QJsonParseError& error)
{
    // Keeps the loop below inside the data when the offset lies past its end.
    const qsizetype offset = std::clamp<qsizetype>(error.offset, 0, data.size());
    qsizetype line = 1;
    qsizetype column = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (byte == '\n') {
            ++line;
            // UTF-8 continuation bytes have 10 as their top two bits and are not counted. In {"Ш
            // the letter is the bytes D0 A8: D0 moves the column on, A8 does not, so the four
            // bytes end at column 4.
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            ++column;
        }
    }
    // All three arguments go in one call, so a percent sign in the parser's message is not taken
    // for a place to fill.
    return QCoreApplication::translate("DesignFile", "ошибка JSON в строке %1, столбце %2: %3")
        .arg(QString::number(line), QString::number(column), error.errorString());
}

// One JSON object of the file, and the name its fields go by in a problem:
// "core.a", "secondaries[3].current".
class Fields
{
public:
    Fields(QJsonObject object, QString path) : m_object(std::move(object)), m_path(std::move(path))
    {
    }

    // The root has an empty path, so its fields go by their bare key; deeper ones get the path and
    // a dot in front.
    QString Name(const char* key) const
    {
        const QString name = QString::fromLatin1(key);
        return m_path.isEmpty() ? name : m_path + u'.' + name;
    }

    // Undefined when the field is missing.
    QJsonValue Find(const char* key) const { return m_object.value(QLatin1StringView(key)); }

    // The way to a field that must be there. A field holding null counts as present and is
    // returned; it is for the caller to accept or refuse it. Find and Has are for fields that may
    // be missing.
    QJsonValue Value(const char* key) const
    {
        const auto found = m_object.constFind(QLatin1StringView(key));
        if (found == m_object.constEnd())
            Refuse(
                QCoreApplication::translate("DesignFile", "в файле нет поля «%1»").arg(Name(key)));
        return *found;
    }

    // Takes JSON numbers alone: a number in quotes is refused, not converted.
    double Number(const char* key) const
    {
        const QJsonValue value = Value(key);
        if (!value.isDouble())
            Refuse(QCoreApplication::translate("DesignFile", "поле «%1» должно быть числом")
                       .arg(Name(key)));
        return value.toDouble();
    }

    double Between(const char* key, double min, double max) const
    {
        const double value = Number(key);
        // Both ends belong to the range. Put as a negated test, it would turn away a value that
        // compares with nothing as well.
        if (!(value >= min && value <= max))
            Refuse(QCoreApplication::translate("DesignFile",
                                               "поле «%1» должно быть числом от %2 до %3")
                       .arg(Name(key), NumberText(min), NumberText(max)));
        return value;
    }

    // A setting a field of a dialog shows: within its range, and to no more
    // decimals than the field has, so that the field shows the file's value
    // and Ok without an edit changes nothing.
    double Setting(const char* key, const SettingRange& range) const
    {
        const double value = Between(key, range.min, range.max);
        // Moves the allowed decimals in front of the point, so the value fits when the result is
        // whole. With two decimals 0.35 becomes 35 and passes; 0.355 becomes 35.5 and is refused.
        const double scaled = value * std::pow(10.0, range.decimals);
        // Most decimal fractions have no exact binary form, so the product may miss the whole
        // number by a hair. The allowance grows with the number, as the rounding error does.
        if (std::fabs(scaled - std::round(scaled)) > 1e-9 * std::max(1.0, std::fabs(scaled))) {
            if (range.decimals == 0)
                Refuse(QCoreApplication::translate("DesignFile",
                                                   "поле «%1» должно быть целым числом от %2 до %3")
                           .arg(Name(key), NumberText(range.min), NumberText(range.max)));
            // The last place names the step: two decimals give 0.01.
            Refuse(QCoreApplication::translate(
                       "DesignFile", "поле «%1» должно быть числом от %2 до %3, округленным до %4")
                       .arg(Name(key), NumberText(range.min), NumberText(range.max),
                            NumberText(std::pow(10.0, -range.decimals))));
        }
        return value;
    }

    // The fallback is for a missing field alone. One that is there with a wrong type, range or
    // precision is still refused, so a typing error never turns into a default.
    double SettingOr(const char* key, const SettingRange& range, double missing) const
    {
        return Has(key) ? Setting(key, range) : missing;
    }

    // Negative values are entries the main window takes as well.
    double AtMost(const char* key, double max) const
    {
        const double value = Number(key);
        if (!(std::fabs(value) <= max))
            Refuse(QCoreApplication::translate(
                       "DesignFile", "поле «%1» должно быть числом не больше %2 по модулю")
                       .arg(Name(key), NumberText(max)));
        return value;
    }

    // Sc or So: null for a field that holds no number.
    std::optional<double> Area(const char* key) const
    {
        // The field itself must be present: an empty entry is written as null, and leaving it out
        // is a refusal.
        const QJsonValue value = Value(key);
        if (value.isNull())
            return std::nullopt;
        if (!value.isDouble())
            Refuse(
                QCoreApplication::translate("DesignFile", "поле «%1» должно быть числом или null")
                    .arg(Name(key)));
        const double area = value.toDouble();
        const double size = std::fabs(area);
        // Zero is let through by itself, as it lies below the smallest magnitude. So 0, 5 and −5
        // pass, while 0.000001 does not.
        if (!(area == 0 || (size >= MinArea && size <= MaxArea)))
            Refuse(QCoreApplication::translate(
                       "DesignFile", "поле «%1» должно быть нулем или числом от %2 до %3 по модулю")
                       .arg(Name(key), NumberText(MinArea), NumberText(MaxArea)));
        return area;
    }

    // Nothing when the field is missing: a setting that files of an earlier
    // version do not have.
    bool Has(const char* key) const { return m_object.contains(QLatin1StringView(key)); }

    // The numbers 0 and 1 do not stand in for false and true.
    bool Boolean(const char* key) const
    {
        const QJsonValue value = Value(key);
        if (!value.isBool())
            Refuse(QCoreApplication::translate("DesignFile",
                                               "поле «%1» должно быть равно true или false")
                       .arg(Name(key)));
        return value.toBool();
    }

    QString Text(const char* key) const
    {
        const QJsonValue value = Value(key);
        if (!value.isString())
            Refuse(QCoreApplication::translate("DesignFile", "поле «%1» должно быть строкой")
                       .arg(Name(key)));
        return value.toString();
    }

    QJsonArray Array(const char* key) const
    {
        const QJsonValue value = Value(key);
        if (!value.isArray())
            Refuse(QCoreApplication::translate("DesignFile", "поле «%1» должно быть массивом")
                       .arg(Name(key)));
        return value.toArray();
    }

    // The new object carries its full name along, so a field inside reports itself as, say,
    // winding.primary.form.
    Fields Object(const char* key) const { return ObjectIn(Value(key), Name(key)); }

    // Separate from Object because an array's element has no key: its caller makes up the name,
    // such as secondaries[3].
    static Fields ObjectIn(const QJsonValue& value, const QString& name)
    {
        if (!value.isObject())
            Refuse(QCoreApplication::translate("DesignFile", "поле «%1» должно быть объектом")
                       .arg(name));
        return {value.toObject(), name};
    }

private:
    QJsonObject m_object;
    QString m_path;
};

// Run before any other field is looked at, so a JSON file of another kind is told that it is one,
// not that some field is missing.
void CheckFormat(const Fields& root)
{
    // Find instead of Value: a missing format reads as an empty string and gets the same answer as
    // a wrong one.
    if (root.Find("format").toString() != designformat::Name)
        Refuse(QCoreApplication::translate(
                   "DesignFile", "это не файл Витковеда: поле «format» должно быть строкой «%1»")
                   .arg(designformat::Name));

    const QJsonValue value = root.Value("version");
    // Zero for a value that is not a number, hence the isDouble test beside it. Kept as a double,
    // so a huge version or one like 1.5 is judged before anything is cut off.
    const double version = value.toDouble();
    if (!value.isDouble() || version != std::floor(version))
        Refuse(
            QCoreApplication::translate("DesignFile", "поле «version» должно быть целым числом"));
    // A newer file gets a message of its own, which tells the user that the program is the older
    // side. After this and the next test only the current version is left.
    if (version > designformat::Version)
        Refuse(QCoreApplication::translate("DesignFile",
                                           "файл сделан более новой версией программы: версия его "
                                           "формата %1, а эта версия программы читает версию %2")
                   .arg(QString::number(version, 'g', QLocale::FloatingPointShortest),
                        QString::number(designformat::Version)));
    if (version < designformat::Version)
        Refuse(QCoreApplication::translate("DesignFile", "поле «version» должно быть равно %1")
                   .arg(designformat::Version));
}

// The keys come from the table of circuits, so the reader has no list of its own to keep in step.
// The comparison is exact, capitals included.
RectifierCircuit ReadCircuit(const Fields& rectifier)
{
    const QString circuit = rectifier.Text("circuit");
    for (const RectifierCircuitRecord& record : RectifierCircuits)
        if (circuit == QLatin1StringView(record.fileKey))
            return record.circuit;
    // The message names every circuit: one more needs one more place in it.
    static_assert(RectifierCircuitCount == 4);
    const auto key = [](int i) { return QLatin1StringView(RectifierCircuits[i].fileKey); };
    Refuse(QCoreApplication::translate("DesignFile",
                                       "поле «%1» должно быть строкой «%2», «%3», «%4» или «%5»")
               .arg(rectifier.Name("circuit"), key(0), key(1), key(2), key(3)));
}

// A missing target means the mean; one that is there must be one of the two known words.
RectifierTarget ReadTarget(const Fields& rectifier)
{
    if (!rectifier.Has("target"))
        return RectifierTarget::Mean;
    const QString target = rectifier.Text("target");
    if (target == designformat::MeanTarget)
        return RectifierTarget::Mean;
    if (target == designformat::ValleyTarget)
        return RectifierTarget::Valley;
    Refuse(
        QCoreApplication::translate("DesignFile", "поле «%1» должно быть строкой «%2» или «%3»")
            .arg(rectifier.Name("target"), designformat::MeanTarget, designformat::ValleyTarget));
}

// A centre tap takes the next row for its other half, which then feeds no
// rectifier of its own.
std::array<std::optional<Rectifier>, SecondaryCount> ReadRectifiers(const Fields& root)
{
    // The array is fetched a second time and its length is not checked here: rows[i] relies on
    // ReadSecondaries having run first and refused any other number of rows.
    const QJsonArray rows = root.Array("secondaries");
    // A whole Design because RectifierRefusalOf takes one. The secondaries in it stay at their
    // defaults, and the rectifiers fill up row by row, so a row is judged against those above it.
    Design read; // its rectifiers as far as they are read
    auto& rectifiers = read.rectifiers;
    for (int i = 0; i < SecondaryCount; ++i) {
        const Fields row = Fields::ObjectIn(rows[i], QStringLiteral("secondaries[%1]").arg(i));
        if (!row.Has("rectifier"))
            continue;
        const Fields fields = row.Object("rectifier");
        Rectifier rectifier;
        rectifier.circuit = ReadCircuit(fields);
        // Pairs each key with its range and the member it fills. All four fields are required and
        // are checked in this order.
        for (const auto& [key, range, value] :
             {std::tuple{"udc", RectifierVoltageRange, &Rectifier::udc},
              std::tuple{"idc", RectifierCurrentRange, &Rectifier::idc},
              std::tuple{"capacitance", CapacitanceRange, &Rectifier::capacitance},
              std::tuple{"diodeDrop", DiodeDropRange, &Rectifier::diodeDrop}})
            rectifier.*value = fields.Setting(key, range);
        rectifier.target = ReadTarget(fields);
        rectifier.regulatorOutput =
            fields.SettingOr("regulatorOutput", RegulatorOutputRange, rectifier.regulatorOutput);
        // The next row of a centre tap holds its second half, whatever it holds.
        rectifiers[i] = rectifier;
        // The message counts rows from 1. For i = 2 it speaks of row 3 as the second half of row
        // 2, so plain i is already the number of the row above.
        switch (RectifierRefusalOf(read, i, rectifier)) {
        case RectifierRefusal::SecondHalf:
            Refuse(QCoreApplication::translate(
                       "DesignFile", "в строке %1 не может быть выпрямителя: она вторая половина "
                                     "обмотки со средней точкой строки %2")
                       .arg(QString::number(i + 1), QString::number(i)));
        case RectifierRefusal::NoNextRow:
            Refuse(QCoreApplication::translate(
                       "DesignFile",
                       "поле «%1»: у последней строки нет следующей для второй половины обмотки")
                       .arg(fields.Name("circuit")));
        // A next row that holds something is no reason to refuse the file. If it holds a
        // rectifier, that one is judged when the loop gets to it.
        case RectifierRefusal::None:
        case RectifierRefusal::NextRowTaken:
            break;
        }
    }
    return rectifiers;
}

// A row's own name, its blanks as one; none, or only blanks: its number.
std::string ReadWindingName(const Fields& row)
{
    if (!row.Has("name"))
        return {};
    // Trims the ends and makes each run of blanks one space, so "  12   V " becomes "12 V". The
    // length is measured after that, and blanks alone leave an empty name.
    const QString name = row.Text("name").simplified();
    // The size counts UTF-16 units, so a character outside the basic plane, such as an emoji,
    // takes two.
    if (name.size() > WindingNameLength)
        Refuse(
            QCoreApplication::translate("DesignFile", "поле «%1» должно быть не длиннее %2 знаков")
                .arg(row.Name("name"))
                .arg(WindingNameLength));
    return name.toStdString();
}

std::array<SecondaryWinding, SecondaryCount> ReadSecondaries(const Fields& root)
{
    const QJsonArray rows = root.Array("secondaries");
    // Exactly this many rows, with unused ones written out too. ReadRectifiers indexes the same
    // array on the strength of this check.
    if (rows.size() != SecondaryCount)
        Refuse(QCoreApplication::translate("DesignFile",
                                           "в поле «secondaries» должно быть %1 обмоток, а не %2")
                   .arg(QString::number(SecondaryCount), QString::number(rows.size())));
    std::array<SecondaryWinding, SecondaryCount> secondaries;
    for (int i = 0; i < SecondaryCount; ++i) {
        const Fields row = Fields::ObjectIn(rows[i], QStringLiteral("secondaries[%1]").arg(i));
        // Voltage, current and name are read in this order, so of several faults in a row the
        // leftmost is the one reported.
        secondaries[i] = {row.AtMost("voltage", MaxVoltage), row.AtMost("current", MaxCurrent),
                          ReadWindingName(row)};
    }
    return secondaries;
}

// The file repeats sizes that its plate already fixes. Comparing them catches a file whose name
// and sizes contradict each other, instead of quietly preferring one of them.
void CheckPlateSize(const Fields& core, const char* key, double size, double plateSize,
                    const QString& plateName)
{
    // An exact comparison, with no allowance: 20.1 is refused for a plate of 20.
    if (size != plateSize)
        Refuse(QCoreApplication::translate("DesignFile",
                                           "поле «%1» должно быть равно %2, как у пластины %3")
                   .arg(core.Name(key), NumberText(plateSize), plateName));
}

// The leg a, the stack or tape b and the window c × h of E-I and U cores.
template <class Leg> void ReadLegAndWindow(const Fields& core, Leg& leg)
{
    // Leg can be any structure with members a, b, c and h. The four fields are required, and a
    // file of another kind of core fails at the first one it lacks.
    leg.a = core.Between("a", MinCoreSize, MaxCoreSize);
    leg.b = core.Between("b", MinCoreSize, MaxCoreSize);
    leg.c = core.Between("c", MinCoreSize, MaxCoreSize);
    leg.h = core.Between("h", MinCoreSize, MaxCoreSize);
}

// Covers both a catalogue plate and sizes of one's own; an empty plate name tells them apart. The
// field must be there even when it is empty.
EICore ReadPlateCore(const Fields& core)
{
    const QString plateName = core.Text("plate");
    EICore geometry;
    geometry.plate = plateName.toStdString();
    ReadLegAndWindow(core, geometry);
    // Missing means false. An explicit false is fine with a plate as well; only true is refused
    // below.
    geometry.tapeWound = core.Has("tapeWound") && core.Boolean("tapeWound");
    if (plateName.isEmpty())
        return geometry; // sizes of one's own
    if (geometry.tapeWound)
        Refuse(QCoreApplication::translate(
            "DesignFile",
            "поле «core.tapeWound» возможно только у своих размеров, без «core.plate»"));

    // A plate the catalogue does not have is refused, although the file gives all its sizes: its
    // name alone would mean nothing to the rest of the program.
    const Plate* plate = FindPlate(geometry.plate);
    if (!plate)
        Refuse(QCoreApplication::translate("DesignFile",
                                           "в каталоге нет пластины «%1» из поля «core.plate»")
                   .arg(plateName));
    // The stack b is the user's; the plate fixes the rest.
    CheckPlateSize(core, "a", geometry.a, plate->a, plateName);
    // The window is compared with what the plate works out for it, not with stored figures.
    CheckPlateSize(core, "c", geometry.c, plate->c(), plateName);
    CheckPlateSize(core, "h", geometry.h, plate->h(), plateName);
    return geometry;
}

UCore ReadUCore(const Fields& core)
{
    UCore geometry;
    ReadLegAndWindow(core, geometry);
    return geometry;
}

RingCore ReadToroid(const Fields& core)
{
    RingCore geometry;
    geometry.outer = core.Between("outer", MinCoreSize, MaxCoreSize);
    geometry.inner = core.Between("inner", MinCoreSize, MaxCoreSize);
    geometry.height = core.Between("height", MinCoreSize, MaxCoreSize);
    // Tested once the three sizes are known to be in range, since each may be right by itself
    // while the hole is wider than the ring.
    if (!IsPossible(geometry))
        Refuse(QCoreApplication::translate(
            "DesignFile", "поле «core.inner» должно быть меньше поля «core.outer»: отверстие тора "
                          "меньше его наружного диаметра"));
    return geometry;
}

// The core's "type" names its kind; one without is of the E-I plates, as
// every file had before U cores and toroids.
std::optional<Core> ReadCore(const Fields& root)
{
    // Null says that the design has no core chosen and gives an empty result. Leaving the field
    // out is refused.
    const QJsonValue value = root.Value("core");
    if (value.isNull())
        return std::nullopt;
    if (!value.isObject())
        Refuse(
            QCoreApplication::translate("DesignFile", "поле «core» должно быть объектом или null"));
    const Fields core(value.toObject(), QStringLiteral("core"));
    // The default is for a missing type only; an empty or unknown one gets to the refusal at the
    // end.
    const QString type = core.Has("type") ? core.Text("type") : QString(designformat::EICore);
    if (type == designformat::EICore)
        return ReadPlateCore(core);
    if (type == designformat::UCore)
        return ReadUCore(core);
    if (type == designformat::ToroidCore)
        return ReadToroid(core);
    Refuse(QCoreApplication::translate("DesignFile",
                                       "поле «core.type» должно быть строкой «%1», «%2» или «%3»")
               .arg(designformat::EICore, designformat::UCore, designformat::ToroidCore));
}

double ReadSetting(const Fields& winding, const char* key, const SettingRange& range)
{
    return winding.Setting(key, range);
}

// What the safety standard judges, each left at its default where the file
// has none, as in every file before them.
void ReadSafetySettings(const Fields& winding, WindingSettings& settings)
{
    // Only the names in the table are taken, in the same case. The message lists the classes by
    // hand, so a new one has to be added there too.
    if (winding.Has("insulationClass")) {
        const QString name = winding.Text("insulationClass");
        const auto known = std::find_if(InsulationClasses.begin(), InsulationClasses.end(),
                                        [&name](const InsulationClassRecord& record) {
                                            return name == QLatin1StringView(record.name);
                                        });
        if (known == InsulationClasses.end())
            Refuse(QCoreApplication::translate(
                       "DesignFile", "поле «%1» должно быть строкой «A», «E», «B», «F» или «H»")
                       .arg(winding.Name("insulationClass")));
        settings.insulationClass = known->id;
    }
    // The range lets through 1 and 2 alone, and the rounding check keeps out 1.5, so comparing a
    // double with 2 is exact here.
    if (winding.SettingOr("bobbinSections", BobbinSectionsRange, 1) == 2)
        settings.sections = BobbinSections::Two;
    // The setting is its own fallback: a missing field writes back the default it already holds.
    settings.partition = winding.SettingOr("partition", PartitionRange, settings.partition);
    // Set only when the file has it. Otherwise the setting stays as it was constructed, and no
    // number is made up for it.
    if (winding.Has("primaryInsulation"))
        settings.primaryInsulation = winding.Setting("primaryInsulation", PrimaryInsulationRange);
    settings.insulationLayers =
        winding.SettingOr("insulationLayers", InsulationLayersRange, settings.insulationLayers);
    settings.marginTape = winding.SettingOr("marginTape", MarginTapeRange, settings.marginTape);
    if (winding.Has("screen"))
        settings.screen = winding.Boolean("screen");
    settings.screenThickness =
        winding.SettingOr("screenThickness", ScreenRange, settings.screenThickness);
    settings.softStartLimit =
        winding.SettingOr("softStartLimit", SoftStartLimitRange, settings.softStartLimit);
}

// The settings of the load, each left at its default where the file has none.
void ReadLoadSettings(const Fields& winding, WindingSettings& settings)
{
    if (winding.Has("steel"))
        settings.steel = winding.Text("steel").toStdString();
    // Looked up after the file's name has been taken, so a file without one is judged by the
    // default steel.
    const SteelGrade* grade = FindSteelGrade(settings.steel);
    // An empty name stands for a steel of one's own. Any other name must be in the list, or its
    // losses would be unknown.
    if (!grade && !settings.steel.empty())
        Refuse(QCoreApplication::translate(
                   "DesignFile", "поле «winding.steel» должно быть маркой стали из списка "
                                 "программы или пустой строкой для своей стали, а не «%1»")
                   .arg(QString::fromStdString(settings.steel)));
    if (grade) {
        // A grade loses what the list says; the file may say so too.
        settings.steelLoss = grade->loss;
        // The list's figure has been taken already. The field may be left out, but one that
        // disagrees is refused, as the file would then describe two different steels.
        if (winding.Has("steelLoss") && winding.Number("steelLoss") != grade->loss)
            Refuse(
                QCoreApplication::translate(
                    "DesignFile", "поле «winding.steelLoss» должно быть равно %1, как у стали %2")
                    .arg(NumberText(grade->loss), QString::fromStdString(settings.steel)));
    } else {
        // For a steel of one's own no list gives the loss, so here the field is required.
        settings.steelLoss = ReadSetting(winding, "steelLoss", SteelLossRange);
    }
    settings.stacking = winding.SettingOr("stacking", StackingRange, settings.stacking);
    settings.ambient = winding.SettingOr("ambient", AmbientRange, settings.ambient);
    settings.cooling = winding.SettingOr("cooling", CoolingRange, settings.cooling);
    settings.hole = winding.SettingOr("hole", HoleRange, settings.hole);
    settings.jointGap = winding.SettingOr("jointGap", JointGapRange, settings.jointGap);
    if (winding.Has("compensate"))
        settings.compensate = winding.Boolean("compensate");
    settings.interlayer = winding.SettingOr("interlayer", InterlayerRange, settings.interlayer);
    settings.minWire = winding.SettingOr("minWire", MinWireRange, settings.minWire);
    ReadSafetySettings(winding, settings);
    // Without this object nothing is kept. With it the turns, wire and build must all be given,
    // and only the added turns may be missing, which counts as 0.
    if (winding.Has("keptPrimary")) {
        const Fields kept = winding.Object("keptPrimary");
        settings.keptPrimary = KeptPrimary{ReadSetting(kept, "turns", PrimaryTurnsRange),
                                           ReadSetting(kept, "wire", PrimaryWireRange),
                                           ReadSetting(kept, "build", PrimaryBuildRange),
                                           kept.SettingOr("addedTurns", AddedTurnsRange, 0)};
    }
}

// Files before the bifilar laying wound the halves one over the other.
HalvesLaying ReadHalvesLaying(const Fields& primary)
{
    if (!primary.Has("laying"))
        return HalvesLaying::Stacked;
    const QString laying = primary.Text("laying");
    // Bifilar is the one word that changes the result. Stacked is accepted and gives the same as
    // no word at all, and anything else is refused.
    if (laying == designformat::BifilarHalves)
        return HalvesLaying::Bifilar;
    if (laying != designformat::StackedHalves)
        Refuse(
            QCoreApplication::translate("DesignFile", "поле «%1» должно быть строкой «%2» или «%3»")
                .arg(primary.Name("laying"), designformat::BifilarHalves,
                     designformat::StackedHalves));
    return HalvesLaying::Stacked;
}

// "primary": {"form": "halves", "laying": "bifilar"} or {"form": "taps", "taps": [230, 240]}, the
// taps each above U1 and the one before.
PrimaryShape ReadPrimaryShape(const Fields& winding, double U1)
{
    // One plain winding, the answer when the file has no "primary".
    PrimaryShape shape;
    if (!winding.Has("primary"))
        return shape;
    const Fields primary = winding.Object("primary");
    const QString form = primary.Text("form");
    if (form == designformat::HalvesPrimary) {
        shape.form = PrimaryForm::Halves;
        shape.laying = ReadHalvesLaying(primary);
        // The taps are not looked at for this form, even if the file has some.
        return shape;
    }
    if (form != designformat::TapsPrimary)
        Refuse(
            QCoreApplication::translate("DesignFile", "поле «%1» должно быть строкой «%2» или «%3»")
                .arg(primary.Name("form"), designformat::HalvesPrimary, designformat::TapsPrimary));
    shape.form = PrimaryForm::Taps;
    const QJsonArray taps = primary.Array("taps");
    const QString name = primary.Name("taps");
    // The upper limit also keeps the loop below inside shape.taps.
    if (taps.isEmpty() || taps.size() > MostTaps)
        Refuse(
            QCoreApplication::translate("DesignFile", "в поле «%1» должно быть от 1 до %2 отводов")
                .arg(name)
                .arg(MostTaps));
    // The bound each tap must exceed. With U1 = 220 and taps 230 and 240, 230 is checked against
    // 220 and 240 against 230. A second 230 would be refused, because the order is strict.
    double below = U1;
    for (qsizetype k = 0; k < taps.size(); ++k) {
        const QString tapName = QStringLiteral("%1[%2]").arg(name).arg(k);
        // Kept in a variable because constData() points into it and must stay valid through the
        // call.
        const QByteArray key = tapName.toUtf8();
        // Setting works on a field of an object, and a tap is an array's element. So the tap is
        // wrapped in an object of one field whose key is its full name; with an empty path a
        // problem then reads winding.primary.taps[1].
        const double volts =
            Fields({{tapName, taps[k]}}, QString()).Setting(key.constData(), TapRange);
        if (!(volts > below))
            Refuse(QCoreApplication::translate("DesignFile",
                                               "поле «%1» должно быть больше %2: каждый отвод "
                                               "выше напряжения первичной и предыдущего отвода")
                       .arg(tapName, NumberText(below)));
        // Assigned from right to left: the voltage becomes the bound for the next tap and is
        // stored in this one.
        shape.taps[k] = below = volts;
    }
    return shape;
}

// U1 is needed for the taps alone. The grade, bobbin, clearance, insulation, laying factor and
// temperature are required; what the later readers take has mostly a default.
WindingSettings ReadWinding(const Fields& root, double U1)
{
    const Fields winding = root.Object("winding");
    WindingSettings settings;
    const double grade = winding.Number("enamelGrade");
    // Compared as a double before the cast below, which would otherwise cut 1.5 down to 1.
    if (grade != 1 && grade != 2)
        Refuse(QCoreApplication::translate("DesignFile",
                                           "поле «winding.enamelGrade» должно быть равно 1 или 2"));
    // Relies on the enumerators having the values 1 and 2.
    settings.grade = static_cast<EnamelGrade>(static_cast<int>(grade));
    settings.bobbin = ReadSetting(winding, "bobbinWall", BobbinRange);
    settings.clearance = ReadSetting(winding, "clearance", ClearanceRange);
    settings.insulation = ReadSetting(winding, "insulation", InsulationRange);
    settings.lay = ReadSetting(winding, "layingFactor", LayRange);
    settings.temperature = ReadSetting(winding, "temperature", TemperatureRange);
    ReadLoadSettings(winding, settings);
    settings.primary = ReadPrimaryShape(winding, U1);
    return settings;
}

// The conditions of the design; the program's own where the file has none,
// as in every file before them.
DesignConditions ReadConditions(const Fields& root)
{
    DesignConditions conditions;
    if (!root.Has("conditions"))
        return conditions;
    const Fields fields = root.Object("conditions");
    // Each condition passes its present value as the fallback, so an object with one field changes
    // that one and leaves the other three at the program's own.
    for (const auto& [key, range, value] :
         {std::tuple{"frequency", FrequencyRange, &DesignConditions::frequency},
          std::tuple{"induction", InductionRange, &DesignConditions::induction},
          std::tuple{"density", DensityRange, &DesignConditions::density},
          std::tuple{"mainsTolerance", ToleranceRange, &DesignConditions::tolerance}})
        conditions.*value = fields.SettingOr(key, range, conditions.*value);
    return conditions;
}

Design ParseDesign(const QByteArray& data)
{
    if (data.trimmed().isEmpty())
        Refuse(QCoreApplication::translate("DesignFile", "файл пуст"));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        Refuse(ParseProblem(data, error));
    // Valid JSON may also be an array at the top, which has no fields to read.
    if (!document.isObject())
        Refuse(QCoreApplication::translate("DesignFile",
                                           "содержимое файла должно быть объектом JSON"));

    // The empty path makes the top-level fields go by their bare names.
    const Fields root(document.object(), {});
    CheckFormat(root);
    Design design;
    design.U1 = root.Between("primaryVoltage", MinPrimaryVoltage, MaxVoltage);
    design.Sc = root.Area("sc");
    design.So = root.Area("so");
    // Must come before the rectifiers: this call checks the number of rows that both read.
    design.secondaries = ReadSecondaries(root);
    design.rectifiers = ReadRectifiers(root);
    design.core = ReadCore(root);
    // Takes the U1 read above, so the voltage has passed its own check before a tap is compared
    // with it.
    design.winding = ReadWinding(root, design.U1);
    design.conditions = ReadConditions(root);
    return design;
}

} // namespace

// Serves both directions: LoadDesignFile reads a file with it, and SaveDesignFile runs its own
// output through it before writing, so a check made stricter here also stops designs from being
// saved.
DesignRead ReadDesign(const QByteArray& data)
{
    try {
        return {ParseDesign(data), {}};
    } catch (const Refusal& refusal) {
        // Only a Refusal is turned into an answer. Other exceptions, such as running out of
        // memory, go on to the caller.
        return {std::nullopt, refusal.problem};
    }
}
