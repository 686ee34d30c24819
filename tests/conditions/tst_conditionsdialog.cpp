// The design conditions dialog (F4), driven as a user does: the fields and
// their keys, Ok, "По умолчанию", Cancel and Esc; what the main window and
// the winding sheet show at once after Ok, and what New and the design file
// do with the conditions.

#include "designfile.h"
#include "settingstabs.h"
#include "mainwindow.h"
#include "language.h"
#include "mainwindowfixture.h"
#include "windowdriver.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The order is frequency, induction, density, tolerance, as in DesignConditions and the typed
// column of the data tests. text() is what the user reads, so a comparison also pins the decimals
// and the comma: 1.5 must appear as "1,50".
QStringList fieldTexts(QWidget* dialog)
{
    return {dialogPart<QAbstractSpinBox>(dialog, "spnFrequency")->text(),
            dialogPart<QAbstractSpinBox>(dialog, "spnInduction")->text(),
            dialogPart<QAbstractSpinBox>(dialog, "spnDensity")->text(),
            dialogPart<QAbstractSpinBox>(dialog, "spnMainsTolerance")->text()};
}

// The caption is found through the label's buddy, so the tests also prove that link, on which a
// caption's mnemonic key depends. A field without a buddy label gives an empty string and fails
// the comparison.
QString captionOf(QWidget* dialog, const QWidget* control)
{
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy() == control)
            return label->text();
    return {};
}

const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

} // namespace

// Qt Test calls init() and cleanup() around each test function, and again for each data row, so
// every row starts with a new window and an empty directory. A slot ending in _data fills the
// table for the slot of the same name.
class TstConditionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensWithTheDefaults();
    void okAppliesAtOnce_data();
    void okAppliesAtOnce();
    void cancelAndEscChangeNothing_data();
    void cancelAndEscChangeNothing();
    void defaultsComeBack();
    void newGoesBackToTheDefaults();
    void fileKeepsThem();
    void okWithoutAnEditChangesNothing_data();
    void okWithoutAnEditChangesNothing();
    void sheetFollows();
    void everyTextFits();
    void inEnglish();

private:
    // Returns null when no child has both this name and this type. Most callers use the result at
    // once, so a renamed widget has to be renamed here too.
    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    // Presses F4 and runs `use` on the dialog while it is up; true when it
    // came up and has gone again.
    bool withDialog(const std::function<void(QWidget*)>& use);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void enterWorkedExample();
    QStringList figures() const;

    // Declared before m_window, so it is destroyed after it: the directory outlives a window that
    // may have opened a design from it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TstConditionsDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(startMainWindow(m_window));
}

// The window goes first, while the directory of the files it opened still exists.
void TstConditionsDialog::cleanup()
{
    endMainWindow(m_window);
    m_dir.reset();
}

void TstConditionsDialog::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    pressOn(m_window.get(), key, modifiers);
}

// The callback runs while the dialog is modal, so each one has to end by closing it with Ok,
// Cancel, Esc or Enter. A QCOMPARE inside it would return from the lambda only; that is why the
// tests copy what they see into locals and compare after the call.
bool TstConditionsDialog::withDialog(const std::function<void(QWidget*)>& use)
{
    return withModalOf(m_window.get(), Qt::Key_F4, QStringLiteral("frmConditions"), use);
}

// 220 V, Sc 10, So 12 and one winding of 12 V × 1.01 A, and a tick.
void TstConditionsDialog::enterWorkedExample()
{
    QCOMPARE(enterRow(child<QListWidget>("lstU"), 0, {"12"})->size(), 1);
    QCOMPARE(enterRow(child<QListWidget>("lstI"), 0, {"1,01"})->size(), 1);
    typeInto(child<QLineEdit>("txtSc"), "10");
    typeInto(child<QLineEdit>("txtSo"), "12");
    // The slot is run by name instead of waiting for the timer, so the figures are up to date when
    // this returns. The QVERIFY fails if no such slot can be invoked.
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"));
}

// What the main window shows of the worked example.
QStringList TstConditionsDialog::figures() const
{
    // item(0) is null on an empty list, so a winding has to be entered, or a design with one
    // opened, before this is called. The order matches the shown column of okAppliesAtOnce_data().
    return {child<QLabel>("lblP")->text(),         child<QLabel>("lblScSo")->text(),
            child<QLabel>("lblW1")->text(),        child<QLabel>("lblQ1")->text(),
            child<QListWidget>("lstW2")->item(0)->text(),
            child<QListWidget>("lstQ2")->item(0)->text()};
}

