/*
 * Checks how a design becomes JSON text and comes back, first in memory and then through files on
 * disk. HandWritten and HandWrittenDesign() are one design in two forms; many rows are made by
 * replacing pieces of that text and, where the meaning changes, the matching fields of that
 * design. The writing test compares bytes with Qt's own indented form, the reading tests compare
 * designs or the exact Russian reason for a refusal, and the saving test compares a folder before
 * and after a failed save. Rows that touch the disk do so in a temporary folder of their own, so
 * they share no state and can run singly.
 */
#include "designfile.h"
#include "filesizelimit.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utility>

// Lets a Design travel through QTest's data table: addColumn<Design>() and QFETCH store it in a
// QVariant, which needs a registered type. It stands before the first such use.
Q_DECLARE_METATYPE(Design)

namespace {

// A design file as one would type it: compact, the keys in another order
// than the program writes them, and every field filled.
const QByteArray HandWritten =
    R"({"format":"vitkoved-design","version":1,"primaryVoltage":220,"sc":4.8,"so":3,)"
    R"("secondaries":[{"voltage":12.6,"current":2},{"voltage":-5,"current":0.25},)"
    R"({"voltage":6.3,"current":1.5},{"voltage":24,"current":3},{"voltage":0,"current":0},)"
    R"({"voltage":9,"current":0},{"voltage":0,"current":0.5},{"voltage":36,"current":0.1},)"
    R"({"voltage":0,"current":-1},{"voltage":110,"current":0.02}],)"
    R"("core":{"plate":"Ш20","a":20,"b":24,"c":10,"h":30},)"
    R"("winding":{"enamelGrade":2,"bobbinWall":1,"clearance":0.5,"insulation":0.2,)"
    R"("layingFactor":1.1,"temperature":50}})";

// The same design as HandWritten, field for field. The two have to be changed together, since the
// rows that expect the text to open unchanged compare it with this value.
Design HandWrittenDesign()
{
    Design design;
    design.U1 = 220;
    // The areas agree with the core below: 20 × 24 mm is 4.8 cm² and 10 × 30 mm is 3 cm².
    design.Sc = 4.8;
    design.So = 3;
    // The order is the order of rows in the file, counted from 0 in messages. The fourth, {24, 3},
    // is the secondaries[3] that many rows below replace, because its text occurs once.
    design.secondaries = {{{12.6, 2},
                           {-5, 0.25},
                           {6.3, 1.5},
                           {24, 3},
                           {0, 0},
                           {9, 0},
                           {0, 0.5},
                           {36, 0.1},
                           {0, -1},
                           {110, 0.02}}};
    // Sizes a, c and h have to be those the catalogue gives for Ш20, or the text would be refused;
    // b, the stack, is free within 1 to 300.
    design.core = EICore{"Ш20", 20, 24, 10, 30};
    design.winding = {EnamelGrade::Grade2, 1, 0.5, 0.2, 1.1, 50};
    return design;
}

// The text with each piece `from` replaced by `to`; each piece must occur
// exactly once, so that a row cannot silently miss what it changes.
QByteArray Edited(QByteArray text, std::initializer_list<std::pair<QByteArray, QByteArray>> edits)
{
    // The edits are applied in turn, so a later one is searched for in the text the earlier ones
    // have already changed.
    for (const auto& [from, to] : edits) {
        // A piece found twice is as bad as one not found: replace() would change both places and
        // the row would test something else. qFatal ends the whole program, so a mistake in the
        // table can't pass as a failed or skipped row.
        if (text.count(from) != 1)
            qFatal("Edited: \"%s\" does not occur exactly once", from.constData());
        text.replace(from, to);
    }
    return text;
}

// Shorthand for the common row that differs from HandWritten in one place; the rule of exactly one
// occurrence holds here too.
QByteArray HandWrittenWith(const QByteArray& from, const QByteArray& to)
{
    return Edited(HandWritten, {{from, to}});
}

// Makes a valid design of exactly `size` bytes, as JSON allows blanks after the closing brace. The
// size counts bytes, in which Ш takes two, and must not be less than HandWritten's own.
QByteArray PaddedTo(qsizetype size)
{
    return HandWritten + QByteArray(size - HandWritten.size(), ' ');
}

QString SystemError(int code)
{
    // Copied into a QString at once, because a later strerror() call may overwrite the text it
    // returned.
    return QString::fromLocal8Bit(std::strerror(code));
}

// Writes the bytes as given, with no text mode to alter line ends. The QFile closes on return, so
// the data is out of its buffer before the caller loads the path.
void WriteFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    // QVERIFY2 in a helper returns from the helper alone; the row is still recorded as failed.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(data), data.size());
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    // The reason takes the place of the bytes instead of stopping the test, so a comparison with
    // the expected content fails and shows why.
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable: " + file.errorString().toUtf8() + ">";
    return file.readAll();
}

// Everything under a folder: its entries, hidden ones too, and the bytes of
// each file.
QStringList FolderContents(const QString& folder)
{
    QStringList contents;
    // Hidden and System matter because a temporary file left by a failed save may have a name
    // starting with a dot or be of an unusual kind. Without Subdirectories, a change inside a
    // folder standing at the path would go unseen.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Names relative to the folder keep the listing short and free of the random name of the
        // temporary folder.
        const QString name = QDir(folder).relativeFilePath(path);
        // The slash marks a folder, so that even an empty one shows up and can't be taken for an
        // empty file. fileInfo() speaks of the entry next() has just returned.
        contents << (it.fileInfo().isDir() ? name + "/"
                                           : name + ": " + QString::fromUtf8(FileBytes(path)));
    }
    // The iterator promises no order; sorting makes two listings of an unchanged folder equal.
    contents.sort();
    return contents;
}

