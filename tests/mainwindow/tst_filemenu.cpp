// The File menu, driven as a user does it: the menu and its shortcuts, the
// real file dialogs with a path typed into them, the question before a
// changed design is let go, the recent files, files dropped on the window,
// and what the window shows after each.
//
// The user's documents folder is a fresh temporary folder in every test, so
// the file dialogs start there.

#include "designfile.h"
#include "filesizelimit.h"
#include "mainwindow.h"
#include "programloop.h"
#include "windowdriver.h"
#include "windowstate.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMimeData>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

const QString AppTitle = QStringLiteral("Витковед");
const QString MessageTitle = QStringLiteral("Vitkoved");
const QString SampleName = QStringLiteral("образец.vitkoved");
const QString OtherName = QStringLiteral("другой.vitkoved");
const QString AskUntitled = QStringLiteral("Сохранить этот расчет перед тем, как открыть другой?");
const QString AskUntitledNew = QStringLiteral("Сохранить этот расчет перед тем, как начать новый?");

QLocale localeNamed(const QString& name)
{
    return name == "ru" ? QLocale(QLocale::Russian, QLocale::Russia)
                        : QLocale(QLocale::English, QLocale::UnitedStates);
}

// Types any text, Cyrillic included, one key press a character.
void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Press, widget, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, key, QString(c), Qt::NoModifier);
    }
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable: " + file.errorString().toUtf8() + ">";
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Every entry of a folder with the bytes of each file.
QStringList folderContents(const QString& folder)
{
    QStringList contents;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString path = it.next();
        contents << it.fileName() + ": " + QString::fromUtf8(fileBytes(path));
    }
    contents.sort();
    return contents;
}

QByteArray sampleBytes()
{
    return fileBytes(QStringLiteral(VITKOVED_TEST_DATA "/threewindings.vitkoved"));
}

// The sample with one piece replaced, which must occur in it exactly once.
QByteArray sampleWith(const QByteArray& from, const QByteArray& to)
{
    QByteArray text = sampleBytes();
    if (text.count(from) != 1)
        qFatal("sampleWith: \"%s\" does not occur exactly once", from.constData());
    return text.replace(from, to);
}

Design otherDesign()
{
    Design design;
    design.U1 = 127;
    design.Sc = 5;
    design.So = 4;
    design.secondaries[0] = {9, 0.5};
    design.secondaries[4] = {30, 0.2};
    return design;
}

// What one modal dialog showed when it came up.
struct Seen
{
    QString what; // "open dialog", "save dialog", a message's text, or an object name
    QString title;
    int icon = -1;
    int buttons = 0;
};

Seen noted(QWidget* modal)
{
    Seen seen;
    seen.title = modal->windowTitle();
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        seen.what = dialog->acceptMode() == QFileDialog::AcceptOpen ? "open dialog" : "save dialog";
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.what = box->text();
        seen.icon = box->icon();
        seen.buttons = int(box->buttons().size());
    } else {
        seen.what = modal->objectName();
    }
    return seen;
}

QStringList whats(const QList<Seen>& seen)
{
    QStringList list;
    for (const Seen& dialog : seen)
        list << dialog.what;
    return list;
}

using Answer = std::function<void(QWidget*)>;

// Types the path into a file dialog's file name and clicks Open or Save.
Answer typePath(const QString& path)
{
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* edit = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>() : nullptr;
        if (!edit || !buttons) {
            modal->close();
            return;
        }
        // The dialog goes by what is typed only while its field has the
        // keyboard; otherwise each name along the way stays chosen.
        dialog->activateWindow();
        edit->setFocus();
        if (!QTest::qWaitFor([edit] { return edit->hasFocus(); }))
            qWarning("the file name field never got the keyboard");
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        typeText(edit, path);
        // The list of names that complete the typed one: Esc closes it, as
        // Enter would take its first name instead.
        if (QWidget* completions = QApplication::activePopupWidget())
            QTest::keyClick(completions, Qt::Key_Escape);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// Clicks one of the standard buttons of a message box or a file dialog.
Answer click(QMessageBox::StandardButton which)
{
    return [which](QWidget* modal) {
        QAbstractButton* button = nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            button = box->button(which);
        else if (auto* buttons = modal->findChild<QDialogButtonBox*>())
            button = buttons->button(QDialogButtonBox::StandardButton(int(which)));
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            modal->close();
    };
}

const Answer Ok = click(QMessageBox::Ok);

// Answers the modal dialogs of one user action in turn, the next answer for
// each, nested ones included (a file dialog's "replace?" comes up inside
// it); a dialog beyond the answers is noted and closed.
class Dialogs
{
public:
    explicit Dialogs(QList<Answer> answers) : m_answers(std::move(answers)) { watch(); }

    bool settled() const { return m_answers.isEmpty() && !QApplication::activeModalWidget(); }

    QList<Seen> seen;
    int unanswered = 0;

private:
    void watch()
    {
        auto* poll = new QTimer(&m_context);
        QObject::connect(poll, &QTimer::timeout, &m_context, [this, poll] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || m_answered.contains(modal))
                return;
            poll->stop();
            poll->deleteLater();
            m_answered.append(modal);
            seen.append(noted(modal));
            // A timer does not fire again while its own handler runs: the
            // dialog this answer opens needs another one.
            watch();
            if (m_answers.isEmpty()) {
                ++unanswered;
                modal->close();
            } else {
                m_answers.takeFirst()(modal);
            }
        });
        poll->start(5);
    }

    QObject m_context;
    QList<Answer> m_answers;
    QList<QPointer<QWidget>> m_answered;
};

// Where a bad file comes from.
enum class Source
{
    Content,      // the bytes of the table
    NoPermission, // the bytes, mode 000
    ReadError,    // reading fails halfway, as on a failing disk
};

enum class SaveFailure
{
    ReadOnlyFolder,
    DiskFull,
};

enum class Replace
{
    New,
    Open,
    Recent,
    Drop,
};

// How the user ends the program.
enum class Quit
{
    Escape,
    CtrlQ,
    CloseBox, // the window manager's close, as Alt+F4 or the task bar gives it
};

} // namespace

Q_DECLARE_METATYPE(Source)
Q_DECLARE_METATYPE(SaveFailure)
Q_DECLARE_METATYPE(Replace)
Q_DECLARE_METATYPE(Quit)

class TstFileMenu : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileMenuItems();
    void fileDialogs_data();
    void fileDialogs();
    void roundTrip_data();
    void roundTrip();
    void newGoesBackToTheStart();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void badFileAfterDiscardKeepsTheChanges();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void saveAddsTheSuffix();
    void longOpenedTexts_data();
    void longOpenedTexts();
    void recentFiles_data();
    void recentFiles();
    void recentEntryOpens();
    void vanishedRecentFileRemoved();
    void title();
    void modifiedMark_data();
    void modifiedMark();
    void changedDesignAsksFirst_data();
    void changedDesignAsksFirst();
    void drop_data();
    void drop();
    void exit_data();
    void exit();
    void quitAsksFirst_data();
    void quitAsksFirst();
    void dialogsStartInTheLastFolder();

