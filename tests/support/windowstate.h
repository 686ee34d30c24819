#pragma once

// What a user can see of the main window, and the File > Print command as the
// user gives it, for the printing tests.

#include "mainwindow.h"
#include "modal.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStringList>
#include <QTest>

// Every text, list row and selection of the window.
inline QStringList visibleState(const MainWindow& window)
{
    QStringList state;
    for (const auto* label : window.findChildren<QLabel*>())
        state << label->objectName() + '=' + label->text();
    for (const auto* field : window.findChildren<QLineEdit*>())
        state << field->objectName() + '=' + field->text();
    for (const auto* frame : window.findChildren<QGroupBox*>())
        state << frame->objectName() + '=' + frame->title();
    for (const auto* list : window.findChildren<QListWidget*>()) {
        state << list->objectName() + QStringLiteral(" row ") + QString::number(list->currentRow());
        for (int row = 0; row < list->count(); ++row)
            state << list->objectName() + '[' + QString::number(row) +
                         "]=" + list->item(row)->text();
    }
    return state;
}

// Opens the File menu with the mouse and clicks its item `name`.
inline void clickFileItem(MainWindow& window, const char* name)
{
    auto* fileMenu = window.findChild<QMenu*>(QStringLiteral("file_menu"));
    auto* item = window.findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY(fileMenu && item);
    QMenuBar* bar = window.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(fileMenu->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(fileMenu));
    QTest::mouseClick(fileMenu, Qt::LeftButton, {}, fileMenu->actionGeometry(item).center());
}

// Opens the File menu with the mouse and clicks Print.
inline void clickFilePrint(MainWindow& window)
{
    clickFileItem(window, "mnuPrint");
}

struct MessageSeen
{
    QString title;
    QString text;
    int icon = -1;
    int buttons = 0;
};

// Reads the message box that comes up next and closes it with its OK button.
inline void answerMessage(MessageSeen* seen)
{
    whenModalAppears([seen](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box)
            return;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttons = int(box->buttons().size());
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
}
