// The File menu: designs kept in files, the report as a PDF, and the end of the
// program, which asks first about a design with unsaved changes.

#include "designfile.h"
#include "designreport.h"
#include "mainwindow.h"
#include "messagebox.h"
#include "recentfiles.h"
#include "windingcard.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Without the dot, which withSuffix adds. designFilter, dropFile and the name suggested in
// mnuSaveAs_Click spell the same suffix out themselves, so a change here has to be made there too.
const QString DesignSuffix = QStringLiteral("vitkoved");
const QString LastFolderKey = QStringLiteral("lastFolder");
const QString PdfSuffix = QStringLiteral("pdf");

QString withSuffix(QString path, const QString& suffix)
{
    // Only the last suffix counts, in any case: "a.VITKOVED" stays, "a.b" becomes "a.b.vitkoved".
    // An empty path, from a cancelled dialog, stays empty so that the callers can still tell.
    if (!path.isEmpty() && QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        path += u'.' + suffix;
    return path;
}

} // namespace

QString MainWindow::designFilter()
{
    return tr("Расчеты Витковеда (*.vitkoved)");
}

QString MainWindow::startFolder()
{
    // The remembered folder may have been deleted or unplugged since; then the dialogs start in
    // the documents folder.
    const QString last = QSettings().value(LastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Does not ask about unsaved changes: mnuOpen_Click, mnuRecent_Click and dropFile call
// keepChangesFirst before it. The file is read in full before the window is touched, so one that
// fails leaves the present design and its name in place.
bool MainWindow::openFile(const QString& path)
{
    const DesignRead read = LoadDesignFile(path);
    if (!read.design) {
        ShowMessage(this, read.problem, QMessageBox::Warning);
        return false;
    }
    // The design goes in first, because rememberFile ties the path to whatever design the document
    // holds at that moment.
    applyDesign(*read.design);
    rememberFile(QFileInfo(path).absoluteFilePath());
    return true;
}

bool MainWindow::saveTo(const QString& path, const Design& design)
{
    // The problem text is empty on success. After a failure rememberFile is not reached, so the
    // document keeps its old name and its unsaved state, which keepChangesFirst relies on.
    const QString problem = SaveDesignFile(path, design);
    if (!problem.isEmpty()) {
        ShowMessage(this, problem, QMessageBox::Warning);
        return false;
    }
    rememberFile(QFileInfo(path).absoluteFilePath());
    return true;
}

// The design now in the window is the one in this file.
void MainWindow::rememberFile(const QString& path)
{
    m_document.setSaved(path);
    // An empty path stands for a design without a file, a new one or an example: it enters neither
    // the recent files nor the last folder.
    if (!path.isEmpty()) {
        RecentFiles::add(path);
        QSettings().setValue(LastFolderKey, QFileInfo(path).absolutePath());
    }
    showRecentFiles();
    updateTitle();
}

void MainWindow::updateTitle()
{
    // A design without a file never shows the modified mark, even when it has changes.
    if (m_document.fileName().isEmpty()) {
        setWindowTitle(tr("Витковед"));
        setWindowModified(false);
        return;
    }
    // While a row does not read, the title stays as it was.
    if (unreadRow())
        return;
    // Qt puts the modified mark where [*] stands, so the title with the placeholder is set before
    // the flag.
    setWindowTitle(tr("%1[*] — Витковед").arg(QFileInfo(m_document.fileName()).fileName()));
    setWindowModified(m_document.modified());
}

// Before another design replaces this one: true when the user lets it go,
// saved or not.
bool MainWindow::keepChangesFirst(Replacement replacement)
{
    // A row that does not read counts as something to lose, even if the document itself is
    // unmodified.
    if (!unreadRow() && !m_document.modified())
        return true;
    const QString text =
        !m_document.fileName().isEmpty()
            ? tr("Сохранить изменения в «%1»?").arg(QFileInfo(m_document.fileName()).fileName())
        : replacement == Replacement::New ? tr("Сохранить этот расчет перед тем, как начать новый?")
        : replacement == Replacement::Quit
            ? tr("Сохранить этот расчет перед выходом?")
            : tr("Сохранить этот расчет перед тем, как открыть другой?");
    QMessageBox box(QMessageBox::Question, ApplicationTitle, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        mnuSave_Click();
        // mnuSave_Click returns nothing, so its outcome is read from the state: a cancelled file
        // dialog, a failed write or an unreadable row leaves one of these conditions true, and the
        // design is not replaced.
        return !unreadRow() && !m_document.modified();
    case QMessageBox::Discard:
        return true;
    // Cancel, and also Escape or closing the box.
    default:
        return false;
    }
}

void MainWindow::showRecentFiles()
{
    m_mnuRecent->clear();
    const QStringList paths = RecentFiles::list();
    for (int i = 0; i < paths.size(); ++i) {
        QAction* item = m_mnuRecent->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(paths[i]).fileName()));
        // The item's text has only the file name; mnuRecent_Click takes the full path from here.
        item->setData(paths[i]);
        item->setToolTip(QDir::toNativeSeparators(paths[i]));
        item->setStatusTip(item->toolTip());
    }
    m_mnuRecent->setEnabled(!paths.isEmpty());
}

