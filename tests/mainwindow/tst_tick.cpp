/*
 * Drives a real MainWindow through its "Timer_Timer" slot and checks the texts, caption colours,
 * repaints and message boxes that result. A test types into the fields and list rows, calls
 * tick(), then reads labels, cells and the frame title back by object name. The window and the
 * process-wide default locale are shared state: init() sets both up before each test run and
 * cleanup() tears them down. Dialogs block the code that opens them, so their answers have to be
 * arranged before the tick or click that brings them up.
 */
#include "mainwindow.h"
#include "windowdriver.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTest>

namespace {

const QString Fits = QStringLiteral("Сердечник : подойдет !");
const QString Weak = QStringLiteral("Сердечник : слабоват !!!");
const QString Failure = QStringLiteral("Ошибочка вышла... На ноль-то делить я не умею... :(");

// Pixels of an image that are plainly red or plainly blue.
struct Tints
{
    int red = 0;
    int blue = 0;
};

// Both thresholds must hold, so text edges, greys and the background fall out of the count. For
// example (255, 0, 0) counts as red, while a smoothed edge pixel of (255, 128, 128) or black
// counts as neither.
Tints tintsOf(const QImage& image)
{
    Tints tints;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
                ++tints.red;
            else if (c.blue() > 180 && c.red() < 90 && c.green() < 90)
                ++tints.blue;
        }
    }
    return tints;
}

// The strip of the frame that holds its caption, above the first control inside.
Tints captionTints(QGroupBox* frame)
{
    // Grabbing the frame renders its child widgets too, hence the crop to one text line plus 2
    // pixels; without it the controls inside could add to the counts.
    const QImage image = frame->grab().toImage();
    return tintsOf(image.copy(0, 0, image.width(), frame->fontMetrics().height() + 2));
}

// Counts the paint events of every widget.
class PaintCounter : public QObject
{
public:
    // A filter on the application object sees events for all widgets of the GUI thread, so
    // counting starts at construction and ends when the object goes out of scope.
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Window objects can receive paint events as well; the widget check leaves them out.
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            ++count;
        // Returning false passes the event on, so the widgets still paint while being counted.
        return false;
    }
};

// Lets the window finish its pending layouts and repaints.
void settle()
{
    // Handling one event can post another, such as a layout that asks for a repaint, so a single
    // pass might leave work behind.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// Expected texts are written with a decimal comma and turned into the English form here, "704,00"
// becoming "704.00". Every comma in each text is replaced, so pass only texts whose commas are
// decimal separators.
QStringList localized(QStringList texts, const QString& locale)
{
    if (locale == "en")
        texts.replaceInStrings(",", ".");
    return texts;
}

} // namespace

class TstTick : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstTick_data();
    void firstTick();
    void workedExample_data();
    void workedExample();
    void weakInRed();
    void quietTick();
    void failure();
    void noSecondMessage();
    void failureWhileEntryOpen();

private:
    // Looks the widget up by object name and type; a wrong name or type gives null, which the
    // helpers below dereference.
    template <typename T> T* child(const char* name) const { return m_window->findChild<T*>(name); }
    QString caption(const char* name) const { return child<QLabel>(name)->text(); }
    QString cell(const char* list, int row) const
    {
        return child<QListWidget>(list)->item(row)->text();
    }
    // Calls the slot by name, directly, since the window lives in the same thread: its results can
    // be read as soon as this returns. True means that the slot was found and called, not that the
    // calculation succeeded.
    bool tick() { return QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"); }
    bool enter(const char* list, int row, const QString& answer)
    {
        return enterRow(child<QListWidget>(list), row, {answer})->size() == 1;
    }
    void setLocale(const QString& name);
    void enterWorkedExample();

    std::unique_ptr<MainWindow> m_window;
};

