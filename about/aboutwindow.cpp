#include "aboutwindow.h"

#include "appicon.h"
#include "banneranimation.h"
#include "designconstants.h"
#include "sharppicture.h"
#include "textcolour.h"
#include "twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace {

const QColor Cyan(0, 255, 255);

const QString WebAddress = QStringLiteral("http://vitkoved.example.org");
const QString AuthorEmail = QStringLiteral("vitkoved@example.org");

// The long captions keep their own line breaks: each piece stands on a line.
// The conditions are the program's own, written with a full stop as ever.
QString designConditions()
{
    return QCoreApplication::translate("AboutWindow", "- частота = %1 Гц;\n"
                                                      "- форма тока = синус;\n"
                                                      "- магнитная индукция\n"
                                                      "сердечника (магнитопро-\n"
                                                      "вода) =%2 Тл;\n"
                                                      "- средняя плотность тока в\n"
                                                      "обмотках = %3 А/кв.мм;\n"
                                                      "- max температура обмоток\n"
                                                      "= %4 'C")
        .arg(QString::number(MainsFrequency), QString::number(CoreInduction),
             QString::number(CurrentDensity), QString::number(MaxWindingTemperature));
}

QString description()
{
    return QStringList{
        QCoreApplication::translate("AboutWindow",
                                    "Программа для упрощенного расчета сетевых трансформаторов в\n"
                                    "радиолюбительской практике"),
        QCoreApplication::translate("AboutWindow", "Автор: проект Витковед"),
        AuthorEmail,
        QCoreApplication::translate("AboutWindow", "Версия 1.1"),
    }
        .join('\n');
}

QFont arialBold(qreal points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The window is laid out in fixed pixels, but this machine's fonts (or the
// substitutes for the ones asked for) may be wider or taller than those the
// layout was drawn for. These shrink a font until its text fits its box.
constexpr int SmallestPixels = 8;
constexpr int LicencePixels = 10; // the licence's line, from this size down
constexpr int FrameTitleAir = 2;  // pixels above the glyphs of a frame's title

bool labelFits(const QLabel* label, bool keepLines)
{
    const QFontMetrics metrics(label->font());
    if (keepLines) {
        for (const QString& line : label->text().split('\n'))
            if (metrics.horizontalAdvance(line) > label->width())
                return false;
    }
    return label->heightForWidth(label->width()) <= label->height();
}

// With keepLines no line of the caption may wrap either.
void fitText(QLabel* label, bool keepLines)
{
    QFont font = label->font();
    for (int pixels = QFontInfo(font).pixelSize() - 1;
         !labelFits(label, keepLines) && pixels >= SmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        label->setFont(font);
    }
}

void fitTitle(QGroupBox* frame)
{
    // Room the style keeps between the frame's edge and its title.
    constexpr int TitleMargins = 16;
    QFont font = frame->font();
    for (int pixels = QFontInfo(font).pixelSize() - 1;
         QFontMetrics(font).horizontalAdvance(frame->title()) > frame->width() - TitleMargins &&
         pixels >= SmallestPixels;
         --pixels)
        font.setPixelSize(pixels);
    frame->setFont(font);
}

struct LabelRow
{
    const char* name;
    int parent; // index into the parents of createWidgets(): 0 window, 1 Frame1, 2 Frame2
    int left, top, width, height;
    QString text;
    QColor colour;     // invalid: the default colour
    qreal arialPoints; // 0: the default font
    bool keepLines;    // every line of the caption stays one line
};

// The labels in the language in use; an invalid colour is the default one.
std::vector<LabelRow> labelRows()
{
    return {
        {"Label2", 0, 2475, 225, 2805, 285,
         QCoreApplication::translate("AboutWindow", "Основная тематика сайта :"), RedText, 9.75,
         true},
        {"Label3", 0, 135, 720, 6810, 375,
         QCoreApplication::translate("AboutWindow", "РАДИОТЕХНИКА, СХЕМОТЕХНИКА, ЭЛЕКТРОНИКА"),
         Cyan, 12, true},
        {"Label1", 0, 2565, 1755, 4515, 1770, description(), BlueText, 12, false},
        {"Label4", 1, 135, 225, 2175, 1770, designConditions(), QColor(), 0, true},
        {"Label12", 1, 135, 1980, 2220, 645,
         QCoreApplication::translate(
             "AboutWindow",
             "Белопольский И. И., Каретникова Е. И., Пикалова Л. Г. Расчет трансформаторов и "
             "дросселей малой мощности, 1973"),
         BlueText, 0, false},
        {"Label5", 2, 180, 270, 4155, 240,
         QCoreApplication::translate("AboutWindow", "Красное - данные, вводимые с клавиатуры"),
         RedText, 0, true},
        {"Label6", 2, 180, 495, 4155, 240,
         QCoreApplication::translate("AboutWindow", "Синее - выходные рассчитываемые данные"),
         BlueText, 0, true},
    };
}

} // namespace

