#include "frmcalc.h"

#include "appicon.h"
#include "decimalseparator.h"
#include "entrygesture.h"
#include "frmabout.h"
#include "frmcalc_controls.h"
#include "keyfilter.h"
#include "listrow.h"
#include "messagebox.h"
#include "numbertext.h"
#include "userlengthlimit.h"
#include "windowprinter.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <algorithm>
#include <span>
#include <tuple>

namespace {

using frmcalc::Kind;
using frmcalc::Tint;

constexpr int ClientWidth = 7950;   // twips
constexpr int ClientHeight = 5490;  // twips, below the menu bar
constexpr int TimerInterval = 1000; // ms
constexpr int EscapeKeyCode = 27;

QRect pixels(const frmcalc::Twips& box)
{
    return {frmcalc::toPixels(box.left), frmcalc::toPixels(box.top), frmcalc::toPixels(box.width),
            frmcalc::toPixels(box.height)};
}

// The sheet's text: a condensed DejaVu Sans, so that every caption fits the
// box it was drawn for; pixel sizes, because the boxes are given in pixels.
constexpr int SheetPixelSize = 10;
constexpr int FirstRowPixelSize = 13; // the list rows try sizes from here down

QFont sheetFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setStretch(QFont::SemiCondensed);
    font.setWeight(QFont::Normal);
    font.setPixelSize(pixelSize);
    return font;
}

// The largest font of the sheet's family whose line spacing is at most
// `height`, so that the unit labels, one word a line, keep level with the rows.
QFont rowFont(int height)
{
    for (int size = FirstRowPixelSize; size > 1; --size) {
        const QFont font = sheetFont(size);
        if (QFontMetrics(font).lineSpacing() <= height)
            return font;
    }
    return sheetFont(1);
}

QColor tintColour(Tint tint)
{
    switch (tint) {
    case Tint::Input:
        return QColor(255, 0, 0);
    case Tint::Result:
        return QColor(0, 0, 255);
    case Tint::Plain:
        break;
    }
    return {};
}

// The key code the window's key-down handler receives: the code of the key on
// the keyboard, not of the character it types.
int keyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape)
        return EscapeKeyCode;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return 13;
    if (key == Qt::Key_Backspace)
        return 8;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return 9;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return key; // Qt gives letters as upper-case codes, like the keyboard does
    return 0;
}

