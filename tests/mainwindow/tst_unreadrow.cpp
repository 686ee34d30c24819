// A row of the lists that no longer reads back as a number: written as
// "1,5" under a decimal comma, read after the locale has turned to a full
// stop. Whatever the user does then, the program goes on, the design file
// on disk stays as it was, and at most one message says why.

#include "mainwindow.h"
#include "windowdriver.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

namespace {

const QString Unread = QStringLiteral("Строка 1 токов не читается как число: «1,5»");
const QString TickFailure =
    QStringLiteral("Ошибочка вышла... На ноль-то делить я не умею... :(");

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the user does with the window.
enum class Action
{
    Tick,
    TitleUpdate, // a digit typed into So
    Save,
    SaveAs,
    ExportPdf,
    PrintReport,
    CorePicker,
};

} // namespace

Q_DECLARE_METATYPE(Action)

class TstUnreadRow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void programGoesOn_data();
    void programGoesOn();

private:
    void press(QKeyCombination key);
    void act(Action action);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    QString m_path;
};

void TstUnreadRow::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QSettings().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("threewindings.vitkoved"));
    QVERIFY(QFile::copy(QStringLiteral(VITKOVED_TEST_DATA "/threewindings.vitkoved"), m_path));
    m_window = std::make_unique<MainWindow>();
    stopTimers(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QVERIFY(m_window->openFile(m_path));
}

void TstUnreadRow::cleanup()
{
    m_window.reset();
    m_dir.reset();
    QLocale::setDefault(QLocale::c());
}

// Shortcuts reach only the active window, which the offscreen platform
// does not give back once a dialog has gone.
void TstUnreadRow::press(QKeyCombination key)
{
    m_window->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_window.get(); }));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : m_window.get(), key.key(), key.keyboardModifiers());
}

void TstUnreadRow::act(Action action)
{
    switch (action) {
    case Action::Tick:
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"));
        return;
    case Action::TitleUpdate: {
        auto* so = m_window->findChild<QLineEdit*>("txtSo");
        so->setFocus();
        QTest::keyClick(so, Qt::Key_End);
        QTest::keyClick(so, Qt::Key_5);
        return;
    }
    case Action::Save:
        press(Qt::CTRL | Qt::Key_S);
        return;
    case Action::SaveAs:
        press(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        return;
    case Action::ExportPdf:
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "mnuExportPdf_Click"));
        return;
    case Action::PrintReport:
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "mnuPrintReport_Click"));
        return;
    case Action::CorePicker:
        press(Qt::Key_F2);
        return;
    }
}

void TstUnreadRow::programGoesOn_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("message"); // the one message, or none

    // The tick's own failure message, as for any row it cannot read.
    QTest::newRow("tick") << Action::Tick << TickFailure;
    QTest::newRow("title keeps its state") << Action::TitleUpdate << QString();
    QTest::newRow("save") << Action::Save << Unread;
    // Refused before the file dialog: nothing could be saved.
    QTest::newRow("save as") << Action::SaveAs << Unread;
    QTest::newRow("report as PDF") << Action::ExportPdf << Unread;
    QTest::newRow("report printed") << Action::PrintReport << Unread;
    QTest::newRow("core picker") << Action::CorePicker << Unread;
}

void TstUnreadRow::programGoesOn()
{
    QFETCH(Action, action);
    QFETCH(QString, message);

    const QByteArray before = fileBytes(m_path);
    QCOMPARE(enterRow(m_window->findChild<QListWidget*>("lstI"), 0, {"1,5"})->size(), 1);
    QCOMPARE(m_window->findChild<QListWidget*>("lstI")->item(0)->text(), QStringLiteral("1,5"));
    const QString title = m_window->windowHandle()->title();
    QVERIFY2(title.startsWith(QStringLiteral("threewindings.vitkoved*")), qPrintable(title));

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto seen = std::make_shared<QList<SeenDialog>>();
    if (!message.isEmpty())
        answerDialogs({CloseMessage}, seen);
    act(action);
    if (!message.isEmpty())
        QVERIFY(waitAnswered(seen, 1));
    QCOMPARE(strayDialogs(), 0);

    QStringList messages;
    for (const SeenDialog& dialog : std::as_const(*seen))
        messages << (dialog.isMessage ? dialog.prompt : "a dialog titled " + dialog.title);
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    QVERIFY(m_window->isVisible());
    QCOMPARE(fileBytes(m_path), before);
    if (action == Action::TitleUpdate)
        QCOMPARE(m_window->windowHandle()->title(), title);
    // Once the locale reads the row again, the design is there as entered.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QVERIFY(m_window->design());
    QCOMPARE(m_window->design()->secondaries[0].I, 1.5);
}

QTEST_MAIN(TstUnreadRow)
#include "tst_unreadrow.moc"
