// The winding card: one A4 page in either language for the guide's
// examples, ten named windings and a U core's halves, each winding's row
// with its name, turns and wire as the sheet gives them, in winding order.

#include "guideexamples.h"
#include "pdfpages.h"
#include "protectiontexts.h"
#include "sampledesigns.h"
#include "sheettexts.h"
#include "windingcard.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Language)

namespace {

constexpr double MarginPoints = 15 / 25.4 * 72;

} // namespace

class TstWindingCard : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void onePage_data();
    void onePage();
};

void TstWindingCard::cleanup()
{
    UseLanguage(Language::Russian);
    QLocale::setDefault(QLocale::c());
}

void TstWindingCard::onePage_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<Language>("language");
    const GuideExampleDesigns examples = GuideExamples();
    QVERIFY2(examples.problem.isEmpty(), qPrintable(examples.problem));
    QList<std::pair<QString, Design>> designs = examples.designs;
    designs << std::pair{QStringLiteral("ten named windings"), sampledesigns::TenNamedWindings()};
    designs << std::pair{QStringLiteral("U core, halves"), sampledesigns::UCoreWithHalves()};
    for (const auto& [name, design] : designs)
        for (const Language language : {Language::Russian, Language::English})
            QTest::addRow("%s %s", qPrintable(name), qPrintable(LanguageCode(language)))
                << design << language;
}

void TstWindingCard::onePage()
{
    QFETCH(Design, design);
    QFETCH(Language, language);
    QVERIFY(UseLanguageAndLocale(language));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("card.pdf"));
    const ReportSource source{design, QStringLiteral("design.vitkoved"), QDate(2027, 1, 1)};
    QCOMPARE(WriteWindingCardPdf(pdf, source), QString());

    QString error;
    QCOMPARE(pdfpages::pageCount(pdf, &error), 1);
    const QList<pdfpages::Word> words = pdfpages::words(pdf, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString outside = pdfpages::outsideMargins(words, MarginPoints);
    QVERIFY2(outside.isEmpty(), qPrintable(outside));

    // Row by row in the order the sheet lays them: its name, its turns,
    // its wire with the enamel's diameter.
    const WindingSheet& sheet = source.results.sheet;
    QVERIFY(!sheet.empty());
    const char separator = QLocale().decimalPoint().at(0).toLatin1();
    const QString text = pdfpages::text(pdf, &error);
    qsizetype after =
        text.indexOf(QCoreApplication::translate("WindingCard", "Обмотки в порядке намотки"));
    QVERIFY(after > 0);
    for (int i = 0; i < sheet.count; ++i) {
        const QStringList cells = WindingRowTexts(sheet.windings[i], separator);
        const QString row = cells[int(SheetColumn::Name)] + u' ' + cells[int(SheetColumn::Turns)] +
                            u' ' + cells[int(SheetColumn::Wire)] + QStringLiteral(" (") +
                            cells[int(SheetColumn::OverallDiameter)] + u')';
        const qsizetype at = text.indexOf(row, after);
        QVERIFY2(at > after, qPrintable(row + " after … " + text.mid(after, 300)));
        after = at;
    }
    // And what to check, ticked on the bench: the insulation at the
    // resistance its laying must hold, 7 MΩ for reinforced, 2 MΩ for basic.
    QCOMPARE(text.count(QStringLiteral("☐")), 4);
    const QString resistance =
        QStringLiteral("%1 %2")
            .arg(source.results.safety->insulation.reinforced ? 7 : 2)
            .arg(language == Language::Russian ? QStringLiteral("МОм") : QStringLiteral("MΩ"));
    QVERIFY2(text.contains(resistance), qPrintable(resistance + " in … " + text.right(400)));
    // And the primary's fuse as the protection chose it.
    const QString fuse = FuseText(source.results.protection->primaryFuse.value(), separator) +
                         QStringLiteral(", 5×20");
    QVERIFY2(text.contains(fuse), qPrintable(fuse + " in … " + text.right(400)));
}

QTEST_MAIN(TstWindingCard)
#include "tst_windingcard.moc"
