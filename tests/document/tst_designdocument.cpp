// The design document: one design, changed as a whole, its results worked
// out once for each design, and whether it differs from the one in its file.

#include "designdocument.h"

#include <QSignalSpy>
#include <QTest>

namespace {

Design Worked()
{
    Design design;
    design.Sc = 8;
    design.So = 10;
    design.secondaries[0] = {12, 1.01};
    return design;
}

} // namespace

class TstDesignDocument : public QObject
{
    Q_OBJECT

private slots:
    void changedOnlyByAnotherDesign();
    void resultsOnceForEachDesign();
    void modifiedAgainstTheSavedDesign();
};

void TstDesignDocument::changedOnlyByAnotherDesign()
{
    DesignDocument document;
    QSignalSpy changed(&document, &DesignDocument::changed);
    document.setDesign(Design{});
    QCOMPARE(changed.count(), 0);
    document.setDesign(Worked());
    QCOMPARE(changed.count(), 1);
    document.setDesign(Worked());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(document.design(), Worked());
}

void TstDesignDocument::resultsOnceForEachDesign()
{
    DesignDocument document;
    document.setDesign(Worked());
    // The method's figures alone first, then the same within the whole results.
    const double W2 = document.method().windings.rows[0].W2.value_or(0);
    QCOMPARE(W2, 35 * 12 / 8.0);
    const DesignResults& first = document.results();
    QCOMPARE(&document.method(), &first.method);
    QCOMPARE(first.sheet, ComputeDesign(Worked()).sheet);
    QVERIFY(first.method.windings.W1);
    QCOMPARE(*first.method.windings.W1, 32 * 220 / 8.0);
    // Asked again, the same results, not worked out anew.
    QCOMPARE(&document.results(), &first);
    const int turnsBefore = int(first.sheet.windings[1].turns);
    Design more = Worked();
    more.secondaries[0].U = 24;
    document.setDesign(more);
    QCOMPARE(*document.results().method.windings.rows[0].W2, 35 * 24 / 8.0);
    QVERIFY(document.results().sheet.windings[1].turns > turnsBefore);
}

void TstDesignDocument::modifiedAgainstTheSavedDesign()
{
    DesignDocument document;
    QVERIFY(!document.modified());
    document.setDesign(Worked());
    QVERIFY(document.modified());
    document.setSaved(QStringLiteral("/tmp/worked.vitkoved"));
    QVERIFY(!document.modified());
    QCOMPARE(document.fileName(), QStringLiteral("/tmp/worked.vitkoved"));
    Design other = Worked();
    other.U1 = 230;
    document.setDesign(other);
    QVERIFY(document.modified());
    // Back to what the file holds: unchanged again.
    document.setDesign(Worked());
    QVERIFY(!document.modified());
}

QTEST_APPLESS_MAIN(TstDesignDocument)
#include "tst_designdocument.moc"
