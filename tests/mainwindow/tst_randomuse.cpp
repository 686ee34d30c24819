// A long, seeded run of random user actions on the real main window: typing
// and pasting into the three fields, choosing list rows and answering the
// entry dialog with anything at all, ticks, Print, About and Ok, the core
// picker (F2) taken or cancelled with every type of core, the winding sheet
// (F3) and its settings, and the File menu: saving into a temporary folder,
// opening good and bad files there, New, the recent files and files dropped
// on the window, with the real file dialogs and every message box answered.
// After each action the window must still hold only texts the program can
// read back, never "inf" or "nan", a positive primary voltage, and at most
// one message box may ever be open.
//
// The seed is printed at the start; VITKOVED_SEED=<seed> replays a run, and
// VITKOVED_ACTIONS=<n> changes its length. The window's own timer is stopped
// so that every tick comes from the sequence and a seed replays exactly.
//
// Without VITKOVED_RANDOMUSE_PRINTER the run points CUPS at a socket that
// does not exist, so Print meets "no printer" and its message; with it set,
// Print uses the default printer, and the run is skipped if there is none.

#include "designfile.h"
#include "mainwindow.h"
#include "numbertext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <array>
#include <deque>
#include <functional>
#include <random>
#include <utility>

namespace {

constexpr int DefaultActions = 20000;
constexpr const char* PrinterRunVariable = "VITKOVED_RANDOMUSE_PRINTER";

bool printerRun()
{
    return qEnvironmentVariableIsSet(PrinterRunVariable);
}

const char* const ListNames[] = {"lstU", "lstI", "lstW2", "lstQ2", "lstD2"};
const char* const FieldNames[] = {"txtU1", "txtSc", "txtSo"};
const int FieldLimits[] = {5, 3, 3}; // characters the user may make there
// Results written as "fixed" texts: "0" at the start, then two decimals.
const char* const FixedLabels[] = {"lblP", "lblScSo", "lblI1", "lblQ1", "lblD1"};

struct Rng
{
    std::mt19937_64 engine;

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T, std::size_t N> const T& pick(const T (&items)[N])
    {
        return items[below(static_cast<int>(N))];
    }
};

// Types one character as the keyboard sends it: the key of a letter is its
// upper-case code, in any alphabet.
void typeCharacter(QWidget* widget, QChar c)
{
    const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
}

void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        typeCharacter(widget, c);
}

// Texts a user might type into the entry dialog or paste into a field.
QString randomText(Rng& rng)
{
    static const char* const Odd[] = {"",
                                      " ",
                                      ".",
                                      ",",
                                      "-",
                                      "+",
                                      "--5",
                                      ",5",
                                      "1,2,5",
                                      "1.2.3",
                                      " 12 ",
                                      "\t7",
                                      "+3",
                                      "..",
                                      "0x1F",
                                      "1 000",
                                      "12V",
                                      "abc",
                                      "inf",
                                      "-inf",
                                      "nan",
                                      "NaN",
                                      "1e999",
                                      "-1e999",
                                      "1e308",
                                      "-1e308",
                                      "1e-400",
                                      "5e-324",
                                      "2.5E-7",
                                      "1e3",
                                      "1000000",
                                      "1000001",
                                      "1000",
                                      "1000.5",
                                      "1000,5",
                                      "1000,0",
                                      "999,99",
                                      "-5",
                                      "-1e300",
                                      "-0.001",
                                      "-0",
                                      "0",
                                      "0.0",
                                      "00012",
                                      "\n",
                                      "1\n2",
                                      "−5",
                                      "١٢",
                                      "１２",
                                      "1e+",
                                      "e5",
                                      "E",
                                      "1.7976931348623157e308",
                                      "4.9e-324",
                                      "0,25"};
    switch (rng.below(8)) {
    case 0:
        return QString::fromUtf8(rng.pick(Odd));
    case 1: { // a plain number, with either separator
        QString text = QString::number(rng.below(2000) - 200);
        if (rng.chance(60))
            text += QChar(rng.chance(50) ? '.' : ',') + QString::number(rng.below(1000));
        return text;
    }
    case 2: { // huge: many digits, sometimes a huge exponent
        QString text(1 + rng.below(rng.chance(10) ? 5000 : 400), QChar('9'));
        if (rng.chance(30))
            text.prepend('-');
        if (rng.chance(30))
            text += "e" + QString::number(rng.below(2000) - 1000);
        return text;
    }
    case 3: { // an exponent form
        return QString::number(rng.below(100) - 50) + (rng.chance(50) ? "e" : "E") +
               QString::number(rng.below(800) - 400);
    }
    case 4: { // garbage of any characters
        static const char16_t Pool[] = u"0123456789.,-+eE xyzабвгЖ\t!?%$()'\"\\/;:_=*&#@~^`|"
                                       u"\u00a0\u202f\u2212\u00bd\u221e";
        QString text;
        const int length = rng.below(30);
        for (int i = 0; i < length; ++i)
            text += QChar(Pool[rng.below(static_cast<int>(std::size(Pool)) - 1)]);
        return text;
    }
    case 5: // small values, where the rounding of the results shows
        return "0." + QString::number(rng.below(100000)).rightJustified(5, '0');
    case 6: // negative values, which make the ticks fail
        return "-" + QString::number(rng.below(100)) + "." + QString::number(rng.below(10));
    default:
        return QString::number(rng.below(250));
    }
}

