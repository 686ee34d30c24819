#pragma once

// The About window: what the program is for, the design conditions of its
// calculation, the colour rule of the main window, the reference handbook,
// and the banner of the maker's site.
//
// It is a child window of the main window, created by the About command
// after that command has disabled the main window, so it stays enabled
// itself. Ok, and any other way of closing it, hides and destroys it and
// gives the main window back.

#include <QDialog>
#include <QList>

class BannerAnimation;
class QLabel;
class QLineEdit;
class QPushButton;

class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    // `owner` is the main window: the About window is centred on it, and Ok
    // enables it again.
    explicit AboutWindow(QWidget* owner);
    ~AboutWindow() override;

    BannerAnimation* banner() const { return m_banner; }

public slots:
    void cmdOk_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createWidgets();
    void createConnections();
    void retranslate();
    void placeLicence();

    QList<QLabel*> m_ban1;
    QLineEdit* m_text1 = nullptr;
    QPushButton* m_cmdOk = nullptr;
    BannerAnimation* m_banner = nullptr;
    bool m_done = false;
};