AboutWindow::AboutWindow(QWidget* owner) : QDialog(owner)
{
    setObjectName("frmAbout");
    // A title bar only: no window menu, no close, minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(appIcon());
    setFixedSize(TwipsToPixels(7170), TwipsToPixels(4620));
    createWidgets();
    createConnections();
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::createWidgets()
{
    for (int k = 0; k < 8; ++k) {
        auto* image = new QLabel(this);
        image->setObjectName("ban1");
        image->setProperty("index", k);
        image->setGeometry(TwipsRect(195, 150, 1320, 465));
        image->setPixmap(sharpPicture(QStringLiteral(":/ban%1.png").arg(k), QSize(88, 31),
                                      image->devicePixelRatioF()));
        image->setToolTip(WebAddress);
        m_ban1.append(image);
    }

    auto* frame1 = new QGroupBox(this);
    frame1->setObjectName("Frame1");
    frame1->setGeometry(TwipsRect(90, 1710, 2445, 2715));
    SetTextColour(frame1, BlueText);

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName("Frame2");
    frame2->setGeometry(TwipsRect(2655, 3645, 4425, 870));

    QWidget* const parents[] = {this, frame1, frame2};
    for (const LabelRow& row : labelRows()) {
        auto* label = new QLabel(parents[row.parent]);
        label->setObjectName(row.name);
        label->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(true);
        // Set even where it is the default, so Frame1's blue caption does
        // not spill over into its labels.
        SetTextColour(label,
                      row.colour.isValid() ? row.colour : palette().color(QPalette::WindowText));
    }
    // The licence, in small type under the description: the window has no
    // room of its own for it.
    auto* licence = new QLabel(this);
    licence->setObjectName("lblLicense");
    licence->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    retranslate();

    m_text1 = new QLineEdit(WebAddress, this);
    m_text1->setObjectName("Text1");
    m_text1->setGeometry(TwipsRect(90, 1215, 4425, 375));
    m_text1->setReadOnly(true);
    QFont comic(QStringLiteral("Comic Sans MS"));
    comic.setPointSize(12);
    comic.setBold(true);
    comic.setItalic(true);
    m_text1->setFont(comic);

    m_cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    m_cmdOk->setObjectName("cmdOk");
    m_cmdOk->setGeometry(TwipsRect(5220, 1215, 1455, 375));
    m_cmdOk->setDefault(true);

    setTabOrder(m_text1, m_cmdOk);
    m_text1->setFocus();

    m_banner = new BannerAnimation({m_ban1.begin(), m_ban1.end()}, this);
}

void AboutWindow::retranslate()
{
    setWindowTitle(tr("О программе \"Витковед\""));
    auto* frame1 = findChild<QGroupBox*>("Frame1");
    frame1->setFont(font());
    frame1->setTitle(tr("Расчет ведется в условиях :"));
    fitTitle(frame1);
    findChild<QGroupBox*>("Frame2")->setTitle(tr("Подсказка :"));
    for (const LabelRow& row : labelRows()) {
        auto* label = findChild<QLabel*>(row.name);
        label->setText(row.text);
        // The window's font, not the frame's title font; from its full size,
        // then shrunk as far as this text needs.
        label->setFont(row.arialPoints > 0 ? arialBold(row.arialPoints) : font());
        fitText(label, row.keepLines);
    }
    placeLicence();
}

// Between the description's last line and the hint's frame, as wide as the
// description.
void AboutWindow::placeLicence()
{
    auto* licence = findChild<QLabel*>("lblLicense");
    const auto* description = findChild<QLabel*>("Label1");
    const auto* hint = findChild<QGroupBox*>("Frame2");
    licence->setText(tr("Лицензия: GNU GPL версии 3 или более поздней"));
    QFont small = font();
    small.setPixelSize(LicencePixels);
    licence->setFont(small);
    const int top = description->y() + description->heightForWidth(description->width());
    // The frame's title sits below its top edge, so the line may reach that edge.
    licence->setGeometry(description->x(), top, description->width(),
                         std::max(0, hint->y() + FrameTitleAir - top));
    fitText(licence, true);
}

void AboutWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AboutWindow::createConnections()
{
    connect(m_cmdOk, &QPushButton::clicked, this, &AboutWindow::cmdOk_Click);
}

void AboutWindow::cmdOk_Click()
{
    if (m_done)
        return;
    m_done = true;
    hide();
    deleteLater();
    if (QWidget* owner = parentWidget()) {
        owner->setEnabled(true);
        owner->activateWindow();
    }
}

void AboutWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Asked for, not left to the window manager: without one (or with a
    // strict one) the keys would stay with the disabled main window.
    activateWindow();
    m_banner->start();
}

void AboutWindow::hideEvent(QHideEvent* event)
{
    m_banner->stop();
    QDialog::hideEvent(event);
}

// However the window system closes the window (Alt+F4, the task bar), it
// closes as Ok does, so the main window never stays disabled.
void AboutWindow::closeEvent(QCloseEvent* event)
{
    cmdOk_Click();
    event->accept();
}

void AboutWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc does nothing here; a dialog would otherwise reject on it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