// The files of the run, in its temporary folder.
struct Files
{
    QStringList open; // good and bad designs, files saved before, and a name that is not there
    QStringList save; // names to save under, some there already, one in no folder
    QStringList drop; // what may be dropped: designs, a text file, a missing design
};

// Types a path into a file dialog's name field, which goes by what is typed
// only while it has the keyboard.
bool typePath(QFileDialog* dialog, const QString& path)
{
    auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!edit)
        return false;
    dialog->activateWindow();
    edit->setFocus();
    if (!QTest::qWaitFor([edit] { return edit->hasFocus(); }, 2000))
        return false;
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    typeText(edit, path);
    // Enter on the list of completions would take its first name instead.
    if (QWidget* completions = QApplication::activePopupWidget())
        QTest::keyClick(completions, Qt::Key_Escape);
    QTest::keyClick(edit, Qt::Key_Return);
    return true;
}

// A message box, input dialog, file dialog or the core picker that is open,
// answered by a zero-delay queued call from inside its own event loop; every
// dialog that follows (the entry asked again, its warning, a tick's message,
// "replace?") is answered in turn.
class Answerer
{
public:
    explicit Answerer(Rng& rng) : m_rng(rng) {}

    // Extra work that may happen while an input dialog is open (a due tick).
    std::function<void()> whileDialogOpen;
    const Files* files = nullptr;

    // From the start of an action on; the answering ends once the action has
    // returned and no dialog has come up for a few rounds of events.
    void arm()
    {
        m_active = true;
        m_acting = true;
        m_idleRounds = 0;
        m_answered = 0;
        post();
    }
    void actionReturned() { m_acting = false; }
    bool active() const { return m_active; }
    int answered() const { return m_answered; }
    const QString& failure() const { return m_failure; }
    void fail(const QString& why)
    {
        if (m_failure.isEmpty())
            m_failure = why;
    }

private:
    void post()
    {
        if (m_pending)
            return;
        m_pending = true;
        QTimer::singleShot(0, qApp, [this] { run(); });
    }