int shiftStateOf(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

FrmCalc::FrmCalc(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmCalc");
    setWindowTitle(tr("Витковед"));
    setWindowIcon(appIcon());
    // A fixed single border: minimise and close, no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    createWidgets();
    createMenus();
    createConnections();

    Form_Load();
    m_savedDesign = design();
    showRecentFiles();
    setAcceptDrops(true);
    m_timer->start();
}

FrmCalc::~FrmCalc()
{
    qApp->removeEventFilter(this);
}

void FrmCalc::createWidgets()
{
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(frmcalc::toPixels(ClientWidth), frmcalc::toPixels(ClientHeight));
    // The sheet behind the frames: the colour of an inactive window's border,
    // which is the face colour of a window that is not active.
    QPalette sheet = client->palette();
    sheet.setColor(QPalette::Window, sheet.color(QPalette::Inactive, QPalette::Window));
    client->setPalette(sheet);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    // Frames drawn as a plain etched line with the caption on it, so that their
    // inside has the colour of the labels on it.
    QStyle* frameStyle = QStyleFactory::create(QStringLiteral("Windows"));
    if (frameStyle)
        frameStyle->setParent(this);
    else
        frameStyle = style();

    QHash<QString, QWidget*> byName;
    byName.insert("frmCalc", client);

    for (const frmcalc::ControlSpec& control : frmcalc::controls()) {
        QWidget* parent = byName.value(QString::fromLatin1(control.parent));
        Q_ASSERT(parent);
        const char* source = control.text ? control.text : "";
        const QString text = frmcalc::isCaption(control) ? tr(source) : QString::fromUtf8(source);
        QWidget* widget = nullptr;
        switch (control.kind) {
        case Kind::Frame:
            widget = new QGroupBox(text, parent);
            widget->setStyle(frameStyle);
            break;
        case Kind::Label: {
            auto* label = new QLabel(text, parent);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setAutoFillBackground(true);
            widget = label;
            break;
        }
        case Kind::List: {
            auto* list = new QListWidget(parent);
            for (int row = 0; row < SecondaryTable::RowCount; ++row)
                new ListRow(text, list);
            widget = list;
            break;
        }
        case Kind::Field:
            widget = new QLineEdit(text, parent);
            break;
        }
        widget->setObjectName(QString::fromLatin1(control.name));
        widget->setGeometry(pixels(control.box));
        if (control.tint != Tint::Plain) {
            QPalette palette = widget->palette();
            palette.setColor(widget->foregroundRole(), tintColour(control.tint));
            palette.setColor(QPalette::Text, tintColour(control.tint));
            widget->setPalette(palette);
        }
        if (control.toolTip)
            widget->setToolTip(tr(control.toolTip));
        if (control.accessibleName)
            widget->setAccessibleName(tr(control.accessibleName));
        byName.insert(widget->objectName(), widget);
    }

    for (const frmcalc::MaxLength& limit : frmcalc::maxLengths())
        new UserLengthLimit(qobject_cast<QLineEdit*>(byName.value(limit.field)), limit.length);

    for (const frmcalc::Overlap& overlap : frmcalc::overlaps())
        byName.value(overlap.over)->raise();
    for (QWidget* widget : std::as_const(byName))
        if (qobject_cast<QListWidget*>(widget) || qobject_cast<QLineEdit*>(widget))
            widget->raise();

    const auto order = frmcalc::tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(byName.value(order[i - 1]), byName.value(order[i]));

    const auto find = [&byName]<typename T>(T*& member, const char* name) {
        member = qobject_cast<T*>(byName.value(QString::fromLatin1(name)));
        Q_ASSERT(member);
    };
    find(m_lists[static_cast<int>(Column::U)], "lstU");
    find(m_lists[static_cast<int>(Column::I)], "lstI");
    find(m_lists[static_cast<int>(Column::W2)], "lstW2");
    find(m_lists[static_cast<int>(Column::Q2)], "lstQ2");
    find(m_lists[static_cast<int>(Column::D2)], "lstD2");
    find(m_txtU1, "txtU1");
    find(m_txtSc, "txtSc");
    find(m_txtSo, "txtSo");
    find(m_frame2, "Frame2");
    find(m_lblP, "lblP");
    find(m_lblScSo, "lblScSo");
    find(m_lblUserScSo, "lblUserScSo");
    find(m_lblI1, "lblI1");
    find(m_lblW1, "lblW1");
    find(m_lblQ1, "lblQ1");
    find(m_lblD1, "lblD1");

    applyFonts(client);
    m_timer = new QTimer(this);
    m_timer->setObjectName("Timer");
    m_timer->setInterval(TimerInterval);

    list(Column::U)->setFocus();
}

void FrmCalc::applyFonts(QWidget* client)
{
    const QFont regular = sheetFont(SheetPixelSize);
    client->setFont(regular);

    // The Frame2 caption is bold; what it holds keeps the regular font and its
    // own text colour when the caption changes colour.
    QFont caption(QStringLiteral("MS Sans Serif"));
    caption.setStyleHint(QFont::SansSerif);
    caption.setPointSizeF(8.25);
    caption.setWeight(QFont::Bold);
    m_frame2->setFont(caption);
    for (QWidget* child : m_frame2->findChildren<QWidget*>()) {
        child->setFont(regular);
        QPalette palette = child->palette();
        palette.setColor(QPalette::WindowText, palette.color(QPalette::WindowText));
        child->setPalette(palette);
    }

    // Ten rows fill a list's inside exactly; the row height is also the line
    // height of the unit labels beside the lists.
    QListWidget* first = list(Column::U);
    const int inside = first->height() - 2 * first->frameWidth();
    const QFont rows = rowFont(inside / SecondaryTable::RowCount);
    const int rowHeight = QFontMetrics(rows).lineSpacing();
    for (QListWidget* column : m_lists) {
        column->setFont(rows);
        column->setUniformItemSizes(true);
        for (int row = 0; row < column->count(); ++row)
            column->item(row)->setSizeHint(QSize(0, rowHeight));
    }
    for (const char* name : frmcalc::unitLabels()) {
        auto* label = findChild<QLabel*>(QString::fromLatin1(name));
        label->setFont(rows);
        // Its first line stands level with the first row, inside the list's
        // frame, as far as the label's box leaves room for the tenth line.
        const int room = label->height() - SecondaryTable::RowCount * rowHeight;
        label->setContentsMargins(0, std::clamp(room, 0, first->frameWidth()), 0, 0);
    }
}

void FrmCalc::createMenus()
{
    // clang-format off
    struct Item
    {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        QAction* FrmCalc::*action;
    };
    const Item fileItems[] = {
        {"mnuNew", QT_TR_NOOP("&Новый"), QKeySequence(Qt::CTRL | Qt::Key_N), &FrmCalc::m_mnuNew},
        {"mnuOpen", QT_TR_NOOP("&Открыть…"), QKeySequence(Qt::CTRL | Qt::Key_O), &FrmCalc::m_mnuOpen},
        {"mnuSave", QT_TR_NOOP("&Сохранить"), QKeySequence(Qt::CTRL | Qt::Key_S), &FrmCalc::m_mnuSave},
        {"mnuSaveAs", QT_TR_NOOP("Сохранить &как…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &FrmCalc::m_mnuSaveAs},
        {nullptr, nullptr, {}, nullptr}, // the recent files
        {"mnuExportPdf", QT_TR_NOOP("Экспорт отчета в &PDF…"), {}, &FrmCalc::m_mnuExportPdf},
        {"mnuPrintReport", QT_TR_NOOP("Печать &отчета"), {}, &FrmCalc::m_mnuPrintReport},
        {"mnuPrint", QT_TR_NOOP("&Печать"), {}, &FrmCalc::m_mnuPrint},
        {nullptr, nullptr, {}, nullptr},
        {"mnuExit", QT_TR_NOOP("В&ыход"), QKeySequence(Qt::CTRL | Qt::Key_Q), &FrmCalc::m_mnuExit},
    };
    const Item calcItems[] = {
        {"mnuCore", QT_TR_NOOP("&Сердечник…"), QKeySequence(Qt::Key_F2), &FrmCalc::m_mnuCore},
        {"mnuWinding", QT_TR_NOOP("&Намотка…"), QKeySequence(Qt::Key_F3), &FrmCalc::m_mnuWinding},
    };
    const Item helpItems[] = {
        {"mnuAbout", QT_TR_NOOP("О программе"), QKeySequence(Qt::Key_F1), &FrmCalc::m_mnuAbout},
    };
    // clang-format on
    const auto fill = [this](QMenu* menu, const auto& items) {
        for (const Item& item : items) {
            if (!item.name) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(tr(item.caption));
            action->setProperty(frmcalc::SourceText, item.caption);
            action->setObjectName(QString::fromLatin1(item.name));
            action->setShortcut(item.shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
            this->*item.action = action;
        }
    };

    const auto addMenu = [this](QMenu* parent, const char* name, const char* title) {
        QMenu* menu = parent ? parent->addMenu(tr(title)) : menuBar()->addMenu(tr(title));
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setProperty(frmcalc::SourceText, title);
        return menu;
    };
    QMenu* fileMenu = addMenu(nullptr, "file_menu", QT_TR_NOOP("&Файл"));
    fill(fileMenu, std::span(fileItems).first(4));
    m_mnuRecent = addMenu(fileMenu, "mnuRecent", QT_TR_NOOP("Последние файлы"));
    fileMenu->addSeparator();
    fill(fileMenu, std::span(fileItems).subspan(5));

    fill(addMenu(nullptr, "mnuCalc", QT_TR_NOOP("&Расчет")), calcItems);

    QMenu* helpMenu = addMenu(nullptr, "mnuHelp", QT_TR_NOOP("По&мощь"));
    fill(helpMenu, helpItems);
    // Named in both languages, so that a user finds it in either.
    QMenu* languageMenu = helpMenu->addMenu(QStringLiteral("Язык / Language"));
    languageMenu->setObjectName("mnuLanguage");
    auto* languages = new QActionGroup(languageMenu);
    for (auto [action, name, caption] :
         {std::tuple{&m_mnuRussian, "mnuRussian", QStringLiteral("Русский")},
          std::tuple{&m_mnuEnglish, "mnuEnglish", QStringLiteral("English")}}) {
        *action = languageMenu->addAction(caption);
        (*action)->setObjectName(QString::fromLatin1(name));
        (*action)->setCheckable(true);
        languages->addAction(*action);
    }
    showLanguage();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FrmCalc::createConnections()
{
    connect(m_mnuNew, &QAction::triggered, this, &FrmCalc::mnuNew_Click);
    connect(m_mnuOpen, &QAction::triggered, this, &FrmCalc::mnuOpen_Click);
    connect(m_mnuSave, &QAction::triggered, this, &FrmCalc::mnuSave_Click);
    connect(m_mnuSaveAs, &QAction::triggered, this, &FrmCalc::mnuSaveAs_Click);
    connect(m_mnuRecent, &QMenu::triggered, this, &FrmCalc::mnuRecent_Click);
    connect(m_mnuExportPdf, &QAction::triggered, this, &FrmCalc::mnuExportPdf_Click);
    connect(m_mnuPrintReport, &QAction::triggered, this, &FrmCalc::mnuPrintReport_Click);
    connect(m_mnuPrint, &QAction::triggered, this, &FrmCalc::mnuPrint_Click);
    connect(m_mnuExit, &QAction::triggered, this, &FrmCalc::mnuExit_Click);
    connect(m_mnuAbout, &QAction::triggered, this, &FrmCalc::mnuAbout_Click);
    connect(m_mnuCore, &QAction::triggered, this, &FrmCalc::mnuCore_Click);
    connect(m_mnuWinding, &QAction::triggered, this, &FrmCalc::mnuWinding_Click);
    connect(m_mnuRussian, &QAction::triggered, this, &FrmCalc::mnuRussian_Click);
    connect(m_mnuEnglish, &QAction::triggered, this, &FrmCalc::mnuEnglish_Click);
    connect(m_timer, &QTimer::timeout, this, &FrmCalc::Timer_Timer);
    // Every character typed into a number field passes its KeyPress handler.
    new KeyPressFilter(m_txtU1, [this](int code) { return txtU1_KeyPress(code); });
    new KeyPressFilter(m_txtSc, [this](int code) { return txtSc_KeyPress(code); });
    new KeyPressFilter(m_txtSo, [this](int code) { return txtSo_KeyPress(code); });
    connect(m_txtU1, &QLineEdit::textChanged, this, &FrmCalc::txtU1_Change);
    for (QLineEdit* field : {m_txtSc, m_txtSo}) {
        connect(field, &QLineEdit::textChanged, this, &FrmCalc::dropCoreUnlessItsTexts);
        connect(field, &QLineEdit::textEdited, this, [this] { m_core.reset(); });
    }
    for (QLineEdit* field : {m_txtU1, m_txtSc, m_txtSo})
        connect(field, &QLineEdit::textChanged, this, &FrmCalc::updateTitle);
    // A row chosen in lstU or lstI opens its entry dialog once the list has
    // finished with the event that chose it.
    const auto entry = [this](Column column, void (FrmCalc::*handler)()) {
        auto* gesture = new EntryGesture(list(column));
        connect(list(column), &QListWidget::itemSelectionChanged, gesture,
                &EntryGesture::selectionChanged);
        connect(gesture, &EntryGesture::chosen, this, handler, Qt::QueuedConnection);
    };
    entry(Column::U, &FrmCalc::lstU_Click);
    entry(Column::I, &FrmCalc::lstI_Click);
    // Key preview: every key press inside this window reaches Form_KeyDown first.
    qApp->installEventFilter(this);
}

void FrmCalc::Form_Load()
{
    m_values.Divider = 46; // the full stop
}

void FrmCalc::Form_KeyDown(int KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode != EscapeKeyCode)
        return;
    closeAbout();
    close();
    QCoreApplication::quit(); // reached only if the window did not close
}

void FrmCalc::Form_Unload()
{
    closeAbout();
    QCoreApplication::quit();
}

void FrmCalc::closeAbout()
{
    if (m_about)
        m_about->close();
}

void FrmCalc::mnuPrint_Click()
{
    // The window and its values stay as they are, whatever the printer says.
    reportPrinting(PrintWidgetImage(*this), tr("Ошибка принтера: окно не напечатано."));
}

// Says what kept a print job from the printer; nothing when it got there.
void FrmCalc::reportPrinting(PrintOutcome outcome, const QString& failure)
{
    switch (outcome) {
    case PrintOutcome::Printed:
        return;
    case PrintOutcome::NoPrinter:
        ShowMessage(this, tr("Принтер не установлен: печать невозможна."), QMessageBox::Warning);
        return;
    case PrintOutcome::CannotStart:
    case PrintOutcome::JobFailed:
        ShowMessage(this, failure, QMessageBox::Warning);
        return;
    }
}

// The About window is created after the main window is disabled, so as a
// child window it stays enabled; its Ok enables the main window again.
void FrmCalc::mnuAbout_Click()
{
    if (m_about && m_about->isVisible())
        return;
    setEnabled(false);
    m_about = new FrmAbout(this);
    m_about->show();
}
int FrmCalc::txtU1_KeyPress(int KeyAscii)
{
    return FilterNumericKey(KeyAscii, m_values.Divider);
}
int FrmCalc::txtSc_KeyPress(int KeyAscii)
{
    return FilterNumericKey(KeyAscii, m_values.Divider);
}
int FrmCalc::txtSo_KeyPress(int KeyAscii)
{
    return FilterNumericKey(KeyAscii, m_values.Divider);
}
// The primary voltage never stays at a text that reads as 0 or less. Setting
// the text runs this once more, which finds 220 and stops.
void FrmCalc::txtU1_Change()
{
    if (ParseNumber(m_txtU1->text().toStdString()) > 0)
        return;
    UserLengthLimit::setProgramText(m_txtU1, QStringLiteral("220"));
}

bool FrmCalc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this &&
        dropFile(event))
        return true;
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // A key press goes first to the focused control and then, if that
        // ignores it, up to its parents; the window sees it once, at the first.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        if (widget == target && widget->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            const int code = keyCodeOf(key);
            Form_KeyDown(code, shiftStateOf(key));
            if (code == EscapeKeyCode)
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// A .vitkoved file dropped anywhere on the window opens, fields and lists
// included, which would otherwise take the file's name as text.
bool FrmCalc::dropFile(QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    const QList<QUrl> urls = drop->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile() ||
        QFileInfo(urls.first().toLocalFile()).suffix().compare("vitkoved", Qt::CaseInsensitive))
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        const QString path = urls.first().toLocalFile();
        // The dragging program waits for the drop to end; the file opens after.
        QMetaObject::invokeMethod(
            this,
            [this, path] {
                if (keepChangesFirst())
                    openFile(path);
            },
            Qt::QueuedConnection);
    }
    return true;
}

void FrmCalc::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

SecondaryTable FrmCalc::readTable() const
{
    SecondaryTable table;
    for (int row = 0; row < SecondaryTable::RowCount; ++row)
        for (int column = 0; column < SecondaryTable::ColumnCount; ++column)
            table.cells[row][column] = m_lists[column]->item(row)->text().toStdString();
    return table;
}

void FrmCalc::showTable(const SecondaryTable& table)
{
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        for (int column = 0; column < SecondaryTable::ColumnCount; ++column) {
            QListWidgetItem* item = m_lists[column]->item(row);
            const QString text = QString::fromStdString(table.cells[row][column]);
            if (item->text() != text)
                item->setText(text);
        }
    }
}

char FrmCalc::decimalSeparator() const
{
    return LocaleDecimalSeparator();
}
