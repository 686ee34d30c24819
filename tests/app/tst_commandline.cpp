// The command line as a user gives it: the built program, started with no
// display at all, writes the report of a design as a PDF, shows its help and
// version, or refuses with one reason and leaves every file as it was.

#include "buildwindingsheet.h"
#include "designfile.h"
#include "methodsizing.h"
#include "pdfpages.h"
#include "rectifiertexts.h"
#include "sheetrectifier.h"
#include "sheettexts.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>

namespace {

const QString Program = QStringLiteral(VITKOVED_PROGRAM);
const QString Sample = QStringLiteral(VITKOVED_TEST_DATA "/threewindings.vitkoved");

// Locales as the program sees them in LC_ALL: Qt takes them from the
// variable even where the system has not generated them.
const QString CommaLocale = QStringLiteral("ru_RU.UTF-8");
const QString PointLocale = QStringLiteral("en_US.UTF-8");
// Messages of the C library in English, whatever the system has installed.
const QString PlainLocale = QStringLiteral("C.UTF-8");

const QByteArray EarlierReport = QByteArrayLiteral("%PDF-1.4\n% an earlier report\n%%EOF\n");

struct Finished
{
    bool ran = false; // started, and ended by itself without a signal
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program in `folder` without DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM; a size limit makes every file it writes stop growing there,
// as a full disk would.
Finished runProgram(const QStringList& arguments, const QString& folder, const QString& locale,
                    qint64 fileSizeLimit = 0)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    if (fileSizeLimit > 0)
        process.setChildProcessModifier([fileSizeLimit] {
            const rlimit limit{rlim_t(fileSizeLimit), rlim_t(fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
            // A write beyond the limit then fails instead of ending the program.
            std::signal(SIGXFSZ, SIG_IGN);
        });
    process.start(Program, arguments);
    Finished finished;
    finished.ran = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    finished.exitCode = process.exitCode();
    finished.out = QString::fromUtf8(process.readAllStandardOutput());
    finished.err = QString::fromUtf8(process.readAllStandardError());
    return finished;
}

// Every file of a folder with its bytes.
QHash<QString, QByteArray> contents(const QString& folder)
{
    QHash<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        files.insert(name,
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<folder>"));
    }
    return files;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text of the report that `vitkoved --report` writes of a design into
// `folder`, under the decimal comma; empty, with the reason, where it wrote none.
QString reportTextOf(const QString& design, const QString& folder, QString* problem)
{
    const Finished finished = runProgram(
        {QStringLiteral("--report"), design, QStringLiteral("report.pdf")}, folder, CommaLocale);
    if (!finished.ran || finished.exitCode != 0) {
        *problem = QStringLiteral("the report failed: ") + finished.err;
        return {};
    }
    return pdfpages::text(QDir(folder).filePath(QStringLiteral("report.pdf")), problem);
}

struct Report
{
    QString text;
    QImage firstPage;
    QString problem; // why there is no report to look at
};

constexpr int PageDpi = 100;

bool near(QRgb pixel, QRgb colour, int tolerance = 6)
{
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance &&
           std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance;
}

// Colours of the picture (windingsheet/windingpicture.cpp).
constexpr QRgb SteelColour = 0xff9a9a9a;
constexpr QRgb PrimaryColour = 0xfff4a582;

constexpr int SolidBlock = 4; // pixels, 1 mm at 100 dpi

// The translucent red over whatever does not fit: red ahead of green and
// blue, as only the primary's band is besides.
bool isOverflowRed(QRgb pixel)
{
    return qRed(pixel) - qGreen(pixel) > 60 && qRed(pixel) - qBlue(pixel) > 60 &&
           !near(pixel, PrimaryColour);
}

// The bounds, within `area`, of the pixels that lie inside a square of
// matching ones `block` pixels wide: a filled shape, not the edges of text or
// of a table's thin rules.
QRect solidBounds(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& matches,
                  int block)
{
    QRect bounds;
    for (int y = area.top(); y + block - 1 <= area.bottom(); ++y)
        for (int x = area.left(); x + block - 1 <= area.right(); ++x) {
            bool solid = true;
            for (int dy = 0; dy < block && solid; ++dy)
                for (int dx = 0; dx < block && solid; ++dx)
                    solid = matches(image.pixel(x + dx, y + dy));
            if (solid)
                bounds |= QRect(x, y, block, block);
        }
    return bounds;
}

QRect coreBounds(const QImage& page)
{
    return solidBounds(
        page, page.rect(), [](QRgb pixel) { return near(pixel, SteelColour, 3); }, SolidBlock);
}

int countIn(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& matches)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += matches(image.pixel(x, y));
    return count;
}

// The bounds, within `area`, of the columns where a third of the pixels
// match, and in them the lines where half do: a tall shape crossed by thin
// lines, not the odd edge pixel of a name written on a band.
QRect tallBounds(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& matches)
{
    int left = -1;
    int right = -1;
    for (int x = area.left(); x <= area.right(); ++x)
        if (countIn(image, QRect(x, area.top(), 1, area.height()), matches) >= area.height() / 3) {
            left = left < 0 ? x : left;
            right = x;
        }
    if (left < 0)
        return {};
    int top = -1;
    int bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        if (2 * countIn(image, QRect(left, y, right - left + 1, 1), matches) >= right - left + 1) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

class TstCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void writesTheReport_data();
    void writesTheReport();
    void reportText_data();
    void reportText();
    void reportAtItsConditions();
    void reportTellsWhichTurnsToWind();
    void reportOfRectifiers();
    void reportTellsARegulatorsTarget();
    void reportTellsAKeptPrimary();
    void pictureBands_data();
    void pictureBands();
    void pictureOverflow();
    void bandNames_data();
    void bandNames();
    void failures_data();
    void failures();
    void information_data();
    void information();

private:
    // The report of the sample design under `locale`, written once.
    const Report& reportIn(const QString& locale);

    QHash<QString, Report> m_reports;
};

const Report& TstCommandLine::reportIn(const QString& locale)
{
    if (m_reports.contains(locale))
        return m_reports[locale];
    Report& report = m_reports[locale];
    QTemporaryDir folder;
    const Finished finished = runProgram(
        {QStringLiteral("--report"), Sample, QStringLiteral("report.pdf")}, folder.path(), locale);
    if (!finished.ran || finished.exitCode != 0) {
        report.problem = QStringLiteral("exit %1: %2").arg(finished.exitCode).arg(finished.err);
        return report;
    }
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    report.text = pdfpages::text(pdf, &report.problem);
    report.firstPage = pdfpages::renderFirstPage(pdf, PageDpi, &report.problem);
    return report;
}

void TstCommandLine::writesTheReport_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("earlierReport");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("title");

    const QString report = QStringLiteral("--report");
    const QString title = QStringLiteral("Расчет силового трансформатора");
    // The sample's three windings and their figures at the mains' ends.
    QTest::newRow("decimal comma") << CommaLocale << false << report << 2 << title;
    QTest::newRow("decimal point") << PointLocale << false << report << 2 << title;
    QTest::newRow("replaces an earlier report") << CommaLocale << true << report << 2 << title;
    // What to wind on one page for the bench.
    QTest::newRow("winding card") << CommaLocale << true << QStringLiteral("--card") << 1
                                  << QStringLiteral("Карта намотки");
}

void TstCommandLine::writesTheReport()
{
    QFETCH(QString, locale);
    QFETCH(bool, earlierReport);
    QFETCH(QString, option);
    QFETCH(int, pages);
    QFETCH(QString, title);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("трансформатор.pdf"));
    if (earlierReport)
        QVERIFY(writeFile(pdf, EarlierReport));
    const QDate before = QDate::currentDate();
    const Finished finished = runProgram({option, Sample, pdf}, folder.path(), locale);
    const QDate after = QDate::currentDate();