private:
    template <typename T = QWidget> T* child(const char* name) const
    {
        auto* widget = m_window->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no %s", name);
        return widget;
    }
    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString shownTitle() const { return m_window->windowHandle()->title(); }
    QStringList recentEntries() const;
    QStringList windowState() const;
    QStringList texts() const;

    void activate();
    void press(QKeyCombination key);
    void clickFileMenu(const char* item);
    void clickRecent(int index);
    bool tick() { return QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"); }
    // Runs a user action and answers its dialogs; what came up, or nothing
    // and a failed check when they never ended.
    QList<Seen> answering(const QList<Answer>& answers, const std::function<void()>& action);
    QList<Seen> pressAnswering(QKeyCombination key, const QList<Answer>& answers);
    void saveAs(const QString& file);
    void open(const QString& file);
    void pickCore(const QStringList& choice);
    void setBobbin(const QString& text);
    void enterWinding(int row, const QString& volts, const QString& amperes);
    void sendDrop(QWidget* target, QMimeData* data, bool* accepted);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TstFileMenu::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QSettings().clear();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The user's documents folder, where the dialogs start with no file open.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY(QDir().mkpath(config));
    QVERIFY(writeFile(config + "/user-dirs.dirs",
                      "XDG_DOCUMENTS_DIR=\"" + m_dir->path().toUtf8() + "\"\n"));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), m_dir->path());
    QVERIFY(writeFile(path(SampleName), sampleBytes()));
    QVERIFY(writeFile(path(OtherName), WriteDesign(otherDesign())));

    m_window = std::make_unique<MainWindow>();
    stopTimers(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TstFileMenu::cleanup()
{
    m_window.reset();
    m_dir.reset();
    QLocale::setDefault(QLocale::c());
}

QStringList TstFileMenu::recentEntries() const
{
    QStringList entries;
    for (const QAction* item : child<QMenu>("mnuRecent")->actions())
        entries << item->text() + " " + item->data().toString();
    return entries;
}

// All the user sees of the window and all it would save.
QStringList TstFileMenu::windowState() const
{
    QStringList state = visibleState(*m_window);
    state << "title " + shownTitle() << "file " + m_window->fileName()
          << QString::fromUtf8(WriteDesign(m_window->design().value())) << recentEntries();
    return state;
}

// The texts of the fields, lists, labels and frames, without the selection.
QStringList TstFileMenu::texts() const
{
    QStringList shown;
    for (const QString& line : visibleState(*m_window))
        if (line.contains('=') && !line.contains(" row "))
            shown << line;
    return shown;
}

// The offscreen platform gives the focus back to no window once a dialog
// has gone, and shortcuts work only in the active window.
void TstFileMenu::activate()
{
    if (QApplication::activeWindow() != m_window.get()) {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_window.get(); }));
    }
}

void TstFileMenu::press(QKeyCombination key)
{
    activate();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : m_window.get(), key.key(), key.keyboardModifiers());
}

void TstFileMenu::clickFileMenu(const char* item)
{
    activate();
    auto* fileMenu = child<QMenu>("file_menu");
    QMenuBar* bar = m_window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(fileMenu->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(fileMenu));
    QTest::mouseClick(fileMenu, Qt::LeftButton, {},
                      fileMenu->actionGeometry(child<QAction>(item)).center());
}

void TstFileMenu::clickRecent(int index)
{
    activate();
    auto* fileMenu = child<QMenu>("file_menu");
    auto* recent = child<QMenu>("mnuRecent");
    QMenuBar* bar = m_window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(fileMenu->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(fileMenu));
    // Down to "Последние файлы" and Right into it.
    for (int i = 0;
         i < fileMenu->actions().size() && fileMenu->activeAction() != recent->menuAction(); ++i)
        QTest::keyClick(fileMenu, Qt::Key_Down);
    QTest::keyClick(fileMenu, Qt::Key_Right);
    QVERIFY(QTest::qWaitFor([recent] { return recent->isVisible(); }));
    QVERIFY(QTest::qWaitForWindowExposed(recent));
    QVERIFY(index < recent->actions().size());
    QTest::mouseClick(recent, Qt::LeftButton, {},
                      recent->actionGeometry(recent->actions().at(index)).center());
}

QList<Seen> TstFileMenu::answering(const QList<Answer>& answers,
                                   const std::function<void()>& action)
{
    Dialogs dialogs(answers);
    action();
    const bool settled = QTest::qWaitFor([&] { return dialogs.settled(); }, 10000);
    // Whatever the action queued runs now; a dialog it opens is counted.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    if (!settled)
        qWarning("the dialogs never ended; seen: %s", qPrintable(whats(dialogs.seen).join(" | ")));
    // A window manager hands the main window the focus back.
    if (!dialogs.seen.isEmpty() && m_window->isVisible()) {
        m_window->activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == m_window.get(); }))
            qWarning("the main window did not get the focus back");
    }
    if (dialogs.unanswered)
        qWarning("%d dialogs beyond the answers; seen: %s", dialogs.unanswered,
                 qPrintable(whats(dialogs.seen).join(" | ")));
    return dialogs.seen;
}

QList<Seen> TstFileMenu::pressAnswering(QKeyCombination key, const QList<Answer>& answers)
{
    return answering(answers, [&] { press(key); });
}

// Save As, answering "replace?" when the file is there.
void TstFileMenu::saveAs(const QString& file)
{
    const bool there = QFileInfo::exists(file);
    QList<Answer> answers{typePath(file)};
    if (there)
        answers << click(QMessageBox::Yes);
    const QList<Seen> seen = pressAnswering(Qt::CTRL | Qt::SHIFT | Qt::Key_S, answers);
    QCOMPARE(seen.size(), answers.size());
    QCOMPARE(seen.first().what, QStringLiteral("save dialog"));
}

// Open on an unchanged design: the dialog and no question.
void TstFileMenu::open(const QString& file)
{
    const QList<Seen> seen = pressAnswering(Qt::CTRL | Qt::Key_O, {typePath(file)});
    QCOMPARE(whats(seen), QStringList{"open dialog"});
    QCOMPARE(m_window->fileName(), file);
}

// F2, a plate from the list and the sizes "spnB=40", then Ok.
void TstFileMenu::pickCore(const QStringList& choice)
{
    const Answer answer = [choice](QWidget* dialog) {
        auto* plate = dialog->findChild<QComboBox*>("cmbPlate");
        if (!plate) {
            dialog->close();
            return;
        }
        plate->setFocus();
        QTest::keyClick(plate, Qt::Key_Home);
        for (int i = 0; i < plate->count() && plate->currentText() != choice.first(); ++i)
            QTest::keyClick(plate, Qt::Key_Down);
        for (const QString& size : choice.mid(1)) {
            auto* spin = dialog->findChild<QDoubleSpinBox*>(size.section('=', 0, 0));
            spin->setFocus();
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, size.section('=', 1));
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
    };
    const QList<Seen> seen = pressAnswering(Qt::Key_F2, {answer});
    QCOMPARE(whats(seen), QStringList{"frmCore"});
}

