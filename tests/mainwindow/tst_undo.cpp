// Edits undone and redone from the Edit menu's keys: a field typed into (one
// step for its keys), the core chosen in the picker, a setting of the sheet;
// a field being edited keeps its own keys; New starts with nothing to undo.

#include "mainwindowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Each character as one key press with its text, as the window system sends it.
void typeText(QWidget* field, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, static_cast<Qt::Key>(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
}

} // namespace

class TstUndo : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(startMainWindow(m_window)); }
    void cleanup() { endMainWindow(m_window); }
    void fieldCoreAndSetting();
    void fieldKeepsItsOwnUndo();

private:
    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    QAction* action(const char* name) const { return child<QAction>(name); }
    // The keys of the Edit menu, pressed where the list has the focus.
    void press(QKeySequence keys)
    {
        QWidget* list = child<QListWidget>("lstU");
        list->setFocus();
        QTest::keySequence(list, keys);
    }
    Design design() const { return m_window->design().value(); }

    std::unique_ptr<MainWindow> m_window;
};

void TstUndo::fieldCoreAndSetting()
{
    QVERIFY(!action("mnuUndo")->isEnabled());
    QVERIFY(!action("mnuRedo")->isEnabled());
    auto* u1 = child<QLineEdit>("txtU1");
    u1->setFocus();
    u1->selectAll();
    typeText(u1, QStringLiteral("230"));
    QCOMPARE(design().U1, 230.0);
    QVERIFY(action("mnuUndo")->isEnabled());

    // The core from the picker's Ok: Sc, So and the core at once.
    whenModalAppears([](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    });
    QTest::keyClick(m_window.get(), Qt::Key_F2);
    QVERIFY(waitNoModal());
    const Design withCore = design();
    QVERIFY(withCore.core);
    const QString sc = child<QLineEdit>("txtSc")->text();
    QVERIFY(!sc.isEmpty());

    // A setting of the sheet.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "mnuWinding_Click"));
    auto* insulation = m_window->findChild<QDoubleSpinBox*>("spnInsulation");
    QVERIFY(insulation);
    insulation->setValue(0.5);
    QCOMPARE(design().winding.insulation, 0.5);
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(design(), withCore);
    QCOMPARE(insulation->value(), withCore.winding.insulation);
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(!design().core);
    QCOMPARE(child<QLineEdit>("txtSc")->text(), QStringLiteral("Sc"));
    QCOMPARE(design().U1, 230.0);
    // The three keys of "230" are one step.
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(design().U1, 220.0);
    QCOMPARE(u1->text(), QStringLiteral("220"));
    QVERIFY(!action("mnuUndo")->isEnabled());

    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(u1->text(), QStringLiteral("230"));
    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(design(), withCore);
    QCOMPARE(child<QLineEdit>("txtSc")->text(), sc);
    QVERIFY(action("mnuRedo")->isEnabled());

    // A design made new, its changes let go, has nothing before it to undo.
    whenModalAppears([](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box);
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                button->click();
    });
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "mnuNew_Click"));
    QVERIFY(waitNoModal());
    QVERIFY(!action("mnuUndo")->isEnabled());
}

// Ctrl+Z in a field being edited stays the field's: the main window's
// fields refuse a Ctrl chord with a beep, and the design's last edit is not
// taken back from under the typing.
void TstUndo::fieldKeepsItsOwnUndo()
{
    auto* sc = child<QLineEdit>("txtSc");
    sc->setFocus();
    sc->selectAll();
    typeText(sc, QStringLiteral("8"));
    auto* so = child<QLineEdit>("txtSo");
    so->setFocus();
    so->selectAll();
    typeText(so, QStringLiteral("3"));
    QCOMPARE(so->text(), QStringLiteral("3"));
    QCOMPARE(design().So, std::optional<double>(3));
    QTest::keySequence(so, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(so->text(), QStringLiteral("3"));
    QCOMPARE(design().Sc, std::optional<double>(8));
    QCOMPARE(design().So, std::optional<double>(3));
}

QTEST_MAIN(TstUndo)
#include "tst_undo.moc"
