// The windows on a display of higher density (CTest runs this at 150 % and
// 200 %): the pictures carry a pixel for every pixel of the screen, and the
// captions still fit their boxes.

#include "appicon.h"
#include "captionfit.h"
#include "aboutwindow.h"
#include "mainwindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <memory>

class TstHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pictures_data();
    void pictures();
    void captionsFit_data();
    void captionsFit();

private:
    std::unique_ptr<MainWindow> m_window;
};

void TstHighDpi::init()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    m_window = std::make_unique<MainWindow>();
    for (QTimer* timer : m_window->findChildren<QTimer*>())
        timer->stop();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY2(m_window->devicePixelRatioF() > 1, "meant to run at a scale above 100 %");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QTRY_VERIFY(m_window->findChild<AboutWindow*>());
}

void TstHighDpi::cleanup()
{
    m_window.reset();
    QLocale::setDefault(QLocale::c());
}

void TstHighDpi::pictures_data()
{
    QTest::addColumn<int>("banner"); // the banner frame, or -1 for the window icon
    QTest::addColumn<QSize>("size"); // in pixels at 100 %

    QTest::newRow("window icon") << -1 << QSize(32, 32);
    for (int k = 0; k < 8; ++k)
        QTest::addRow("banner %d", k) << k << QSize(88, 31);
}

void TstHighDpi::pictures()
{
    QFETCH(int, banner);
    QFETCH(QSize, size);

    const qreal ratio = m_window->devicePixelRatioF();
    QPixmap shown;
    if (banner < 0) {
        shown = m_window->windowIcon().pixmap(size, ratio);
    } else {
        for (QLabel* image : m_window->findChild<AboutWindow*>()->findChildren<QLabel*>("ban1"))
            if (image->property("index").toInt() == banner)
                shown = image->pixmap();
    }
    QVERIFY(!shown.isNull());
    // As large on the screen as at 100 %, from a picture of the screen's density.
    QCOMPARE(shown.deviceIndependentSize().toSize(), size);
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.size(), (QSizeF(size) * ratio).toSize());
    // At 200 % a banner shows its double-size picture pixel for pixel, not the
    // small one enlarged.
    if (banner >= 0 && qFuzzyCompare(ratio, 2.0)) {
        const QImage fine(QStringLiteral(":/ban%1@2x.png").arg(banner));
        QVERIFY(!fine.isNull());
        QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
                 fine.convertToFormat(QImage::Format_RGB32));
    }
}

void TstHighDpi::captionsFit_data()
{
    addWholeCaptionRows();
}

void TstHighDpi::captionsFit()
{
    QFETCH(QString, name);
    verifyCaptionFits(m_window->findChild<QLabel*>(name));
}

QTEST_MAIN(TstHighDpi)
#include "tst_highdpi.moc"