// F3, and a new bobbin wall typed into the winding sheet.
void TstFileMenu::setBobbin(const QString& text)
{
    press(Qt::Key_F3);
    auto* sheet = child<QWidget>("frmWinding");
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    auto* bobbin = sheet->findChild<QDoubleSpinBox*>("spnBobbin");
    bobbin->setFocus();
    QTest::keyClick(bobbin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(bobbin, text);
}

void TstFileMenu::enterWinding(int row, const QString& volts, const QString& amperes)
{
    if (!volts.isEmpty())
        QCOMPARE(enterRow(child<QListWidget>("lstU"), row, {volts})->size(), 1);
    if (!amperes.isEmpty())
        QCOMPARE(enterRow(child<QListWidget>("lstI"), row, {amperes})->size(), 1);
}

// Drags the data over the target and lets it go there; `accepted` tells
// whether the window took the drag.
void TstFileMenu::sendDrop(QWidget* target, QMimeData* data, bool* accepted)
{
    const QPointF at = QRectF(target->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data,
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    *accepted = enter.isAccepted();
    if (!*accepted)
        return;
    QDragMoveEvent move(at.toPoint(), enter.dropAction(), data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, move.dropAction(), data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    *accepted = move.isAccepted() && drop.isAccepted();
}

void TstFileMenu::fileMenuItems()
{
    auto* fileMenu = child<QMenu>("file_menu");
    QCOMPARE(fileMenu->title(), QStringLiteral("&Файл"));
    QCOMPARE(m_window->menuBar()->actions().first(), fileMenu->menuAction());
    QStringList items;
    for (const QAction* item : fileMenu->actions()) {
        if (item->isSeparator())
            items << "—";
        else if (item->menu())
            items << item->text() + " ▸";
        else
            items << (item->text() + ' ' + item->shortcut().toString()).trimmed();
    }
    QCOMPARE(items, (QStringList{"&Новый Ctrl+N", "&Открыть… Ctrl+O", "&Сохранить Ctrl+S",
                                 "Сохранить &как… Ctrl+Shift+S", "Последние файлы ▸", "—",
                                 "Экспорт отчета в &PDF…", "Печать &отчета", "Ка&рта намотки…", "&Печать", "—",
                                 "В&ыход Ctrl+Q"}));
    // No recent file yet: nothing to choose there.
    QVERIFY(!child<QMenu>("mnuRecent")->isEnabled());
}

void TstFileMenu::fileDialogs_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suggested");

    QTest::newRow("Ctrl+O in a list") << "Ctrl+O" << QByteArray("lstU") << false << "open dialog"
                                      << "Открыть расчет"
                                      << "";
    QTest::newRow("Ctrl+O in a field") << "Ctrl+O" << QByteArray("txtSc") << false << "open dialog"
                                       << "Открыть расчет"
                                       << "";
    QTest::newRow("menu Open") << "mnuOpen" << QByteArray("lstU") << false << "open dialog"
                               << "Открыть расчет"
                               << "";
    QTest::newRow("Open beside the file") << "Ctrl+O" << QByteArray("lstU") << true << "open dialog"
                                          << "Открыть расчет"
                                          << "";
    // Nothing to save into yet: Save asks where.
    QTest::newRow("Ctrl+S with no file")
        << "Ctrl+S" << QByteArray("txtU1") << false << "save dialog"
        << "Сохранить расчет"
        << "трансформатор.vitkoved";
    QTest::newRow("Ctrl+Shift+S") << "Ctrl+Shift+S" << QByteArray("lstI") << false << "save dialog"
                                  << "Сохранить расчет"
                                  << "трансформатор.vitkoved";
    QTest::newRow("menu Save As") << "mnuSaveAs" << QByteArray("lstI") << false << "save dialog"
                                  << "Сохранить расчет"
                                  << "трансформатор.vitkoved";
    QTest::newRow("Save As with a file")
        << "Ctrl+Shift+S" << QByteArray("lstI") << true << "save dialog"
        << "Сохранить расчет" << SampleName;
}

// Each way to the dialogs brings the right one up, starting in the folder of
// the open file or in the documents folder; Cancel there changes nothing.
void TstFileMenu::fileDialogs()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, focus);
    QFETCH(bool, withFile);
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, suggested);

    if (withFile) {
        // The file opens from a folder of its own, so the dialog shows where it starts.
        QVERIFY(QDir(m_dir->path()).mkdir("папка"));
        const QString inFolder = path("папка/" + SampleName);
        QVERIFY(QFile::copy(path(SampleName), inFolder));
        bool accepted = false;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(inFolder)});
        sendDrop(m_window.get(), &data, &accepted);
        QVERIFY(accepted);
        QTRY_COMPARE(m_window->fileName(), inFolder);
    }
    // Into the control from elsewhere, as a user gets there.
    m_window->setFocus();
    child<QWidget>(focus.constData())->setFocus();
    const QStringList before = windowState();
    const QString folder = withFile ? path("папка") : m_dir->path();
    const QStringList files = folderContents(folder);

    QString directory;
    QString filter;
    QString name;
    const Answer look = [&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            directory = dialog->directory().absolutePath();
            filter = dialog->selectedNameFilter();
            name = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
        }
        click(QMessageBox::Cancel)(modal);
    };
    QList<Seen> seen;
    if (how.startsWith("mnu"))
        seen = answering({look}, [&] { clickFileMenu(how.toLatin1().constData()); });
    else
        seen = answering({look}, [&] {
            activate();
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(how));
        });
    QCOMPARE(whats(seen), QStringList{kind});
    QCOMPARE(seen.first().title, title);
    QCOMPARE(directory, folder);
    QCOMPARE(filter, QStringLiteral("Расчеты Витковеда (*.vitkoved)"));
    QCOMPARE(name, suggested);
    QCOMPARE(windowState(), before);
    QCOMPARE(folderContents(folder), files);
}

void TstFileMenu::roundTrip_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("fields");   // U1, Sc, So typed; empty: left as they are
    QTest::addColumn<QStringList>("windings"); // "row volts amperes"
    QTest::addColumn<QStringList>("core");     // the plate and sizes in the picker, or "file"
    QTest::addColumn<QString>("bobbin");       // typed into the winding sheet

    const QStringList none;
    QTest::newRow("design-time, comma") << "ru" << none << none << none << "";
    QTest::newRow("design-time, point") << "en" << none << none << none << "";
    QTest::newRow("ten rows, comma")
        << "ru" << QStringList{"127", "8", "6"}
        << QStringList{"0 12,6 2",   "1 6,3 0,25", "2 24 1,5",   "3 -5 0,1",    "4 36 0,02",
                       "5 110 0,05", "6 9 3",      "7 0,5 0,75", "8 1000 0,01", "9 48 0,4"}
        << none << "";
    QTest::newRow("ten rows, point")
        << "en" << QStringList{"127", "8", "6"}
        << QStringList{"0 12.6 2",   "1 6.3 0.25", "2 24 1.5",   "3 -5 0.1",    "4 36 0.02",
                       "5 110 0.05", "6 9 3",      "7 0.5 0.75", "8 1000 0.01", "9 48 0.4"}
        << none << "";
    QTest::newRow("plate from the picker, comma")
        << "ru" << none << QStringList{"0 12 1,01", "3 6,3 2"}
        << QStringList{"Ш20 (EI60)", "spnB=40"} << "";
    // Sc 12.8 is longer than the three characters the user may type there.
    QTest::newRow("plate from the picker, point")
        << "en" << QStringList{"230", "", ""} << QStringList{"0 24 1.5"}
        << QStringList{"Ш32 (EI96)", "spnB=40"} << "";
    QTest::newRow("own sizes from the picker")
        << "ru" << none << QStringList{"1 15 0,5"}
        << QStringList{"Свои размеры", "spnA=33", "spnB=32", "spnC=16", "spnH=50"} << "";
    QTest::newRow("core from a file, comma") << "ru" << none << none << QStringList{"file"} << "";
    QTest::newRow("core from a file, point")
        << "en" << none << QStringList{"5 100 0.1"} << QStringList{"file"} << "";
    QTest::newRow("winding sheet setting")
        << "ru" << none << QStringList{"0 12 1"} << QStringList{"Ш25 (EI75)", "spnB=30"} << "2,5";
}