    void run()
    {
        m_pending = false;
        if (!m_active)
            return;
        checkMessageBoxes();
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            // A dialog may still be on its way through a queued call.
            if (!m_acting && ++m_idleRounds > 2)
                m_active = false;
            else
                post();
            return;
        }
        m_idleRounds = 0;
        // An answer further up the stack waits for its events or for a
        // dialog it opened.
        if (m_busy.contains(modal)) {
            post();
            return;
        }
        if (++m_answered > 60) {
            fail("a dialog keeps coming back");
            modal->close();
            post();
            return;
        }
        post(); // for whatever opens next, nested or not
        m_busy.append(modal);
        if (auto* input = qobject_cast<QInputDialog*>(modal))
            answerInput(input);
        else if (auto* box = qobject_cast<QMessageBox*>(modal))
            answerMessage(box);
        else if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            answerFile(dialog);
        else if (modal->objectName() == "frmCore")
            answerCore(modal);
        else if (modal->objectName() == "frmConditions")
            answerConditions(modal);
        else if (modal->objectName() == "frmRectifier")
            answerRectifier(modal);
        else
            fail("unexpected modal window " + modal->objectName());
        m_busy.removeAll(modal);
    }

    void checkMessageBoxes()
    {
        int open = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget) && widget->isVisible())
                ++open;
        if (open > 1)
            fail(QString("%1 message boxes open at once").arg(open));
    }

    void answerInput(QInputDialog* dialog)
    {
        auto* edit = dialog->findChild<QLineEdit*>();
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!edit || !buttons) {
            fail("entry dialog without its field or buttons");
            dialog->reject();
            return;
        }
        if (whileDialogOpen && m_rng.chance(5))
            whileDialogOpen();
        if (!dialog->isVisible())
            return;

        // Long runs of answers above the limit end with Cancel.
        const int kind = m_answered > 6 ? 0 : m_rng.below(12);
        if (kind == 0) {
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            return;
        }
        if (kind == 1) {
            QTest::keyClick(edit, Qt::Key_Escape);
            return;
        }
        if (kind >= 3) { // kind 2 keeps the default text
            const QString text = randomText(m_rng);
            const bool typeable =
                text.size() <= 24 &&
                std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; });
            if (typeable && m_rng.chance(70)) {
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(edit, Qt::Key_Delete);
                typeText(edit, text);
            } else {
                edit->setText(text);
            }
        }
        if (m_rng.chance(50))
            QTest::keyClick(edit, Qt::Key_Return);
        else
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    void answerMessage(QMessageBox* box)
    {
        switch (m_rng.below(3)) {
        case 0:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        default:
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            else if (!box->buttons().isEmpty()) // Save, Discard, Cancel; Yes, No
                QTest::mouseClick(box->buttons().at(m_rng.below(int(box->buttons().size()))),
                                  Qt::LeftButton);
            break;
        }
        if (box->isVisible()) {
            fail("a message box did not close on its answer: " + box->text());
            box->done(0);
        }
    }

    // A path typed into the name field and Enter, Cancel or Esc.
    void answerFile(QFileDialog* dialog)
    {
        const int roll = m_rng.below(100);
        if (roll < 10) {
            if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
                QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        } else if (roll < 15) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            const QStringList& paths =
                dialog->acceptMode() == QFileDialog::AcceptOpen ? files->open : files->save;
            if (!typePath(dialog, paths.at(m_rng.below(int(paths.size())))))
                fail("the file dialog's name field did not get the keyboard");
        }
    }

    // A type of core and a plate stepped to with the keyboard, sometimes
    // sizes typed or the lightest core asked for, by the load or by the
    // windings, then Ok, Cancel or Esc.
    void answerCore(QWidget* dialog)
    {
        auto* type = dialog->findChild<QComboBox*>("cmbCoreType");
        auto* plate = dialog->findChild<QComboBox*>("cmbPlate");
        auto* ok = dialog->findChild<QPushButton*>("cmdOk");
        auto* cancel = dialog->findChild<QPushButton*>("cmdCancel");
        auto* suggest = dialog->findChild<QPushButton*>("cmdSuggest");
        auto* suggestFit = dialog->findChild<QPushButton*>("cmdSuggestFit");
        if (!type || !plate || !ok || !cancel || !suggest || !suggestFit) {
            fail("the core picker without its type and plate lists or buttons");
            dialog->close();
            return;
        }
        if (m_rng.chance(40)) {
            QTest::keyClick(type, Qt::Key_Home);
            for (int i = m_rng.below(type->count()); i > 0; --i)
                QTest::keyClick(type, Qt::Key_Down);
        }
        if (plate->isVisible() && m_rng.chance(70)) {
            QTest::keyClick(plate, Qt::Key_Home);
            for (int i = m_rng.below(plate->count()); i > 0; --i)
                QTest::keyClick(plate, Qt::Key_Down);
        }
        static const char* const Sizes[] = {"spnA",     "spnB",     "spnC",     "spnH",
                                            "spnOuter", "spnInner", "spnHeight"};
        for (int i = m_rng.below(4); i > 0; --i) {
            auto* size = dialog->findChild<QDoubleSpinBox*>(m_rng.pick(Sizes));
            if (!size->isVisible())
                continue;
            QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier);
            const QString text = randomText(m_rng).left(12);
            if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; }))
                typeText(size, text);
        }
        if (m_rng.chance(20))
            QTest::mouseClick(suggest, Qt::LeftButton); // its message, if any, comes in between
        if (m_rng.chance(15))
            QTest::mouseClick(suggestFit, Qt::LeftButton);
        if (!dialog->isVisible())
            return;
        switch (m_rng.below(5)) {
        case 0:
        case 1:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 2:
            QTest::keyClick(plate, Qt::Key_Return);
            break;
        case 3:
            QTest::mouseClick(cancel, Qt::LeftButton);
            break;
        default:
            QTest::keyClick(plate, Qt::Key_Escape);
            break;
        }
        // Ok refuses a core too small to write down, with a message.
        if (dialog->isVisible())
            QTest::mouseClick(cancel, Qt::LeftButton);
        if (dialog->isVisible()) {
            fail("the core picker did not close on Cancel");
            dialog->close();
        }
    }

    // A field of a dialog stepped by a key, or a random text typed over it.
    void stepOrType(QAbstractSpinBox* field)
    {
        static const Qt::Key StepKeys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                           Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        field->setFocus();
        if (m_rng.chance(50)) {
            QTest::keyClick(field, m_rng.pick(StepKeys));
            return;
        }
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        const QString text = randomText(m_rng).left(8);
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; }))
            typeText(field, text);
    }

    // Ok half the times, else Cancel or Esc.
    void okCancelOrEscape(QWidget* dialog, QPushButton* ok, QPushButton* cancel)
    {
        switch (m_rng.below(4)) {
        case 0:
        case 1:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 2:
            QTest::mouseClick(cancel, Qt::LeftButton);
            break;
        default:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        }
    }

    // Another winding or circuit chosen, some of the numbers stepped or
    // typed, then Ok, Cancel or Esc. Ok may answer with a message first.
    void answerRectifier(QWidget* dialog)
    {
        auto* ok = dialog->findChild<QPushButton*>("cmdOk");
        auto* cancel = dialog->findChild<QPushButton*>("cmdCancel");
        if (!ok || !cancel) {
            fail("the rectifier dialog without its buttons");
            dialog->close();
            return;
        }
        static const char* const Lists[] = {"cmbWinding", "cmbCircuit"};
        static const char* const Fields[] = {"spnDcVoltage", "spnDcCurrent", "spnCapacitance",
                                             "spnDiodeDrop"};
        for (int i = m_rng.below(5); i > 0; --i) {
            if (m_rng.chance(30)) {
                auto* list = dialog->findChild<QComboBox*>(m_rng.pick(Lists));
                list->setFocus();
                QTest::keyClick(list, m_rng.chance(50) ? Qt::Key_Up : Qt::Key_Down);
            } else {
                stepOrType(dialog->findChild<QAbstractSpinBox*>(m_rng.pick(Fields)));
            }
        }
        okCancelOrEscape(dialog, ok, cancel);
        // A refused Ok leaves the dialog open after its message: then Cancel.
        if (dialog->isVisible())
            QTest::mouseClick(cancel, Qt::LeftButton);
        if (dialog->isVisible()) {
            fail("the rectifier dialog did not close");
            dialog->close();
        }
    }

    // Some of the conditions stepped or typed, sometimes the defaults asked
    // for, then Ok, Cancel or Esc.
    void answerConditions(QWidget* dialog)
    {
        auto* ok = dialog->findChild<QPushButton*>("cmdOk");
        auto* cancel = dialog->findChild<QPushButton*>("cmdCancel");
        auto* defaults = dialog->findChild<QPushButton*>("cmdDefaults");
        if (!ok || !cancel || !defaults) {
            fail("the conditions dialog without its buttons");
            dialog->close();
            return;
        }
        static const char* const Fields[] = {"spnFrequency", "spnInduction", "spnDensity",
                                             "spnMainsTolerance"};
        for (int i = m_rng.below(4); i > 0; --i)
            stepOrType(dialog->findChild<QAbstractSpinBox*>(m_rng.pick(Fields)));
        if (m_rng.chance(15))
            QTest::mouseClick(defaults, Qt::LeftButton);
        okCancelOrEscape(dialog, ok, cancel);
        if (dialog->isVisible()) {
            fail("the conditions dialog did not close");
            dialog->close();
        }
    }

    Rng& m_rng;
    QList<QPointer<QWidget>> m_busy; // dialogs being answered further up the stack
    bool m_active = false;
    bool m_acting = false;
    bool m_pending = false;
    int m_idleRounds = 0;
    int m_answered = 0;
    QString m_failure;
};