// A design as a failed check shows it.
QByteArray Shown(const Design& design)
{
    // The file's own text names each field it holds, where a failed == would say only that two
    // designs differ.
    return WriteDesign(design);
}

// What refuses() puts at the path before it asks for the file to be loaded. Only Written and
// NoReadPermission use the row's content.
enum class Source
{
    Written,          // the content column as the file
    Folder,           // a folder of that name
    Missing,          // nothing at that path
    NoReadPermission, // the file with mode 000
    Pipe,             // a named pipe nothing writes to
};

// The obstacle that failedSaveKeepsTheOldFile() sets up before saving. The first four lie in the
// path or the file system, the last in the design itself.
enum class SaveFailure
{
    // The folder that should hold the file is not there, so there is no old file either; the check
    // is that none of it gets created.
    MissingFolder,
    // A folder with a file inside stands where the design should go, and both have to survive.
    PathIsFolder,
    FileSizeLimit, // what a full disk does to a write
    // The old file itself stays writable; it is the folder that accepts no new entries.
    ReadOnlyFolder,
    DesignWouldNotOpen,
};

} // namespace

// Outside the unnamed namespace on purpose: the macro specialises a template of the global
// namespace. The types remain visible here because they are in the same source file.
Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(SaveFailure)

class TstDesignFile : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs slots by name: writesTheFormat_data() runs first and fills the table, then
    // writesTheFormat() runs once for each row. Renaming one of a pair breaks the link without an
    // error from the language.
    void writesTheFormat_data();
    void writesTheFormat();
    void roundTrip_data();
    void roundTrip();
    void opens_data();
    void opens();
    void refuses_data();
    void refuses();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
};

void TstDesignFile::writesTheFormat_data()
{
    // The names and types given here are those QFETCH asks for in the test; a mismatch stops the
    // test when it runs, not when it is built.
    QTest::addColumn<Design>("design");
    QTest::addColumn<QByteArray>("expected"); // the same JSON, compact and in any key order

    // Shows how emptiness is written: Sc, So and the core are null rather than left out, while
    // unused secondaries are rows of zeros, so there are ten rows in any case.
    QTest::newRow("default design")
        << Design{}
        << QByteArray(R"({"format":"vitkoved-design","version":1,"primaryVoltage":220,)"
                      R"("sc":null,"so":null,"secondaries":[)"
                      R"({"voltage":0,"current":0},{"voltage":0,"current":0},)"
                      R"({"voltage":0,"current":0},{"voltage":0,"current":0},)"
                      R"({"voltage":0,"current":0},{"voltage":0,"current":0},)"
                      R"({"voltage":0,"current":0},{"voltage":0,"current":0},)"
                      R"({"voltage":0,"current":0},{"voltage":0,"current":0}],)"
                      R"("core":null,"winding":{"enamelGrade":2,"bobbinWall":1,"clearance":0.5,)"
                      R"("insulation":0.2,"layingFactor":1.1,"temperature":50}})");
    QTest::newRow("plate core, all rows") << HandWrittenDesign() << HandWritten;

    // A core of one's own sizes is told by an empty plate name, which is still written. So is left
    // unset to show null beside a filled Sc, and the last secondary is used so that a row lost at
    // the end would show.
    Design own;
    own.U1 = 127;
    own.Sc = 4.1625;
    own.secondaries[9] = {-6.3, 0.75};
    own.core = EICore{"", 12.5, 33.3, 7.25, 40};
    own.winding = {EnamelGrade::Grade1, 0.35, 0, 0.05, 1.5, 105};
    QTest::newRow("own core, So empty, grade 1")
        << own
        << QByteArray(R"({"format":"vitkoved-design","version":1,"primaryVoltage":127,)"
                      R"("sc":4.1625,"so":null,"secondaries":[)"
                      R"({"voltage":0,"current":0},{"voltage":0,"current":0},)"
                      R"({"voltage":0,"current":0},{"voltage":0,"current":0},)"
                      R"({"voltage":0,"current":0},{"voltage":0,"current":0},)"
                      R"({"voltage":0,"current":0},{"voltage":0,"current":0},)"
                      R"({"voltage":0,"current":0},{"voltage":-6.3,"current":0.75}],)"
                      R"("core":{"plate":"","a":12.5,"b":33.3,"c":7.25,"h":40},)"
                      R"("winding":{"enamelGrade":1,"bobbinWall":0.35,"clearance":0,)"
                      R"("insulation":0.05,"layingFactor":1.5,"temperature":105}})");
}

void TstDesignFile::writesTheFormat()
{
    QFETCH(Design, design);
    QFETCH(QByteArray, expected);

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(expected, &error);
    // Without this, a slip in the expected JSON would give an empty document, and the comparison
    // below would blame WriteDesign for it.
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    // Qt's indented form of that JSON: its sorted keys are the file's order.
    QCOMPARE(WriteDesign(design), document.toJson(QJsonDocument::Indented));
}

