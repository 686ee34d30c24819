#include "mainwindow.h"

#include "aboutwindow.h"
#include "appicon.h"
#include "decimalseparator.h"
#include "entrygesture.h"
#include "keyfilter.h"
#include "listrow.h"
#include "mainwindow_controls.h"
#include "numbertext.h"
#include "textcolour.h"
#include "twips.h"
#include "userlengthlimit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSessionManager>
#include <QStyleFactory>
#include <QTimer>
#include <QUndoStack>

namespace {

using frmcalc::Kind;
using frmcalc::Tint;

constexpr int ClientWidth = 7950;   // twips
constexpr int ClientHeight = 5490;  // twips, below the menu bar
constexpr int TimerInterval = 1000; // ms
constexpr int EscapeKeyCode = 27;

QColor tintColour(Tint tint)
{
    switch (tint) {
    case Tint::Input:
        return RedText;
    case Tint::Result:
        return BlueText;
    case Tint::Plain:
        break;
    }
    return {};
}
} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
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
    showRecentFiles();
    setAcceptDrops(true);
    m_timer->start();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
}

void MainWindow::createWidgets()
{
    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(TwipsToPixels(ClientWidth), TwipsToPixels(ClientHeight));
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
        QWidget* widget = createControl(control, parent, frameStyle);
        byName.insert(widget->objectName(), widget);
    }
    arrangeControls(byName);
    findControls(byName);

    applyFonts(client);
    m_timer = new QTimer(this);
    m_timer->setObjectName("Timer");
    m_timer->setInterval(TimerInterval);

    list(Column::U)->setFocus();
}

// One control of the table, with its text, place, colour and tool tip.
QWidget* MainWindow::createControl(const frmcalc::ControlSpec& control, QWidget* parent,
                                   QStyle* frameStyle)
{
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
    widget->setGeometry(
        TwipsRect(control.box.left, control.box.top, control.box.width, control.box.height));
    if (control.tint != Tint::Plain)
        SetTextColour(widget, tintColour(control.tint));
    if (control.toolTip)
        widget->setToolTip(tr(control.toolTip));
    if (control.accessibleName)
        widget->setAccessibleName(tr(control.accessibleName));
    return widget;
}

// The fields' lengths, which label is drawn over which, and the tab order.
void MainWindow::arrangeControls(const QHash<QString, QWidget*>& byName)
{
    for (const frmcalc::MaxLength& limit : frmcalc::maxLengths())
        new UserLengthLimit(qobject_cast<QLineEdit*>(byName.value(limit.field)), limit.length);

    for (const frmcalc::Overlap& overlap : frmcalc::overlaps())
        byName.value(overlap.over)->raise();
    for (QWidget* widget : byName)
        if (qobject_cast<QListWidget*>(widget) || qobject_cast<QLineEdit*>(widget))
            widget->raise();

    const auto order = frmcalc::tabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(byName.value(order[i - 1]), byName.value(order[i]));
}

void MainWindow::findControls(const QHash<QString, QWidget*>& byName)
{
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
    find(m_coreFrame, "Frame2");
    find(m_lblP, "lblP");
    find(m_lblScSo, "lblScSo");
    find(m_lblUserScSo, "lblUserScSo");
    find(m_lblI1, "lblI1");
    find(m_lblW1, "lblW1");
    find(m_lblQ1, "lblQ1");
    find(m_lblD1, "lblD1");
}

