// The design file's newer parts: the settings of the load (steel, stacking,
// air, heat transfer, compensation, the toroid's hole) and the U core and the
// toroid. Written only where they differ from what a file without them
// means; read back as written; refused, with the reason, when they are bad.

#include "designfile.h"
#include "workedfigures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Needed by addColumn and QFETCH, which keep these types in a QVariant.
Q_DECLARE_METATYPE(Design)
Q_DECLARE_METATYPE(DesignConditions)

namespace {

// A file of the first version, as the program wrote it before the load and
// the core types: its winding holds the six settings it had then.
const QByteArray EarlierFile =
    R"({"format":"vitkoved-design","version":1,"primaryVoltage":220,"sc":8,"so":3,)"
    R"("secondaries":[{"voltage":12,"current":1.01},{"voltage":0,"current":0},)"
    R"({"voltage":0,"current":0},{"voltage":0,"current":0},{"voltage":0,"current":0},)"
    R"({"voltage":0,"current":0},{"voltage":0,"current":0},{"voltage":0,"current":0},)"
    R"({"voltage":0,"current":0},{"voltage":0,"current":0}],)"
    R"("core":{"plate":"Ш20","a":20,"b":40,"c":10,"h":30},)"
    R"("winding":{"enamelGrade":2,"bobbinWall":1,"clearance":0.5,"insulation":0.2,)"
    R"("layingFactor":1.1,"temperature":50}})";

// The earlier file with one piece replaced, which must occur exactly once.
QByteArray EarlierWith(const QByteArray& from, const QByteArray& to)
{
    if (EarlierFile.count(from) != 1)
        qFatal("EarlierWith: \"%s\" does not occur exactly once", from.constData());
    // The replacement is made in a copy, so the shared constant stays as it is for the next row.
    return QByteArray(EarlierFile).replace(from, to);
}

// The end of the "winding" object: the last two of its settings and the closing brace. The brace
// is what lets WithWinding() add fields before it, and written() needs just an opening one to make
// this an object.
const QByteArray SixSettings = R"("layingFactor":1.1,"temperature":50})";

// Adds fields after the six the earlier file has. `more` comes without braces or a leading comma.
// If it repeats a field, the text holds it twice.
QByteArray WithWinding(const QByteArray& more)
{
    return EarlierWith(SixSettings, R"("layingFactor":1.1,"temperature":50,)" + more + "}");
}

// Puts another value in place of the whole core, which may be of another type. Sc and So stay 8
// and 3, as the reader takes them from the file.
QByteArray WithCore(const QByteArray& core)
{
    return EarlierWith(R"({"plate":"Ш20","a":20,"b":40,"c":10,"h":30})", core);
}

// What EarlierFile means. Only fields that differ from a new Design are set: the primary voltage
// of 220 and the winding's settings in that file are the defaults already.
Design EarlierDesign()
{
    Design design;
    // 20 × 40 mm of the core below is 8 cm², and 10 × 30 mm is 3 cm².
    design.Sc = 8;
    design.So = 3;
    design.secondaries[0] = {12, 1.01};
    design.core = EICore{"Ш20", 20, 40, 10, 30};
    return design;
}

// For comparing by content: two objects are equal whatever the order of keys or the spacing. Text
// that is not a JSON object comes out as an empty one.
QJsonObject Object(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// The earlier file with a rectifier in each of the given rows.
QByteArray WithRectifiers(const QList<std::pair<int, QByteArray>>& rows)
{
    // Works on the parsed file and not on its text, because rows 1 to 9 are all the same zeros and
    // EarlierWith() could not single one out.
    QJsonObject file = Object(EarlierFile);
    QJsonArray secondaries = file.value("secondaries").toArray();
    for (const auto& [row, rectifier] : rows) {
        QJsonObject secondary = secondaries[row].toObject();
        // The brackets let any JSON value through, even the bare string "bridge", since a document
        // is read from an object or an array at its top. The first element is then the value
        // itself.
        secondary.insert("rectifier", QJsonDocument::fromJson("[" + rectifier + "]").array()[0]);
        // toObject() and toArray() gave copies, so the changed secondary has to go back into the
        // array, and the array into the file below.
        secondaries[row] = secondary;
    }
    file.insert("secondaries", secondaries);
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

QByteArray WithRectifier(int row, const QByteArray& rectifier)
{
    return WithRectifiers({{row, rectifier}});
}

} // namespace

class TstDesignSettings : public QObject
{
    Q_OBJECT

private slots:
    void earlierFileOpensWithTheDefaults();
    void writtenAsBefore();
    void written_data();
    void written();
    void conditions_data();
    void conditions();
    void rectifiers();
    void refused_data();
    void refused();
};

// What the earlier program saved opens as it did, every new setting at its default.
void TstDesignSettings::earlierFileOpensWithTheDefaults()
{
    // A version 1 file is read by the same function as a new one. The version number has not
    // changed, so it is the missing fields that tell the old settings.
    const DesignRead read = ReadDesign(EarlierFile);
    QVERIFY2(read.design, qPrintable(read.problem));
    // Covers the fields the file does hold, and also that nothing beyond them was set.
    QCOMPARE(*read.design, EarlierDesign());
    // The figures below are written out on purpose. EarlierDesign() takes its settings from a new
    // Design, so if a default changed, both sides of the comparison above would move together and
    // old files would quietly change their meaning.
    const WindingSettings& winding = read.design->winding;
    QCOMPARE(QString::fromStdString(winding.steel), QStringLiteral("M400-50A"));
    QCOMPARE(winding.steelLoss, 4.0);
    QCOMPARE(winding.stacking, 0.95);
    QCOMPARE(winding.ambient, 25.0);
    QCOMPARE(winding.cooling, 10.0);
    QCOMPARE(winding.compensate, false);
    QCOMPARE(winding.hole, 8.0);
    QCOMPARE(winding.interlayer, 0.0);
    QCOMPARE(winding.minWire, 0.10);
    // No kept primary is an empty value, different from one with zeros in it.
    QVERIFY(!winding.keptPrimary);
    // A core without a "type" is an EI core, the one kind the earlier file knew.
    QVERIFY(std::holds_alternative<EICore>(*read.design->core));
    // A U core or a ring of a file without a steel keeps the steel it meant,
    // though a new one starts with grain-oriented strip.
    for (const QByteArray& core :
         {QByteArray(R"({"type":"u","a":16,"b":32,"c":25,"h":50})"),
          QByteArray(R"({"type":"toroid","outer":80,"inner":40,"height":30})")}) {
        // Neither core text names a steel, and the type of core must not choose one: the expected
        // steel and its loss of 4 are the same as for the plate.
        const DesignRead tapeWound = ReadDesign(WithCore(core));
        QVERIFY2(tapeWound.design, qPrintable(tapeWound.problem));
        QCOMPARE(QString::fromStdString(tapeWound.design->winding.steel),
                 QStringLiteral("M400-50A"));
        QCOMPARE(tapeWound.design->winding.steelLoss, 4.0);
    }
    // Halves of a file before the bifilar laying were wound one over the other.
    const DesignRead halves = ReadDesign(WithWinding(R"("primary":{"form":"halves"})"));
    QVERIFY2(halves.design, qPrintable(halves.problem));
    QCOMPARE(halves.design->winding.primary.form, PrimaryForm::Halves);
    // The reader has to set this itself, because a new design lays its halves bifilar, as a row of
    // written_data() shows. Falling back to that default would change how an old file is wound.
    QCOMPARE(halves.design->winding.primary.laying, HalvesLaying::Stacked);
}

// A design that keeps to the defaults is saved byte for byte as the earlier
// program saved it.
void TstDesignSettings::writtenAsBefore()
{
    // Guards the rule that newer fields are left out at their defaults. A setting that is written
    // without asking whether it differs would fail here, whatever its value.
    QCOMPARE(WriteDesign(EarlierDesign()),
             QJsonDocument::fromJson(EarlierFile).toJson(QJsonDocument::Indented));
}

void TstDesignSettings::written_data()
{
    // A row names just the fields that should appear beyond the six; written() supplies those and
    // checks that nothing else is there.
    QTest::addColumn<Design>("design");
    QTest::addColumn<QByteArray>("core");    // the file's "core", compact
    QTest::addColumn<QByteArray>("winding"); // the file's "winding" past its six settings

    const QByteArray plate = R"({"plate":"Ш20","a":20,"b":40,"c":10,"h":30})";
    {
        Design design = EarlierDesign();
        design.winding.steel = "M530-50A";
        // 5.3 is the loss the list gives for this steel, so the file leaves it out. The design
        // read back must still hold it, which means the reader looks it up by the name.
        design.winding.steelLoss = 5.3;
        QTest::newRow("a steel of the list: its name alone")
            << design << plate << QByteArray(R"("steel":"M530-50A")");
    }
    {
        Design design = EarlierDesign();
        // An empty name stands for a steel of one's own. The list has no loss for it, so both the
        // empty name and the loss are written.
        design.winding.steel.clear();
        design.winding.steelLoss = 1.15;
        QTest::newRow("a steel of one's own: its loss")
            << design << plate << QByteArray(R"("steel":"","steelLoss":1.15)");
    }
    {
        Design design = EarlierDesign();
        // Four settings changed at once, none at its default of 0.95, 25, 10 or false.
        design.winding.stacking = 0.92;
        design.winding.ambient = 40;
        design.winding.cooling = 7.5;
        design.winding.compensate = true;
        QTest::newRow("the load's settings")
            << design << plate
            << QByteArray(R"("stacking":0.92,"ambient":40,"cooling":7.5,"compensate":true)");
    }
    {
        Design design = EarlierDesign();
        // The type is named in the file, unlike that of an EI core. The areas follow from the
        // sizes: 16 × 32 mm is 5.12 cm² and 25 × 50 mm is 12.5 cm². No winding field is expected,
        // as the steel is still the default.
        design.core = UCore(16, 32, 25, 50);
        design.Sc = 5.12;
        design.So = 12.5;
        QTest::newRow("a U core") << design
                                  << QByteArray(R"({"type":"u","a":16,"b":32,"c":25,"h":50})")
                                  << QByteArray();
    }
    {
        // A ШЛ core of one's own sizes, of its grain-oriented strip.
        Design design = EarlierDesign();
        // The last value marks the core as tape-wound. It goes with an empty plate name, as
        // refused_data() has a row where a catalogue plate with this mark is turned down.
        design.core = EICore{"", 20, 20, 20, 50, true};
        design.Sc = 4;
        design.So = 10;
        // The steel has to be named here: a file without one means M400-50A whatever the core, so
        // grain-oriented strip would be lost on reading.
        design.winding.steel = "M-6";
        design.winding.steelLoss = 1.11;
        QTest::newRow("a tape-wound ШЛ core")
            << design << QByteArray(R"({"plate":"","a":20,"b":20,"c":20,"h":50,"tapeWound":true})")
            << QByteArray(R"("steel":"M-6")");
    }
    {
        Design design = EarlierDesign();
        // The areas again follow: half of 80 - 40, times 30 mm, is 6 cm², and a hole of 40 mm
        // across has 12.57 cm².
        design.core = Toroid(80, 40, 30);
        design.Sc = 6;
        design.So = 12.57;
        // The hole to be left open, 8 when the file is silent, so 12.5 must be written. It is a
        // setting of the winding and not the ring's inner diameter.
        design.winding.hole = 12.5;
        QTest::newRow("a toroid and its hole")
            << design << QByteArray(R"({"type":"toroid","outer":80,"inner":40,"height":30})")
            << QByteArray(R"("hole":12.5)");
    }
    {
        Design design = EarlierDesign();
        // Three hundredths or five, the gap is a fraction of a millimetre; the file keeps it to
        // 0.001, as the refusal of 0.0205 shows.
        design.winding.jointGap = 0.05;
        QTest::newRow("the joints' gap") << design << plate << QByteArray(R"("jointGap":0.05)");
    }
    {
        Design design = EarlierDesign();
        // The build of 0 is still written, because a kept primary without it is refused. The count
        // of added turns is 0 too, but that one is left out.
        design.winding.keptPrimary = KeptPrimary{1048, 0.35, 0};
        QTest::newRow("a kept primary, its build worked out")
            << design << plate
            << QByteArray(R"("keptPrimary":{"turns":1048,"wire":0.35,"build":0})");
        // 20000 turns, 3 mm of wire and 30 mm of build are the largest values allowed and have to
        // pass. The paper of 0.5 mm is at its upper limit as well.
        design.winding.keptPrimary = KeptPrimary{20000, 3, 30};
        design.winding.interlayer = 0.5;
        QTest::newRow("a kept primary at its limits, and paper")
            << design << plate
            << QByteArray(R"("keptPrimary":{"turns":20000,"wire":3,"build":30},"interlayer":0.5)");
        // With a fourth value, the turns added over the old ones, the field appears in the file.
        design.winding.keptPrimary = KeptPrimary{1048, 0.35, 0, 20};
        // The same design object is used for the rows of this block, so the paper of the row
        // before has to be taken away.
        design.winding.interlayer = 0;
        QTest::newRow("a section added over a kept primary")
            << design << plate
            << QByteArray(R"("keptPrimary":{"turns":1048,"wire":0.35,"build":0,"addedTurns":20})");
    }
    {
        Design design = EarlierDesign();
        // The laying is at its default, yet it is written: a file with halves and no laying means
        // halves stacked, so leaving it out would turn a bifilar primary into the other kind.
        design.winding.primary.form = PrimaryForm::Halves;
        QTest::newRow("a primary of two halves, bifilar as a new design winds them")
            << design << plate << QByteArray(R"("primary":{"form":"halves","laying":"bifilar"})");
        design.winding.primary.laying = HalvesLaying::Stacked;
        QTest::newRow("a primary of two halves one over the other")
            << design << plate << QByteArray(R"("primary":{"form":"halves","laying":"stacked"})");
        // Each tap lies above the one before and the first above the 220 V of the primary, as the
        // reader demands. The laying is not expected in the file, as it concerns halves alone.
        design.winding.primary = {PrimaryForm::Taps, {230, 240, 250.5}};
        QTest::newRow("a primary with three taps")
            << design << plate << QByteArray(R"("primary":{"form":"taps","taps":[230,240,250.5]})");
    }
    {
        Design design = EarlierDesign();
        // The default is 0, no paper at all.
        design.winding.interlayer = 0.03;
        QTest::newRow("paper between the layers")
            << design << plate << QByteArray(R"("interlayer":0.03)");
    }
    {
        Design design = EarlierDesign();
        // Differs from the default of 0.10, under which any file without the field is read.
        design.winding.minWire = 0.2;
        QTest::newRow("no wire thinner than 0.2 mm")
            << design << plate << QByteArray(R"("minWire":0.2)");
    }
    {
        Design design = EarlierDesign();
        design.winding.insulationClass = InsulationClass::F;
        QTest::newRow("insulation of class F")
            << design << plate << QByteArray(R"("insulationClass":"F")");
        // Class B goes back in, and the next row's text does not mention it, so B is what a file
        // without a class means.
        design.winding.insulationClass = InsulationClass::B;
        design.winding.marginTape = 3;
        design.winding.primaryInsulation = 0.3;
        design.winding.insulationLayers = 3;
        QTest::newRow("reinforced by margins and three layers")
            << design << plate
            << QByteArray(R"("marginTape":3,"primaryInsulation":0.3,"insulationLayers":3)");
        // The same thickness as between windings, set: kept as set.
        design = EarlierDesign();
        // Equal to the windings' insulation of 0.2, so a writer that compared the two thicknesses
        // would drop it. The design read back would then have the field unset and the comparison
        // would fail.
        design.winding.primaryInsulation = 0.2;
        QTest::newRow("the primary's insulation set to the windings'")
            << design << plate << QByteArray(R"("primaryInsulation":0.2)");
        design = EarlierDesign();
        // Two is written as the number 2, not as a word, and the partition between the sections
        // goes with it.
        design.winding.sections = BobbinSections::Two;
        design.winding.partition = 2;
        QTest::newRow("two sections")
            << design << plate << QByteArray(R"("bobbinSections":2,"partition":2)");
        design = EarlierDesign();
        // The switch and the thickness are separate fields; both differ from their defaults here,
        // so both are expected.
        design.winding.screen = true;
        design.winding.screenThickness = 0.1;
        QTest::newRow("a screen of 0.1 mm")
            << design << plate << QByteArray(R"("screen":true,"screenThickness":0.1)");
        design = EarlierDesign();
        // A whole number, as a multiple of the primary current; the reader accepts 1 to 30.
        design.winding.softStartLimit = 8;
        QTest::newRow("a soft start of 8 × I1")
            << design << plate << QByteArray(R"("softStartLimit":8)");
    }
}

void TstDesignSettings::conditions_data()
{
    QTest::addColumn<DesignConditions>("conditions");
    QTest::addColumn<QByteArray>("written"); // the file's "conditions", compact

    // One of the three figures differs, yet all three are expected. Rows for the flux density and
    // the current density follow, so each of them alone is enough to bring out the whole object.
    QTest::newRow("60 Hz") << DesignConditions{60, 1.5, 2.5}
                           << QByteArray(R"({"frequency":60,"induction":1.5,"density":2.5})");
    QTest::newRow("1.3 T") << DesignConditions{50, 1.3, 2.5}
                           << QByteArray(R"({"frequency":50,"induction":1.3,"density":2.5})");
    QTest::newRow("3 A/mm²") << DesignConditions{50, 1.5, 3}
                             << QByteArray(R"({"frequency":50,"induction":1.5,"density":3})");
    // Upper and lower ends are mixed: 1000 Hz, 0.5 T, 6 A/mm² and 20 %. Checks that left out the
    // end values would refuse this.
    QTest::newRow("the ends of the ranges")
        << DesignConditions{1000, 0.5, 6, 20}
        << QByteArray(R"({"frequency":1000,"induction":0.5,"density":6,"mainsTolerance":20})");
    // The tolerance alone is enough to write them, and only it when it is
    // not the 10 % every earlier file meant.
    QTest::newRow("mains within ±5 %")
        << DesignConditions{50, 1.5, 2.5, 5}
        << QByteArray(R"({"frequency":50,"induction":1.5,"density":2.5,"mainsTolerance":5})");
    // 0 is a value here, not an absence: dropping it would bring the mains back as ±10 %.
    QTest::newRow("mains held exactly")
        << DesignConditions{50, 1.5, 2.5, 0}
        << QByteArray(R"({"frequency":50,"induction":1.5,"density":2.5,"mainsTolerance":0})");
}

// Conditions other than the defaults go into the file, all three, and come
// back as they were.
void TstDesignSettings::conditions()
{
    QFETCH(DesignConditions, conditions);
    QFETCH(QByteArray, written);

    Design design = EarlierDesign();
    design.conditions = conditions;
    const QByteArray text = WriteDesign(design);
    // The whole object is compared, so a tolerance written when it is the default 10 % would fail
    // the first rows just as a missing figure would.
    QCOMPARE(QJsonDocument::fromJson(text).object().value("conditions").toObject(),
             Object(written));
    const DesignRead read = ReadDesign(text);
    QVERIFY2(read.design, qPrintable(read.problem));
    // Compared before the whole design so that a fault in the conditions is reported as such.
    QCOMPARE(read.design->conditions, conditions);
    QCOMPARE(*read.design, design);
}

// The newer parts go into the file where they differ from what a file
// without them means, and come back from it as they were.
void TstDesignSettings::written()
{
    QFETCH(Design, design);
    QFETCH(QByteArray, core);
    QFETCH(QByteArray, winding);

    const QByteArray text = WriteDesign(design);
    const QJsonObject file = QJsonDocument::fromJson(text).object();
    // An equal object has no further keys, so this also checks that an EI core is written without
    // a "type" and that "tapeWound" appears only in the row that asks for it.
    QCOMPARE(file.value("core").toObject(), Object(core));
    // Gives the laying factor and the temperature; the four settings inserted next complete the
    // six that stand in every file.
    QJsonObject expectedWinding = Object("{" + SixSettings);
    expectedWinding.insert("enamelGrade", 2);
    expectedWinding.insert("bobbinWall", 1);
    expectedWinding.insert("clearance", 0.5);
    expectedWinding.insert("insulation", 0.2);
    // An empty column becomes {} and adds nothing, as for the U core.
    const QJsonObject more = Object("{" + winding + "}");
    for (auto it = more.begin(); it != more.end(); ++it)
        expectedWinding.insert(it.key(), it.value());
    // Equality works both ways: a changed setting must be there, and one at its default must not.
    QCOMPARE(file.value("winding").toObject(), expectedWinding);

    const DesignRead read = ReadDesign(text);
    QVERIFY2(read.design, qPrintable(read.problem));
    // Catches what the text can't show, such as the loss of a listed steel, which has to come from
    // the list on reading.
    QCOMPARE(*read.design, design);
}

// A secondary that feeds a rectifier keeps it under its own row, the rows
// without one as before; all of it comes back as it was.
void TstDesignSettings::rectifiers()
{
    Design design = EarlierDesign();
    // Rows 1 and 2 are the two halves of one winding with a centre tap, and rows 5 and 6 those of
    // the split supply. The rectifier is set on the first row of each pair.
    design.secondaries[1] = {18, 2.5};
    design.secondaries[2] = {18, 2.5};
    design.secondaries[5] = {19, 2};
    design.secondaries[6] = {19, 2};
    design.secondaries[9] = {9, 0.3};
    // The figures are the voltage and current after the rectifier, the capacitance and the drop of
    // a diode. The target is left at the mean, so the text compared below has no "target".
    design.rectifiers[0] = Rectifier{RectifierCircuit::Bridge, 13.8, 3, 4700, 0.8};
    design.rectifiers[5] = Rectifier{RectifierCircuit::Split, 25, 1, 4700, 0.8};
    design.rectifiers[1] = Rectifier{RectifierCircuit::CentreTap, 24.5, 1.75, 10000, 0.4,
                                     RectifierTarget::Valley,     18.5};
    // The least values allowed: 1 V, 0.001 A, a capacitance of 1 and no diode drop. A half-wave
    // circuit may stand on the last row, as it needs no second half in a row after it.
    design.rectifiers[9] = Rectifier{RectifierCircuit::HalfWave, 1, 0.001, 1, 0};

    const QByteArray text = WriteDesign(design);
    const QJsonArray rows = QJsonDocument::fromJson(text).object().value("secondaries").toArray();
    QCOMPARE(
        rows[0].toObject().value("rectifier").toObject(),
        Object(R"({"circuit":"bridge","udc":13.8,"idc":3,"capacitance":4700,"diodeDrop":0.8})"));
    // The least at low mains is kept as the target; the mean goes without one.
    QCOMPARE(rows[1].toObject().value("rectifier").toObject(),
             Object(R"({"circuit":"centretap","udc":24.5,"idc":1.75,"capacitance":10000,)"
                    R"("diodeDrop":0.4,"target":"valley","regulatorOutput":18.5})"));
    // The name is enough here, as this row's figures are compared with the rest of the design
    // after reading.
    QCOMPARE(rows[9].toObject().value("rectifier").toObject().value("circuit").toString(),
             QString("halfwave"));
    // A split supply's two halves, each rail's figures.
    QCOMPARE(rows[5].toObject().value("rectifier").toObject(),
             Object(R"({"circuit":"split","udc":25,"idc":1,"capacitance":4700,"diodeDrop":0.8})"));
    // The second half belongs to row 5's rectifier; one of its own would make the file unreadable.
    QVERIFY(!rows[6].toObject().contains("rectifier"));
    // Row 2 is a second half, rows 3 and 8 are unused. Their keys are listed in full, so not even
    // a null rectifier may be written. Qt returns the keys sorted, hence current before voltage.
    for (const int plain : {2, 3, 8})
        QCOMPARE(rows[plain].toObject().keys(), QStringList({"current", "voltage"}));

    const DesignRead read = ReadDesign(text);
    QVERIFY2(read.design, qPrintable(read.problem));
    QCOMPARE(*read.design, design);
    // A target of "mean" written out reads as the one left out.
    const DesignRead mean = ReadDesign(WithRectifier(
        0, R"({"circuit":"bridge","udc":13.8,"idc":3,"capacitance":4700,"diodeDrop":0.8,)"
           R"("target":"mean"})"));
    QVERIFY2(mean.design, qPrintable(mean.problem));
    // The writer leaves the mean out, but a file that spells it is just as good.
    QCOMPARE(mean.design->rectifiers[0]->target, RectifierTarget::Mean);
}

// Rows show which check speaks first and in what words. A value outside its range is told the
// range alone; one inside it but with too many decimals is also told the rounding.
void TstDesignSettings::refused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");

    QTest::newRow("steel not of the list")
        << WithWinding(R"("steel":"M250-35A")")
        << QString("поле «winding.steel» должно быть маркой стали из списка программы или пустой "
                   "строкой для своей стали, а не «M250-35A»");
    QTest::newRow("steel as a number")
        << WithWinding(R"("steel":400)") << QString("поле «winding.steel» должно быть строкой");
    // The empty name is accepted and moves the demand to the loss, which nothing else can supply.
    QTest::newRow("own steel without its loss")
        << WithWinding(R"("steel":"")") << QString("в файле нет поля «winding.steelLoss»");
    QTest::newRow("own steel losing too little")
        << WithWinding(R"("steel":"","steelLoss":0.29)")
        << QString("поле «winding.steelLoss» должно быть числом от 0.3 до 20");
    // A listed steel may have its loss in the file only if it is the list's. Otherwise the name
    // and the figure would disagree and neither could be preferred.
    QTest::newRow("a grade's loss other than the list's")
        << WithWinding(R"("steel":"M330-50A","steelLoss":3)")
        << QString("поле «winding.steelLoss» должно быть равно 3.3, как у стали M330-50A");
    // The file names no steel, so the loss is held against the 4 of M400-50A, the steel such a
    // file means.
    QTest::newRow("the default grade's loss other than the list's")
        << WithWinding(R"("steelLoss":5)")
        << QString("поле «winding.steelLoss» должно быть равно 4, как у стали M400-50A");
    QTest::newRow("stacking above 1") << WithWinding(R"("stacking":1.01)")
                                      << QString("поле «winding.stacking» должно быть числом от "
                                                 "0.8 до 1");
    QTest::newRow("air below 0") << WithWinding(R"("ambient":-5)")
                                 << QString("поле «winding.ambient» должно быть числом от 0 до 60");
    QTest::newRow("heat transfer of nothing")
        << WithWinding(R"("cooling":0)")
        << QString("поле «winding.cooling» должно быть числом от 5 до 30");
    QTest::newRow("hole beyond 100 mm") << WithWinding(R"("hole":101)")
                                        << QString("поле «winding.hole» должно быть числом от 0 "
                                                   "до 100");
    // 1 is a number, and numbers are not taken for true or false.
    QTest::newRow("compensation as a number")
        << WithWinding(R"("compensate":1)")
        << QString("поле «winding.compensate» должно быть равно true или false");

    // Adds the object right after the version. It takes the braces with it, so that a row can also
    // pass something that is not an object.
    const auto withConditions = [](const QByteArray& conditions) {
        return EarlierWith(R"("version":1,)", R"("version":1,"conditions":)" + conditions + ",");
    };
    QTest::newRow("mains below 40 Hz")
        << withConditions(R"({"frequency":30,"induction":1.5,"density":2.5})")
        << QString("поле «conditions.frequency» должно быть числом от 40 до 1000");
    QTest::newRow("mains above 1000 Hz")
        << withConditions(R"({"frequency":1001,"induction":1.5,"density":2.5})")
        << QString("поле «conditions.frequency» должно быть числом от 40 до 1000");
    QTest::newRow("flux density below 0.5 T")
        << withConditions(R"({"frequency":50,"induction":0.4,"density":2.5})")
        << QString("поле «conditions.induction» должно быть числом от 0.5 до 1.9");
    QTest::newRow("flux density above 1.9 T")
        << withConditions(R"({"frequency":50,"induction":2,"density":2.5})")
        << QString("поле «conditions.induction» должно быть числом от 0.5 до 1.9");
    QTest::newRow("current density below 1 A/mm²")
        << withConditions(R"({"frequency":50,"induction":1.5,"density":0.9})")
        << QString("поле «conditions.density» должно быть числом от 1 до 6");
    QTest::newRow("current density above 6 A/mm²")
        << withConditions(R"({"frequency":50,"induction":1.5,"density":6.5})")
        << QString("поле «conditions.density» должно быть числом от 1 до 6");
    QTest::newRow("mains beyond ±20 %")
        << withConditions(R"({"frequency":50,"induction":1.5,"density":2.5,"mainsTolerance":21})")
        << QString("поле «conditions.mainsTolerance» должно быть числом от 0 до 20");
    QTest::newRow("a tolerance below 0")
        << withConditions(R"({"frequency":50,"induction":1.5,"density":2.5,"mainsTolerance":-1})")
        << QString("поле «conditions.mainsTolerance» должно быть числом от 0 до 20");
    // 7.5 is within 0 to 20, so the reason asks for a whole number. Compare the row of 21, where
    // the range is enough.
    QTest::newRow("±7.5 %")
        << withConditions(R"({"frequency":50,"induction":1.5,"density":2.5,"mainsTolerance":7.5})")
        << QString("поле «conditions.mainsTolerance» должно быть целым числом от 0 до 20");
    // A dialog's field shows no more decimals than it has: a file with more
    // would change on Ok without an edit.
    QTest::newRow("50.5 Hz")
        << withConditions(R"({"frequency":50.5,"induction":1.5,"density":2.5})")
        << QString("поле «conditions.frequency» должно быть целым числом от 40 до 1000");
    // Within the range, but its third decimal would be lost in a field that shows two: 1.555 can't
    // be kept as typed.
    QTest::newRow("1.555 T")
        << withConditions(R"({"frequency":50,"induction":1.555,"density":2.5})")
        << QString("поле «conditions.induction» должно быть числом от 0.5 до 1.9, округленным до "
                   "0.01");
    QTest::newRow("2.345 A/mm²")
        << withConditions(R"({"frequency":50,"induction":1.5,"density":2.345})")
        << QString("поле «conditions.density» должно быть числом от 1 до 6, округленным до 0.01");
    QTest::newRow("insulation of class C")
        << WithWinding(R"("insulationClass":"C")")
        << QString("поле «winding.insulationClass» должно быть строкой «A», «E», «B», «F» или «H»");
    // The count is answered as a number from 1 to 2, as there are no names for the sections in the
    // file.
    QTest::newRow("three sections")
        << WithWinding(R"("bobbinSections":3)")
        << QString("поле «winding.bobbinSections» должно быть числом от 1 до 2");
    QTest::newRow("a partition of 0.2 mm")
        << WithWinding(R"("partition":0.2)")
        << QString("поле «winding.partition» должно быть числом от 0.3 до 5");
    QTest::newRow("2.5 layers of tape")
        << WithWinding(R"("insulationLayers":2.5)")
        << QString("поле «winding.insulationLayers» должно быть целым числом от 1 до 10");
    // The margin has one decimal, so 2.25 fails though 2.2 and 2.3 would pass. The row after it
    // fails on the range.
    QTest::newRow("a margin of 2.25 mm")
        << WithWinding(R"("marginTape":2.25)")
        << QString("поле «winding.marginTape» должно быть числом от 0 до 10, округленным до 0.1");
    QTest::newRow("a margin of 11 mm")
        << WithWinding(R"("marginTape":11)")
        << QString("поле «winding.marginTape» должно быть числом от 0 до 10");
    QTest::newRow("the primary's insulation of 6 mm")
        << WithWinding(R"("primaryInsulation":6)")
        << QString("поле «winding.primaryInsulation» должно быть числом от 0 до 5");
    QTest::newRow("a screen as a number")
        << WithWinding(R"("screen":1)")
        << QString("поле «winding.screen» должно быть равно true или false");
    QTest::newRow("a screen of 1 mm")
        << WithWinding(R"("screenThickness":1)")
        << QString("поле «winding.screenThickness» должно быть числом от 0.01 до 0.5");
    QTest::newRow("a soft start of 2.5 × I1")
        << WithWinding(R"("softStartLimit":2.5)")
        << QString("поле «winding.softStartLimit» должно быть целым числом от 1 до 30");
    // "bobbinWall" now stands twice in the text, first as 1 and then as 1.005. The refusal
    // expected here relies on the parser keeping the later one.
    QTest::newRow("a bobbin wall of 1.005 mm")
        << WithWinding(R"("bobbinWall":1.005)")
        << QString("поле «winding.bobbinWall» должно быть числом от 0 до 5, округленным до 0.01");
    // A gap is so small that it has three decimals: 0.020 and 0.021 are possible, 0.0205 is not.
    QTest::newRow("a joint gap of 0.0205 mm")
        << WithWinding(R"("jointGap":0.0205)")
        << QString("поле «winding.jointGap» должно быть числом от 0 до 0.5, округленным до 0.001");
    QTest::newRow("20.5 °C around")
        << WithWinding(R"("ambient":20.5)")
        << QString("поле «winding.ambient» должно быть целым числом от 0 до 60");
    // The reason gives the full path through the row and its rectifier, with rows counted from 0.
    QTest::newRow("a DC voltage of 13.805 V")
        << WithRectifier(0, R"({"circuit":"bridge","udc":13.805,"idc":3,"capacitance":4700,)"
                            R"("diodeDrop":0.8})")
        << QString("поле «secondaries[0].rectifier.udc» должно быть числом от 1 до 1000, "
                   "округленным до 0.01");
    QTest::newRow("a capacitor of 4700.5 µF")
        << WithRectifier(0, R"({"circuit":"bridge","udc":13.8,"idc":3,"capacitance":4700.5,)"
                            R"("diodeDrop":0.8})")
        << QString("поле «secondaries[0].rectifier.capacitance» должно быть целым числом от 1 до "
                   "1000000");
    QTest::newRow("a frequency as text")
        << withConditions(R"({"frequency":"50","induction":1.5,"density":2.5})")
        << QString("поле «conditions.frequency» должно быть числом");
    QTest::newRow("conditions as a number")
        << withConditions("50") << QString("поле «conditions» должно быть объектом");
    QTest::newRow("a joint gap of a millimetre")
        << WithWinding(R"("jointGap":1)")
        << QString("поле «winding.jointGap» должно быть числом от 0 до 0.5");

    // Takes the fields alone and adds the braces.
    const auto kept = [](const QByteArray& fields) {
        return WithWinding(R"("keptPrimary":{)" + fields + "}");
    };
    // The count starts at 1: a primary that is not kept is told by leaving the object out, not by
    // zero turns.
    QTest::newRow("a kept primary of no turns")
        << kept(R"("turns":0,"wire":0.35,"build":0)")
        << QString("поле «winding.keptPrimary.turns» должно быть числом от 1 до 20000");
    QTest::newRow("a kept primary of half a turn more")
        << kept(R"("turns":1000.5,"wire":0.35,"build":0)")
        << QString("поле «winding.keptPrimary.turns» должно быть целым числом от 1 до 20000");
    QTest::newRow("a kept primary of 0.355 mm wire")
        << kept(R"("turns":1000,"wire":0.355,"build":0)")
        << QString("поле «winding.keptPrimary.wire» должно быть числом от 0.05 до 3, округленным "
                   "до 0.01");
    QTest::newRow("a kept primary of 0.04 mm wire")
        << kept(R"("turns":1000,"wire":0.04,"build":0)")
        << QString("поле «winding.keptPrimary.wire» должно быть числом от 0.05 до 3");
    QTest::newRow("half a turn added")
        << kept(R"("turns":1000,"wire":0.35,"build":0,"addedTurns":2.5)")
        << QString("поле «winding.keptPrimary.addedTurns» должно быть целым числом от 0 до 20000");
    QTest::newRow("a kept primary 31 mm thick")
        << kept(R"("turns":1000,"wire":0.35,"build":31)")
        << QString("поле «winding.keptPrimary.build» должно быть числом от 0 до 30");
    // The build has to be stated even when it is 0, which is why the writer puts the 0 down.
    QTest::newRow("a kept primary without its build")
        << kept(R"("turns":1000,"wire":0.35)")
        << QString("в файле нет поля «winding.keptPrimary.build»");
    QTest::newRow("a kept primary as a number")
        << WithWinding(R"("keptPrimary":1000)")
        << QString("поле «winding.keptPrimary» должно быть объектом");
    // Unlike the helper for a kept primary, this one is given the braces by the row.
    const auto primary = [](const QByteArray& fields) {
        return WithWinding(R"("primary":)" + fields);
    };
    // Two words are known. A primary that is neither is one for which the file has no "primary"
    // object.
    QTest::newRow("a primary of no known form")
        << primary(R"({"form":"thirds"})")
        << QString("поле «winding.primary.form» должно быть строкой «halves» или «taps»");
    QTest::newRow("halves laid some other way")
        << primary(R"({"form":"halves","laying":"crossed"})")
        << QString("поле «winding.primary.laying» должно быть строкой «bifilar» или «stacked»");
    QTest::newRow("taps without their voltages")
        << primary(R"({"form":"taps"})") << QString("в файле нет поля «winding.primary.taps»");
    // Taps without a voltage say nothing, so the list needs at least one; the row after it shows
    // that four are one too many.
    QTest::newRow("no tap") << primary(R"({"form":"taps","taps":[]})")
                            << QString(
                                   "в поле «winding.primary.taps» должно быть от 1 до 3 отводов");
    QTest::newRow("four taps")
        << primary(R"({"form":"taps","taps":[230,240,250,260]})")
        << QString("в поле «winding.primary.taps» должно быть от 1 до 3 отводов");
    // A tap must be above U1 and not equal to it, so 220 fails against the file's own primary
    // voltage.
    QTest::newRow("a tap at U1")
        << primary(R"({"form":"taps","taps":[220]})")
        << QString("поле «winding.primary.taps[0]» должно быть больше 220: каждый отвод выше "
                   "напряжения первичной и предыдущего отвода");
    // 240 passes, being above 220; then 230 is held against the tap before it, and the reason
    // names taps[1] and 240.
    QTest::newRow("taps out of order")
        << primary(R"({"form":"taps","taps":[240,230]})")
        << QString("поле «winding.primary.taps[1]» должно быть больше 240: каждый отвод выше "
                   "напряжения первичной и предыдущего отвода");
    QTest::newRow("a tap as text") << primary(R"({"form":"taps","taps":["230"]})")
                                   << QString("поле «winding.primary.taps[0]» должно быть числом");
    // High enough to be a tap, but with two decimals where one is kept.
    QTest::newRow("a tap of 230.25 V") << primary(R"({"form":"taps","taps":[230.25]})")
                                       << QString("поле «winding.primary.taps[0]» должно быть "
                                                  "числом от 0 до 1000, округленным до 0.1");
    QTest::newRow("paper 0.6 mm thick")
        << WithWinding(R"("interlayer":0.6)")
        << QString("поле «winding.interlayer» должно быть числом от 0 до 0.5");
    QTest::newRow("paper 0.025 mm thick")
        << WithWinding(R"("interlayer":0.025)")
        << QString("поле «winding.interlayer» должно быть числом от 0 до 0.5, округленным до 0.01");
    QTest::newRow("no wire at all thinner than 1.2 mm")
        << WithWinding(R"("minWire":1.2)")
        << QString("поле «winding.minWire» должно быть числом от 0.05 до 1");
    QTest::newRow("a smallest wire of 0.105 mm")
        << WithWinding(R"("minWire":0.105)")
        << QString("поле «winding.minWire» должно быть числом от 0.05 до 1, округленным до 0.01");
    // The reason lists «ei» as well: a file may name that type, although the writer leaves it out.
    QTest::newRow("a type the program does not know")
        << WithCore(R"({"type":"pot","a":20,"b":40,"c":10,"h":30})")
        << QString("поле «core.type» должно быть строкой «ei», «u» или «toroid»");
    QTest::newRow("a catalogue plate is stamped, not tape-wound")
        << WithCore(R"({"plate":"Ш20","a":20,"b":40,"c":10,"h":30,"tapeWound":true})")
        << QString("поле «core.tapeWound» возможно только у своих размеров, без «core.plate»");
    QTest::newRow("tape-wound not a truth value")
        << WithCore(R"({"plate":"","a":20,"b":40,"c":10,"h":30,"tapeWound":1})")
        << QString("поле «core.tapeWound» должно быть равно true или false");
    QTest::newRow("a U core without its window")
        << WithCore(R"({"type":"u","a":16,"b":32,"c":25})") << QString("в файле нет поля «core.h»");
    // The sizes of a U core have the same range, 1 to 300, as those of an EI core.
    QTest::newRow("a U core of 301 mm") << WithCore(R"({"type":"u","a":16,"b":301,"c":25,"h":50})")
                                        << QString("поле «core.b» должно быть числом от 1 до 300");
    // Both diameters are within their range, so the check is on the pair. Equal ones are refused,
    // since the ring between them would have no thickness.
    QTest::newRow("a toroid's hole as wide as the ring")
        << WithCore(R"({"type":"toroid","outer":40,"inner":40,"height":30})")
        << QString("поле «core.inner» должно быть меньше поля «core.outer»: отверстие тора "
                   "меньше его наружного диаметра");
    QTest::newRow("a toroid below 1 mm high")
        << WithCore(R"({"type":"toroid","outer":80,"inner":40,"height":0.5})")
        << QString("поле «core.height» должно быть числом от 1 до 300");
    QTest::newRow("a toroid without its height")
        << WithCore(R"({"type":"toroid","outer":80,"inner":40})")
        << QString("в файле нет поля «core.height»");

    // A sound rectifier but for its diode drop and without braces, so that a row can leave the
    // drop out or add it with further fields.
    const QByteArray bridge = R"("circuit":"bridge","udc":13.8,"idc":3,"capacitance":4700)";
    QTest::newRow("a circuit the program does not know")
        << WithRectifier(0, R"({"circuit":"doubler","udc":13.8,"idc":3,"capacitance":4700,)"
                            R"("diodeDrop":0.8})")
        << QString("поле «secondaries[0].rectifier.circuit» должно быть строкой «bridge», "
                   "«centretap», «halfwave» или «split»");
    QTest::newRow("a rectifier without its diode drop")
        << WithRectifier(0, "{" + bridge + "}")
        << QString("в файле нет поля «secondaries[0].rectifier.diodeDrop»");
    QTest::newRow("a DC voltage below 1 V")
        << WithRectifier(0, R"({"circuit":"bridge","udc":0.5,"idc":3,"capacitance":4700,)"
                            R"("diodeDrop":0.8})")
        << QString("поле «secondaries[0].rectifier.udc» должно быть числом от 1 до 1000");
    // Set on the unused row 4 so that the reason must carry the right index and not always 0.
    QTest::newRow("a load of 101 A")
        << WithRectifier(4, R"({"circuit":"bridge","udc":13.8,"idc":101,"capacitance":4700,)"
                            R"("diodeDrop":0.8})")
        << QString("поле «secondaries[4].rectifier.idc» должно быть числом от 0.001 до 100");
    QTest::newRow("no capacitor")
        << WithRectifier(0, R"({"circuit":"bridge","udc":13.8,"idc":3,"capacitance":0,)"
                            R"("diodeDrop":0.8})")
        << QString("поле «secondaries[0].rectifier.capacitance» должно быть числом от 1 до "
                   "1000000");
    QTest::newRow("a diode dropping 3 V")
        << WithRectifier(0, "{" + bridge + R"(,"diodeDrop":3})")
        << QString("поле «secondaries[0].rectifier.diodeDrop» должно быть числом от 0 до 2");
    QTest::newRow("a target the program does not know")
        << WithRectifier(0, "{" + bridge + R"(,"diodeDrop":0.8,"target":"peak"})")
        << QString("поле «secondaries[0].rectifier.target» должно быть строкой «mean» или "
                   "«valley»");
    QTest::newRow("a target as a number")
        << WithRectifier(0, "{" + bridge + R"(,"diodeDrop":0.8,"target":1})")
        << QString("поле «secondaries[0].rectifier.target» должно быть строкой");
    QTest::newRow("a regulator of 1001 V")
        << WithRectifier(0, "{" + bridge + R"(,"diodeDrop":0.8,"regulatorOutput":1001})")
        << QString("поле «secondaries[0].rectifier.regulatorOutput» должно быть числом от 0 до "
                   "1000");
    // The text goes in as a JSON string in the rectifier's place; WithRectifiers() wraps it in an
    // array to read it.
    QTest::newRow("a rectifier as text")
        << WithRectifier(0, R"("bridge")")
        << QString("поле «secondaries[0].rectifier» должно быть объектом");
    // The second half of a centre tap is the next row, and after row 9 there is none. A half-wave
    // circuit on the same row is accepted, as rectifiers() shows.
    QTest::newRow("a centre tap on the last row")
        << WithRectifier(9, R"({"circuit":"centretap","udc":13.8,"idc":3,"capacitance":4700,)"
                            R"("diodeDrop":0.8})")
        << QString("поле «secondaries[9].rectifier.circuit»: у последней строки нет следующей "
                   "для второй половины обмотки");
    QTest::newRow("a split supply on the last row")
        << WithRectifier(9, R"({"circuit":"split","udc":25,"idc":1,"capacitance":4700,)"
                            R"("diodeDrop":0.8})")
        << QString("поле «secondaries[9].rectifier.circuit»: у последней строки нет следующей "
                   "для второй половины обмотки");
    // Each rectifier is sound by itself; the clash is that row 0 already takes row 1 as its second
    // half. This reason counts rows from 1, as the user sees them, so it says 2 and 1.
    QTest::newRow("a rectifier on a centre tap's second half")
        << WithRectifiers({{0, R"({"circuit":"centretap","udc":13.8,"idc":3,"capacitance":4700,)"
                               R"("diodeDrop":0.8})"},
                           {1, "{" + bridge + R"(,"diodeDrop":0.8})"}})
        << QString("в строке 2 не может быть выпрямителя: она вторая половина обмотки со "
                   "средней точкой строки 1");
}

// Nothing of a bad file is taken: the reason names the field.
void TstDesignSettings::refused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);

    const DesignRead read = ReadDesign(content);
    // The design is written out only if there is one, since an empty optional must not be
    // dereferenced even for a message.
    QVERIFY2(!read.design, read.design ? WriteDesign(*read.design).constData() : "");
    // The exact text is compared, so a refusal for some other reason does not pass for the right
    // one.
    QCOMPARE(read.problem, problem);
}

// No application object is needed: these tests work on text in memory and open no files.
QTEST_APPLESS_MAIN(TstDesignSettings)
#include "tst_designsettings.moc"