void TstConditionsDialog::opensWithTheDefaults()
{
    QString title;
    QStringList fields;
    QStringList captions;
    QStringList buttons;
    // Gathered over all four fields: a single one without a tool tip or an accessible name turns
    // it false for good.
    bool everyFieldExplained = true;
    QVERIFY(withDialog([&](QWidget* dialog) {
        title = dialog->windowTitle();
        fields = fieldTexts(dialog);
        for (const char* name :
             {"spnFrequency", "spnInduction", "spnDensity", "spnMainsTolerance"}) {
            auto* field = dialogPart<QWidget>(dialog, name);
            captions << captionOf(dialog, field);
            everyFieldExplained = everyFieldExplained && !field->toolTip().isEmpty() &&
                                  !field->accessibleName().isEmpty();
        }
        for (const char* name : {"cmdDefaults", "cmdOk", "cmdCancel"})
            buttons << dialogPart<QPushButton>(dialog, name)->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QCOMPARE(title, QStringLiteral("Условия расчета"));
    // The frequency and the tolerance show no decimals, the induction and the density two.
    QCOMPARE(fields, (QStringList{"50", "1,50", "2,50", "10"}));
    QCOMPARE(captions, (QStringList{"Частота сети, Гц:", "Индукция в сердечнике, Тл:",
                                    "Плотность тока в обмотках, А/кв.мм:",
                                    "Отклонение напряжения сети, ±%:"}));
    QCOMPARE(buttons, (QStringList{"По &умолчанию", "Ok", "Отмена"}));
    QVERIFY(everyFieldExplained);
}

void TstConditionsDialog::okAppliesAtOnce_data()
{
    // frequency, induction, density, tolerance; empty: left
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown"); // lblP, lblScSo, lblW1, lblQ1, W2 and Q2 of row 1

    // k = (50/f)·(1.5/B): ScSo = 12.40482·k·(2.5/J), W1 = 704·k, W2 = 42·k,
    // Q1 = I1/J = 0.0633545/J, Q2 = 1.01/J. Pr stays 13.938 W.
    QTest::newRow("60 Hz") << QStringList{"60", "", "", ""}
                           << QStringList{"13,94", "10,34", "586,67", "0,03", "35,00", "0,40"};
    QTest::newRow("1.3 T") << QStringList{"", "1,3", "", ""}
                           << QStringList{"13,94", "14,31", "812,31", "0,03", "48,46", "0,40"};
    // All three factors at once: k = (50/60)·(1.5/1.3) = 0.9615, so ScSo = 12.40482·0.9615·(2.5/3)
    // = 9.94, W1 = 704·0.9615 = 676.92 and W2 = 42·0.9615 = 40.38; Q1 = 0.0633545/3 = 0.021 shows
    // as 0,02 and Q2 = 1.01/3 = 0.337 as 0,34.
    QTest::newRow("60 Hz, 1.3 T, 3 A/mm²")
        << QStringList{"60", "1,3", "3", ""}
        << QStringList{"13,94", "9,94", "676,92", "0,02", "40,38", "0,34"};
    QTest::newRow("the defaults typed again")
        << QStringList{"50", "1,5", "2,5", "10"}
        << QStringList{"13,94", "12,40", "704,00", "0,03", "42,00", "0,40"};
    // The mains' tolerance judges the design at its ends; the method's
    // figures stay.
    QTest::newRow("±5 %") << QStringList{"", "", "", "5"}
                          << QStringList{"13,94", "12,40", "704,00", "0,03", "42,00", "0,40"};
}

// Ok puts the conditions to work without waiting for the tick.
void TstConditionsDialog::okAppliesAtOnce()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);

    enterWorkedExample();
    // The starting figures are pinned first, so a difference after Ok can only come from the
    // dialog.
    QCOMPARE(figures(), (QStringList{"13,94", "12,40", "704,00", "0,03", "42,00", "0,40"}));
    QVERIFY(withDialog([&](QWidget* dialog) {
        const char* const names[] = {"spnFrequency", "spnInduction", "spnDensity",
                                     "spnMainsTolerance"};
        // An empty entry leaves its field untouched, so the row also checks that Ok keeps the
        // conditions nobody typed.
        for (int i = 0; i < 4; ++i)
            if (!typed[i].isEmpty())
                typeField(dialog, names[i], typed[i]);
        QTest::mouseClick(dialogPart<QPushButton>(dialog, "cmdOk"), Qt::LeftButton);
    }));
    QCOMPARE(figures(), shown);
    const DesignConditions kept = m_window->design().value().conditions;
    const DesignConditions wanted{typed[0].isEmpty() ? 50 : typed[0].toDouble(),
                                  typed[1].isEmpty() ? 1.5 : QString(typed[1]).replace(',', '.').toDouble(),
                                  typed[2].isEmpty() ? 2.5 : QString(typed[2]).replace(',', '.').toDouble(),
                                  typed[3].isEmpty() ? 10 : typed[3].toDouble()};
    QCOMPARE(kept, wanted);
}

void TstConditionsDialog::cancelAndEscChangeNothing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Esc") << true;
}

