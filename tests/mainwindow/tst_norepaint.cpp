// A tick whose results are the texts already shown must not repaint anything:
// the window stays idle between changes, as a calculator left open all day
// should.

#include "mainwindow.h"
#include "windowdriver.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTest>

namespace {

// Counts paint events per control of a window.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* window)
    {
        window->installEventFilter(this);
        for (QWidget* child : window->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    int paints(const QString& control) const { return m_paints.value(control); }
    int total() const
    {
        int sum = 0;
        for (int n : m_paints)
            sum += n;
        return sum;
    }
    QString describe() const
    {
        QStringList parts;
        for (auto it = m_paints.begin(); it != m_paints.end(); ++it)
            parts << QStringLiteral("%1 painted %2 times").arg(it.key()).arg(it.value());
        parts.sort();
        return parts.join(QStringLiteral("; "));
    }
    void reset() { m_paints.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints[controlName(watched)];
        return false;
    }

private:
    // A list's viewport and a frame's inner widgets count for the control
    // that owns them.
    static QString controlName(QObject* object)
    {
        for (QObject* o = object; o; o = o->parent())
            if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
                return o->objectName();
        return QString::fromLatin1(object->metaObject()->className());
    }

    QHash<QString, int> m_paints;
};

// Delivers the repaints that the last changes asked for.
void flushPaints()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Enters a value into a row of lstU or lstI through its entry dialog.
void enterRow(MainWindow& window, const char* listName, int row, const QString& value)
{
    auto* list = window.findChild<QListWidget*>(QLatin1String(listName));
    QVERIFY(list);
    auto seen = std::make_shared<QList<SeenDialog>>();
    answerDialogs({value}, seen);
    clickRow(list, row);
    QVERIFY(waitAnswered(seen, 1));
}

void typeInto(MainWindow& window, const char* fieldName, const QString& text)
{
    auto* field = window.findChild<QLineEdit*>(QLatin1String(fieldName));
    QVERIFY(field);
    field->selectAll();
    QTest::keyClicks(field, text);
}

} // namespace

class TstNoRepaint : public QObject
{
    Q_OBJECT

private slots:
    void idleTicksPaintNothing_data();
    void idleTicksPaintNothing();
};

void TstNoRepaint::idleTicksPaintNothing_data()
{
    QTest::addColumn<QString>("sc");
    QTest::addColumn<QString>("so");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("verdict");

    const QString fits = QStringLiteral("Сердечник : подойдет !");
    const QString weak = QStringLiteral("Сердечник : слабоват !!!");
    // Sc=? in lblW1, the result columns untouched.
    QTest::newRow("design-time fields") << QString() << QString() << QString() << QString() << fits;
    // Every result written, the verdict blue.
    QTest::newRow("core and winding fit") << QStringLiteral("10") << QStringLiteral("12")
                                          << QStringLiteral("12") << QStringLiteral("1.01") << fits;
    // The verdict red: its colour must not be set again on every tick.
    QTest::newRow("weak core") << QStringLiteral("1") << QStringLiteral("2")
                               << QStringLiteral("250") << QStringLiteral("3") << weak;
}

void TstNoRepaint::idleTicksPaintNothing()
{
    QFETCH(QString, sc);
    QFETCH(QString, so);
    QFETCH(QString, voltage);
    QFETCH(QString, current);
    QFETCH(QString, verdict);

    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // A blinking text cursor would paint a field between ticks.
    QApplication::setCursorFlashTime(0);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    stopTimers(&window);
    if (!sc.isEmpty()) {
        typeInto(window, "txtSc", sc);
        typeInto(window, "txtSo", so);
    }
    if (!voltage.isEmpty()) {
        enterRow(window, "lstU", 0, voltage);
        enterRow(window, "lstI", 0, current);
    }
    window.Timer_Timer();
    flushPaints();
    auto* frame2 = window.findChild<QGroupBox*>(QStringLiteral("Frame2"));
    QVERIFY(frame2);
    QCOMPARE(frame2->title(), verdict);

    PaintCounter counter(&window);
    for (int tick = 0; tick < 10; ++tick) {
        window.Timer_Timer();
        flushPaints();
    }
    QVERIFY2(counter.total() == 0, qPrintable(counter.describe()));

    // The counter does see a tick that changes a result.
    typeInto(window, "txtSc", "7");
    flushPaints();
    counter.reset();
    window.Timer_Timer();
    flushPaints();
    QVERIFY2(counter.paints(QStringLiteral("lblW1")) > 0, qPrintable(counter.describe()));
}

QTEST_MAIN(TstNoRepaint)
#include "tst_norepaint.moc"
