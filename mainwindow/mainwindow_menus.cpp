// The menus of the main window, built from their tables.

#include "mainwindow.h"
#include "mainwindow_controls.h"

#include <QAction>
#include <QActionGroup>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <span>
#include <tuple>

// One row of a menu table. A null name makes the row a separator; the caption is the untranslated
// source text, which addMenuItems both translates and stores for later language changes.
struct MainWindow::MenuItem
{
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    // A pointer to a member, not to an action: the row says which field of the window receives the
    // action, and addMenuItems fills it through `this`.
    QAction* MainWindow::*action;
};

// The tables only mark their captions for translation with QT_TR_NOOP; tr is applied when the
// actions are made. Menus appear in the order of the addMenu calls.
void MainWindow::createMenus()
{
    // clang-format off
    const MenuItem fileItems[] = {
        {"mnuNew", QT_TR_NOOP("&Новый"), QKeySequence(Qt::CTRL | Qt::Key_N), &MainWindow::m_mnuNew},
        {"mnuOpen", QT_TR_NOOP("&Открыть…"), QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::m_mnuOpen},
        {"mnuSave", QT_TR_NOOP("&Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::m_mnuSave},
        {"mnuSaveAs", QT_TR_NOOP("Сохранить &как…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &MainWindow::m_mnuSaveAs},
        {nullptr, nullptr, {}, nullptr}, // the recent files
        {"mnuExportPdf", QT_TR_NOOP("Экспорт отчета в &PDF…"), {}, &MainWindow::m_mnuExportPdf},
        {"mnuPrintReport", QT_TR_NOOP("Печать &отчета"), {}, &MainWindow::m_mnuPrintReport},
        {"mnuCard", QT_TR_NOOP("Ка&рта намотки…"), {}, &MainWindow::m_mnuCard},
        {"mnuPrint", QT_TR_NOOP("&Печать"), {}, &MainWindow::m_mnuPrint},
        {nullptr, nullptr, {}, nullptr},
        {"mnuExit", QT_TR_NOOP("В&ыход"), QKeySequence(Qt::CTRL | Qt::Key_Q), &MainWindow::m_mnuExit},
    };
    const MenuItem editItems[] = {
        {"mnuUndo", QT_TR_NOOP("&Отменить"), QKeySequence(Qt::CTRL | Qt::Key_Z), &MainWindow::m_mnuUndo},
        {"mnuRedo", QT_TR_NOOP("&Повторить"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &MainWindow::m_mnuRedo},
    };
    const MenuItem calcItems[] = {
        {"mnuCore", QT_TR_NOOP("&Сердечник…"), QKeySequence(Qt::Key_F2), &MainWindow::m_mnuCore},
        {"mnuWinding", QT_TR_NOOP("&Намотка…"), QKeySequence(Qt::Key_F3), &MainWindow::m_mnuWinding},
        {"mnuConditions", QT_TR_NOOP("&Условия расчета…"), QKeySequence(Qt::Key_F4), &MainWindow::m_mnuConditions},
        {"mnuRectifier", QT_TR_NOOP("&Выпрямитель…"), QKeySequence(Qt::Key_F5), &MainWindow::m_mnuRectifier},
        {"mnuDesignSupply", QT_TR_NOOP("Рассчитать &блок питания"), QKeySequence(Qt::CTRL | Qt::Key_D), &MainWindow::m_mnuDesignSupply},
    };
    const MenuItem helpItems[] = {
        // About keeps the first place, where Alt+М and Enter find it.
        {"mnuAbout", QT_TR_NOOP("О программе"), QKeySequence(Qt::Key_F1), &MainWindow::m_mnuAbout},
        {"mnuGuide", QT_TR_NOOP("&Руководство"), QKeySequence(Qt::SHIFT | Qt::Key_F1), &MainWindow::m_mnuGuide},
    };
    // clang-format on
    QMenu* fileMenu = addMenu(nullptr, "file_menu", QT_TR_NOOP("&Файл"));
    // Rows 0 to 3, New to Save As. Row 4 only holds the place of the recent files submenu and is
    // passed over, as the next part starts at row 5, Export to PDF. A row added or removed above
    // the placeholder must change both numbers.
    addMenuItems(fileMenu, std::span(fileItems).first(4));
    m_mnuRecent = addMenu(fileMenu, "mnuRecent", QT_TR_NOOP("Последние файлы"));
    fileMenu->addSeparator();
    addMenuItems(fileMenu, std::span(fileItems).subspan(5));

    addMenuItems(addMenu(nullptr, "mnuEdit", QT_TR_NOOP("&Правка")), editItems);
    addMenuItems(addMenu(nullptr, "mnuCalc", QT_TR_NOOP("&Расчет")), calcItems);

    QMenu* helpMenu = addMenu(nullptr, "mnuHelp", QT_TR_NOOP("По&мощь"));
    addMenuItems(helpMenu, helpItems);
    // Added after the table's items, so that About stays first.
    createLanguageMenu(helpMenu);

    // The window is held at its layout's size hint: the user cannot resize it, and it adapts when
    // captions of another language need more or less room.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// A menu of the menu bar, or a submenu of `parent`, titled in the language in use.
QMenu* MainWindow::addMenu(QMenu* parent, const char* name, const char* title)
{
    QMenu* menu = parent ? parent->addMenu(tr(title)) : menuBar()->addMenu(tr(title));
    menu->setObjectName(QString::fromLatin1(name));
    // The title is shown by the menu's own action, so the source goes there, where retranslate
    // looks. QVariant stores the char pointer as a string read as UTF-8, and toByteArray gives the
    // same bytes back as the key for tr.
    menu->menuAction()->setProperty(frmcalc::SourceText, title);
    return menu;
}

// The items, a separator where an item has no name.
void MainWindow::addMenuItems(QMenu* menu, std::span<const MenuItem> items)
{
    for (const MenuItem& item : items) {
        if (!item.name) {
            menu->addSeparator();
            continue;
        }
        // The menu owns the action; the window's field is only a pointer to it.
        QAction* action = menu->addAction(tr(item.caption));
        action->setProperty(frmcalc::SourceText, item.caption);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.shortcut);
        // The keys work while the window is active, without the menu being open.
        action->setShortcutContext(Qt::WindowShortcut);
        this->*item.action = action;
    }
}

// These two captions get no SourceText, so retranslate leaves each language under its own name.
void MainWindow::createLanguageMenu(QMenu* helpMenu)
{
    // Named in both languages, so that a user finds it in either.
    QMenu* languageMenu = helpMenu->addMenu(QStringLiteral("Язык / Language"));
    languageMenu->setObjectName("mnuLanguage");
    // An action group is exclusive by default, so just one of the two languages is checked at a
    // time.
    auto* languages = new QActionGroup(languageMenu);
    // The tuples hold the addresses of the window's fields, so the assignment through `action`
    // sets the field itself.
    for (auto [action, name, caption] :
         {std::tuple{&m_mnuRussian, "mnuRussian", QStringLiteral("Русский")},
          std::tuple{&m_mnuEnglish, "mnuEnglish", QStringLiteral("English")}}) {
        *action = languageMenu->addAction(caption);
        (*action)->setObjectName(QString::fromLatin1(name));
        (*action)->setCheckable(true);
        languages->addAction(*action);
    }
    // Only possible once both actions exist, since showLanguage uses one of them without a null
    // check.
    showLanguage();
}