// Saved, replaced by New and opened again, a design shows as it did in every
// field, row and result; its file is the same bytes however often it is saved.
void TstFileMenu::roundTrip()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, windings);
    QFETCH(QStringList, core);
    QFETCH(QString, bobbin);
    QLocale::setDefault(localeNamed(locale));

    if (core == QStringList{"file"})
        open(path(SampleName));
    const char* const fieldNames[] = {"txtU1", "txtSc", "txtSo"};
    for (int i = 0; i < fields.size(); ++i)
        if (!fields[i].isEmpty())
            typeInto(child<QLineEdit>(fieldNames[i]), fields[i]);
    for (const QString& winding : windings) {
        const QStringList parts = winding.split(' ');
        enterWinding(parts[0].toInt(), parts[1], parts[2]);
    }
    if (!core.isEmpty() && core != QStringList{"file"})
        pickCore(core);
    if (!bobbin.isEmpty())
        setBobbin(bobbin);
    QVERIFY(tick());
    activate(); // the sheet's field shows its value as it does once left
    const QStringList shown = texts();
    const Design design = m_window->design().value();
    QCOMPARE(design.core.has_value(), !core.isEmpty());

    const QString first = path("первый.vitkoved");
    const QString second = path("второй.vitkoved");
    saveAs(first);
    QCOMPARE(texts(), shown);
    saveAs(second);
    QCOMPARE(fileBytes(second), fileBytes(first));

    QCOMPARE(whats(pressAnswering(Qt::CTRL | Qt::Key_N, {})), QStringList());
    QVERIFY2(m_window->design() == Design{}, WriteDesign(m_window->design().value()).constData());
    open(first);
    QCOMPARE(texts(), shown);
    QVERIFY2(m_window->design() == design, WriteDesign(m_window->design().value()).constData());
    QCOMPARE(shownTitle(), "первый.vitkoved — " + AppTitle);
    // Saved again as it was opened: not a byte differs.
    const QByteArray bytes = fileBytes(first);
    QCOMPARE(whats(pressAnswering(Qt::CTRL | Qt::Key_S, {})), QStringList());
    QCOMPARE(fileBytes(first), bytes);
}

// The texts, rows and highlighted rows of the main window itself, not of
// the winding sheet.
QStringList ownState(const MainWindow& window)
{
    QStringList state;
    const auto own = [&window](const QWidget* widget) { return widget->window() == &window; };
    for (const auto* label : window.findChildren<QLabel*>())
        if (own(label))
            state << label->objectName() + '=' + label->text();
    for (const auto* field : window.findChildren<QLineEdit*>())
        if (own(field))
            state << field->objectName() + '=' + field->text();
    for (const auto* frame : window.findChildren<QGroupBox*>())
        state << frame->objectName() + '=' + frame->title();
    for (const auto* list : window.findChildren<QListWidget*>()) {
        QStringList highlighted;
        for (const QListWidgetItem* item : list->selectedItems())
            highlighted << QString::number(list->row(item));
        state << list->objectName() + " highlighted " + highlighted.join(',');
        for (int row = 0; row < list->count(); ++row)
            state << list->objectName() + '[' + QString::number(row) +
                         "]=" + list->item(row)->text();
    }
    return state;
}

// New shows every field and list as the window did at its start, with its
// first tick, and no row chosen.
void TstFileMenu::newGoesBackToTheStart()
{
    QVERIFY(tick());
    const QStringList start = ownState(*m_window);

    typeInto(child<QLineEdit>("txtU1"), "127");
    enterWinding(2, "12", "1,5");
    enterWinding(9, "6,3", "0,3");
    pickCore({"Ш20 (EI60)", "spnB=40"});
    setBobbin("2");
    QVERIFY(tick());
    const QList<Seen> seen = pressAnswering(Qt::CTRL | Qt::Key_N, {click(QMessageBox::Discard)});
    QCOMPARE(whats(seen), QStringList{AskUntitledNew});

    QCOMPARE(ownState(*m_window), start);
    QVERIFY2(m_window->design() == Design{}, WriteDesign(m_window->design().value()).constData());
    QCOMPARE(child<QWidget>("frmWinding")->findChild<QDoubleSpinBox*>("spnBobbin")->value(), 1.0);
    QCOMPARE(shownTitle(), AppTitle);
}

void TstFileMenu::badFileChangesNothing_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");

    const auto bad = [](const char* tag, const QByteArray& content, const char* problem) {
        QTest::newRow(tag) << Source::Content << content << QString::fromUtf8(problem);
    };
    // Qt's parser stops just after the first letter.
    bad("not JSON", "not json", "ошибка JSON в строке 1, столбце 2: illegal value");
    // Qt's offset for an open string lies past the end; the column is the one after it.
    bad("cut short", "{\n    \"format\": \"vitkoved-design\",\n    \"version\": 1,\n    \"prim",
        "ошибка JSON в строке 4, столбце 10: unterminated string");
    bad("another format name",
        sampleWith(R"("format": "vitkoved-design")", R"("format": "vitkoved-sheet")"),
        "это не файл Витковеда: поле «format» должно быть строкой «vitkoved-design»");
    bad("version 2", sampleWith(R"("version": 1)", R"("version": 2)"),
        "файл сделан более новой версией программы: версия его формата 2, а эта версия "
        "программы читает версию 1");
    bad("text for a number", sampleWith(R"("primaryVoltage": 220)", R"("primaryVoltage": "220")"),
        "поле «primaryVoltage» должно быть числом");
    bad("huge primary", sampleWith(R"("primaryVoltage": 220)", R"("primaryVoltage": 1e300)"),
        "поле «primaryVoltage» должно быть числом от 0.00001 до 1000000");
    // Beyond the doubles: Qt stops after the last digit, the 28th character of line 4.
    bad("beyond a double", sampleWith(R"("primaryVoltage": 220)", R"("primaryVoltage": 1e400)"),
        "ошибка JSON в строке 4, столбце 28: illegal number");
    bad("current above 1000",
        sampleWith(R"({"current": 2, "voltage": 6.3})", R"({"current": 1000.5, "voltage": 6.3})"),
        "поле «secondaries[1].current» должно быть числом не больше 1000 по модулю");
    bad("2 MiB of padding", sampleBytes() + QByteArray(2 * 1024 * 1024, ' '), "он больше 1 МиБ");
    QTest::newRow("mode 000") << Source::NoPermission << sampleBytes()
                              << QString("его не удалось прочитать (Permission denied)");
    QTest::newRow("read error")
        << Source::ReadError << QByteArray()
        << QString("его не удалось прочитать (%1)").arg(QString::fromLocal8Bit(std::strerror(EIO)));
}