// One random run on a fresh main window.
class Session
{
public:
    Session(quint64 seed, MainWindow& window, const Files& files)
        : m_window(window), m_files(files), m_answerer(m_rng)
    {
        m_rng.engine.seed(seed);
        m_answerer.whileDialogOpen = [this] { tick("tick while a dialog is open"); };
        m_answerer.files = &m_files;
        const QString point = QLocale().decimalPoint();
        m_separator = point.size() == 1 ? point.at(0).toLatin1() : '.';
        m_printer = !QPrinterInfo::availablePrinters().isEmpty();
    }

    // Empty when all went well, else what failed and the actions before it.
    QString run(int actions)
    {
        for (m_action = 0; m_action < actions; ++m_action) {
            m_answerer.arm();
            act();
            m_answerer.actionReturned();
            if (!settle())
                return report("the dialogs of the action never ended");
            followLimits(std::exchange(m_programWrites, false));
            QString failure = m_answerer.failure();
            if (failure.isEmpty())
                failure = check();
            if (!failure.isEmpty())
                return report(failure);
        }
        return {};
    }

private:
    template <typename T> T* find(const char* name) const
    {
        return m_window.findChild<T*>(QString::fromLatin1(name));
    }

    void note(const QString& what)
    {
        m_recent.push_back(QString("#%1 %2").arg(m_action).arg(what));
        if (m_recent.size() > 12)
            m_recent.pop_front();
    }

    QString report(const QString& failure) const
    {
        QStringList lines{failure, "last actions:"};
        lines.append(QStringList(m_recent.begin(), m_recent.end()));
        return lines.join("\n  ");
    }

    static QString quoted(const QString& text)
    {
        return '"' +
               (text.size() > 40
                    ? text.left(40) + "...(" + QString::number(text.size()) + " characters)"
                    : text) +
               '"';
    }

    // Lets every queued call and dialog of the action run to its end.
    bool settle()
    {
        for (int round = 0; m_answerer.active(); ++round) {
            if (round > 10000)
                return false;
            QCoreApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A window manager gives the activation back to the main window when
        // a dialog closes or the winding sheet hides; the offscreen platform
        // has none to do it.
        const QWidget* active = QApplication::activeWindow();
        if ((!active || !active->isVisible()) && m_window.isVisible()) {
            m_window.activateWindow();
            QCoreApplication::processEvents();
        }
        return true;
    }

    void act()
    {
        const int roll = m_rng.below(1000);

        if (roll < 380)
            typeIntoField();
        else if (roll < 460)
            pasteIntoField();
        else if (roll < 640)
            clickRow();
        else if (roll < 690)
            keyOnList();
        else if (roll < 921)
            tick("tick");
        else if (roll < 965)
            clickResultList();
        else if (roll < 975)
            about();
        else if (roll < 985)
            print();
        else if (roll < 989)
            pickCore();
        else if (roll < 993)
            useSheet();
        else if (roll < 995)
            setConditions();
        else if (roll < 997)
            setRectifier();
        else
            fileCommand();
    }

    QWidget* keyTarget() const
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : &m_window;
    }

