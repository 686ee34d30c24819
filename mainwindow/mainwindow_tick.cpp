// The tick: once a second every winding is sized afresh from the texts of
// the window, and each result shown in its control.

#include "mainwindow.h"
#include "messagebox.h"
#include "numbertext.h"
#include "textcolour.h"
#include "userlengthlimit.h"
#include "windingsheetwindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <exception>

namespace {

constexpr const char* TickFailure =
    QT_TRANSLATE_NOOP("MainWindow", "Ошибочка вышла... На ноль-то делить я не умею... :(");
constexpr const char* WeakCaption = QT_TRANSLATE_NOOP("MainWindow", "Сердечник : слабоват !!!");
constexpr const char* FitsCaption = QT_TRANSLATE_NOOP("MainWindow", "Сердечник : подойдет !");

// The frame's text colour would pass on to every control inside it that has
// not set its own; each of them keeps the colours it shows now instead.
void keepChildColours(QWidget* frame)
{
    for (QWidget* child : frame->findChildren<QWidget*>()) {
        QPalette palette = child->palette();
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
                palette.setColor(group, role, palette.color(group, role));
        child->setPalette(palette);
    }
}

// An unchanged text is not set again, so a quiet tick repaints nothing.
void setCaption(QLabel* label, const std::string& text)
{
    const QString caption = QString::fromStdString(text);
    if (label->text() != caption)
        label->setText(caption);
}

} // namespace

void MainWindow::Timer_Timer()
{
    // The failure message of an earlier tick is still open.
    if (m_tickMessageOpen)
        return;

    bool failed = false;
    // The figures are shown as far as the sizing got: what it did not reach
    // keeps what the last tick showed.
    try {
        const MethodFigures& method = m_document.method();
        showWindings(WindingTextsOf(method.windings, decimalSeparator()));
        failed = !method.power || !method.windings.complete;
    } catch (const std::exception&) {
        failed = true;
    }
    // A row that does not read is a failed tick as well; the sheet keeps
    // what the last tick showed it.
    if (unreadRow())
        failed = true;
    else if (m_winding && m_winding->isVisible())
        m_winding->showResults();
    updateTitle();
    // While another dialog of the window is open the message waits for the
    // first failing tick after it has closed.
    if (!failed || QApplication::activeModalWidget())
        return;

    {
        const QScopedValueRollback<bool> open(m_tickMessageOpen, true);
        ShowMessage(this, tr(TickFailure), QMessageBox::NoIcon);
    }
    // The core goes even where its own Sc was "1", which writing "1" leaves.
    Design reset = m_document.design();
    reset.core.reset();
    m_document.setDesign(reset);
    UserLengthLimit::setProgramText(m_txtSc, QString::fromStdString(IntegerToText(1)));
    UserLengthLimit::setProgramText(m_txtU1, QString::fromStdString(IntegerToText(220)));
}

void MainWindow::showWindings(const WindingTexts& texts)
{
    const auto show = [](QLabel* label, const std::optional<std::string>& text) {
        if (text)
            setCaption(label, *text);
    };
    show(m_lblUserScSo, texts.UserScSo);
    if (texts.verdict)
        showVerdict(*texts.verdict);
    show(m_lblI1, texts.I1);
    show(m_lblW1, texts.W1);
    for (int row = 0; row < SecondaryTable::RowCount; ++row) {
        const WindingTexts::Row& shown = texts.rows[row];
        const std::pair<Column, const std::optional<std::string>*> cells[] = {
            {Column::W2, &shown.W2}, {Column::Q2, &shown.Q2}, {Column::D2, &shown.D2}};
        for (const auto& [column, text] : cells) {
            QListWidgetItem* item = list(column)->item(row);
            if (*text && item->text() != QString::fromStdString(**text))
                item->setText(QString::fromStdString(**text));
        }
    }
    show(m_lblQ1, texts.Q1);
    show(m_lblD1, texts.D1);
}

void MainWindow::showVerdict(CoreVerdict verdict)
{
    const bool weak = verdict == CoreVerdict::Weak;
    m_verdictShown = verdict;
    const QString caption = tr(weak ? WeakCaption : FitsCaption);
    if (m_coreFrame->title() != caption)
        m_coreFrame->setTitle(caption);
    const QColor& colour = weak ? RedText : BlueText;
    QPalette palette = m_coreFrame->palette();
    if (palette.color(QPalette::WindowText) == colour &&
        palette.isBrushSet(QPalette::Active, QPalette::WindowText))
        return;
    if (!palette.isBrushSet(QPalette::Active, QPalette::WindowText))
        keepChildColours(m_coreFrame);
    palette.setColor(QPalette::WindowText, colour);
    m_coreFrame->setPalette(palette);
}