void TstTick::init()
{
    setLocale("ru");
    m_window = std::make_unique<MainWindow>();
    // With the timers stopped, a calculation happens when a test calls tick(), which lets tests
    // check the state before and between ticks.
    stopTimers(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TstTick::cleanup()
{
    // The window goes first, so that it never sees the locale change that follows.
    m_window.reset();
    QLocale::setDefault(QLocale::c());
}

void TstTick::setLocale(const QString& name)
{
    QLocale::setDefault(name == "ru" ? QLocale(QLocale::Russian, QLocale::Russia)
                                     : QLocale(QLocale::English, QLocale::UnitedStates));
}

// U1 220 V, Sc 10, So 12, and one winding of 12 V at 1.01 A in row 0.
void TstTick::enterWorkedExample()
{
    typeInto(child<QLineEdit>("txtSc"), "10");
    typeInto(child<QLineEdit>("txtSo"), "12");
    QVERIFY(enter("lstU", 0, "12"));
    // The comma is the decimal sign here even when workedExample() runs in English; both locales
    // expect figures that come from 1.01 A.
    QVERIFY(enter("lstI", 0, "1,01"));
}

void TstTick::firstTick_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("zero"); // zero shown with two decimals

    QTest::newRow("ru") << "ru"
                        << "0,00";
    QTest::newRow("en") << "en"
                        << "0.00";
}

void TstTick::firstTick()
{
    QFETCH(QString, locale);
    QFETCH(QString, zero);

    setLocale(locale);
    auto* frame = child<QGroupBox>("Frame2");
    // The state before any tick, so the checks after it prove that the tick wrote these texts.
    QCOMPARE(caption("lblUserScSo"), QString("  ?"));
    QCOMPARE(frame->title(), QString("Сердечник :"));
    QCOMPARE(caption("lblI1"), QString());

    QVERIFY(tick());
    QCOMPARE(caption("lblUserScSo"), QString("0"));
    QCOMPARE(frame->title(), Fits);
    const Tints tints = captionTints(frame);
    QVERIFY(tints.blue > 0);
    QCOMPARE(tints.red, 0);
    QCOMPARE(caption("lblI1"), zero);
    QCOMPARE(caption("lblW1"), QString("Sc=?"));
    // With nothing entered the cells hold a plain "0"; in workedExample() the rows without a
    // winding show two decimals instead.
    for (const char* list : {"lstW2", "lstQ2", "lstD2"})
        for (int row = 0; row < 10; ++row)
            QCOMPARE(cell(list, row), QString("0"));
    QCOMPARE(caption("lblQ1"), zero);
    QCOMPARE(caption("lblD1"), zero);
    QCOMPARE(strayDialogs(), 0);
}

void TstTick::workedExample_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("ru") << "ru";
    QTest::newRow("en") << "en";
}

void TstTick::workedExample()
{
    QFETCH(QString, locale);

    setLocale(locale);
    enterWorkedExample();
    QVERIFY(tick());

    // The figures hang together: 10 x 12 gives 120, and the 12.12 W load, raised by 15 % to 13.938
    // W and divided by 220 V, gives 0.063 A, shown as 0,06.
    const QStringList expected =
        localized({"120", Fits, "0,06", "704,00", "42,00", "0,40", "0,71", "0,03", "0,18"}, locale);
    const QStringList shown{caption("lblUserScSo"), child<QGroupBox>("Frame2")->title(),
                            caption("lblI1"),       caption("lblW1"),
                            cell("lstW2", 0),       cell("lstQ2", 0),
                            cell("lstD2", 0),       caption("lblQ1"),
                            caption("lblD1")};
    QCOMPARE(shown, expected);
    const QString zero = localized({"0,00"}, locale).first();
    for (const char* list : {"lstW2", "lstQ2", "lstD2"})
        for (int row = 1; row < 10; ++row)
            QCOMPARE(cell(list, row), zero);
    QCOMPARE(strayDialogs(), 0);
}