// A file that cannot be opened says so once, naming the file and the
// problem, and the window stays exactly as it was.
void TstFileMenu::badFileChangesNothing()
{
    QFETCH(Source, source);
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);

    const QString bad = path("плохой.vitkoved");
    switch (source) {
    case Source::Content:
        QVERIFY(writeFile(bad, content));
        break;
    case Source::NoPermission: {
        QVERIFY(writeFile(bad, content));
        QVERIFY(QFile::setPermissions(bad, {}));
        QFile probe(bad);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("Mode 000 does not stop this user (root) from reading; the read error row "
                  "covers a file that cannot be read");
        break;
    }
    case Source::ReadError:
        // Reading the process's own memory from address 0 fails with EIO.
        QVERIFY(QFile::link("/proc/self/mem", bad));
        break;
    }

    open(path(SampleName));
    QVERIFY(tick());
    const QStringList before = windowState();
    const QList<Seen> seen = pressAnswering(Qt::CTRL | Qt::Key_O, {typePath(bad), Ok});
    QCOMPARE(whats(seen),
             (QStringList{"open dialog", "Файл «плохой.vitkoved» не открыт: " + problem + "."}));
    QCOMPARE(seen[1].title, MessageTitle);
    QCOMPARE(seen[1].icon, int(QMessageBox::Warning));
    QCOMPARE(seen[1].buttons, 1);
    QCOMPARE(windowState(), before);
}

// Open after Discard, and the file is bad: the changed design is still there,
// still marked as changed.
void TstFileMenu::badFileAfterDiscardKeepsTheChanges()
{
    open(path(SampleName));
    typeInto(child<QLineEdit>("txtU1"), "127");
    enterWinding(6, "42", "");
    QVERIFY(tick());
    const QStringList before = windowState();
    QCOMPARE(shownTitle(), SampleName + "* — " + AppTitle);
    const QString bad = path("плохой.vitkoved");
    QVERIFY(writeFile(bad, sampleWith(R"("version": 1)", R"("version": 2)")));

    const QList<Seen> seen =
        pressAnswering(Qt::CTRL | Qt::Key_O, {click(QMessageBox::Discard), typePath(bad), Ok});
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen[0].what, "Сохранить изменения в «" + SampleName + "»?");
    QCOMPARE(seen[1].what, QStringLiteral("open dialog"));
    QVERIFY(seen[2].what.startsWith("Файл «плохой.vitkoved» не открыт"));
    QCOMPARE(windowState(), before);
    QCOMPARE(fileBytes(path(SampleName)), sampleBytes());
}

void TstFileMenu::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<SaveFailure>("failure");
    QTest::addColumn<QString>("why");
    QTest::newRow("read-only folder") << SaveFailure::ReadOnlyFolder << "Permission denied";
    QTest::newRow("disk full") << SaveFailure::DiskFull
                               << QString::fromLocal8Bit(std::strerror(EFBIG));
}

// A save that fails says why, leaves the old file as it was and the design
// still marked as changed.
void TstFileMenu::failedSaveKeepsTheOldFile()
{
    QFETCH(SaveFailure, failure);
    QFETCH(QString, why);

    open(path(SampleName));
    typeInto(child<QLineEdit>("txtU1"), "127");
    QVERIFY(tick());
    const QStringList before = windowState();
    const QStringList contents = folderContents(m_dir->path());

    const auto writable = QFile::permissions(m_dir->path());
    const auto restore = qScopeGuard([&] { QFile::setPermissions(m_dir->path(), writable); });
    std::unique_ptr<FileSizeLimit> limit;
    if (failure == SaveFailure::ReadOnlyFolder) {
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        QFile probe(path("probe"));
        if (probe.open(QIODevice::WriteOnly))
            QSKIP("A read-only folder does not stop this user (root) from writing; the full "
                  "disk row fails a save for root as well");
    } else {
        limit = std::make_unique<FileSizeLimit>(256);
        QVERIFY(limit->set());
    }
    const QList<Seen> seen = pressAnswering(Qt::CTRL | Qt::Key_S, {Ok});
    limit.reset();

    QCOMPARE(whats(seen), QStringList{"Файл «" + SampleName + "» не сохранен: " + why + "."});
    QCOMPARE(seen[0].icon, int(QMessageBox::Warning));
    QCOMPARE(folderContents(m_dir->path()), contents);
    QCOMPARE(windowState(), before);
    QCOMPARE(shownTitle(), SampleName + "* — " + AppTitle);
}

// A name typed without the suffix gets it, and the file opens from the
// folder as a design file.
void TstFileMenu::saveAddsTheSuffix()
{
    enterWinding(0, "12", "2");
    saveAs(path("без суффикса"));
    QCOMPARE(m_window->fileName(), path("без суффикса.vitkoved"));
    QVERIFY(!QFileInfo::exists(path("без суффикса")));
    QCOMPARE(fileBytes(path("без суффикса.vitkoved")), WriteDesign(m_window->design().value()));
    QCOMPARE(shownTitle(), "без суффикса.vitkoved — " + AppTitle);
}

void TstFileMenu::longOpenedTexts_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QStringList>("keys"); // key names, or digits to type
    QTest::addColumn<QString>("shown");

    // The file holds U1 1000000, Sc 12.8 and So 462.6: 7, 4 and 5 characters
    // where the user may make 5, 3 and 3.
    QTest::newRow("as opened") << QByteArray("txtSo") << QStringList{} << "462.6";
    QTest::newRow("one taken, one typed back")
        << QByteArray("txtSo") << QStringList{"Home", "Delete", "End", "0"} << "62.6";
    QTest::newRow("the primary one shorter, then typed")
        << QByteArray("txtU1") << QStringList{"End", "Backspace", "7"} << "100000";
    QTest::newRow("back within the limit")
        << QByteArray("txtSo") << QStringList{"Home", "Delete", "Delete", "End", "5"} << "2.6";
    QTest::newRow("one replaced in place")
        << QByteArray("txtSc") << QStringList{"Home", "Shift+Right", "9"} << "92.8";
    QTest::newRow("all replaced") << QByteArray("txtU1")
                                  << QStringList{"End", "Shift+Home", "1234567"} << "12345";
}