void MainWindow::mnuNew_Click()
{
    if (!keepChangesFirst(Replacement::New))
        return;
    applyDesign(Design{});
    rememberFile(QString());
}

void MainWindow::mnuOpen_Click()
{
    if (!keepChangesFirst())
        return;
    // The question about changes came first, so cancelling this dialog still leaves the present
    // design in the window.
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Открыть расчет"), startFolder(), designFilter());
    if (!path.isEmpty())
        openFile(path);
}

void MainWindow::mnuSave_Click()
{
    if (m_document.fileName().isEmpty()) {
        mnuSaveAs_Click();
        return;
    }
    if (const std::optional<Design> now = readableDesign())
        saveTo(m_document.fileName(), *now);
}

void MainWindow::mnuSaveAs_Click()
{
    // Checked before the dialog, so that nobody picks a name for a design that cannot be saved.
    const std::optional<Design> now = readableDesign();
    if (!now)
        return;
    const QString suggested = m_document.fileName().isEmpty()
                                  ? QDir(startFolder()).filePath(tr("трансформатор.vitkoved"))
                                  : m_document.fileName();
    const QString path = withSuffix(
        QFileDialog::getSaveFileName(this, tr("Сохранить расчет"), suggested, designFilter()),
        DesignSuffix);
    if (!path.isEmpty())
        saveTo(path, *now);
}

void MainWindow::mnuRecent_Click(QAction* item)
{
    // A copy, because showRecentFiles clears the menu, which deletes this item while its path is
    // still needed for the message.
    const QString path = item->data().toString();
    if (!QFileInfo::exists(path)) {
        RecentFiles::remove(path);
        showRecentFiles();
        ShowMessage(this,
                    tr("Файла «%1» больше нет: он убран из последних файлов.")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Warning);
        return;
    }
    if (keepChangesFirst())
        openFile(path);
}

// Takes the document's design without looking at the rows, so callers go through readableDesign
// first.
ReportSource MainWindow::reportSource() const
{
    return {m_document.design(), QFileInfo(m_document.fileName()).fileName(), QDate::currentDate(),
            m_document.results()};
}

// A PDF beside the design, named after it with `ending`, or in the start
// folder as `unsaved`; the path the user chose, or empty.
QString MainWindow::askPdfPath(const QString& title, const QString& ending, const QString& unsaved)
{
    const QFileInfo file(m_document.fileName());
    // Only the last suffix is dropped: "a.b.vitkoved" with an empty ending suggests "a.b.pdf" in
    // the same folder.
    const QString suggested =
        m_document.fileName().isEmpty()
            ? QDir(startFolder()).filePath(unsaved)
            : file.absoluteDir().filePath(file.completeBaseName() + ending + ".pdf");
    return withSuffix(
        QFileDialog::getSaveFileName(this, title, suggested, tr("Документы PDF (*.pdf)")),
        PdfSuffix);
}

void MainWindow::mnuExportPdf_Click()
{
    // Only a check here: the report takes its design from reportSource.
    const std::optional<Design> now = readableDesign();
    if (!now)
        return;
    const QString path = askPdfPath(tr("Экспорт отчета в PDF"), QString(), tr("трансформатор.pdf"));
    if (path.isEmpty())
        return;
    const QString problem = WriteReportPdf(path, reportSource());
    if (!problem.isEmpty())
        ShowMessage(this, problem, QMessageBox::Warning);
}

void MainWindow::mnuCard_Click()
{
    const std::optional<Design> now = readableDesign();
    if (!now)
        return;
    //: Added to the design file's name for its winding card's PDF.
    const QString path =
        askPdfPath(tr("Карта намотки в PDF"), tr(" — карта намотки"), tr("карта намотки.pdf"));
    if (path.isEmpty())
        return;
    const QString problem = WriteWindingCardPdf(path, reportSource());
    if (!problem.isEmpty())
        ShowMessage(this, problem, QMessageBox::Warning);
}

void MainWindow::mnuExit_Click()
{
    close();
}

// A .vitkoved file dropped anywhere on the window opens, fields and lists
// included, which would otherwise take the file's name as text.
bool MainWindow::dropFile(QEvent* event)
{
    // Enter and move are accepted as well as the drop, since Qt delivers no drop to a target that
    // refused the drag.
    const auto type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    // Drag enter and drag move events derive from QDropEvent, so the cast holds for all three
    // types.
    auto* drop = static_cast<QDropEvent*>(event);
    const QList<QUrl> urls = drop->mimeData()->urls();
    // Exactly one local file is taken; compare gives nonzero for another suffix.
    if (urls.size() != 1 || !urls.first().isLocalFile() ||
        QFileInfo(urls.first().toLocalFile()).suffix().compare("vitkoved", Qt::CaseInsensitive))
        return false;
    // Copy rather than move, so that the dragging program does not remove the file afterwards.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // Taken out now, as the event and its data are gone when the queued call runs.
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