void TstTick::weakInRed()
{
    auto* frame = child<QGroupBox>("Frame2");
    const QStringList inside{"Label13", "Label14", "Label15", "Label16"};
    // Colours and fonts are recorded before the first tick, so a change made by either the blue or
    // the red caption would show up.
    QList<QColor> before;
    QList<QFont> fonts;
    for (const QString& name : inside) {
        before << m_window->findChild<QLabel*>(name)->palette().color(QPalette::WindowText);
        fonts << m_window->findChild<QLabel*>(name)->font();
    }

    QVERIFY(tick());
    QCOMPARE(frame->title(), Fits);
    // 12 V at 2 A asks for 24 W while Sc and So are still empty, which turns the caption from
    // fitting to weak.
    QVERIFY(enter("lstU", 3, "12"));
    QVERIFY(enter("lstI", 3, "2"));
    QVERIFY(tick());

    QCOMPARE(frame->title(), Weak);
    const Tints tints = captionTints(frame);
    QVERIFY(tints.red > 0);
    QCOMPARE(tints.blue, 0);
    // The colour is the caption's alone: the labels inside keep their colour and font.
    for (int i = 0; i < inside.size(); ++i) {
        auto* label = m_window->findChild<QLabel*>(inside.at(i));
        QCOMPARE(label->palette().color(QPalette::WindowText), before.at(i));
        QCOMPARE(label->font(), fonts.at(i));
        // The rendered pixels are checked as well, because a tint can reach a label without
        // changing its palette.
        const Tints own = tintsOf(label->grab().toImage());
        QCOMPARE(own.red, 0);
        QCOMPARE(own.blue, 0);
    }
}

void TstTick::quietTick()
{
    enterWorkedExample();
    QVERIFY(tick());
    // Repaints caused by the first tick must be over before counting starts, or they would be
    // charged to the second tick.
    settle();

    PaintCounter paints;
    QVERIFY(tick());
    settle();
    QCOMPARE(paints.count, 0);

    // A tick that has something new to show does paint.
    typeInto(child<QLineEdit>("txtSo"), "1");
    settle();
    // Typing repaints the field itself, so the count restarts just before the tick under test.
    paints.count = 0;
    QVERIFY(tick());
    settle();
    QVERIFY(paints.count > 0);
    QCOMPARE(child<QGroupBox>("Frame2")->title(), Weak);
}

void TstTick::failure()
{
    enterWorkedExample();
    QVERIFY(enter("lstU", 2, "5"));
    QVERIFY(enter("lstI", 2, "1"));
    QVERIFY(tick());
    // 17.12 W: Pr 19.688 W, I1 0.0895 A at 220 V.
    QCOMPARE(QStringList({cell("lstW2", 2), caption("lblI1"), caption("lblQ1"), caption("lblD1")}),
             QStringList({"17,50", "0,09", "0,04", "0,21"}));

    // A negative current in row 1: its wire diameter cannot be computed.
    typeInto(child<QLineEdit>("txtSc"), "20");
    typeInto(child<QLineEdit>("txtU1"), "127");
    // Row 1 has no voltage, so its -1 A adds 0 W and the load stays 17.12 W: 19.688 W at 127 V
    // gives 0.155 A, the 0,16 expected below.
    QVERIFY(enter("lstI", 1, "-1"));

    // Evaluated once while the message is open and again after it closes, which tells apart what
    // the tick wrote before the message from what changed afterwards.
    const auto shown = [this] {
        return QStringList({cell("lstW2", 0), cell("lstW2", 1), cell("lstQ2", 1), cell("lstD2", 1),
                            cell("lstW2", 2), caption("lblI1"), caption("lblW1"), caption("lblQ1"),
                            caption("lblD1"), child<QLineEdit>("txtSc")->text(),
                            child<QLineEdit>("txtU1")->text()})
            .join(' ');
    };
    auto seen = std::make_shared<QList<SeenDialog>>();
    answerDialogs({CloseMessage}, seen, shown);
    QVERIFY(tick());
    QCOMPARE(seen->size(), 1);
    // Refers into the list held by seen, so it must not be read once seen is given a new list
    // below.
    const SeenDialog& message = seen->first();
    QVERIFY(message.isMessage);
    QCOMPARE(message.prompt, Failure);
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QCOMPARE(message.title, QString("Vitkoved"));
    QCOMPARE(message.buttons, 1);
    // Row 0 and the primary figures before the failing row are new (Sc 20,
    // 127 V); the rest, Q1 and D1 included, keep the previous tick's texts.
    QCOMPARE(message.snapshot, QString("21,00 0,00 -0,40 0,00 17,50 0,16 203,20 0,04 0,21 20 127"));
    // Only the last two texts differ from the snapshot: Sc and U1 go to 1 and 220 after the
    // message is closed, and no results are recalculated until the next tick.
    QCOMPARE(shown(), QString("21,00 0,00 -0,40 0,00 17,50 0,16 203,20 0,04 0,21 1 220"));

    // Sc is now 1, and the same row fails again.
    seen = std::make_shared<QList<SeenDialog>>();
    // A fresh list makes the size check count this message alone. With Sc at 1 instead of 10, row
    // 0 goes from 42,00 to 420,00 and W1 from 704,00 to 7040,00, while row 2 still keeps its
    // 17,50.
    answerDialogs({CloseMessage}, seen, shown);
    QVERIFY(tick());
    QCOMPARE(seen->size(), 1);
    QCOMPARE(seen->first().prompt, Failure);
    QCOMPARE(seen->first().snapshot,
             QString("420,00 0,00 -0,40 0,00 17,50 0,09 7040,00 0,04 0,21 1 220"));
    QCOMPARE(strayDialogs(), 0);
}

