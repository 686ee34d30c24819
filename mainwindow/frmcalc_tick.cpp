// The tick: once a second every winding is sized afresh from the texts of
// the window, and each result shown in its control.

#include "frmcalc.h"
#include "messagebox.h"
#include "numbertext.h"
#include "recalcwindings.h"
#include "textcolour.h"
#include "userlengthlimit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <exception>

namespace {

constexpr const char* TickFailure =
    QT_TRANSLATE_NOOP("FrmCalc", "Ошибочка вышла... На ноль-то делить я не умею... :(");
constexpr const char* WeakCaption = QT_TRANSLATE_NOOP("FrmCalc", "Сердечник : слабоват !!!");
constexpr const char* FitsCaption = QT_TRANSLATE_NOOP("FrmCalc", "Сердечник : подойдет !");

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

void FrmCalc::Timer_Timer()
{
    // The failure message of an earlier tick is still open.
    if (m_tickMessageOpen)
        return;

    const WindingsInput input{m_txtU1->text().toStdString(), m_txtSc->text().toStdString(),
                              m_txtSo->text().toStdString()};
    SecondaryTable table = readTable();
    bool failed = false;
    // The calculation never yields, so showing what it wrote once it has
    // returned or stopped looks the same as showing each result at once.
    try {
        RecalcWindings(input, table, m_values, m_display, decimalSeparator(),
                       m_document.design.conditions);
    } catch (const std::exception&) {
        failed = true;
    }
    try {
        showWindings(table);
    } catch (const std::exception&) {
        failed = true;
    }
    // A row that does not read back is a failed tick as well; the sheet
    // keeps what the last tick gave it.
    if (!unreadRow()) {
        try {
            emit ticked(m_document.design, OrZero(m_values.I1));
        } catch (const std::exception&) {
            failed = true;
        }
    } else {
        failed = true;
    }
    updateTitle();
    // While another dialog of the window is open the message waits for the
    // first failing tick after it has closed.
    if (!failed || QApplication::activeModalWidget())
        return;

    {
        const QScopedValueRollback<bool> open(m_tickMessageOpen, true);
        ShowMessage(this, tr(TickFailure), QMessageBox::NoIcon);
    }
    m_document.design.core.reset(); // even where the core's own Sc was "1"
    UserLengthLimit::setProgramText(m_txtSc, QString::fromStdString(IntegerToText(1)));
    UserLengthLimit::setProgramText(m_txtU1, QString::fromStdString(IntegerToText(220)));
}

void FrmCalc::showWindings(const SecondaryTable& table)
{
    setCaption(m_lblUserScSo, m_display.UserScSoText);
    if (m_display.Verdict)
        showVerdict(*m_display.Verdict);
    setCaption(m_lblI1, m_display.I1Text);
    setCaption(m_lblW1, m_display.W1Text);
    showTable(table);
    setCaption(m_lblQ1, m_display.Q1Text);
    setCaption(m_lblD1, m_display.D1Text);
}

void FrmCalc::showVerdict(CoreVerdict verdict)
{
    const bool weak = verdict == CoreVerdict::Weak;
    m_verdictShown = verdict;
    const QString caption = tr(weak ? WeakCaption : FitsCaption);
    if (m_frame2->title() != caption)
        m_frame2->setTitle(caption);
    const QColor& colour = weak ? RedText : BlueText;
    QPalette palette = m_frame2->palette();
    if (palette.color(QPalette::WindowText) == colour &&
        palette.isBrushSet(QPalette::Active, QPalette::WindowText))
        return;
    if (!palette.isBrushSet(QPalette::Active, QPalette::WindowText))
        keepChildColours(m_frame2);
    palette.setColor(QPalette::WindowText, colour);
    m_frame2->setPalette(palette);
}