// These rows look for loss: values that need all their digits, names outside ASCII, and both ends
// of the allowed ranges.
void TstDesignFile::roundTrip_data()
{
    QTest::addColumn<Design>("design");

    QTest::newRow("default design") << Design{};
    QTest::newRow("plate core, all rows") << HandWrittenDesign();

    Design odd;
    // 0.1 + 0.2 is 0.30000000000000004 and needs 17 significant digits; written with 15 or 16 it
    // would come back as 0.3, a different number.
    odd.U1 = 0.1 + 0.2;
    odd.Sc = 1.0 / 3;
    odd.So = -5;
    // Limits, tiny values and fractions go through voltage and current alike. 999999.9999999999 is
    // the double just below 1e6, and a writer keeping 15 digits would turn it into 1000000. The
    // last pair holds a negative zero and the smallest normal double.
    odd.secondaries = {{{0.1 + 0.2, 1.0 / 3},
                        {1.0 / 3, -5},
                        {-5, 1e-7},
                        {1e-7, 0.1 + 0.2},
                        {1e6, -1000},
                        {-1e6, 1000},
                        {2.0 / 3, 1.0 / 7},
                        {999999.9999999999, 999.9999999999999},
                        {5e-324, -5e-324}, // the smallest subnormal
                        {-0.0, 2.2250738585072014e-308}}};
    QTest::newRow("odd values in all ten rows") << odd;

    Design named = HandWrittenDesign();
    // Names go through letters of two bytes, a plus-minus sign, a comma and « » quotes. The last
    // has exactly WindingNameLength letters, the longest that must still be accepted; refuses()
    // tries 41.
    named.secondaries[0].name = "Накал";
    named.secondaries[3].name = "Анод, ±250 В «средняя точка»";
    named.secondaries[9].name = std::string(WindingNameLength, 'x');
    QTest::newRow("named windings") << named;

    Design own;
    own.Sc = 4.1625;
    // So is deliberately not c × h: 7.25 × 40.1 mm is 2.90725 cm². The stored 2.9 has to come
    // back, so a reader that worked the area out again would fail this row.
    own.So = 2.9;
    own.core = EICore{"", 12.5, 33.3, 7.25, 40.1};
    QTest::newRow("own sizes") << own;

    Design plate;
    plate.Sc = 7.5;
    plate.So = 4.6875;
    // The catalogue sizes of Ш25 include halves, so comparing them as whole numbers would go
    // wrong. Here 25 × 30 gives Sc 7.5 and 12.5 × 37.5 gives So 4.6875.
    plate.core = EICore{"Ш25", 25, 30, 12.5, 37.5};
    QTest::newRow("plate with half millimetres") << plate;

    Design settings;
    // Each of the six values differs from its default (2, 1, 0.5, 0.2, 1.1, 50), so a field that
    // is not written or not read falls back to the default and shows.
    settings.winding = {EnamelGrade::Grade1, 2.35, 0, 5, 1.5, 155};
    QTest::newRow("every setting changed") << settings;

    // Sc takes the smallest size allowed for a number that is not zero, with a minus, and So takes
    // zero, which is allowed apart from that range.
    Design low;
    low.U1 = 0.00001;
    low.Sc = -0.00001;
    low.So = 0;
    low.core = EICore{"", 1, 1, 1, 1};
    low.winding = {EnamelGrade::Grade1, 0, 0, 0, 1, 20};
    QTest::newRow("lowest limits") << low;

    // The upper ends are part of the ranges: a check with < in place of <= would refuse this row.
    Design high;
    high.U1 = 1000000;
    high.Sc = 1000;
    high.So = -1000;
    high.core = EICore{"", 300, 300, 300, 300};
    high.winding = {EnamelGrade::Grade2, 5, 5, 5, 1.5, 155};
    QTest::newRow("highest limits") << high;
}

void TstDesignFile::roundTrip()
{
    QFETCH(Design, design);

    // The text is checked in memory first, so a failure further down points to the file handling
    // rather than to the format.
    const QByteArray written = WriteDesign(design);
    const DesignRead read = ReadDesign(written);
    QVERIFY2(read.design, qPrintable(read.problem));
    QCOMPARE(read.problem, QString());
    // The value is compared before the bytes below: two designs can be equal and still be written
    // differently, as 0 and -0 may be.
    QVERIFY2(*read.design == design, Shown(*read.design));
    // Opened and saved again, the file keeps every byte.
    QCOMPARE(WriteDesign(*read.design), written);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A name in Cyrillic, so that the path's encoding is tried as well as the content.
    const QString path = dir.filePath("трансформатор.vitkoved");
    // The default design goes first so that the second save has a file to replace. Leftovers of it
    // would show in the byte comparison.
    QCOMPARE(SaveDesignFile(path, Design{}), QString());
    QCOMPARE(SaveDesignFile(path, design), QString()); // over an older file
    QCOMPARE(FileBytes(path), written);
    const DesignRead loaded = LoadDesignFile(path);
    QVERIFY2(loaded.design, qPrintable(loaded.problem));
    QCOMPARE(loaded.problem, QString());
    QVERIFY2(*loaded.design == design, Shown(*loaded.design));
}

