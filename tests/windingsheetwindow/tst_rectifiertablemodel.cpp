// The sheet's table of rectifiers tells its view of every change a user
// would see: a cell that turns red, or back, with the same text.

#include "rectifiertablemodel.h"
#include "rectifiertexts.h"
#include "sheettexts.h"

#include <QColor>
#include <QSignalSpy>
#include <QTest>

namespace {

// A bridge whose winding draws 5.96 A rms, its wire sized for `current`.
SheetRectifier drawing596(double current)
{
    SheetRectifier rectifier;
    rectifier.row = 0;
    rectifier.rectifier = Rectifier{RectifierCircuit::Bridge, 13.8, 3, 4700, 0.8};
    rectifier.current = current;
    RectifierResult result;
    result.udc = 13.9;
    result.minimum = 11.5;
    result.ripple = 4.4;
    result.rms = 5.96;
    result.peak = 14.7;
    result.dcOffLoad = 16.5;
    result.highMains = 18.3;
    result.lowMainsMinimum = 9.8;
    result.rippleCurrent = 5.1;
    result.rating = 25;
    result.delivers = true;
    rectifier.result = result;
    return rectifier;
}

} // namespace

class TstRectifierTableModel : public QObject
{
    Q_OBJECT

private slots:
    void colourChangeIsSignalled_data();
    void colourChangeIsSignalled();
    void headersNameTheMainsEnds();
};

void TstRectifierTableModel::colourChangeIsSignalled_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("red");

    // After a fill of 5.97 A the user types 5.90 A: the wire and the rms
    // current stay, so no text changes, but the winding now carries more
    // than its wire is sized for.
    QTest::newRow("5.97 A typed down to 5.90 A") << 5.97 << 5.90 << true;
    QTest::newRow("5.90 A typed back up to 5.97 A") << 5.90 << 5.97 << false;
}

void TstRectifierTableModel::colourChangeIsSignalled()
{
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(bool, red);

    RectifierTableModel model;
    model.setRectifiers({drawing596(before)}, 10);
    const QModelIndex cell = model.index(0, int(RectifierColumn::WindingCurrent));
    const QString text = cell.data().toString();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setRectifiers({drawing596(after)}, 10);

    QCOMPARE(cell.data().toString(), text);
    QList<int> roles;
    for (const QList<QVariant>& signal : changed)
        if (signal.at(0).toModelIndex() == cell)
            roles = signal.at(2).value<QList<int>>();
    QVERIFY2(roles.contains(Qt::ForegroundRole), "the colour's change is not signalled");
    QVERIFY(roles.contains(Qt::ToolTipRole));
    QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>() == QColor(255, 0, 0), red);
    QCOMPARE(cell.data(Qt::ToolTipRole).toString().isEmpty(), !red);
    // The other cells are as they were.
    QCOMPARE(changed.count(), 1);
}

// The columns at the mains' ends name them as the design's tolerance has
// them, and say so when it changes.
void TstRectifierTableModel::headersNameTheMainsEnds()
{
    RectifierTableModel model;
    model.setRectifiers({drawing596(5.97)}, 10);
    const auto title = [&model](RectifierColumn column) {
        return model.headerData(int(column), Qt::Horizontal, Qt::DisplayRole).toString();
    };
    QCOMPARE(title(RectifierColumn::LowMains), QStringLiteral("Uмин при сети −10 %, В"));
    QCOMPARE(title(RectifierColumn::HighMains), QStringLiteral("При сети +10 % без нагрузки, В"));
    QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
    model.setRectifiers({drawing596(5.97)}, 10);
    QCOMPARE(headers.count(), 0);
    model.setRectifiers({drawing596(5.97)}, 15);
    QCOMPARE(headers.count(), 1);
    QCOMPARE(title(RectifierColumn::LowMains), QStringLiteral("Uмин при сети −15 %, В"));
    QCOMPARE(title(RectifierColumn::HighMains), QStringLiteral("При сети +15 % без нагрузки, В"));
    QCOMPARE(model.index(0, int(RectifierColumn::Rating)).data().toString(), QStringLiteral("25"));
}

QTEST_MAIN(TstRectifierTableModel)
#include "tst_rectifiertablemodel.moc"