void TstConditionsDialog::cancelAndEscChangeNothing()
{
    QFETCH(bool, escape);

    enterWorkedExample();
    const QStringList before = figures();
    QVERIFY(withDialog([&](QWidget* dialog) {
        // Both edits would show if they leaked out: 60 Hz changes the turns and ScSo, 4 A/mm²
        // changes the wire sections and ScSo.
        typeField(dialog, "spnFrequency", "60");
        typeField(dialog, "spnDensity", "4");
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialogPart<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    }));
    QCOMPARE(figures(), before);
    // The stored conditions are compared as well as the labels, since a change might be kept
    // without being shown yet.
    QCOMPARE(m_window->design().value().conditions, DesignConditions{});
}

// "По умолчанию" brings back what the program is designed for; the next
// opening shows what Ok kept.
void TstConditionsDialog::defaultsComeBack()
{
    enterWorkedExample();
    QVERIFY(withDialog([&](QWidget* dialog) {
        typeField(dialog, "spnFrequency", "60");
        typeField(dialog, "spnInduction", "1,2");
        typeField(dialog, "spnMainsTolerance", "15");
        // Enter has to act as Ok here: the next opening expects the typed values.
        QTest::keyClick(dialog, Qt::Key_Return);
    }));
    QStringList shown;
    QStringList afterDefaults;
    QVERIFY(withDialog([&](QWidget* dialog) {
        shown = fieldTexts(dialog);
        // The button only refills the fields and leaves the dialog open, so they can be read
        // before Ok puts the defaults to work.
        QTest::mouseClick(dialogPart<QPushButton>(dialog, "cmdDefaults"), Qt::LeftButton);
        afterDefaults = fieldTexts(dialog);
        QTest::mouseClick(dialogPart<QPushButton>(dialog, "cmdOk"), Qt::LeftButton);
    }));
    QCOMPARE(shown, (QStringList{"60", "1,20", "2,50", "15"}));
    QCOMPARE(afterDefaults, (QStringList{"50", "1,50", "2,50", "10"}));
    QCOMPARE(figures(), (QStringList{"13,94", "12,40", "704,00", "0,03", "42,00", "0,40"}));
}