void TstDesignFile::opens_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Design>("expected");

    QTest::newRow("hand-written") << HandWritten << HandWrittenDesign();
    // One stranger is added at each level: the file, a secondary, the core and the winding. All
    // four must be passed over, so the expected design is the plain one.
    QTest::newRow("unknown fields anywhere")
        << Edited(HandWritten,
                  {{R"({"format")", R"({"comment":"от руки","format")"},
                   {R"({"voltage":24,"current":3})", R"({"voltage":24,"current":3,"phase":"A"})"},
                   {R"("h":30})", R"("h":30,"steel":{"grade":"Э310"}})"},
                   {R"("temperature":50})", R"("temperature":50,"wires":[1,2]})"}})
        << HandWrittenDesign();
    // A whole number is judged by its value, not its spelling: 1.0 is version 1, 2.2e2 is 220 and
    // 2E1 is 20.
    QTest::newRow("whole numbers with a point or an exponent")
        << Edited(HandWritten, {{R"("version":1)", R"("version":1.0)"},
                                {R"("enamelGrade":2)", R"("enamelGrade":2.0)"},
                                {R"("primaryVoltage":220)", R"("primaryVoltage":2.2e2)"},
                                {R"("a":20)", R"("a":2E1)"}})
        << HandWrittenDesign();
    // The three bytes are the mark some editors put before UTF-8 text. JSON has no place for it,
    // so it has to be dropped before parsing.
    QTest::newRow("UTF-8 byte order mark") << "\xEF\xBB\xBF" + HandWritten << HandWrittenDesign();
    // The breaks fall between fields, where JSON allows them, so they change nothing in the
    // meaning.
    QTest::newRow("Windows line ends")
        << Edited(HandWritten,
                  {{R"(,"secondaries")", ",\r\n\"secondaries\""}, {R"(,"core")", ",\r\n\"core\""}})
        << HandWrittenDesign();
    // 1024 × 1024 bytes, the largest size accepted; refuses_data() has the row with one byte more.
    QTest::newRow("exactly 1 MiB") << PaddedTo(1048576) << HandWrittenDesign();

    // A name's blanks count as one, and a name of blanks is none.
    Design named = HandWrittenDesign();
    // Traced: the blanks at both ends go, and the space, tab and space in the middle become one
    // space. The tab reaches the file as the JSON escape \t, which the parser decodes.
    named.secondaries[3].name = "Накал ламп";
    QTest::newRow("a name with blanks about it")
        << HandWrittenWith(R"({"voltage":24,"current":3})",
                           "{\"voltage\":24,\"current\":3,\"name\":\" Накал \\t ламп  \"}")
        << named;
    QTest::newRow("a name of blanks")
        << HandWrittenWith(R"({"voltage":24,"current":3})",
                           R"({"voltage":24,"current":3,"name":"   "})")
        << HandWrittenDesign();

    Design own = HandWrittenDesign();
    // The file keeps its Sc 4.8 and So 3 although these sizes give 4.1625 and 2.9, and the design
    // is expected to hold the stored figures.
    own.core = EICore{"", 12.5, 33.3, 7.25, 40};
    QTest::newRow("own sizes, no plate")
        << HandWrittenWith(R"("plate":"Ш20","a":20,"b":24,"c":10,"h":30)",
                           R"("plate":"","a":12.5,"b":33.3,"c":7.25,"h":40)")
        << own;

    // null is read as an empty value, not as zero; the next row shows the difference.
    Design nothing = HandWrittenDesign();
    nothing.Sc.reset();
    nothing.So.reset();
    nothing.core.reset();
    QTest::newRow("no core, Sc and So empty")
        << Edited(HandWritten, {{R"("sc":4.8,"so":3)", R"("sc":null,"so":null)"},
                                {R"({"plate":"Ш20","a":20,"b":24,"c":10,"h":30})", "null"}})
        << nothing;

    // Zero is a filled field, unlike null. The file's -0 has to pass the check and compare equal
    // to 0.
    Design zero = HandWrittenDesign();
    zero.Sc = 0;
    zero.So = 0;
    QTest::newRow("Sc and So zero")
        << HandWrittenWith(R"("sc":4.8,"so":3)", R"("sc":0,"so":-0)") << zero;

    // This row and the next share out the limits: a setting at its lower end here stands at its
    // upper end there, and Sc, So and the secondary change sign.
    Design high = HandWrittenDesign();
    high.U1 = 1000000;
    high.Sc = -1000;
    high.So = 0.00001;
    high.secondaries[3] = {-1000000, -1000};
    high.core = EICore{"", 1, 300, 1, 300};
    high.winding = {EnamelGrade::Grade1, 5, 0, 5, 1.5, 155};
    QTest::newRow("limits, one side")
        << Edited(HandWritten,
                  {{R"("primaryVoltage":220,"sc":4.8,"so":3)",
                    R"("primaryVoltage":1000000,"sc":-1000,"so":0.00001)"},
                   {R"({"voltage":24,"current":3})", R"({"voltage":-1000000,"current":-1000})"},
                   {R"("plate":"Ш20","a":20,"b":24,"c":10,"h":30)",
                    R"("plate":"","a":1,"b":300,"c":1,"h":300)"},
                   {R"({"enamelGrade":2,"bobbinWall":1,"clearance":0.5,"insulation":0.2,)"
                    R"("layingFactor":1.1,"temperature":50})",
                    R"({"enamelGrade":1,"bobbinWall":5,"clearance":0,"insulation":5,)"
                    R"("layingFactor":1.5,"temperature":155})"}})
        << high;

    Design low = HandWrittenDesign();
    // The file spells this 1e-5. Both spellings round to the same double, so the exact comparison
    // holds even at the limit.
    low.U1 = 0.00001;
    low.Sc = 1000;
    low.So = -0.00001;
    low.secondaries[3] = {1000000, 1000};
    low.winding = {EnamelGrade::Grade2, 0, 5, 0, 1, 20};
    QTest::newRow("limits, other side")
        << Edited(HandWritten,
                  {{R"("primaryVoltage":220,"sc":4.8,"so":3)",
                    R"("primaryVoltage":1e-5,"sc":1000,"so":-0.00001)"},
                   {R"({"voltage":24,"current":3})", R"({"voltage":1000000,"current":1000})"},
                   {R"({"enamelGrade":2,"bobbinWall":1,"clearance":0.5,"insulation":0.2,)"
                    R"("layingFactor":1.1,"temperature":50})",
                    R"({"enamelGrade":2,"bobbinWall":0,"clearance":5,"insulation":0,)"
                    R"("layingFactor":1,"temperature":20})"}})
        << low;
}