// A text from the file may be longer than the user may make; the user's
// edits never make it longer again.
void TstFileMenu::longOpenedTexts()
{
    QFETCH(QByteArray, field);
    QFETCH(QStringList, keys);
    QFETCH(QString, shown);

    Design design;
    design.U1 = 1000000;
    design.Sc = 12.8;
    design.So = 462.6;
    QVERIFY(writeFile(path("длинный.vitkoved"), WriteDesign(design)));
    open(path("длинный.vitkoved"));
    auto* edit = child<QLineEdit>(field.constData());
    edit->setFocus();
    for (const QString& key : keys) {
        if (key.front().isDigit())
            QTest::keyClicks(edit, key);
        else
            QTest::keySequence(edit, QKeySequence(key));
    }
    QCOMPARE(edit->text(), shown);
}

void TstFileMenu::recentFiles_data()
{
    QTest::addColumn<QStringList>("steps"); // "open NAME" or "save NAME", in the folder
    QTest::addColumn<QStringList>("shown"); // the entries, newest first

    QTest::newRow("newest first") << QStringList{"open a", "save b", "open c"}
                                  << QStringList{"c", "b", "a"};
    QTest::newRow("opened again comes first, once")
        << QStringList{"open a", "open b", "open c", "open a"} << QStringList{"a", "c", "b"};
    QTest::newRow("saved again comes first")
        << QStringList{"save a", "open b", "save a"} << QStringList{"a", "b"};
    QTest::newRow("five at most") << QStringList{"open a", "open b", "open c",
                                                 "open d", "open e", "save f"}
                                  << QStringList{"f", "e", "d", "c", "b"};
    QTest::newRow("a sixth pushes out the oldest, not the reopened")
        << QStringList{"open a", "open b", "open c", "open d", "open e", "open a", "open f"}
        << QStringList{"f", "a", "e", "d", "c"};
}

// The recent files list the designs opened and saved, newest first and five
// at most, and the next start of the program finds them again.
void TstFileMenu::recentFiles()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);

    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        QVERIFY(writeFile(path(QString(name) + ".vitkoved"), sampleBytes()));
    for (const QString& step : steps) {
        const QString file = path(step.section(' ', 1) + ".vitkoved");
        if (step.startsWith("open"))
            open(file);
        else
            saveAs(file);
    }
    QStringList expected;
    for (int i = 0; i < shown.size(); ++i)
        expected
            << QString("&%1 %2.vitkoved %3").arg(i + 1).arg(shown[i], path(shown[i] + ".vitkoved"));
    QCOMPARE(recentEntries(), expected);
    QVERIFY(child<QMenu>("mnuRecent")->isEnabled());

    m_window.reset();
    m_window = std::make_unique<MainWindow>();
    QCOMPARE(recentEntries(), expected);
}

// An entry of the recent files opens its design and comes first.
void TstFileMenu::recentEntryOpens()
{
    open(path(OtherName));
    open(path(SampleName));
    const Design sample = m_window->design().value();
    QVERIFY(!(sample == otherDesign()));

    const QList<Seen> seen = answering({}, [&] { clickRecent(1); });
    QCOMPARE(whats(seen), QStringList());
    QCOMPARE(m_window->fileName(), path(OtherName));
    QVERIFY(m_window->design() == otherDesign());
    QCOMPARE(shownTitle(), OtherName + " — " + AppTitle);
    QCOMPARE(child<QListWidget>("lstU")->item(4)->text(), QStringLiteral("30"));
    QCOMPARE(recentEntries().first(), "&1 " + OtherName + " " + path(OtherName));
    QCOMPARE(recentEntries().size(), 2);
}

// An entry whose file has gone says so and leaves the list; nothing else
// changes, even with the design changed, which is not asked about.
void TstFileMenu::vanishedRecentFileRemoved()
{
    open(path(OtherName));
    open(path(SampleName));
    typeInto(child<QLineEdit>("txtU1"), "127");
    QVERIFY(QFile::remove(path(OtherName)));
    const QStringList before = windowState();

    const QList<Seen> seen = answering({Ok}, [&] { clickRecent(1); });
    const QString message =
        QStringLiteral("Файла «%1» больше нет: он убран из последних файлов.").arg(path(OtherName));
    QCOMPARE(whats(seen), QStringList{message});
    QCOMPARE(seen[0].icon, int(QMessageBox::Warning));
    const QStringList after = windowState();
    QCOMPARE(recentEntries(), QStringList{"&1 " + SampleName + " " + path(SampleName)});
    QStringList expected = before;
    expected.removeAll("&2 " + OtherName + " " + path(OtherName));
    QCOMPARE(after, expected);

    // The next start finds it gone too.
    m_window.reset();
    m_window = std::make_unique<MainWindow>();
    QCOMPARE(recentEntries(), QStringList{"&1 " + SampleName + " " + path(SampleName)});
}

// The title names the file, with the mark of a change the file does not hold.
void TstFileMenu::title()
{
    QCOMPARE(shownTitle(), AppTitle);
    enterWinding(0, "12", "2");
    // No file: nothing to name, nothing to mark.
    QCOMPARE(shownTitle(), AppTitle);
    saveAs(path("мой.vitkoved"));
    QCOMPARE(shownTitle(), "мой.vitkoved — " + AppTitle);
    QCOMPARE(m_window->windowTitle(), "мой.vitkoved[*] — " + AppTitle);
    typeInto(child<QLineEdit>("txtSo"), "3");
    QCOMPARE(shownTitle(), "мой.vitkoved* — " + AppTitle);
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(whats(pressAnswering(Qt::CTRL | Qt::Key_S, {})), QStringList());
    QCOMPARE(shownTitle(), "мой.vitkoved — " + AppTitle);
    open(path(OtherName));
    QCOMPARE(shownTitle(), OtherName + " — " + AppTitle);
    QCOMPARE(whats(pressAnswering(Qt::CTRL | Qt::Key_N, {})), QStringList());
    QCOMPARE(shownTitle(), AppTitle);
    QVERIFY(!m_window->isWindowModified());
}

void TstFileMenu::modifiedMark_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("changed");
    QTest::newRow("a digit typed") << "type" << true;
    QTest::newRow("the digit taken back") << "type and back" << false;
    QTest::newRow("a row entered") << "entry" << true;
    QTest::newRow("the row's value entered again") << "same entry" << false;
    QTest::newRow("core picked") << "core" << true;
    QTest::newRow("core picker cancelled") << "core cancelled" << false;
    QTest::newRow("winding setting") << "bobbin" << true;
    QTest::newRow("winding sheet only opened") << "sheet" << false;
    QTest::newRow("a tick") << "tick" << false;
    QTest::newRow("changed, then saved") << "type and save" << false;
}

