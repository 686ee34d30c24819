// The language of the window: the Help menu's choice, and every caption,
// tool tip and accessible name of the window and its menus in it. Numbers in
// the lists and fields stay as they are.

#include "language.h"
#include "mainwindow.h"
#include "mainwindow_controls.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

// Qt sends LanguageChange when a translator is installed or removed, so the menu handlers below
// need not call retranslate themselves.
void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

// Each text is translated afresh from its Russian source, kept in the control table or in an
// action's SourceText property, and not from what is on screen; so it can run any number of times,
// in either direction.
void MainWindow::retranslate()
{
    for (const frmcalc::ControlSpec& control : frmcalc::controls()) {
        QWidget* widget = findChild<QWidget*>(QString::fromLatin1(control.name));
        if (!widget)
            continue;
        if (frmcalc::isCaption(control)) {
            if (auto* frame = qobject_cast<QGroupBox*>(widget))
                frame->setTitle(tr(control.text));
            else if (auto* label = qobject_cast<QLabel*>(widget))
                label->setText(tr(control.text));
        }
        if (control.toolTip)
            widget->setToolTip(tr(control.toolTip));
        if (control.accessibleName)
            widget->setAccessibleName(tr(control.accessibleName));
    }
    // Comes after the loop, which may have put the table's text back into Label13 although the
    // core asks for another one.
    showCoreCaption();
    // Until showVerdict has run once there is no verdict, and the frame keeps its caption from the
    // table.
    if (m_verdictShown)
        showVerdict(*m_verdictShown);

    // The search also reaches the actions that stand for the menus themselves. Separators and the
    // two language names carry no source text and are left alone.
    for (QAction* action : findChildren<QAction*>()) {
        const QByteArray source = action->property(frmcalc::SourceText).toByteArray();
        if (!source.isEmpty())
            action->setText(tr(source.constData()));
    }
    updateTitle();
    showLanguage();
}

void MainWindow::showCoreCaption()
{
    // Without a core, and on E-I plates, the caption the window always had.
    const char* caption = frmcalc::controlNamed("Label13").text;
    if (const std::optional<Core>& core = m_document.design().core) {
        if (std::holds_alternative<UCore>(*core))
            caption = QT_TR_NOOP("Произведение площади сечения магнитопровода (сердечника), [кв. "
                                 "см] на площадь окна П-образного сердечника, [кв.см] должно быть "
                                 "не менее:");
        else if (std::holds_alternative<RingCore>(*core))
            caption = QT_TR_NOOP("Произведение площади сечения магнитопровода (сердечника), [кв. "
                                 "см] на площадь окна тороидального сердечника, [кв.см] должно "
                                 "быть не менее:");
    }
    auto* label = findChild<QLabel*>(QStringLiteral("Label13"));
    if (label && label->text() != tr(caption))
        label->setText(tr(caption));
}

// Checking one action is enough: the exclusive group made in createLanguageMenu unchecks the
// other.
void MainWindow::showLanguage()
{
    (LanguageInUse() == Language::English ? m_mnuEnglish : m_mnuRussian)->setChecked(true);
}

void MainWindow::mnuRussian_Click()
{
    SaveLanguage(Language::Russian);
    UseLanguage(Language::Russian);
    // The mark is set from LanguageInUse, so it is right even if no LanguageChange event came.
    showLanguage();
}

void MainWindow::mnuEnglish_Click()
{
    SaveLanguage(Language::English);
    UseLanguage(Language::English);
    showLanguage();
}