// The same bytes are read twice, directly and from a file, as both ways must give the same design.
void TstDesignFile::opens()
{
    QFETCH(QByteArray, content);
    QFETCH(Design, expected);

    const DesignRead read = ReadDesign(content);
    QVERIFY2(read.design, qPrintable(read.problem));
    QVERIFY2(*read.design == expected, Shown(*read.design));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("расчёт.vitkoved");
    WriteFile(path, content);
    const DesignRead loaded = LoadDesignFile(path);
    QVERIFY2(loaded.design, qPrintable(loaded.problem));
    QCOMPARE(loaded.problem, QString());
    QVERIFY2(*loaded.design == expected, Shown(*loaded.design));
}

void TstDesignFile::refuses_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");

    // Most rows are text in an ordinary file, so only the content and the reason vary. The reason
    // is the bare middle of the message: refuses() puts the file's name around it for the loaded
    // file.
    const auto text = [](const char* tag, const QByteArray& content, const char* problem) {
        QTest::newRow(tag) << Source::Written << content << QString::fromUtf8(problem);
    };

    // Qt's parser stops just after the first letter.
    text("not JSON", "not json", "ошибка JSON в строке 1, столбце 2: illegal value");
    // An empty file gets a reason of its own instead of the parser's complaint; the next row does
    // the same for one holding nothing but blanks.
    text("empty file", "", "файл пуст");
    text("blanks only", " \n\t\n", "файл пуст");
    // Qt's offset for an open string lies past the end; the column is the one after it.
    text("cut inside a key",
         "{\n    \"format\": \"vitkoved-design\",\n    \"version\": 1,\n    \"prim",
         "ошибка JSON в строке 4, столбце 10: unterminated string");
    // The text left is 376 characters long, so the parser runs out at column 377, one past the
    // end.
    text("cut after a comma", HandWritten.left(HandWritten.indexOf(R"("core")")),
         "ошибка JSON в строке 1, столбце 377: unterminated object");
    // Qt stops at the key after the missing comma, the 25th character: Ш is one, not two.
    text("missing comma after Ш", R"({"core":{"plate":"Ш20" "a":20}})",
         "ошибка JSON в строке 1, столбце 25: unterminated object");
    text("garbage after the object", HandWritten + "\n}",
         "ошибка JSON в строке 2, столбце 1: garbage at the end of the document");
    // Qt refuses a number beyond the doubles, past its last digit.
    text("1e400 overflows", "{\n    \"primaryVoltage\": 1e400\n}",
         "ошибка JSON в строке 2, столбце 28: illegal number");
    // The number starts at column 23, after four blanks, the 16 characters of the quoted key, a
    // colon and a blank. Its six characters end at 28, so the parser stops at 29.
    text("1e-400 underflows", "{\n    \"primaryVoltage\": 1e-400\n}",
         "ошибка JSON в строке 2, столбце 29: illegal number");
    // No character of NaN can start a number, so the column is that of the N itself, 23. In the
    // next row the minus is accepted and the parser stops at the I, 24.
    text("NaN", "{\n    \"primaryVoltage\": NaN\n}",
         "ошибка JSON в строке 2, столбце 23: illegal number");
    text("-Infinity", "{\n    \"primaryVoltage\": -Infinity\n}",
         "ошибка JSON в строке 2, столбце 24: illegal number");
    // Sound JSON, but an array: the parser is content and the refusal comes from the design's own
    // rules.
    text("not an object", "[]", "содержимое файла должно быть объектом JSON");
    text("another program's format",
         HandWrittenWith(R"("format":"vitkoved-design")", R"("format":"vitkoved-sheet")"),
         "это не файл Витковеда: поле «format» должно быть строкой «vitkoved-design»");
    // A missing format is answered like a wrong one, since either way the file can't be known as
    // this program's.
    text("format missing", HandWrittenWith(R"("format":"vitkoved-design",)", ""),
         "это не файл Витковеда: поле «format» должно быть строкой «vitkoved-design»");
    // A higher version has a message of its own that tells the user what to do with the file;
    // version 0, below, is simply wrong.
    text("version 2", HandWrittenWith(R"("version":1)", R"("version":2)"),
         "файл сделан более новой версией программы: версия его формата 2, а эта версия "
         "программы читает версию 1");
    text("version as text", HandWrittenWith(R"("version":1)", R"("version":"1")"),
         "поле «version» должно быть целым числом");
    text("version 1.5", HandWrittenWith(R"("version":1)", R"("version":1.5)"),
         "поле «version» должно быть целым числом");
    text("version 0", HandWrittenWith(R"("version":1)", R"("version":0)"),
         "поле «version» должно быть равно 1");
    text("version missing", HandWrittenWith(R"("version":1,)", ""), "в файле нет поля «version»");
    text("primary as text", HandWrittenWith(R"("primaryVoltage":220)", R"("primaryVoltage":"220")"),
         "поле «primaryVoltage» должно быть числом");
    text("primary true", HandWrittenWith(R"("primaryVoltage":220)", R"("primaryVoltage":true)"),
         "поле «primaryVoltage» должно быть числом");
    // 0 falls outside because the range starts at 0.00001; unlike Sc and So, the primary voltage
    // has no exception for zero.
    text("primary 0", HandWrittenWith(R"("primaryVoltage":220)", R"("primaryVoltage":0)"),
         "поле «primaryVoltage» должно быть числом от 0.00001 до 1000000");
    text("primary negative", HandWrittenWith(R"("primaryVoltage":220)", R"("primaryVoltage":-220)"),
         "поле «primaryVoltage» должно быть числом от 0.00001 до 1000000");
    text("primary 1e300", HandWrittenWith(R"("primaryVoltage":220)", R"("primaryVoltage":1e300)"),
         "поле «primaryVoltage» должно быть числом от 0.00001 до 1000000");
    // The row number in the reason counts from 0, so the fourth secondary is secondaries[3].
    text("voltage 1e300",
         HandWrittenWith(R"({"voltage":24,"current":3})", R"({"voltage":1e300,"current":3})"),
         "поле «secondaries[3].voltage» должно быть числом не больше 1000000 по модулю");
    text("voltage a volt over",
         HandWrittenWith(R"({"voltage":110,"current":0.02})",
                         R"({"voltage":1000001,"current":0.02})"),
         "поле «secondaries[9].voltage» должно быть числом не больше 1000000 по модулю");
    text("current above 1000",
         HandWrittenWith(R"({"voltage":24,"current":3})", R"({"voltage":24,"current":1000.5})"),
         "поле «secondaries[3].current» должно быть числом не больше 1000 по модулю");
    text("current below -1000",
         HandWrittenWith(R"({"voltage":0,"current":-1})", R"({"voltage":0,"current":-1001})"),
         "поле «secondaries[8].current» должно быть числом не больше 1000 по модулю");
    text("current missing",
         HandWrittenWith(R"({"voltage":6.3,"current":1.5})", R"({"voltage":6.3})"),
         "в файле нет поля «secondaries[2].current»");
    text("a name that is a number",
         HandWrittenWith(R"({"voltage":24,"current":3})", R"({"voltage":24,"current":3,"name":6.3})"),
         "поле «secondaries[3].name» должно быть строкой");
    text("a name of 41 letters",
         HandWrittenWith(R"({"voltage":24,"current":3})",
                         R"({"voltage":24,"current":3,"name":")" + QByteArray(41, 'a') + R"("})"),
         "поле «secondaries[3].name» должно быть не длиннее 40 знаков");
    text("winding row null", HandWrittenWith(R"({"voltage":9,"current":0})", "null"),
         "поле «secondaries[5]» должно быть объектом");
    // The comma goes with the row, or the text would fail as JSON before the rows were counted.
    text("nine secondaries", HandWrittenWith(R"({"voltage":24,"current":3},)", ""),
         "в поле «secondaries» должно быть 10 обмоток, а не 9");
    text("eleven secondaries",
         HandWrittenWith(R"({"voltage":110,"current":0.02}])",
                         R"({"voltage":110,"current":0.02},{"voltage":1,"current":1}])"),
         "в поле «secondaries» должно быть 10 обмоток, а не 11");
    text("secondaries renamed", HandWrittenWith(R"("secondaries":)", R"("windings":)"),
         "в файле нет поля «secondaries»");
    // Two edits, one for each end, keep the brackets balanced so that the parser accepts the text
    // and the type of the field is what gets refused.
    text("secondaries an object",
         Edited(HandWritten, {{R"("secondaries":[)", R"("secondaries":{"rows":[)"},
                              {R"("current":0.02}])", R"("current":0.02}]})"}}),
         "поле «secondaries» должно быть массивом");
    // Neither zero nor large enough: 0.000001 lies in the gap between 0 and 0.00001 that the rule
    // leaves out.
    text("Sc below the smallest", HandWrittenWith(R"("sc":4.8)", R"("sc":0.000001)"),
         "поле «sc» должно быть нулем или числом от 0.00001 до 1000 по модулю");
    text("So below -1000", HandWrittenWith(R"("so":3)", R"("so":-1000.5)"),
         "поле «so» должно быть нулем или числом от 0.00001 до 1000 по модулю");
    text("Sc as text", HandWrittenWith(R"("sc":4.8)", R"("sc":"4.8")"),
         "поле «sc» должно быть числом или null");
    text("So missing", HandWrittenWith(R"("so":3,)", ""), "в файле нет поля «so»");
    text("core as text",
         HandWrittenWith(R"({"plate":"Ш20","a":20,"b":24,"c":10,"h":30})", R"("Ш20")"),
         "поле «core» должно быть объектом или null");
    text("plate not in the catalogue", HandWrittenWith(R"("Ш20")", R"("Ш21")"),
         "в каталоге нет пластины «Ш21» из поля «core.plate»");
    text("plate by its EI name", HandWrittenWith(R"("Ш20")", R"("EI60")"),
         "в каталоге нет пластины «EI60» из поля «core.plate»");
    text("plate as a number", HandWrittenWith(R"("plate":"Ш20")", R"("plate":20)"),
         "поле «core.plate» должно быть строкой");
    // A named plate fixes a, c and h, so a file that disagrees with the catalogue is refused
    // rather than corrected. The stack b is not compared.
    text("plate's leg differs", HandWrittenWith(R"("a":20)", R"("a":25)"),
         "поле «core.a» должно быть равно 20, как у пластины Ш20");
    text("plate's window wider", HandWrittenWith(R"("c":10)", R"("c":11)"),
         "поле «core.c» должно быть равно 10, как у пластины Ш20");
    text("plate's window lower", HandWrittenWith(R"("h":30)", R"("h":29.9)"),
         "поле «core.h» должно быть равно 30, как у пластины Ш20");
    text("own leg below 1 mm", HandWrittenWith(R"("plate":"Ш20","a":20)", R"("plate":"","a":0.5)"),
         "поле «core.a» должно быть числом от 1 до 300");
    // b is held to its range even with a catalogue plate.
    text("stack over 300 mm", HandWrittenWith(R"("b":24)", R"("b":301)"),
         "поле «core.b» должно быть числом от 1 до 300");
    text("core height missing", HandWrittenWith(R"(,"h":30)", ""), "в файле нет поля «core.h»");
    text("laying factor 1.6", HandWrittenWith(R"("layingFactor":1.1)", R"("layingFactor":1.6)"),
         "поле «winding.layingFactor» должно быть числом от 1 до 1.5");
    text("temperature 19", HandWrittenWith(R"("temperature":50)", R"("temperature":19)"),
         "поле «winding.temperature» должно быть числом от 20 до 155");
    text("bobbin wall negative", HandWrittenWith(R"("bobbinWall":1)", R"("bobbinWall":-0.1)"),
         "поле «winding.bobbinWall» должно быть числом от 0 до 5");
    text("insulation over 5", HandWrittenWith(R"("insulation":0.2)", R"("insulation":5.01)"),
         "поле «winding.insulation» должно быть числом от 0 до 5");
    text("clearance missing", HandWrittenWith(R"("clearance":0.5,)", ""),
         "в файле нет поля «winding.clearance»");
    text("grade 3", HandWrittenWith(R"("enamelGrade":2)", R"("enamelGrade":3)"),
         "поле «winding.enamelGrade» должно быть равно 1 или 2");
    text("grade 1.5", HandWrittenWith(R"("enamelGrade":2)", R"("enamelGrade":1.5)"),
         "поле «winding.enamelGrade» должно быть равно 1 или 2");
    text("grade as text", HandWrittenWith(R"("enamelGrade":2)", R"("enamelGrade":"2")"),
         "поле «winding.enamelGrade» должно быть числом");
    text("winding null",
         HandWrittenWith(R"({"enamelGrade":2,"bobbinWall":1,"clearance":0.5,"insulation":0.2,)"
                         R"("layingFactor":1.1,"temperature":50})",
                         "null"),
         "поле «winding» должно быть объектом");
    // Valid designs but for their size.
    text("2 MiB of padding", PaddedTo(2 * 1048576), "он больше 1 МиБ");
    // Together with the row of exactly 1 MiB that opens, this fixes the limit to the byte.
    text("a byte over 1 MiB", PaddedTo(1048577), "он больше 1 МиБ");

    QTest::newRow("a folder") << Source::Folder << QByteArray() << QString("это папка, а не файл");
    QTest::newRow("no such file") << Source::Missing << QByteArray() << QString("такого файла нет");
    // The file holds a valid design, so the refusal can come from nothing but the permissions.
    QTest::newRow("mode 000") << Source::NoReadPermission << HandWritten
                              << QString("его не удалось прочитать (Permission denied)");
    // A plain open of a pipe for reading waits for a writer, and here none comes. A loader that
    // opened first and looked later would hang instead of failing.
    QTest::newRow("named pipe") << Source::Pipe << QByteArray() << QString("это не обычный файл");
}