// What changes the design marks the title; what does not, leaves it.
void TstFileMenu::modifiedMark()
{
    QFETCH(QString, action);
    QFETCH(bool, changed);

    open(path(SampleName));
    QVERIFY(tick());
    auto* u1 = child<QLineEdit>("txtU1");
    if (action.startsWith("type")) {
        u1->setFocus();
        QTest::keyClick(u1, Qt::Key_End);
        QTest::keyClick(u1, Qt::Key_1);
        QCOMPARE(u1->text(), QStringLiteral("2201"));
        if (action == "type and back")
            QTest::keyClick(u1, Qt::Key_Backspace);
        if (action == "type and save")
            QCOMPARE(whats(pressAnswering(Qt::CTRL | Qt::Key_S, {})), QStringList());
    } else if (action == "entry") {
        enterWinding(7, "15", "");
    } else if (action == "same entry") {
        enterWinding(0, "12", "1,01");
    } else if (action == "core") {
        pickCore({"Ш20 (EI60)", "spnB=41"});
    } else if (action == "core cancelled") {
        const QList<Seen> seen = pressAnswering(
            Qt::Key_F2, {[](QWidget* dialog) {
                QTest::mouseClick(dialog->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
            }});
        QCOMPARE(whats(seen), QStringList{"frmCore"});
    } else if (action == "bobbin") {
        setBobbin("2");
    } else if (action == "sheet") {
        press(Qt::Key_F3);
        QVERIFY(QTest::qWaitForWindowExposed(child<QWidget>("frmWinding")));
    } else if (action == "tick") {
        QVERIFY(tick());
    }
    QCOMPARE(m_window->isWindowModified(), changed);
    QCOMPARE(shownTitle(), SampleName + (changed ? "* — " : " — ") + AppTitle);
    // And the tick after it agrees.
    QVERIFY(tick());
    QCOMPARE(m_window->isWindowModified(), changed);
}

void TstFileMenu::changedDesignAsksFirst_data()
{
    QTest::addColumn<Replace>("replace");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("answer"); // Cancel, Discard, Save; "Save, no name": Cancel then

    const struct
    {
        const char* name;
        Replace replace;
    } ways[] = {{"New", Replace::New},
                {"Open", Replace::Open},
                {"recent entry", Replace::Recent},
                {"drop", Replace::Drop}};
    for (const auto& way : ways)
        for (const char* answer : {"Cancel", "Discard", "Save"})
            QTest::addRow("%s, %s", way.name, answer) << way.replace << true << answer;
    // With no file Save asks where first.
    QTest::newRow("New, no file, Save") << Replace::New << false << "Save";
    QTest::newRow("Open, no file, Save") << Replace::Open << false << "Save";
    QTest::newRow("New, no file, Discard") << Replace::New << false << "Discard";
    QTest::newRow("drop, no file, Cancel") << Replace::Drop << false << "Cancel";
    // Not saved after all: nothing is let go.
    QTest::newRow("New, no file, Save, no name") << Replace::New << false << "Save, no name";
    QTest::newRow("Open, no file, Save, no name") << Replace::Open << false << "Save, no name";
}

// A changed design is not let go without asking: Cancel keeps everything,
// Discard goes on, Save saves it first, then goes on.
void TstFileMenu::changedDesignAsksFirst()
{
    QFETCH(Replace, replace);
    QFETCH(bool, withFile);
    QFETCH(QString, answer);

    open(path(OtherName));
    if (withFile)
        open(path(SampleName));
    else
        QCOMPARE(whats(pressAnswering(Qt::CTRL | Qt::Key_N, {})), QStringList());
    typeInto(child<QLineEdit>("txtU1"), "127");
    enterWinding(8, "20", "0,5");
    QVERIFY(tick());
    const Design changed = m_window->design().value();
    const QStringList before = windowState();
    const QString untitledSave = path("сохраненный.vitkoved");

    const bool saves = answer == "Save";
    const bool goesOn = answer == "Discard" || saves;
    QList<Answer> answers;
    QStringList expected{withFile ? "Сохранить изменения в «" + SampleName + "»?"
                         : replace == Replace::New ? AskUntitledNew
                                                   : AskUntitled};
    if (answer == "Cancel")
        answers << click(QMessageBox::Cancel);
    else if (answer == "Discard")
        answers << click(QMessageBox::Discard);
    else
        answers << click(QMessageBox::Save);
    if (answer.startsWith("Save") && !withFile) {
        answers << (saves ? typePath(untitledSave) : click(QMessageBox::Cancel));
        expected << "save dialog";
    }
    if (goesOn && replace == Replace::Open) {
        answers << typePath(path(OtherName));
        expected << "open dialog";
    }
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(path(OtherName))});
    const QList<Seen> seen = answering(answers, [&] {
        switch (replace) {
        case Replace::New:
            press(Qt::CTRL | Qt::Key_N);
            break;
        case Replace::Open:
            clickFileMenu("mnuOpen");
            break;
        case Replace::Recent:
            clickRecent(1);
            break;
        case Replace::Drop: {
            bool accepted = false;
            sendDrop(m_window.get(), &dropped, &accepted);
            QVERIFY(accepted);
            break;
        }
        }
    });
    QCOMPARE(whats(seen), expected);
    QCOMPARE(seen[0].icon, int(QMessageBox::Question));
    QCOMPARE(seen[0].buttons, 3);

    if (!goesOn) {
        QCOMPARE(windowState(), before);
    } else if (replace == Replace::New) {
        QCOMPARE(m_window->fileName(), QString());
        QVERIFY(m_window->design() == Design{});
    } else {
        QCOMPARE(m_window->fileName(), path(OtherName));
        QVERIFY(m_window->design() == otherDesign());
    }
    const QByteArray saved = WriteDesign(changed);
    QCOMPARE(fileBytes(path(SampleName)), saves && withFile ? saved : sampleBytes());
    QCOMPARE(QFileInfo::exists(untitledSave), saves && !withFile);
    if (QFileInfo::exists(untitledSave))
        QCOMPARE(fileBytes(untitledSave), saved);
    QCOMPARE(fileBytes(path(OtherName)), WriteDesign(otherDesign()));
}

void TstFileMenu::drop_data()
{
    QTest::addColumn<QStringList>("urls"); // names in the folder, or whole addresses
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<bool>("opens");

    QTest::newRow("design on a list") << QStringList{OtherName} << "" << QByteArray("lstU") << true;
    QTest::newRow("design on a field")
        << QStringList{OtherName} << "" << QByteArray("txtSc") << true;
    QTest::newRow("design on a label")
        << QStringList{OtherName} << "" << QByteArray("lblP") << true;
    QTest::newRow("text file on a list")
        << QStringList{"заметки.txt"} << "" << QByteArray("lstU") << false;
    QTest::newRow("text file on a field")
        << QStringList{"заметки.txt"} << "" << QByteArray("txtSc") << false;
    QTest::newRow("two designs") << QStringList{OtherName, SampleName} << "" << QByteArray("lstI")
                                 << false;
    QTest::newRow("two designs on a field")
        << QStringList{OtherName, SampleName} << "" << QByteArray("txtU1") << false;
    QTest::newRow("web address") << QStringList{"https://example.org/другой.vitkoved"} << ""
                                 << QByteArray("lstU") << false;
    QTest::newRow("plain text on a list") << QStringList{} << "12" << QByteArray("lstU") << false;
}

