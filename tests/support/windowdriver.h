#pragma once

// Driving the main window as a user does: clicking list rows and answering
// the entry dialogs and message boxes that follow, one after another.

#include "modal.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Answers that are not typed.
inline const QString CancelAnswer = QStringLiteral("<cancel>");
inline const QString KeepAnswer = QStringLiteral("<keep>"); // OK on the default text
inline const QString CloseMessage = QStringLiteral("<message>");

// What one modal dialog showed when it came up.
struct SeenDialog
{
    bool isMessage = false;
    QString title;
    QString prompt; // the input dialog's label, or the message text
    QString text;   // the input dialog's default text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    int promptLines = 0; // lines the prompt label takes on the screen
    QString snapshot;    // what the test asked to note while the dialog was up
};

using SeenDialogs = std::shared_ptr<QList<SeenDialog>>;

inline int shownLines(const QLabel* label)
{
    return label ? label->sizeHint().height() / label->fontMetrics().lineSpacing() : 0;
}

inline void clickButton(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Answers the next dialogs in turn: an input dialog gets the answer typed
// (or Cancel, or OK on its default), a message box gets its OK clicked
// (its answer must be CloseMessage). Whatever comes up is noted in `seen`.
inline void answerDialogs(QStringList answers, SeenDialogs seen,
                          std::function<QString()> snapshot = {})
{
    if (answers.isEmpty())
        return;
    whenModalAppears([answers, seen, snapshot](QWidget* modal) mutable {
        const QString answer = answers.takeFirst();
        SeenDialog dialog;
        dialog.title = modal->windowTitle();
        if (snapshot)
            dialog.snapshot = snapshot();
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            dialog.prompt = input->labelText();
            dialog.text = input->textValue();
            dialog.promptLines = shownLines(input->findChild<QLabel*>());
            auto* box = input->findChild<QDialogButtonBox*>();
            dialog.buttons = box->buttons().size();
            seen->append(dialog);
            if (answer == CancelAnswer) {
                clickButton(box->button(QDialogButtonBox::Cancel));
            } else {
                if (answer != KeepAnswer) {
                    auto* edit = input->findChild<QLineEdit*>();
                    QTest::keyClick(edit, Qt::Key_End);
                    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
                    QTest::keyClick(edit, Qt::Key_Delete);
                    QTest::keyClicks(edit, answer);
                }
                clickButton(box->button(QDialogButtonBox::Ok));
            }
        } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            dialog.isMessage = true;
            dialog.prompt = message->text();
            dialog.icon = message->icon();
            dialog.buttons = message->buttons().size();
            dialog.promptLines = shownLines(message->findChild<QLabel*>("qt_msgbox_label"));
            seen->append(dialog);
            clickButton(message->buttons().value(0));
        } else {
            seen->append(dialog);
            modal->close();
        }
        answerDialogs(answers, seen, snapshot);
    });
}

// Waits until `count` dialogs have been answered and none is open any more.
inline bool waitAnswered(const SeenDialogs& seen, int count)
{
    return QTest::qWaitFor(
        [&] { return seen->size() >= count && QApplication::activeModalWidget() == nullptr; },
        10000);
}

// Lets every queued event run; a dialog that opens meanwhile is counted and
// closed. Returns how many came up.
inline int strayDialogs()
{
    int count = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&count] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            ++count;
            modal->close();
        }
    });
    poll.start(5);
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    poll.stop();
    return count;
}

inline void clickRow(QListWidget* list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
}

// Chooses a row with the mouse and answers the dialogs that follow; the
// test fails where they did not all come and go.
inline SeenDialogs enterRow(QListWidget* list, int row, const QStringList& answers,
                            std::function<QString()> snapshot = {})
{
    auto seen = std::make_shared<QList<SeenDialog>>();
    answerDialogs(answers, seen, std::move(snapshot));
    clickRow(list, row);
    if (!waitAnswered(seen, answers.size()))
        QTest::qFail(qPrintable(QStringLiteral("%1 of %2 dialogs answered, one still open: %3")
                                    .arg(seen->size())
                                    .arg(answers.size())
                                    .arg(QApplication::activeModalWidget() != nullptr)),
                     __FILE__, __LINE__);
    return seen;
}

// Replaces the whole text of a field by typing, as a user selecting it does.
inline void typeInto(QLineEdit* field, const QString& text)
{
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(field, text);
}

// The window's own timer would tick into the middle of a test; the tests
// run the tick by name instead.
inline void stopTimers(QWidget* window)
{
    for (QTimer* timer : window->findChildren<QTimer*>())
        timer->stop();
}

// A key on the main window as a user gives it: the window made active first,
// since the offscreen platform gives the focus back to no window once a
// dialog has gone.
inline void pressOn(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
}

// Presses `key` on the window and runs `use` on the modal dialog named
// `dialogName` while it is up; true when it came up and has gone again.
inline bool withModalOf(QWidget* window, Qt::Key key, const QString& dialogName,
                        const std::function<void(QWidget*)>& use, int timeoutMs = 20000)
{
    bool seen = false;
    whenModalAppears([&](QWidget* dialog) {
        seen = dialog->objectName() == dialogName;
        if (seen && QTest::qWaitForWindowActive(dialog))
            use(dialog);
        else
            dialog->close();
    });
    pressOn(window, key);
    return QTest::qWaitFor([&] { return seen && !QApplication::activeModalWidget(); }, timeoutMs);
}

// A named part of a dialog; a warning names what is missing.
template <typename T> T* dialogPart(QWidget* dialog, const char* name)
{
    auto* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("the dialog has no %s", name);
    return widget;
}

// Replaces a field's value by typing, as a user selecting it does.
inline void typeField(QWidget* dialog, const char* name, const QString& text)
{
    auto* spin = dialogPart<QAbstractSpinBox>(dialog, name);
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
}

// Clicks `button` of the dialog and answers each message box that comes up
// over it inside the click; their texts. A dialog still open after them is
// cancelled with `cancel`.
inline QStringList clickAndReadMessages(QWidget* dialog, QAbstractButton* button,
                                        QAbstractButton* cancel, int timeoutMs = 10000)
{
    QStringList messages;
    whenModalAppears(
        [&messages](QWidget* box) {
            if (auto* shown = qobject_cast<QMessageBox*>(box)) {
                messages << shown->text();
                clickButton(shown->buttons().value(0));
            } else {
                box->close();
            }
        },
        timeoutMs, dialog);
    QTest::mouseClick(button, Qt::LeftButton);
    if (dialog->isVisible())
        QTest::mouseClick(cancel, Qt::LeftButton);
    return messages;
}