void TstDesignFile::refuses()
{
    QFETCH(Source, source);
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("плохой.vitkoved");
    // Each case prepares the path and then goes on to the common load below. Text rows are also
    // read directly inside their case.
    switch (source) {
    case Source::Written:
        WriteFile(path, content);
        // The size limit is expected of LoadDesignFile, so content above 1 MiB is not handed to
        // ReadDesign here.
        if (content.size() <= 1048576) {
            const DesignRead read = ReadDesign(content);
            // The message may be built even when the check passes, so value_or supplies a design
            // to show when there is none, as there should be.
            QVERIFY2(!read.design, Shown(read.design.value_or(Design{})));
            QCOMPARE(read.problem, problem);
        }
        break;
    case Source::Folder:
        QVERIFY(QDir(dir.path()).mkdir("плохой.vitkoved"));
        break;
    case Source::Missing:
        break;
    case Source::Pipe:
        // encodeName gives the name in the bytes the file system uses, the same way QFile reaches
        // it later.
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        break;
    case Source::NoReadPermission: {
        WriteFile(path, content);
        // The permissions go after the content is written; the other way round, WriteFile could
        // not open the file. Removing it later needs rights on the folder, not on the file.
        QVERIFY(QFile::setPermissions(path, {}));
        QFile probe(path);
        // Root reads a file whatever its mode, so the row would fail for no fault of the loader.
        // Trying it is surer than asking who the user is.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("Mode 000 does not stop this user (root) from reading; the rows of a folder and "
                  "of a missing file cover a path that gives no design file");
        break;
    }
    }

    const DesignRead loaded = LoadDesignFile(path);
    QVERIFY2(!loaded.design, Shown(loaded.design.value_or(Design{})));
    // The message names the file without its folder, and the reason is compared word for word.
    QCOMPARE(loaded.problem, QString("Файл «плохой.vitkoved» не открыт: %1.").arg(problem));
}

