// The report keeps every table and line on its page, in either language:
// the guide's examples and a split supply, whose circuit's name is the
// longest; and every figure of the sheet's rectifier table stands in it.

#include "designfile.h"
#include "designreport.h"
#include "language.h"
#include "pdfpages.h"
#include "rectifiertexts.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Language)

namespace {

constexpr double MarginPoints = 15 / 25.4 * 72; // the pages' margins
constexpr double EdgeNoise = 1;                 // pt: a glyph's side bearing

// 2 × 13 V 2 A on Ш32×40, both halves of one split ±U rectifier.
Design SplitSupply()
{
    Design design;
    design.U1 = 230;
    design.core = EICore{"Ш32", 32, 40, 16, 48};
    design.Sc = 12.8;
    design.So = 7.68;
    design.secondaries[0] = design.secondaries[1] = {13, 2};
    design.rectifiers[0] = Rectifier{RectifierCircuit::Split, 15, 1, 4700, 0.8};
    return design;
}

} // namespace

class TstReportFits : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void onThePage_data();
    void onThePage();
};

void TstReportFits::cleanup()
{
    UseLanguage(Language::Russian);
    QLocale::setDefault(QLocale::c());
}

void TstReportFits::onThePage_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<Language>("language");
    QList<std::pair<QString, Design>> designs;
    const QDir examples(QStringLiteral(VITKOVED_GUIDE_EXAMPLES));
    for (const QString& name : examples.entryList({QStringLiteral("*.vitkoved")})) {
        const DesignRead read = LoadDesignFile(examples.filePath(name));
        QVERIFY2(read.design, qPrintable(read.problem));
        designs << std::pair{name, *read.design};
    }
    QVERIFY(designs.size() >= 5);
    designs << std::pair{QStringLiteral("split ±15 V"), SplitSupply()};
    for (const auto& [name, design] : designs)
        for (const Language language : {Language::Russian, Language::English})
            QTest::addRow("%s %s", qPrintable(name), qPrintable(LanguageCode(language)))
                << design << language;
}

void TstReportFits::onThePage()
{
    QFETCH(Design, design);
    QFETCH(Language, language);
    QVERIFY(UseLanguage(language));
    QLocale::setDefault(language == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                      : QLocale(QLocale::Russian, QLocale::Russia));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    const ReportSource source{design, QStringLiteral("design.vitkoved"), QDate(2027, 1, 1)};
    QCOMPARE(WriteReportPdf(pdf, source), QString());

    QString error;
    const QList<pdfpages::Word> words = pdfpages::words(pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!words.isEmpty());
    for (const pdfpages::Word& word : words)
        QVERIFY2(word.left >= MarginPoints - EdgeNoise &&
                     word.right <= word.pageWidth - MarginPoints + EdgeNoise,
                 qPrintable(QStringLiteral("«%1» on page %2 from %3 to %4 pt")
                                .arg(word.text)
                                .arg(word.page + 1)
                                .arg(word.left)
                                .arg(word.right)));

    // Every figure of the sheet's table of rectifiers.
    const QString text = pdfpages::text(pdf, &error);
    const char separator = QLocale().decimalPoint().at(0).toLatin1();
    for (const SheetRectifier& rectifier : source.results.rectifiers) {
        const QStringList cells = RectifierRowTexts(rectifier, separator);
        for (int column = int(RectifierColumn::Capacitance); column < RectifierColumnCount;
             ++column)
            QVERIFY2(text.contains(cells[column]),
                     qPrintable(RectifierColumnTitle(RectifierColumn(column), 10) + ": " +
                                cells[column]));
        QVERIFY(text.contains(CircuitName(rectifier.rectifier.circuit)));
    }
}

QTEST_MAIN(TstReportFits)
#include "tst_reportfits.moc"