    QVERIFY2(finished.ran, qPrintable(finished.err));
    QVERIFY2(finished.exitCode == 0, qPrintable(finished.err));
    QCOMPARE(finished.out, QString());
    // The report alone, and no file left over on the way.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("трансформатор.pdf")});
    QString error;
    QCOMPARE(pdfpages::pageCount(pdf, &error), pages);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString text = pdfpages::text(pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(text.startsWith(title));
    // Written today, even across midnight.
    const auto dated = [&text](const QDate& day) {
        return text.contains(day.toString(QStringLiteral("dd.MM.yyyy")));
    };
    QVERIFY2(dated(before) || dated(after), qPrintable(text.left(200)));
}

void TstCommandLine::reportText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    // 12 V × 1.01 A + 6.3 V × 2 A + 24 V × 0.5 A = 36.72 W; Pr = 1.15 · 36.72 =
    // 42.228 W; Sc·So = 0.89 · Pr = 37.58 against 8 · 3 = 24; I1 = Pr / 220 =
    // 0.1919 A; W1 = 32 · 220 / 8 = 880; Q1 = I1 / 2.5 = 0.0768; D1 =
    // 2·√(Q1/π) = 0.313. W2 = 35 · U / 8; Q2 = I / 2.5; D2 from Q2 as shown:
    // 2·√(0.40/π) = 0.714. The primary takes the 0.315 mm wire, 0.367 mm
    // with grade 2 enamel: ⌊(30 − 2)/(1.1 · 0.367)⌋ = 69 turns a layer, 13
    // layers, 13 · 1.1 · 0.367 = 5.25 mm. The window leaves 10 − 1 − 0.5 =
    // 8.5 mm for 12.75 mm of windings.
    const struct
    {
        const char* tag;
        const char* comma;
        const char* point;
    } rows[] = {
        {"file name", "Файл: threewindings.vitkoved", "Файл: threewindings.vitkoved"},
        {"conditions", "индукция в сердечнике 1,5 Тл, плотность тока 2,5 А/мм²",
         "индукция в сердечнике 1.5 Тл, плотность тока 2.5 А/мм²"},
        {"primary voltage", "Напряжение первичной обмотки U1: 220 В",
         "Напряжение первичной обмотки U1: 220 В"},
        {"core areas", "Sc: 8 см²; площадь окна So: 3 см²", "Sc: 8 см²; площадь окна So: 3 см²"},
        {"entered secondary", "Вторичная 2 6,3 2", "Вторичная 2 6.3 2"},
        {"design power", "Расчетная мощность трансформатора Pr: 42,23 Вт",
         "Расчетная мощность трансформатора Pr: 42.23 Вт"},
        {"core product and verdict",
         "Произведение Sc·So: нужно не менее 37,58, у сердечника 24 — сердечник слабоват",
         "Произведение Sc·So: нужно не менее 37.58, у сердечника 24 — сердечник слабоват"},
        {"primary current and turns", "ток I1 0,19 А, витков по методике W1 880,00",
         "ток I1 0.19 А, витков по методике W1 880.00"},
        {"primary wire", "сечение провода Q1 0,0768 мм², диаметр провода без изоляции D1 0,31 мм",
         "сечение провода Q1 0.0768 мм², диаметр провода без изоляции D1 0.31 мм"},
        {"first secondary's turns and wire", "Вторичная 1 52,50 0,404 0,71",
         "Вторичная 1 52.50 0.404 0.71"},
        {"third secondary's turns and wire", "Вторичная 3 105,00 0,200 0,50",
         "Вторичная 3 105.00 0.200 0.50"},
        {"core", "Сердечник Ш20×40: a = 20 мм, b = 40 мм, c = 10 мм, h = 30 мм",
         "Сердечник Ш20×40: a = 20 мм, b = 40 мм, c = 10 мм, h = 30 мм"},
        {"primary on the sheet", "Первичная 220 0,192 880 0,315 0,367 69 13 5,25",
         "Первичная 220 0.192 880 0.315 0.367 69 13 5.25"},
        {"build against the room", "Толщина намотки 12,75 мм из 8,50 мм",
         "Толщина намотки 12.75 мм из 8.50 мм"},
        {"verdict", "Обмотки не умещаются: не хватает 4,25 мм",
         "Обмотки не умещаются: не хватает 4.25 мм"},
        // N1 880 on Sc 8 stacked at 0.95: B = 220·10⁴/(4.44·50·880·8·0.95) = 1.4817 T;
        // I0 = 72.64 mA against I1 = 191.95 mA (tst_conditions).
        {"flux in the core", "Индукция в сердечнике 1,48 Тл", "Индукция в сердечнике 1.48 Тл"},
        {"idle current", "Ток холостого хода 72,6 мА (38 % тока первичной под нагрузкой)",
         "Ток холостого хода 72.6 мА (38 % тока первичной под нагрузкой)"},
        {"joints", "Зазор в стыках сердечника 0,020 мм", "Зазор в стыках сердечника 0.020 мм"},
    };
    for (const auto& row : rows) {
        QTest::addRow("comma: %s", row.tag) << CommaLocale << QString::fromUtf8(row.comma);
        QTest::addRow("point: %s", row.tag) << PointLocale << QString::fromUtf8(row.point);
    }
}

void TstCommandLine::reportText()
{
    QFETCH(QString, locale);
    QFETCH(QString, expected);

    const Report& report = reportIn(locale);
    QVERIFY2(report.problem.isEmpty(), qPrintable(report.problem));
    QVERIFY2(report.text.contains(expected), qPrintable(report.text));
}

// The report states the conditions of its design, not the program's own.
void TstCommandLine::reportAtItsConditions()
{
    QTemporaryDir folder;
    QFile sample(Sample);
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QByteArray design = sample.readAll();
    design.replace(R"("format")", R"("conditions": {"density": 3, "frequency": 60, "induction": 1.3,
                   "mainsTolerance": 15},
    "format")");
    QCOMPARE(design.count(R"("temperature": 50)"), 1);
    design.replace(R"("temperature": 50)", R"("temperature": 60)");
    QFile file(folder.filePath(QStringLiteral("60 Гц.vitkoved")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(design) == design.size());
    file.close();
    QString problem;
    const QString text = reportTextOf(file.fileName(), folder.path(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QString conditions = QStringLiteral(
        "Условия расчета: частота сети 60 Гц, индукция в сердечнике 1,3 Тл, плотность тока 3 "
        "А/мм², нагрев обмоток не более 60 °C, отклонение сети ±15 %");
    QVERIFY2(text.simplified().contains(conditions), qPrintable(text.left(400)));
}

// The method's turns and the sheet's whole turns are told apart: the ones
// to wind are the sheet's; the table under load names each winding as the
// sheet does.
void TstCommandLine::reportTellsWhichTurnsToWind()
{
    const Report& report = reportIn(CommaLocale);
    QVERIFY2(report.problem.isEmpty(), qPrintable(report.problem));
    const QString text = report.text.simplified();
    // Titles wrap in their cells, a word a line.
    QVERIFY2(text.contains(QStringLiteral("Витков по методике")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Намотать")), qPrintable(text));
    // What to wind comes first, the method's fractions after it.
    QVERIFY2(text.indexOf(QStringLiteral("Намотать")) < text.indexOf(QStringLiteral("По методике")),
             qPrintable(text));
    QFile file(Sample);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Design design = ReadDesign(file.readAll()).design.value();
    const WindingSheet sheet = BuildWindingSheet(design, MethodPrimaryCurrent(design));
    const QStringList first = WindingRowTexts(sheet.windings[1], ',');
    const QString underLoad = first[int(SheetColumn::Name)] + u' ' +
                              first[int(SheetColumn::OffLoad)] + u' ' +
                              first[int(SheetColumn::OnLoad)];
    QCOMPARE(first[int(SheetColumn::Name)], QStringLiteral("Вторичная 1"));
    QVERIFY2(text.contains(underLoad), qPrintable(underLoad + " in " + text));
}

// The rectifiers' section holds a row for each, its figures those of the
// design's own sheet, and says which winding carries more than its wire is
// sized for: the first, whose current was worked out before the other two
// loaded the primary.
void TstCommandLine::reportOfRectifiers()
{
    const QString path = QStringLiteral(VITKOVED_TEST_DATA "/threerectifiers.vitkoved");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const DesignRead read = ReadDesign(file.readAll());
    QVERIFY2(read.design, qPrintable(read.problem));
    const Design& design = *read.design;
    const WindingSheet sheet = BuildWindingSheet(design, MethodPrimaryCurrent(design));
    const std::vector<SheetRectifier> rectifiers = RectifiersOfSheet(sheet, design);
    QCOMPARE(rectifiers.size(), std::size_t(3));

    QTemporaryDir folder;
    QString problem;
    const QString text = reportTextOf(path, folder.path(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const qsizetype section = text.indexOf(QStringLiteral("Выпрямители"));
    QVERIFY2(section >= 0, qPrintable(text));
    const QString rest = text.mid(section);
    // Each row with its circuit's short name, the whole name under the table.
    for (const SheetRectifier& rectifier : rectifiers) {
        const QString row = RectifierRowTexts(rectifier, ',', true).join(u' ');
        QVERIFY2(rest.contains(row), qPrintable(row + QStringLiteral("\n in \n") + rest));
        const RectifierCircuit circuit = rectifier.rectifier.circuit;
        if (CircuitShortName(circuit) != CircuitName(circuit))
            QVERIFY2(rest.contains(CircuitShortName(circuit) + QStringLiteral(" — ") +
                                   CircuitName(circuit)),
                     qPrintable(rest));
    }
    QVERIFY(RectifierCellIsBad(rectifiers[0], RectifierColumn::WindingCurrent));
    QVERIFY2(rest.contains(QStringLiteral("Вторичная 1: провод рассчитан на меньший ток")),
             qPrintable(rest));
    QVERIFY2(!rest.contains(QStringLiteral("Вторичная 4: провод")), qPrintable(rest));
    // Each rectifier's diodes under the table.
    QVERIFY2(rest.contains(QStringLiteral("Вторичная 4: диоды — обратное напряжение")),
             qPrintable(rest));
}

// A rectifier held at its least at low mains says so under the table.
// The guide's rewinding example: a primary left on its core, paper between
// the layers.
void TstCommandLine::reportTellsAKeptPrimary()
{
    QTemporaryDir folder;
    QString problem;
    const QString text = reportTextOf(
        QStringLiteral(VITKOVED_SOURCE_DIR "/guide/examples/rewind-kept-primary.vitkoved"),
        folder.path(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QString simplified = text.simplified();
    for (const char* line : {"Первичная намотана: 1048 витков, провод 0,35 мм",
                             "Между слоями каждой обмотки — изоляция 0,03 мм"})
        QVERIFY2(simplified.contains(QString::fromUtf8(line)), qPrintable(text));
}

void TstCommandLine::reportTellsARegulatorsTarget()
{
    QFile sample(QStringLiteral(VITKOVED_TEST_DATA "/threerectifiers.vitkoved"));
    QVERIFY(sample.open(QIODevice::ReadOnly));
    QByteArray design = sample.readAll();
    QCOMPARE(design.count(R"("circuit": "bridge")"), 1);
    design.replace(R"("circuit": "bridge")", R"("circuit": "bridge", "target": "valley")");
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("стабилизатор.vitkoved")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(design) == design.size());
    file.close();
    QString problem;
    const QString text = reportTextOf(file.fileName(), folder.path(), &problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(text.simplified().contains(QStringLiteral(
                 "Вторичная 1: напряжение 13,8 В держится на дне пульсаций при пониженной сети, "
                 "для стабилизатора")),
             qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Вторичная 4: напряжение")), qPrintable(text));
}

void TstCommandLine::pictureBands_data()
{
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("atLeast"); // pixels at 100 dpi

    // The bands from the leg outwards, a few millimetres across and 28 mm
    // high, scaled by about 1.3; the third secondary lies wholly under the
    // overflow's red.
    QTest::newRow("bobbin") << QRgb(0xffd8c090) << 200;
    QTest::newRow("primary") << PrimaryColour << 2000;
    QTest::newRow("first secondary") << QRgb(0xff92c5de) << 800;
    QTest::newRow("second secondary, up to the window's room") << QRgb(0xffa6dba0) << 300;
}

void TstCommandLine::pictureBands()
{
    QFETCH(QRgb, colour);
    QFETCH(int, atLeast);

    const Report& report = reportIn(CommaLocale);
    QVERIFY2(report.problem.isEmpty(), qPrintable(report.problem));
    const QImage& page = report.firstPage;
    const QRect core = coreBounds(page);
    QVERIFY2(core.width() > 100 && core.height() > 100, "the core is drawn");
    // Below the inputs, the core and the winding table (about 0.49 of the page).
    QVERIFY2(core.top() > page.height() * 0.4, "the picture comes after the winding table");
    const int found = countIn(page, core, [colour](QRgb pixel) { return near(pixel, colour); });
    QVERIFY2(found >= atLeast, qPrintable(QString::number(found)));
}

void TstCommandLine::pictureOverflow()
{
    const Report& report = reportIn(CommaLocale);
    QVERIFY2(report.problem.isEmpty(), qPrintable(report.problem));
    const QImage& page = report.firstPage;
    const QRect core = coreBounds(page);
    QVERIFY(core.isValid());
    // Ш20: the steel is 10 + 10 + 10 mm across and 10 + 30 + 10 mm high. The
    // room ends 1 + 8.5 mm beyond the leg; the windings reach 1 + 12.75 mm,
    // and the 4.25 mm between are red over the window's whole height.
    const double mm = core.width() / 30.0;
    const QRect red = tallBounds(page, core, isOverflowRed);
    // Within 3 pixels, 0.6 mm: each end of a shape may add a row of its
    // antialiased edge, as the picture's place on the page falls.
    const auto about = [](double actual, double expected) {
        return std::abs(actual - expected) <= 3;
    };
    QVERIFY2(about(core.height(), 50 * mm), qPrintable(QString::number(core.height())));
    QVERIFY2(about(red.left() - core.left(), 19.5 * mm), qPrintable(QString::number(red.left())));
    QVERIFY2(about(red.width(), 4.25 * mm), qPrintable(QString::number(red.width())));
    QVERIFY2(about(red.top() - core.top(), 10 * mm), qPrintable(QString::number(red.top())));
    QVERIFY2(about(red.height(), 30 * mm), qPrintable(QString::number(red.height())));
}

void TstCommandLine::bandNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("times");

    // The primary in the results and on the sheet, each secondary in the
    // inputs, the results, on the sheet, under load and at the mains' ends,
    // and in the protection's short circuit and its own fuse: then once more
    // along its band, the thin ones in smaller type.
    QTest::newRow("primary") << QStringLiteral("Первичная") << 3;
    for (int secondary = 1; secondary <= 3; ++secondary)
        QTest::addRow("secondary %d", secondary)
            << QStringLiteral("Вторичная %1").arg(secondary) << 8;
}

void TstCommandLine::bandNames()
{
    QFETCH(QString, name);
    QFETCH(int, times);

    const Report& report = reportIn(CommaLocale);
    QVERIFY2(report.problem.isEmpty(), qPrintable(report.problem));
    QCOMPARE(report.text.count(name), times);
}

void TstCommandLine::failures_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("design");  // written as design.vitkoved where not empty
    QTest::addColumn<bool>("earlierReport"); // out.pdf is there before
    QTest::addColumn<qint64>("fileSizeLimit");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("status"); // 2 for a command line the program cannot read

    const QString report = QStringLiteral("--report");
    const QString out = QStringLiteral("out.pdf");
    QTest::newRow("missing design file")
        << QStringList{report, QStringLiteral("nothere.vitkoved"), out} << QByteArray() << true
        << qint64(0) << QStringLiteral("Файл «nothere.vitkoved» не открыт: такого файла нет.") << 1;
    QTest::newRow("design file not JSON")
        << QStringList{report, QStringLiteral("design.vitkoved"), out}
        << QByteArray("Напряжение 220 В\n") << true << qint64(0)
        << QStringLiteral("Файл «design.vitkoved» не открыт: ошибка JSON в строке 1") << 1;
    QTest::newRow("no output argument")
        << QStringList{report, Sample} << QByteArray() << false << qint64(0)
        << QStringLiteral("Для отчета нужны файл расчета и файл PDF: vitkoved --report ФАЙЛ "
                          "ОТЧЕТ.pdf")
        << 1;
    QTest::newRow("output folder missing")
        << QStringList{report, Sample, QStringLiteral("нет/out.pdf")} << QByteArray() << false
        << qint64(0)
        << QStringLiteral("Отчет «нет/out.pdf» не записан: Файл или каталог не существует.") << 1;
    QTest::newRow("disk full while writing")
        << QStringList{report, Sample, out} << QByteArray() << true << qint64(8192)
        << QStringLiteral("Отчет «out.pdf» не записан: File too large.") << 1;
    // Read before any window is needed: no display is asked for.
    QTest::newRow("an option the program does not know")
        << QStringList{QStringLiteral("--bogus")} << QByteArray() << false << qint64(0)
        << QStringLiteral("неизвестный параметр --bogus") << 2;
    QTest::newRow("an unknown option beside a file")
        << QStringList{QStringLiteral("-x"), Sample} << QByteArray() << false << qint64(0)
        << QStringLiteral("неизвестный параметр -x") << 2;
    QTest::newRow("the card without its PDF")
        << QStringList{QStringLiteral("--card"), Sample} << QByteArray() << false << qint64(0)
        << QStringLiteral("Для карты намотки нужны файл расчета и файл PDF: vitkoved --card ФАЙЛ "
                          "КАРТА.pdf")
        << 1;
    QTest::newRow("the card's folder missing")
        << QStringList{QStringLiteral("--card"), Sample, QStringLiteral("нет/out.pdf")}
        << QByteArray() << false << qint64(0)
        << QStringLiteral(
               "Карта намотки «нет/out.pdf» не записана: Файл или каталог не существует.")
        << 1;
    QTest::newRow("a report and a card at once")
        << QStringList{report, QStringLiteral("--card"), Sample, out} << QByteArray() << false
        << qint64(0) << QStringLiteral("За один запуск — либо --report, либо --card, а не оба.")
        << 1;
    QTest::newRow("the language without its code")
        << QStringList{QStringLiteral("--lang")} << QByteArray() << false << qint64(0)
        << QStringLiteral("--lang") << 2;
}

void TstCommandLine::failures()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, design);
    QFETCH(bool, earlierReport);
    QFETCH(qint64, fileSizeLimit);
    QFETCH(QString, reason);
    QFETCH(int, status);

    QTemporaryDir folder;
    if (!design.isEmpty())
        QVERIFY(writeFile(folder.filePath(QStringLiteral("design.vitkoved")), design));
    if (earlierReport)
        QVERIFY(writeFile(folder.filePath(QStringLiteral("out.pdf")), EarlierReport));
    const auto before = contents(folder.path());

    const Finished finished = runProgram(arguments, folder.path(), PlainLocale, fileSizeLimit);

    QVERIFY2(finished.ran, qPrintable(finished.err));
    QCOMPARE(finished.exitCode, status);
    QVERIFY2(finished.err.contains(reason), qPrintable(finished.err));
    QCOMPARE(finished.out, QString());
    QCOMPARE(contents(folder.path()), before);
}

void TstCommandLine::information_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("whole"); // the whole output, or a part of it

    const QString version = QStringLiteral("vitkoved " VITKOVED_VERSION "\n");
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << version << true;
    QTest::newRow("short version") << QStringList{QStringLiteral("-v")} << version << true;
    QTest::newRow("help names --report")
        << QStringList{QStringLiteral("--help")} << QStringLiteral("\n  --report ") << false;
    QTest::newRow("help names the report's file")
        << QStringList{QStringLiteral("--help")} << QStringLiteral("ОТЧЕТ.pdf") << false;
    QTest::newRow("short help") << QStringList{QStringLiteral("-h")}
                                << QStringLiteral("\n  --report ") << false;
}

void TstCommandLine::information()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(bool, whole);

    QTemporaryDir folder;
    const Finished finished = runProgram(arguments, folder.path(), CommaLocale);
    QVERIFY2(finished.ran, qPrintable(finished.err));
    QCOMPARE(finished.exitCode, 0);
    if (whole)
        QCOMPARE(finished.out, expected);
    else
        QVERIFY2(finished.out.contains(expected), qPrintable(finished.out));
    QVERIFY(contents(folder.path()).isEmpty());
}

QTEST_MAIN(TstCommandLine)
#include "tst_commandline.moc"