    // The user clicks on the main window to give it the keyboard.
    void activateMain()
    {
        QCoreApplication::processEvents(); // an activation on its way lands first
        if (QApplication::activeWindow() == &m_window)
            return;
        m_window.activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == &m_window; }, 2000))
            m_answerer.fail("the main window did not become active");
    }

    QString shownFile() const { return QFileInfo(m_window.fileName()).fileName(); }

    // F2; the answerer takes the picker.
    void pickCore()
    {
        m_programWrites = true;
        QTest::keyClick(keyTarget(), Qt::Key_F2);
        note(QString("core picker -> Sc %1, So %2")
                 .arg(quoted(find<QLineEdit>("txtSc")->text()),
                      quoted(find<QLineEdit>("txtSo")->text())));
    }

    // F4; the answerer takes the dialog.
    void setConditions()
    {
        QTest::keyClick(keyTarget(), Qt::Key_F4);
        const DesignConditions shown = m_window.design().value_or(Design{}).conditions;
        note(QString("conditions -> %1 Hz, %2 T, %3 A/mm2")
                 .arg(shown.frequency)
                 .arg(shown.induction)
                 .arg(shown.density));
    }

    // F5; the answerer takes the dialog, which may write a row or two.
    void setRectifier()
    {
        QTest::keyClick(keyTarget(), Qt::Key_F5);
        const Design shown = m_window.design().value_or(Design{});
        QStringList rows;
        for (int row = 0; row < SecondaryTable::RowCount; ++row)
            if (shown.rectifiers[row])
                rows << QString::number(row + 1);
        note("rectifier -> rows with one: " + rows.join(", "));
    }

    // F3, a few settings of the winding sheet changed or a row clicked,
    // sometimes Esc, and back to the main window.
    void useSheet()
    {
        QTest::keyClick(keyTarget(), Qt::Key_F3);
        QPointer<QWidget> sheet = m_window.findChild<QWidget*>("frmWinding");
        if (!sheet || !sheet->isVisible()) {
            m_answerer.fail("F3 did not show frmWinding");
            return;
        }
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == sheet; }, 2000))
            m_answerer.fail("F3 did not activate frmWinding");
        static const char* const Spins[] = {"spnBobbin",
                                            "spnClearance",
                                            "spnInsulation",
                                            "spnLay",
                                            "spnTemperature",
                                            "spnSteelLoss",
                                            "spnStacking",
                                            "spnAmbient",
                                            "spnCooling",
                                            "spnHole",
                                            "spnJointGap",
                                            "spnInterlayer",
                                            "spnPrimaryTurns",
                                            "spnPrimaryWire",
                                            "spnPrimaryBuild",
                                            "spnTestTurns",
                                            "spnTestVoltage",
                                            "spnTap1",
                                            "spnTap2",
                                            "spnTap3",
                                            "spnPartition",
                                            "spnPrimaryInsulation",
                                            "spnInsulationLayers",
                                            "spnMarginTape",
                                            "spnScreen",
                                            "spnSoftStartLimit"};
        static const Qt::Key StepKeys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                           Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        QStringList done;
        for (int i = 1 + m_rng.below(3); i > 0; --i) {
            switch (m_rng.below(7)) {
            case 6: {
                // The answerer takes the rectifier dialog it opens.
                auto* rectifier = sheet->findChild<QPushButton*>("cmdRectifier");
                QTest::mouseClick(rectifier, Qt::LeftButton);
                done << "rectifier";
                break;
            }
            case 0: {
                static const char* const Lists[] = {"cmbGrade", "cmbSteel", "cmbPrimary",
                                                    "cmbInsulationClass", "cmbBobbin"};
                auto* grade = sheet->findChild<QComboBox*>(m_rng.pick(Lists));
                QTest::keyClick(grade, m_rng.chance(50) ? Qt::Key_Up : Qt::Key_Down);
                done << grade->objectName() + " " + grade->currentText();
                break;
            }
            case 1: {
                // The test winding's count, where the kept primary shows it.
                auto* fromTest = sheet->findChild<QPushButton*>("cmdFromTest");
                if (fromTest->isVisible() && m_rng.chance(30)) {
                    QTest::mouseClick(fromTest, Qt::LeftButton);
                    done << "count from the test winding";
                    break;
                }
                static const char* const Boxes[] = {"chkCompensate", "chkKeepPrimary", "chkScreen"};
                auto* box = sheet->findChild<QCheckBox*>(m_rng.pick(Boxes));
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
                done << QString("%1 %2").arg(box->objectName(), box->isChecked() ? "on" : "off");
                break;
            }
            case 2:
            case 3: {
                auto* spin = sheet->findChild<QDoubleSpinBox*>(m_rng.pick(Spins));
                if (!spin->isVisible() || !spin->isEnabled())
                    break;
                if (m_rng.chance(50)) {
                    QTest::keyClick(spin, m_rng.pick(StepKeys));
                } else {
                    const QString text = randomText(m_rng).left(12);
                    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
                    if (std::none_of(text.begin(), text.end(),
                                     [](QChar c) { return c.unicode() < 0x20; }))
                        typeText(spin, text);
                }
                done << spin->objectName() + " " + quoted(spin->text());
                break;
            }
            default: {
                auto* table = sheet->findChild<QTableView*>("tblWindings");
                const int rows = table->model()->rowCount();
                if (rows > 0) {
                    const QRect cell = table->visualRect(table->model()->index(
                        m_rng.below(rows), m_rng.below(table->model()->columnCount())));
                    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                }
                done << QString("table of %1 rows").arg(rows);
                break;
            }
            }
        }
        // The sheet follows the ticks while it is shown.
        if (m_rng.chance(50)) {
            tick("tick while the winding sheet is shown");
            done << "tick";
        }
        // Shown, it redoes its table at every tick: most times it is closed again.
        if (m_rng.chance(95)) {
            QTest::keyClick(sheet->findChild<QComboBox*>("cmbGrade"), Qt::Key_Escape);
            if (sheet->isVisible())
                m_answerer.fail("Esc did not hide frmWinding");
            done << "Esc";
        }
        activateMain();
        note("winding sheet: " + done.join(", "));
    }

    // Save, Save As, Open, New, a recent file or a file dropped on the window,
    // from the main window; the answerer takes the dialogs.
    void fileCommand()
    {
        m_programWrites = true;
        activateMain();
        QString what;
        switch (m_rng.below(8)) {
        case 0:
            QTest::keyClick(keyTarget(), Qt::Key_S, Qt::ControlModifier);
            what = "Ctrl+S";
            break;
        case 1:
            QTest::keyClick(keyTarget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            what = "Ctrl+Shift+S";
            break;
        case 2:
        case 3:
            QTest::keyClick(keyTarget(), Qt::Key_O, Qt::ControlModifier);
            what = "Ctrl+O";
            break;
        case 4:
            QTest::keyClick(keyTarget(), Qt::Key_N, Qt::ControlModifier);
            what = "Ctrl+N";
            break;
        case 5: {
            const QList<QAction*> entries = find<QMenu>("mnuRecent")->actions();
            if (entries.isEmpty()) {
                what = "no recent file yet";
                break;
            }
            QAction* entry = entries.at(m_rng.below(int(entries.size())));
            what = "recent " + entry->text();
            entry->trigger();
            break;
        }
        default:
            what = dropFile();
            break;
        }
        note(what + " -> " + (shownFile().isEmpty() ? "no file" : shownFile()));
    }

    // A design, a bad file, a text file or two files dropped somewhere on
    // the window; a design opens once the drop has ended.
    QString dropFile()
    {
        static const char* const Targets[] = {"lstU", "lstI", "lstD2", "txtU1", "txtSc", "lblP"};
        QWidget* target = m_rng.chance(20) ? &m_window : find<QWidget>(m_rng.pick(Targets));
        QList<QUrl> urls;
        for (int i = m_rng.chance(15) ? 2 : 1; i > 0; --i)
            urls << QUrl::fromLocalFile(m_files.drop.at(m_rng.below(int(m_files.drop.size()))));
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        if (enter.isAccepted()) {
            QDragMoveEvent move(at, enter.dropAction(), &data, Qt::LeftButton, {});
            QApplication::sendEvent(target, &move);
            QDropEvent drop(at, move.dropAction(), &data, Qt::LeftButton, {});
            QApplication::sendEvent(target, &drop);
        }
        QStringList names;
        for (const QUrl& url : urls)
            names << url.fileName();
        return QString("drop %1 on %2%3")
            .arg(names.join(" and "), target->objectName(), enter.isAccepted() ? "" : ", refused");
    }

    QLineEdit* randomField()
    {
        QLineEdit* field = find<QLineEdit>(m_rng.pick(FieldNames));
        // The user clicks into the field somewhere along its text.
        const QPoint at(2 + m_rng.below(std::max(1, field->width() - 4)), field->height() / 2);
        QTest::mouseClick(field, Qt::LeftButton, {}, at);
        return field;
    }

    void typeIntoField()
    {
        QLineEdit* field = randomField();
        struct Key
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const Key Keys[] = {
            {Qt::Key_Backspace, {}, "Backspace"},
            {Qt::Key_Delete, {}, "Delete"},
            {Qt::Key_Left, {}, "Left"},
            {Qt::Key_Right, {}, "Right"},
            {Qt::Key_Home, {}, "Home"},
            {Qt::Key_End, {}, "End"},
            {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
            {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
            {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
            {Qt::Key_Return, {}, "Enter"},
            {Qt::Key_Tab, {}, "Tab"},
        };
        static const char16_t Characters[] =
            u"0123456789012345678901234567890123456789...,,,--+eE aZxфЖё!/\\*";
        const int presses = 1 + m_rng.below(4);
        QStringList typed;
        for (int i = 0; i < presses; ++i) {
            if (m_rng.chance(25)) {
                const Key& key = m_rng.pick(Keys);
                QTest::keyClick(field, key.key, key.modifiers);
                typed << key.name;
            } else {
                const QChar c(Characters[m_rng.below(static_cast<int>(std::size(Characters)) - 1)]);
                typeCharacter(field, c);
                typed << QString(c);
            }
        }
        note(QString("type into %1: %2 -> %3")
                 .arg(field->objectName(), typed.join(' '), quoted(field->text())));
    }

    // Paste through the field's own context menu, as the filter lets it be.
    void pasteIntoField()
    {
        QLineEdit* field = randomField();
        const QString text = randomText(m_rng);
        QGuiApplication::clipboard()->setText(text);
        if (m_rng.chance(30))
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, field->rect().center(),
                                    field->mapToGlobal(field->rect().center()));
        QApplication::sendEvent(field, &menuEvent);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            m_answerer.fail("no context menu on " + field->objectName());
            return;
        }
        QAction* paste = menu->findChild<QAction*>("edit-paste");
        if (paste && paste->isEnabled())
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        else
            menu->close();
        note(QString("paste %1 into %2 -> %3")
                 .arg(quoted(text), field->objectName(), quoted(field->text())));
    }

    void clickRow()
    {
        auto* list = find<QListWidget>(m_rng.chance(50) ? "lstU" : "lstI");
        const int row = m_rng.below(list->count());
        const QRect box = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
        note(QString("click %1 row %2").arg(list->objectName()).arg(row));
    }

    void keyOnList()
    {
        static const Qt::Key Keys[] = {Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Home,
                                       Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown,
                                       Qt::Key_Space, Qt::Key_Return};
        auto* list = find<QListWidget>(m_rng.chance(50) ? "lstU" : "lstI");
        list->setFocus(Qt::TabFocusReason);
        const Qt::Key key = m_rng.pick(Keys);
        QTest::keyClick(list, key);
        note(QString("key %1 on %2").arg(key, 0, 16).arg(list->objectName()));
    }

    void clickResultList()
    {
        static const char* const Results[] = {"lstW2", "lstQ2", "lstD2"};
        auto* list = find<QListWidget>(m_rng.pick(Results));
        const int row = m_rng.below(list->count());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        note(QString("click %1 row %2").arg(list->objectName()).arg(row));
    }

    void tick(const char* what)
    {
        QMetaObject::invokeMethod(&m_window, "Timer_Timer", Qt::DirectConnection);
        note(what);
    }

    void print()
    {
        if (printerRun() != m_printer) {
            note("print skipped: no printer");
            return;
        }
        QMetaObject::invokeMethod(&m_window, "mnuPrint_Click", Qt::DirectConnection);
        note(m_printer ? "print" : "print without a printer");
    }

    void about()
    {
        if (m_rng.chance(50))
            QMetaObject::invokeMethod(&m_window, "mnuAbout_Click", Qt::DirectConnection);
        else
            QTest::keyClick(&m_window, Qt::Key_F1);
        QCoreApplication::processEvents();
        QPointer<QWidget> about = m_window.findChild<QWidget*>("frmAbout");
        if (!about || !about->isVisible()) {
            m_answerer.fail("About did not show frmAbout");
            return;
        }
        // What the user does to the main window meanwhile has no effect.
        const int attempts = m_rng.below(3);
        for (int i = 0; i < attempts; ++i) {
            const int answeredBefore = m_answerer.answered();
            clickRow();
            QCoreApplication::processEvents();
            if (m_answerer.answered() > answeredBefore)
                m_answerer.fail("a click on the main window opened a dialog while About is shown");
        }
        if (m_rng.chance(30))
            tick("tick while About is shown");
        auto* ok = about->findChild<QPushButton*>("cmdOk");
        if (!ok) {
            m_answerer.fail("frmAbout has no cmdOk");
            return;
        }
        switch (m_rng.below(3)) {
        case 0:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(ok, Qt::Key_Space);
            break;
        default:
            QTest::keyClick(about->focusWidget() ? about->focusWidget() : about.data(),
                            Qt::Key_Return);
            break;
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (about && about->isVisible())
            m_answerer.fail("Ok did not close frmAbout");
        note("About and Ok");
    }

    bool readable(const QString& text) const
    {
        return TextToNumber(text.toStdString(), m_separator).has_value();
    }

    static bool infOrNan(const QString& text)
    {
        return text.contains("inf", Qt::CaseInsensitive) ||
               text.contains("nan", Qt::CaseInsensitive);
    }

    bool twoDecimals(const QString& text) const
    {
        const qsizetype point = text.indexOf(QChar(m_separator));
        return point > 0 && point == text.size() - 3 && readable(text);
    }

    QString check() const
    {
        if (!m_window.isVisible() || !m_window.isEnabled())
            return "the main window is hidden or disabled";
        if (QApplication::activeModalWidget())
            return "a dialog is still open after the action";

        for (const char* name : ListNames) {
            const auto* list = find<QListWidget>(name);
            if (list->count() != 10)
                return QString("%1 has %2 rows").arg(name).arg(list->count());
            for (int row = 0; row < list->count(); ++row) {
                const QString text = list->item(row)->text();
                if (!readable(text) || infOrNan(text))
                    return QString("%1 row %2 does not read back: %3")
                        .arg(name)
                        .arg(row)
                        .arg(quoted(text));
            }
        }
        for (const QLabel* label : m_window.findChildren<QLabel*>())
            if (infOrNan(label->text()))
                return label->objectName() + " shows " + quoted(label->text());
        for (const char* name : FixedLabels) {
            const QString text = find<QLabel>(name)->text();
            const bool fresh = text.isEmpty() || text == "0";
            if (!fresh && !twoDecimals(text))
                return QString("%1 is not a fixed number: %2").arg(name, quoted(text));
        }
        const QString w1 = find<QLabel>("lblW1")->text();
        if (!w1.isEmpty() && w1 != "Sc=?" && !twoDecimals(w1))
            return "lblW1 shows " + quoted(w1);
        const QString userScSo = find<QLabel>("lblUserScSo")->text();
        if (userScSo != "  ?" && !readable(userScSo))
            return "lblUserScSo does not read back: " + quoted(userScSo);
        const QString verdict = find<QGroupBox>("Frame2")->title();
        if (infOrNan(verdict))
            return "Frame2 shows " + quoted(verdict);
        if (const auto* sheet = m_window.findChild<QWidget*>("frmWinding");
            sheet && sheet->isVisible()) {
            const QAbstractItemModel* model = sheet->findChild<QTableView*>()->model();
            for (int row = 0; row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column) {
                    const QString text = model->index(row, column).data().toString();
                    if (infOrNan(text))
                        return QString("the winding sheet's row %1 column %2 shows %3")
                            .arg(row)
                            .arg(column)
                            .arg(quoted(text));
                }
            for (const QLabel* line : sheet->findChildren<QLabel*>())
                if (infOrNan(line->text()))
                    return line->objectName() + " shows " + quoted(line->text());
        }
        // A kept primary is the design's whether the sheet shows or not.
        if (const auto* sheet = m_window.findChild<QWidget*>("frmWinding")) {
            const bool checked = sheet->findChild<QCheckBox*>("chkKeepPrimary")->isChecked();
            const auto design = m_window.design();
            if (design && checked != design->winding.keptPrimary.has_value())
                return QString("chkKeepPrimary is %1, the design's primary %2")
                    .arg(checked ? "checked" : "unchecked",
                         design->winding.keptPrimary ? "kept" : "new");
        }

        const QString u1 = find<QLineEdit>("txtU1")->text();
        if (!(ParseNumber(u1.toStdString()) > 0))
            return "txtU1 is not a positive number: " + quoted(u1);
        // The fields' limits hold for typing and pasting alike.
        for (std::size_t i = 0; i < std::size(FieldNames); ++i)
            if (find<QLineEdit>(FieldNames[i])->text().size() > m_allowed[i])
                return "a field holds more characters than its limit";
        return {};
    }

    // A text the program writes (a picked core, an opened design) may be
    // longer than the user's limit; the user's edits make nothing longer,
    // and Ctrl+Z may bring that text back.
    void followLimits(bool programWrote)
    {
        for (std::size_t i = 0; i < std::size(FieldNames); ++i) {
            const QString text = find<QLineEdit>(FieldNames[i])->text();
            if (programWrote && text != m_lastTexts[i])
                m_allowed[i] = std::max(FieldLimits[i], int(text.size()));
            m_lastTexts[i] = text;
        }
    }

    MainWindow& m_window;
    const Files& m_files;
    std::array<int, std::size(FieldNames)> m_allowed{FieldLimits[0], FieldLimits[1],
                                                     FieldLimits[2]};
    std::array<QString, std::size(FieldNames)> m_lastTexts{"220", "Sc", "So"};
    bool m_programWrites = false; // the action may write the fields' texts itself
    Rng m_rng;
    Answerer m_answerer;
    char m_separator = '.';
    bool m_printer = false;
    int m_action = 0;
    std::deque<QString> m_recent;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Good and bad designs in the folder, and the names the dialogs are given.
Files makeFiles(const QDir& folder)
{
    const QByteArray sample =
        fileBytes(QStringLiteral(VITKOVED_TEST_DATA "/threewindings.vitkoved"));
    Design extreme; // every number at the end of its range
    extreme.U1 = 0.00001;
    extreme.Sc = 0.00001;
    extreme.So = 1000;
    extreme.secondaries.fill({1000000, 1000});
    const struct
    {
        const char* name;
        QByteArray content;
    } written[] = {
        {"образец.vitkoved", sample},
        {"пустой.vitkoved", WriteDesign(Design{})},
        {"крайний.vitkoved", WriteDesign(extreme)},
        {"не-json.vitkoved", "not json"},
        {"обрезанный.vitkoved", sample.left(sample.size() / 2)},
        {"версия-2.vitkoved", QByteArray(sample).replace(R"("version": 1)", R"("version": 2)")},
        {"ток.vitkoved", QByteArray(sample).replace(R"("current": 2,)", R"("current": 1000.5,)")},
        {"огромный.vitkoved", sample + QByteArray(2 * 1024 * 1024, ' ')},
        {"заметки.txt", "12"},
    };
    Files files;
    for (const auto& file : written) {
        const QString path = folder.filePath(QString::fromUtf8(file.name));
        if (!writeFile(path, file.content))
            qFatal("cannot write %s", qPrintable(path));
        files.drop << path;
        if (path.endsWith(".vitkoved"))
            files.open << path;
    }
    for (const char* name : {"сохранение-1.vitkoved", "сохранение-2.vitkoved", "без суффикса"})
        files.save << folder.filePath(QString::fromUtf8(name));
    files.save << folder.filePath("нет-папки/файл.vitkoved"); // saving there fails
    files.open << files.save.mid(0, 2) << folder.filePath("без суффикса.vitkoved")
               << folder.filePath("нет-такого.vitkoved") << folder.path();
    files.drop << folder.filePath("нет-такого.vitkoved");
    return files;
}

QtMessageHandler previousHandler = nullptr;

// Thousands of dialogs make thousands of these: the offscreen platform has no
// window manager to raise a dialog or grab the keyboard for it, and QTest
// notes each key or click a control does not take, as most random ones are.
void dropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith("This plugin does not support") &&
        !message.startsWith("Keyboard event not accepted by receiving widget") &&
        !(message.startsWith("Mouse event") &&
          message.endsWith("not accepted by receiving widget")))
        previousHandler(type, context, message);
}

} // namespace