void TstDesignFile::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<SaveFailure>("failure");
    QTest::addColumn<Design>("design");
    QTest::addColumn<QString>("message");

    const Design design = HandWrittenDesign();
    QTest::newRow("folder does not exist")
        << SaveFailure::MissingFolder << design
        << QString("Файл «старый.vitkoved» не сохранен: No such file or directory.");
    // This reason is worded by Qt; the messages about the missing and the read-only folder carry
    // the system's text.
    QTest::newRow("path is a folder")
        << SaveFailure::PathIsFolder << design
        << QString("Файл «старый.vitkoved» не сохранен: Filename refers to a directory.");
    // A write beyond a process's file size limit fails with EFBIG. The text is asked of the system
    // rather than typed here, so the row follows its wording.
    QTest::newRow("disk full")
        << SaveFailure::FileSizeLimit << design
        << QString("Файл «старый.vitkoved» не сохранен: %1.").arg(SystemError(EFBIG));
    QTest::newRow("folder not writable")
        << SaveFailure::ReadOnlyFolder << design
        << QString("Файл «старый.vitkoved» не сохранен: Permission denied.");

    Design noPrimary = design;
    // 0 is under the lowest primary voltage, 0.00001, so a file with it could never be opened
    // again. The save has to say so, with the reader's own reason inside the message.
    noPrimary.U1 = 0;
    QTest::newRow("design that would not open")
        << SaveFailure::DesignWouldNotOpen << noPrimary
        << QString("Файл «старый.vitkoved» не сохранен, потому что его нельзя было бы открыть: "
                   "поле «primaryVoltage» должно быть числом от 0.00001 до 1000000.");
}