// One design file dropped anywhere on the window opens; anything else
// dropped is refused and changes nothing.
void TstFileMenu::drop()
{
    QFETCH(QStringList, urls);
    QFETCH(QString, text);
    QFETCH(QByteArray, target);
    QFETCH(bool, opens);

    QVERIFY(writeFile(path("заметки.txt"), "12"));
    const QStringList before = windowState();
    QMimeData data;
    QList<QUrl> list;
    for (const QString& url : urls)
        list << (url.contains(':') ? QUrl(url) : QUrl::fromLocalFile(path(url)));
    if (!list.isEmpty())
        data.setUrls(list);
    if (!text.isEmpty())
        data.setText(text);

    bool accepted = false;
    const QList<Seen> seen =
        answering({}, [&] { sendDrop(child<QWidget>(target.constData()), &data, &accepted); });
    QCOMPARE(whats(seen), QStringList());
    QCOMPARE(accepted, opens);
    if (opens) {
        QCOMPARE(m_window->fileName(), path(OtherName));
        QVERIFY(m_window->design() == otherDesign());
        QCOMPARE(shownTitle(), OtherName + " — " + AppTitle);
    } else {
        QCOMPARE(windowState(), before);
    }
}

void TstFileMenu::exit_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("Ctrl+Q") << false;
    QTest::newRow("menu") << true;
}

// Exit closes the window and ends the program.
void TstFileMenu::exit()
{
    QFETCH(bool, menu);
    open(path(SampleName));
    activate();
    const int result = runUntilTheProgramEnds(m_window.get(), [this, menu] {
        if (menu)
            clickFileMenu("mnuExit");
        else
            press(Qt::CTRL | Qt::Key_Q);
    });
    QCOMPARE(result, 0);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(fileBytes(path(SampleName)), sampleBytes());
}

void TstFileMenu::quitAsksFirst_data()
{
    QTest::addColumn<Quit>("quit");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<bool>("changed");
    // Cancel, Discard, Save; "Save, no name": Cancel in the save dialog then
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ends");

    const struct
    {
        const char* name;
        Quit quit;
    } ways[] = {{"Esc", Quit::Escape}, {"Ctrl+Q", Quit::CtrlQ}, {"close box", Quit::CloseBox}};
    for (const auto& way : ways) {
        QTest::addRow("%s, saved", way.name) << way.quit << true << false << "" << true;
        QTest::addRow("%s, never changed", way.name) << way.quit << false << false << "" << true;
        QTest::addRow("%s, Cancel", way.name) << way.quit << true << true << "Cancel" << false;
        QTest::addRow("%s, Discard", way.name) << way.quit << true << true << "Discard" << true;
        QTest::addRow("%s, Save", way.name) << way.quit << true << true << "Save" << true;
    }
    QTest::newRow("Esc, no file, Save") << Quit::Escape << false << true << "Save" << true;
    QTest::newRow("close box, no file, Discard")
        << Quit::CloseBox << false << true << "Discard" << true;
    // Not saved after all: the program goes on.
    QTest::newRow("Ctrl+Q, no file, Save, no name")
        << Quit::CtrlQ << false << true << "Save, no name" << false;
}

// A design with unsaved changes is not lost on quitting: the question of New
// and Open comes first. Cancel, or a save that does not happen, keeps the
// program running; Discard ends it and leaves the file as it was. A saved or
// untouched design ends at once.
void TstFileMenu::quitAsksFirst()
{
    QFETCH(Quit, quit);
    QFETCH(bool, withFile);
    QFETCH(bool, changed);
    QFETCH(QString, answer);
    QFETCH(bool, ends);

    if (withFile)
        open(path(SampleName));
    if (changed) {
        enterWinding(8, "20", "0,5");
        QVERIFY(tick());
    }
    const Design shown = m_window->design().value();
    const QString untitledSave = path("при выходе.vitkoved");

    QList<Answer> answers;
    QStringList expected;
    if (changed) {
        expected << (withFile ? "Сохранить изменения в «" + SampleName + "»?"
                              : QStringLiteral("Сохранить этот расчет перед выходом?"));
        answers << click(answer == "Cancel"    ? QMessageBox::Cancel
                         : answer == "Discard" ? QMessageBox::Discard
                                               : QMessageBox::Save);
        if (answer.startsWith("Save") && !withFile) {
            expected << "save dialog";
            answers << (answer == "Save" ? typePath(untitledSave) : click(QMessageBox::Cancel));
        }
    }
    Dialogs dialogs(answers);
    activate();
    const int result = runUntilTheProgramEnds(
        m_window.get(),
        [this, quit] {
            switch (quit) {
            case Quit::Escape:
                press(Qt::Key_Escape);
                break;
            case Quit::CtrlQ:
                press(Qt::CTRL | Qt::Key_Q);
                break;
            case Quit::CloseBox:
                m_window->windowHandle()->close();
                break;
            }
        },
        ends ? 10000 : 1500);
    QCOMPARE(whats(dialogs.seen), expected);
    QCOMPARE(dialogs.unanswered, 0);
    QCOMPARE(result, ends ? 0 : -1);
    QCOMPARE(m_window->isVisible(), !ends);
    // The design shown is the one the user had, whatever the answer.
    QCOMPARE(m_window->design().value(), shown);
    if (answer == "Save") {
        const DesignRead saved = LoadDesignFile(withFile ? path(SampleName) : untitledSave);
        QCOMPARE(saved.problem, QString());
        QCOMPARE(saved.design.value(), shown);
    } else {
        // Byte for byte what it was.
        QCOMPARE(fileBytes(path(SampleName)), sampleBytes());
        QVERIFY(!QFileInfo::exists(untitledSave));
    }
}

// Open and Save As start where a design was last opened or saved, in this
// run or an earlier one; in the documents folder when that folder is gone.
void TstFileMenu::dialogsStartInTheLastFolder()
{
    QVERIFY(QDir(m_dir->path()).mkdir("папка"));
    const QString folder = path("папка");
    const QString inFolder = folder + "/" + SampleName;
    QVERIFY(QFile::copy(path(SampleName), inFolder));
    open(inFolder);
    QCOMPARE(whats(pressAnswering(Qt::CTRL | Qt::Key_N, {})), QStringList());
    QCOMPARE(m_window->fileName(), QString());

    const auto startsIn = [this](QKeyCombination key) {
        QString directory;
        const Answer look = [&directory](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                directory = dialog->directory().absolutePath();
            click(QMessageBox::Cancel)(modal);
        };
        pressAnswering(key, {look});
        return directory;
    };
    QCOMPARE(startsIn(Qt::CTRL | Qt::Key_O), folder);
    QCOMPARE(startsIn(Qt::CTRL | Qt::SHIFT | Qt::Key_S), folder);

    // The next run starts there too.
    m_window = std::make_unique<MainWindow>();
    stopTimers(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QCOMPARE(startsIn(Qt::CTRL | Qt::Key_O), folder);

    QVERIFY(QFile::remove(inFolder));
    QVERIFY(QDir(m_dir->path()).rmdir("папка"));
    QCOMPARE(startsIn(Qt::CTRL | Qt::Key_O), m_dir->path());
}

QTEST_MAIN(TstFileMenu)
#include "tst_filemenu.moc"
