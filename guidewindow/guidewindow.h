#pragma once

// The user's guide in a window of its own beside the main one: the page of
// the language in use, its contents as links, Back and Forward through the
// places visited, and a find field (Ctrl+F, then Enter or F3 for the next
// place, Shift+F3 for the one before). A link to an example design asks the
// main window to open it; a link out of the guide goes to the desktop's
// browser.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QUrl;

class GuideWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GuideWindow(QWidget* owner);

    // Shows the guide at this anchor; the contents when it is empty.
    void showSection(const QString& anchor);

signals:
    // An example design of the guide, as a file of the resources.
    void exampleRequested(const QString& path);

public slots:
    void cmdBack_Click();
    void cmdForward_Click();
    void cmdContents_Click();
    void cmdFindNext_Click();
    void cmdFindPrevious_Click();
    void txtFind_Change();
    void txtGuide_Click(const QUrl& link);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createWidgets();
    void createConnections();
    void retranslate();
    // Looks for the find field's text from the cursor on (or back), and
    // round from the other end when it is not found before it.
    void findText(bool backwards, bool fromSelectionStart);
    void showFound(bool found);
    void showCursorHigh();

    QPushButton* m_cmdBack = nullptr;
    QPushButton* m_cmdForward = nullptr;
    QPushButton* m_cmdContents = nullptr;
    QLabel* m_lblFind = nullptr;
    QLineEdit* m_txtFind = nullptr;
    QPushButton* m_cmdFindNext = nullptr;
    QPushButton* m_cmdFindPrevious = nullptr;
    QLabel* m_lblNotFound = nullptr;
    QTextBrowser* m_txtGuide = nullptr;
};