void TstTick::noSecondMessage()
{
    enterWorkedExample();
    QVERIFY(enter("lstI", 7, "-1"));

    int boxesOpen = 0;
    QString rowWhileOpen;
    auto* lstW2 = child<QListWidget>("lstW2");
    // Runs inside the outer tick() below, while its message box is open, so the two ticks here are
    // nested calls. Capturing locals by reference works because that outer call returns after the
    // box is closed.
    whenModalAppears([&](QWidget* modal) {
        // A later tick would write row 0 again; it must do nothing at all.
        lstW2->item(0)->setText("x");
        QVERIFY(tick());
        QVERIFY(tick());
        rowWhileOpen = lstW2->item(0)->text();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
                ++boxesOpen;
        // Closing the box is what lets the outer tick return.
        clickButton(qobject_cast<QMessageBox*>(modal)->buttons().value(0));
    });
    QVERIFY(tick());
    QCOMPARE(boxesOpen, 1);
    QCOMPARE(rowWhileOpen, QString("x"));
    QCOMPARE(strayDialogs(), 0);
}

void TstTick::failureWhileEntryOpen()
{
    enterWorkedExample();
    QVERIFY(enter("lstI", 5, "-1"));

    // A failing tick while the entry dialog is open shows its results but no
    // message, and leaves the fields alone.
    QStringList whileOpen;
    auto seen = std::make_shared<QList<SeenDialog>>();
    // The callback runs while the entry dialog is open. No tick came before it, so the 42,00
    // expected in row 0 can only come from the tick made here.
    answerDialogs({"3"}, seen, [&] {
        const bool ran = tick();
        int boxes = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
                ++boxes;
        whileOpen << QString::number(ran) << QString::number(boxes) << cell("lstW2", 0)
                  << child<QLineEdit>("txtSc")->text();
        return QString();
    });
    clickRow(child<QListWidget>("lstU"), 9);
    QVERIFY(waitAnswered(seen, 1));
    // In order: the slot ran, no message box was visible, row 0 was calculated, and Sc still held
    // 10 rather than the 1 that follows a reported failure.
    QCOMPARE(whileOpen, QStringList({"1", "0", "42,00", "10"}));

    // The next tick after the dialog reports the failure.
    seen = std::make_shared<QList<SeenDialog>>();
    answerDialogs({CloseMessage}, seen);
    QVERIFY(tick());
    QCOMPARE(seen->size(), 1);
    QCOMPARE(seen->first().prompt, Failure);
    QCOMPARE(child<QLineEdit>("txtSc")->text(), QString("1"));
}

// Supplies main() with a QApplication, which widgets need; the moc output is included after it
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstTick)
#include "tst_tick.moc"