void TstDesignFile::failedSaveKeepsTheOldFile()
{
    QFETCH(SaveFailure, failure);
    QFETCH(Design, design);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray old = "{\"the old design\": true}\n"; // well under the file size limit below
    QString path = dir.filePath("старый.vitkoved");
    if (failure == SaveFailure::MissingFolder) {
        // The folder «нет» is never made. The expected message still gives the file's name alone.
        path = dir.filePath("нет/старый.vitkoved");
    } else if (failure == SaveFailure::PathIsFolder) {
        QVERIFY(QDir(dir.path()).mkdir("старый.vitkoved"));
        // Something inside the folder makes its loss or replacement visible in the listing.
        WriteFile(path + "/внутри.txt", old);
    } else {
        WriteFile(path, old);
    }

    // Read before anything is changed, so that the guard puts back what the folder really had.
    const auto writable = QFile::permissions(dir.path());
    // Declared after `dir`, hence destroyed before it: the folder is writable again by the time
    // QTemporaryDir removes it. The guard also runs when a failed check or QSKIP leaves the
    // function early.
    const auto restore = qScopeGuard([&] { QFile::setPermissions(dir.path(), writable); });
    if (failure == SaveFailure::ReadOnlyFolder) {
        // Reading and entering stay allowed, so the listing and the old file can still be read;
        // creating or renaming an entry is not.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(dir.filePath("probe"));
        // Root may create the probe all the same, and then the save would succeed. When the open
        // fails no probe is left, so the listing below is not affected.
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("A read-only folder does not stop this user (root) from writing; the full disk "
                  "row fails a save for root as well");
    }

    // Taken after the obstacle is in place and right before the save, so any difference later is
    // the save's doing.
    const QStringList before = FolderContents(dir.path());
    QString saved;
    if (failure == SaveFailure::FileSizeLimit) {
        // 256 bytes are too few for this design, whose text before "core" is already 376
        // characters even when compact, so the write must fail part way. The object lives in this
        // block alone, before the comparisons begin.
        const FileSizeLimit limit(256);
        QVERIFY(limit.set());
        saved = SaveDesignFile(path, design);
    } else {
        saved = SaveDesignFile(path, design);
    }

    QCOMPARE(saved, message);
    // No new file, no temporary one left, the old one byte for byte.
    QCOMPARE(FolderContents(dir.path()), before);
    // In the two cases left out the path leads to no ordinary file, so there are no old bytes to
    // read; the listing has covered them.
    if (failure != SaveFailure::MissingFolder && failure != SaveFailure::PathIsFolder)
        QCOMPARE(FileBytes(path), old);
}

// Runs without an application object, as none of these tests needs an event loop. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TstDesignFile)
#include "tst_designfile.moc"
