// The About window names the program's licence on a short line of its own,
// under the description and above the hint, whole, in either language.

#include "aboutwindow.h"
#include "mainwindow.h"
#include "language.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>

class TstAboutLicence : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void shownWhole_data();
    void shownWhole();
};

void TstAboutLicence::cleanup()
{
    UseLanguage(Language::Russian);
}

void TstAboutLicence::shownWhole_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    QTest::newRow("Russian") << false
                             << QStringLiteral("Лицензия: GNU GPL версии 3 или более поздней");
    QTest::newRow("English") << true << QStringLiteral("Licence: GNU GPL version 3 or later");
}

void TstAboutLicence::shownWhole()
{
    QFETCH(bool, english);
    QFETCH(QString, text);
    if (english)
        UseLanguage(Language::English);

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.mnuAbout_Click();
    auto* about = window.findChild<AboutWindow*>();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));

    auto* licence = about->findChild<QLabel*>("lblLicense");
    QVERIFY(licence);
    QVERIFY(licence->isVisible());
    QCOMPARE(licence->text(), text);
    const QFontMetrics metrics(licence->font());
    QVERIFY2(metrics.horizontalAdvance(text) <= licence->width(), "on one line");
    QVERIFY2(metrics.height() <= licence->height(), "its line whole");
    // Under the description's last line, and no lower than the hint's frame
    // starts to draw its title.
    const auto* description = about->findChild<QLabel*>("Label1");
    QVERIFY(licence->y() >= description->y() + description->heightForWidth(description->width()));
    const auto* hint = about->findChild<QGroupBox*>("Frame2");
    QVERIFY(licence->geometry().bottom() <= hint->y() + QFontMetrics(hint->font()).ascent() / 2);
    QVERIFY(about->rect().contains(licence->geometry()));
    about->cmdOk_Click();
}

QTEST_MAIN(TstAboutLicence)
#include "tst_aboutlicence.moc"
