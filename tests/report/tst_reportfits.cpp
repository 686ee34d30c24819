// The report keeps every table and line on its page, in either language:
// the guide's examples, a split supply, whose circuit's name is the longest,
// and ten named windings, whose report runs over pages; each section's
// heading stands on its table's page, and every figure of the sheet's
// rectifier table and every winding's name stands in it, and the safety
// check closes it.

#include "designreport.h"
#include "deviationtexts.h"
#include "guideexamples.h"
#include "pdfpages.h"
#include "rectifiertexts.h"
#include "safetytexts.h"
#include "sampledesigns.h"
#include "sheettexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Language)

namespace {

constexpr double MarginPoints = 15 / 25.4 * 72; // the pages' margins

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

QString report(const char* text)
{
    return QCoreApplication::translate("DesignReport", text);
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
    QTest::addColumn<QStringList>("holds"); // phrases the report reads, in each language
    const GuideExampleDesigns examples = GuideExamples();
    QVERIFY2(examples.problem.isEmpty(), qPrintable(examples.problem));
    QList<std::pair<QString, Design>> designs = examples.designs;
    QVERIFY(designs.size() >= 5);
    designs << std::pair{QStringLiteral("split ±15 V"), SplitSupply()};
    designs << std::pair{QStringLiteral("ten named windings"), sampledesigns::TenNamedWindings()};
    // The bias winding's 20 mA, entered as 0.02 A, and its wire's
    // 35 · 30 / 20 = 52.50 turns and 0.02 / 2.5 = 0.00800 mm² by the method.
    const QStringList tenRu{QStringLiteral("Смещение 30 20 мА"),
                            QStringLiteral("Смещение 52,50 0,00800")};
    const QStringList tenEn{QStringLiteral("Смещение 30 20 mA"),
                            QStringLiteral("Смещение 52.50 0.00800")};
    for (const auto& [name, design] : designs)
        for (const Language language : {Language::Russian, Language::English}) {
            const bool ten = name == QStringLiteral("ten named windings");
            QTest::addRow("%s %s", qPrintable(name), qPrintable(LanguageCode(language)))
                << design << language
                << (!ten                            ? QStringList()
                    : language == Language::Russian ? tenRu
                                                    : tenEn);
        }
}

void TstReportFits::onThePage()
{
    QFETCH(Design, design);
    QFETCH(Language, language);
    QFETCH(QStringList, holds);
    QVERIFY(UseLanguageAndLocale(language));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    const ReportSource source{design, QStringLiteral("design.vitkoved"), QDate(2027, 1, 1)};
    QCOMPARE(WriteReportPdf(pdf, source), QString());

    QString error;
    const QList<pdfpages::Word> words = pdfpages::words(pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!words.isEmpty());
    const QString outside = pdfpages::outsideMargins(words, MarginPoints);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));

    // A section's heading stays on the page of its table: the table's first
    // header word after it, or its note, stands on the same page.
    const QList<std::pair<QString, QString>> sections = {
        {report("Исходные данные"), report("Напряжение, В").section(u' ', 0, 0)},
        {report("Намотка"), report("Намотать витков").section(u' ', 0, 0)},
        {report("Работа под нагрузкой"),
         SheetColumnTitle(SheetColumn::OffLoad).section(u' ', 0, 0)},
        {report("По методике"), report("Витков по методике").section(u' ', 0, 0)},
        {DeviationTitle(), DeviationNote().section(u' ', 0, 2)},
        {report("Выпрямители"), RectifierColumnTitle(RectifierColumn::Circuit, 10)},
        {report("Проверка по IEC 61558"),
         InsulationLaidText(source.results.sheet, '.').section(u' ', 0, 1)},
    };
    // Every design with a sheet is judged by the safety standard.
    QVERIFY(pdfpages::wordsAt(words, report("Проверка по IEC 61558")) >= 0);
    QSet<int> pagesWithHeadings;
    for (const auto& [title, table] : sections) {
        const qsizetype heading = pdfpages::wordsAt(words, title);
        if (heading < 0)
            continue;
        pagesWithHeadings << words[heading].page;
        // Below the heading as the page reads, whatever order the PDF's text
        // runs in beside the picture.
        qsizetype first = -1;
        const auto below = [&](const pdfpages::Word& word) {
            const pdfpages::Word& top = words[heading];
            return word.page > top.page || (word.page == top.page && word.top > top.top);
        };
        for (qsizetype at = pdfpages::wordsAt(words, table); at >= 0;
             at = pdfpages::wordsAt(words, table, at + 1))
            if (below(words[at]) &&
                (first < 0 || words[at].page < words[first].page ||
                 (words[at].page == words[first].page && words[at].top < words[first].top)))
                first = at;
        QVERIFY2(first >= 0, qPrintable(title + " / " + table));
        QVERIFY2(words[first].page == words[heading].page,
                 qPrintable(QStringLiteral("«%1» on page %2, its table on page %3")
                                .arg(title)
                                .arg(words[heading].page + 1)
                                .arg(words[first].page + 1)));
    }
    // No page holds only what an earlier section left over.
    for (int page = 1; page <= words.last().page; ++page) {
        QStringList opening;
        for (const pdfpages::Word& word : words)
            if (word.page == page && opening.size() < 8)
                opening << word.text;
        QVERIFY2(pagesWithHeadings.contains(page),
                 qPrintable(QStringLiteral("page %1: %2").arg(page + 1).arg(opening.join(u' '))));
    }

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
    for (const QString& phrase : holds)
        QVERIFY2(text.contains(phrase),
                 qPrintable(phrase + " in … " +
                            text.mid(text.lastIndexOf(phrase.section(u' ', 0, 0)), 300)));
    for (const SecondaryWinding& winding : design.secondaries)
        QVERIFY2(text.contains(QString::fromStdString(winding.name)),
                 qPrintable(QString::fromStdString(winding.name)));
}

QTEST_MAIN(TstReportFits)
#include "tst_reportfits.moc"