void MainWindow::createConnections()
{
    connect(m_mnuNew, &QAction::triggered, this, &MainWindow::mnuNew_Click);
    connect(m_mnuOpen, &QAction::triggered, this, &MainWindow::mnuOpen_Click);
    connect(m_mnuSave, &QAction::triggered, this, &MainWindow::mnuSave_Click);
    connect(m_mnuSaveAs, &QAction::triggered, this, &MainWindow::mnuSaveAs_Click);
    connect(m_mnuRecent, &QMenu::triggered, this, &MainWindow::mnuRecent_Click);
    connect(m_mnuExportPdf, &QAction::triggered, this, &MainWindow::mnuExportPdf_Click);
    connect(m_mnuCard, &QAction::triggered, this, &MainWindow::mnuCard_Click);
    connect(m_mnuDesignSupply, &QAction::triggered, this, &MainWindow::mnuDesignSupply_Click);
    connect(m_mnuPrintReport, &QAction::triggered, this, &MainWindow::mnuPrintReport_Click);
    connect(m_mnuPrint, &QAction::triggered, this, &MainWindow::mnuPrint_Click);
    connect(m_mnuExit, &QAction::triggered, this, &MainWindow::mnuExit_Click);
    connect(m_mnuGuide, &QAction::triggered, this, &MainWindow::mnuGuide_Click);
    connect(m_mnuAbout, &QAction::triggered, this, &MainWindow::mnuAbout_Click);
    connect(m_mnuCore, &QAction::triggered, this, &MainWindow::mnuCore_Click);
    connect(m_mnuWinding, &QAction::triggered, this, &MainWindow::mnuWinding_Click);
    connect(m_mnuConditions, &QAction::triggered, this, &MainWindow::mnuConditions_Click);
    connect(m_mnuRectifier, &QAction::triggered, this, &MainWindow::mnuRectifier_Click);
    connect(m_mnuRussian, &QAction::triggered, this, &MainWindow::mnuRussian_Click);
    connect(m_mnuEnglish, &QAction::triggered, this, &MainWindow::mnuEnglish_Click);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::Timer_Timer);
    // Every character typed into a number field passes its KeyPress handler.
    new KeyPressFilter(m_txtU1, [this](int code) { return txtU1_KeyPress(code); });
    new KeyPressFilter(m_txtSc, [this](int code) { return txtSc_KeyPress(code); });
    new KeyPressFilter(m_txtSo, [this](int code) { return txtSo_KeyPress(code); });
    connect(m_txtU1, &QLineEdit::textChanged, this, &MainWindow::txtU1_Change);
    // The document follows every change of the fields' texts; the title
    // follows the document.
    for (QLineEdit* field : {m_txtU1, m_txtSc, m_txtSo})
        connect(field, &QLineEdit::textChanged, this, [this, field] { fieldChanged(field); });
    connect(&m_document, &DesignDocument::changed, this, &MainWindow::updateTitle);
    connect(&m_document, &DesignDocument::changed, this, &MainWindow::showCoreCaption);
    connect(&m_document, &DesignDocument::changed, this, &MainWindow::showRefilledRows);
    connect(&m_document, &DesignDocument::restored, this, &MainWindow::showRestoredDesign);
    QUndoStack* undo = m_document.undoStack();
    connect(m_mnuUndo, &QAction::triggered, undo, &QUndoStack::undo);
    connect(m_mnuRedo, &QAction::triggered, undo, &QUndoStack::redo);
    connect(undo, &QUndoStack::canUndoChanged, m_mnuUndo, &QAction::setEnabled);
    connect(undo, &QUndoStack::canRedoChanged, m_mnuRedo, &QAction::setEnabled);
    m_mnuUndo->setEnabled(false);
    m_mnuRedo->setEnabled(false);
    // A row chosen in lstU or lstI opens its entry dialog once the list has
    // finished with the event that chose it.
    const auto entry = [this](Column column, void (MainWindow::*handler)()) {
        auto* gesture = new EntryGesture(list(column));
        connect(list(column), &QListWidget::itemSelectionChanged, gesture,
                &EntryGesture::selectionChanged);
        connect(gesture, &EntryGesture::chosen, this, handler, Qt::QueuedConnection);
    };
    entry(Column::U, &MainWindow::lstU_Click);
    entry(Column::I, &MainWindow::lstI_Click);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::commitData);
    // Key preview: every key press inside this window reaches Form_KeyDown first.
    qApp->installEventFilter(this);
}

void MainWindow::Form_Load()
{
    m_divider = FullStopCode;
}

void MainWindow::Form_KeyDown(int KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    if (KeyCode != EscapeKeyCode)
        return;
    // Closing runs Form_Unload, which ends the program; a design with unsaved
    // changes is asked about first, and the program goes on if the user keeps it.
    if (close())
        QCoreApplication::quit();
}

void MainWindow::Form_Unload()
{
    closeAbout();
    QCoreApplication::quit();
}

void MainWindow::closeAbout()
{
    if (m_about)
        m_about->close();
}

// The About window is created after the main window is disabled, so as a
// child window it stays enabled; its Ok enables the main window again.
void MainWindow::mnuAbout_Click()
{
    if (m_about && m_about->isVisible())
        return;
    setEnabled(false);
    m_about = new AboutWindow(this);
    m_about->show();
}
int MainWindow::txtU1_KeyPress(int KeyAscii)
{
    return FilterNumericKey(KeyAscii, m_divider);
}
int MainWindow::txtSc_KeyPress(int KeyAscii)
{
    return FilterNumericKey(KeyAscii, m_divider);
}
int MainWindow::txtSo_KeyPress(int KeyAscii)
{
    return FilterNumericKey(KeyAscii, m_divider);
}
// The primary voltage never stays at a text that reads as 0 or less. Setting
// the text runs this once more, which finds 220 and stops.
void MainWindow::txtU1_Change()
{
    if (ParseNumber(m_txtU1->text().toStdString()) > 0)
        return;
    UserLengthLimit::setProgramText(m_txtU1, QStringLiteral("220"));
    // Selected, so that the next digit typed takes its place rather than
    // joining it.
    m_txtU1->selectAll();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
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
            const int code = KeyDownCode(*key);
            Form_KeyDown(code, ShiftState(*key));
            if (code == EscapeKeyCode)
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Every way of closing the window comes here: Esc, Exit, the close box, the
// window menu and the end of the session. Nothing is asked about a design
// that is saved, or was never changed.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!keepChangesFirst(Replacement::Quit)) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
}

void MainWindow::commitData(QSessionManager& manager)
{
    if (!manager.allowsInteraction())
        return; // nothing can be asked; the design stays as it was last saved
    const bool letGo = keepChangesFirst(Replacement::Quit);
    manager.release();
    if (!letGo)
        manager.cancel();
}

char MainWindow::decimalSeparator() const
{
    return LocaleDecimalSeparator();
}