class RandomUse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { previousHandler = qInstallMessageHandler(dropPlatformNoise); }

    void randomUse_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("decimal comma") << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("decimal point") << QLocale(QLocale::English, QLocale::UnitedStates);
    }

    void randomUse()
    {
        QFETCH(QLocale, locale);
        if (printerRun() && QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("no printer is available to print on");
        QLocale::setDefault(locale);

        bool given = false;
        quint64 seed = qEnvironmentVariable("VITKOVED_SEED").toULongLong(&given);
        if (!given)
            seed = std::random_device{}() ^ (quint64(std::random_device{}()) << 32);
        bool counted = false;
        int actions = qEnvironmentVariableIntValue("VITKOVED_ACTIONS", &counted);
        if (!counted)
            actions = DefaultActions;
        qInfo("seed %llu, %d actions (VITKOVED_SEED=%llu replays this run)", seed, actions, seed);

        // The recent files of an earlier run would make a seed replay otherwise.
        QSettings().clear();
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const Files files = makeFiles(QDir(folder.path()));
        // The documents folder, where the file dialogs start with no file open.
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY(QDir().mkpath(config));
        QVERIFY(writeFile(config + "/user-dirs.dirs",
                          "XDG_DOCUMENTS_DIR=\"" + folder.path().toUtf8() + "\"\n"));

        MainWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* timer = window.findChild<QTimer*>("Timer");
        QVERIFY(timer);
        timer->stop();

        Session session(seed, window, files);
        const QString failure = session.run(actions);
        QVERIFY2(failure.isEmpty(), qPrintable(QString("seed %1: %2").arg(seed).arg(failure)));
    }
};

int main(int argc, char* argv[])
{
    // Before anything asks CUPS: without a printer run, no printer is reachable.
    if (!printerRun())
        qputenv("CUPS_SERVER", "/nonexistent/vitkoved-no-cups.sock");
    QApplication app(argc, argv);
    RandomUse test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_randomuse.moc"