// A new design starts from the program's own conditions.
void TstConditionsDialog::newGoesBackToTheDefaults()
{
    QVERIFY(withDialog([&](QWidget* dialog) {
        typeField(dialog, "spnFrequency", "60");
        QTest::mouseClick(dialogPart<QPushButton>(dialog, "cmdOk"), Qt::LeftButton);
    }));
    QCOMPARE(m_window->design().value().conditions.frequency, 60.0);
    // The changed design asks first; it is let go.
    auto seen = std::make_shared<QList<SeenDialog>>();
    // Set up before the key press, because the question comes up in answer to it. A box of another
    // kind is closed as well, so that the test goes on and fails on its comparisons instead of
    // hanging.
    whenModalAppears([seen](QWidget* box) {
        seen->append(SeenDialog{});
        if (auto* message = qobject_cast<QMessageBox*>(box))
            clickButton(message->button(QMessageBox::Discard));
        else
            box->close();
    });
    press(Qt::Key_N, Qt::ControlModifier);
    // Exactly one question may appear, and it must be gone before the design is read.
    QVERIFY(QTest::qWaitFor([&] { return seen->size() == 1 && !QApplication::activeModalWidget(); }));
    QCOMPARE(m_window->design().value().conditions, DesignConditions{});
    QStringList shown;
    QVERIFY(withDialog([&](QWidget* dialog) {
        shown = fieldTexts(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QCOMPARE(shown, (QStringList{"50", "1,50", "2,50", "10"}));
}

// A design opened from a file comes with its conditions, and the dialog
// shows them.
void TstConditionsDialog::fileKeepsThem()
{
    Design design;
    design.Sc = 10;
    design.So = 12;
    design.secondaries[0] = {12, 1.01};
    // The first three match the row "60 Hz, 1.3 T, 3 A/mm²" above, so the same figures are
    // expected. The tolerance of 7 differs from the default 10 and so proves that it too is read
    // from the file.
    design.conditions = {60, 1.3, 3, 7};
    const QString path = m_dir->filePath(QStringLiteral("60 Гц.vitkoved"));
    // SaveDesignFile() returns an empty text on success.
    QVERIFY(SaveDesignFile(path, design).isEmpty());
    QVERIFY(m_window->openFile(path));
    QCOMPARE(figures(), (QStringList{"13,94", "9,94", "676,92", "0,02", "40,38", "0,34"}));
    QStringList shown;
    QVERIFY(withDialog([&](QWidget* dialog) {
        shown = fieldTexts(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QCOMPARE(shown, (QStringList{"60", "1,30", "3,00", "7"}));
    // The whole design is compared, not just its conditions: it must survive saving, opening and a
    // dialog left with Esc.
    QCOMPARE(m_window->design().value(), design);
}

void TstConditionsDialog::okWithoutAnEditChangesNothing_data()
{
    QTest::addColumn<QByteArray>("conditions");
    QTest::addColumn<bool>("opens");

    QTest::newRow("as the fields show them") << QByteArray("[60, 1.55, 2.35]") << true;
    // More decimals than a field has: the file is refused, not rounded.
    QTest::newRow("50.5 Hz") << QByteArray("[50.5, 1.5, 2.5]") << false;
    QTest::newRow("1.555 T") << QByteArray("[50, 1.555, 2.5]") << false;
    QTest::newRow("2.345 A/mm²") << QByteArray("[50, 1.5, 2.345]") << false;
}

// Ok without an edit leaves the conditions of a file as they are: the
// dialog shows them whole, and a file that holds more than it can show does
// not open.
void TstConditionsDialog::okWithoutAnEditChangesNothing()
{
    QFETCH(QByteArray, conditions);
    QFETCH(bool, opens);
    // Drops the brackets and splits at the commas: "[60, 1.55, 2.35]" gives "60", " 1.55" and "
    // 2.35". The blanks left in front are trimmed when the values go into the file.
    const QList<QByteArray> values = conditions.mid(1, conditions.size() - 2).split(',');
    Design design;
    design.Sc = 10;
    design.So = 12;
    design.secondaries[0] = {12, 1.01};
    design.conditions = {60, 1.3, 3};
    // The values are put into the written text rather than into the Design, so the file holds
    // exactly the digits of the row. The conditions written here only serve as marks to search
    // for.
    QByteArray file = WriteDesign(design);
    for (const auto& [key, value] : {std::pair{QByteArray(R"("frequency": 60)"), values[0]},
                                     std::pair{QByteArray(R"("induction": 1.3)"), values[1]},
                                     std::pair{QByteArray(R"("density": 3)"), values[2]}}) {
        // The mark has to occur exactly once, or the replacement would miss or would change
        // another field too.
        QCOMPARE(file.count(key), 1);
        // Keeps the key, the colon and the blank, and swaps the number: "induction": 1.3 becomes
        // "induction": 1.55.
        file.replace(key, key.left(key.indexOf(':') + 2) + value.trimmed());
    }
    const QString path = m_dir->filePath(QStringLiteral("условия.vitkoved"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    // Closing flushes the buffered bytes, so openFile() finds the complete text.
    out.close();

    const Design before = m_window->design().value();
    QStringList messages;
    // Set up before openFile(), which reports the refusal in a message box. The box is closed
    // whatever its kind, so that the call can return.
    if (!opens)
        whenModalAppears([&messages](QWidget* box) {
            if (auto* shown = qobject_cast<QMessageBox*>(box))
                messages << shown->text();
            box->close();
        });
    QCOMPARE(m_window->openFile(path), opens);
    if (!opens) {
        QCOMPARE(messages.size(), 1);
        // The message has to name the offending key, and the design that was open has to stay as
        // it was.
        QVERIFY2(messages.first().contains(QStringLiteral("conditions.")),
                 qPrintable(messages.first()));
        QCOMPARE(m_window->design().value(), before);
        return;
    }
    const Design opened = m_window->design().value();
    QCOMPARE(opened.conditions, (DesignConditions{60, 1.55, 2.35}));
    QVERIFY(withDialog([&](QWidget* dialog) {
        QTest::mouseClick(dialogPart<QPushButton>(dialog, "cmdOk"), Qt::LeftButton);
    }));
    QCOMPARE(m_window->design().value(), opened);
    // Ok without an edit must not mark the design as changed either, or the user would be asked to
    // save a file nobody touched.
    QVERIFY(!m_window->isWindowModified());
}

// The sheet shows the flux and the idle current, and follows Ok at once.
void TstConditionsDialog::sheetFollows()
{
    QVERIFY(m_window->openFile(QStringLiteral(VITKOVED_TEST_DATA "/threewindings.vitkoved")));
    press(Qt::Key_F3);
    auto* sheet = child<QWidget>("frmWinding");
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    // Looks the label up anew at each call, so the same name gives the text before and after Ok.
    const auto line = [sheet](const char* name) {
        return sheet->findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    // N1 880 on Ш20×40: B = 1.4817 T, Iµ = 71.58 mA and Ife = 12.38 mA as in
    // the worked example: I0 = 72.64 mA of I1 = 42.228/220 = 191.95 mA, 38 %;
    // at 242 V 252.53 mA, 132 %.
    QCOMPARE(line("lblInduction"), QStringLiteral("Индукция в сердечнике 1,48 Тл"));
    QVERIFY2(line("lblIdle").startsWith(QStringLiteral(
                 "Ток холостого хода 72,6 мА (38 % тока первичной под нагрузкой), при 242 В — "
                 "252,5 мА (132 %); потери холостого хода ")),
             qPrintable(line("lblIdle")));
    QVERIFY(ShowTabOf(sheet->findChild<QWidget*>("spnJointGap")));
    QVERIFY(!ShowTabOf(sheet->findChild<QWidget*>("spnHole")));
    // 1.2 T: N1 = ⌈880·1.25⌉ = 1100, B = 1.1854 T; M400-50A needs about
    // 189 A/m there, the gap 943 A/m at the peak: the idle current falls.
    QVERIFY(withDialog([&](QWidget* dialog) {
        typeField(dialog, "spnInduction", "1,2");
        QTest::mouseClick(dialogPart<QPushButton>(dialog, "cmdOk"), Qt::LeftButton);
    }));
    QCOMPARE(line("lblInduction"), QStringLiteral("Индукция в сердечнике 1,19 Тл"));
    // Column 3 of the first row holds the turns of the primary: the induction falls from 1.5 to
    // 1.2 T, so they grow by 1.5/1.2 = 1.25, from 880 to 1100.
    QCOMPARE(sheet->findChild<QTableView*>("tblWindings")->model()->index(0, 3).data().toString(),
             QStringLiteral("1100"));
}

// At every scale the dialog lies on the screen, every caption whole.
void TstConditionsDialog::everyTextFits()
{
    // Collects everything that does not fit instead of stopping at the first, so a failed
    // comparison shows what was cut.
    QStringList cut;
    QVERIFY(withDialog([&](QWidget* dialog) {
        // frameGeometry() includes the title bar and borders, and availableGeometry() leaves out
        // what the desktop reserves, such as a taskbar.
        if (!dialog->screen()->availableGeometry().contains(dialog->frameGeometry()))
            cut << QStringLiteral("the dialog");
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->width() < label->sizeHint().width())
                cut << label->text();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->width() < button->sizeHint().width())
                cut << button->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QCOMPARE(cut, QStringList());
}

void TstConditionsDialog::inEnglish()
{
    QVERIFY(UseLanguage(Language::English));
    QStringList russian;
    QString title;
    QVERIFY(withDialog([&](QWidget* dialog) {
        title = dialog->windowTitle();
        QList<QWidget*> widgets = dialog->findChildren<QWidget*>();
        // findChildren() does not return the dialog itself, so it is added for its own tool tip
        // and accessible name.
        widgets << dialog;
        for (QWidget* widget : widgets) {
            QStringList texts{widget->toolTip(), widget->accessibleName()};
            if (auto* label = qobject_cast<QLabel*>(widget))
                texts << label->text();
            if (auto* button = qobject_cast<QPushButton*>(widget))
                texts << button->text();
            for (const QString& text : texts)
                if (text.contains(Cyrillic))
                    russian << text;
            // English captions differ in length from the Russian ones, so their fit is checked
            // again here. The prefix tells a cut caption from an untranslated one in the same
            // list.
            if (auto* label = qobject_cast<QLabel*>(widget);
                label && label->width() < label->sizeHint().width())
                russian << "cut: " + label->text();
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QCOMPARE(title, QStringLiteral("Design Conditions"));
    QCOMPARE(russian, QStringList());
    // The main window was built in init(), before the language changed, so this shows that the
    // menu of an open window follows the switch. The shortcut has to stay the same.
    QCOMPARE(child<QAction>("mnuConditions")->text(), QStringLiteral("Design &Conditions…"));
    QCOMPARE(child<QAction>("mnuConditions")->shortcut(), QKeySequence(Qt::Key_F4));
}

QTEST_MAIN(TstConditionsDialog)
#include "tst_conditionsdialog.moc"
