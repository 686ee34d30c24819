// The user's guide as pages: every link and picture of both languages
// resolves, both have the same paragraphs, every setting of the windows is
// explained in both and its tool tip names its paragraph, and every figure
// the examples quote is what the program shows once the example is opened.

#include "buildwindingsheet.h"
#include "designfile.h"
#include "designverdicts.h"
#include "guidepages.h"
#include "language.h"
#include "mainwindow.h"
#include "mainwindowfixture.h"
#include "methodsizing.h"
#include "recalcpower.h"
#include "settingstabs.h"
#include "sheetrectifier.h"
#include "windowdriver.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <algorithm>
#include <memory>

namespace {

const Language Languages[] = {Language::Russian, Language::English};

QString pageText(Language language)
{
    QFile page(u':' + GuidePage(language).path());
    if (!page.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(page.readAll());
}

QStringList matches(const QString& text, const QString& pattern, int group = 1)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(group);
    return found;
}

QStringList anchorsOf(Language language)
{
    return matches(pageText(language), QStringLiteral("\\bid=\"([^\"]+)\""));
}

// What a reader sees of the page, without its markup.
QString plainText(Language language)
{
    QTextDocument document;
    document.setHtml(pageText(language));
    return document.toPlainText().simplified();
}

// A caption as the guide quotes it: without its mnemonic and its colon.
QString quoted(QString caption)
{
    caption.remove(u'&');
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption.trimmed();
}

// Numbers compared whatever decimal separator the page and the window use.
QString pointed(QString text)
{
    static const QRegularExpression comma(QStringLiteral(R"((\d),(\d))"));
    return text.replace(comma, QStringLiteral("\\1.\\2"));
}

// `figure` stands in `text` whole: a number not as a part of a longer one.
bool showsFigure(const QString& text, const QString& figure)
{
    const QString pattern = QStringLiteral(R"((?<![\d.])%1(?![\d]|\.\d))")
                                .arg(QRegularExpression::escape(pointed(figure)));
    return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)
        .match(pointed(text))
        .hasMatch();
}

struct Quote
{
    QString example; // the file's name without ".vitkoved"
    QString place;   // a control's name, "list:row", or "table:row:column"
    QString figure;
};

QList<Quote> quotesOf(Language language)
{
    QList<Quote> quotes;
    const QRegularExpression span(
        QStringLiteral("<span data-check=\"(\\S+) (\\S+)\">([^<]*)</span>"));
    for (const QRegularExpressionMatch& match : span.globalMatch(pageText(language)))
        quotes << Quote{match.captured(1), match.captured(2), match.captured(3)};
    return quotes;
}

} // namespace

class TstGuide : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linksAndPicturesResolve_data();
    void linksAndPicturesResolve();
    void bothLanguagesHaveTheSameParagraphs();
    void everySettingIsExplained_data();
    void everySettingIsExplained();
    void examplesQuoteWhatTheProgramShows_data();
    void examplesQuoteWhatTheProgramShows();
    void examplesHoldAtTheMainsWorstCase_data();
    void examplesHoldAtTheMainsWorstCase();

private:
    template <typename T> T* child(const char* name) const
    {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    QString shownAt(const QString& place) const;

    std::unique_ptr<MainWindow> m_window;
};

void TstGuide::init()
{
    QVERIFY(startMainWindow(m_window));
}

void TstGuide::cleanup()
{
    endMainWindow(m_window);
}

void TstGuide::linksAndPicturesResolve_data()
{
    addLanguageRows();
}

void TstGuide::linksAndPicturesResolve()
{
    QFETCH(Language, language);
    const QString page = pageText(language);
    QVERIFY(!page.isEmpty());
    const QStringList anchors = anchorsOf(language);
    QTextBrowser browser;
    browser.setSource(GuidePage(language));
    QStringList broken;
    const QStringList links = matches(page, QStringLiteral("href=\"([^\"]+)\""));
    QVERIFY(links.size() > 20);
    for (const QString& link : links) {
        const QUrl target = GuidePage(language).resolved(QUrl(link));
        if (target.scheme() != QLatin1StringView("qrc")) {
            broken << link + " (leaves the guide)";
            continue;
        }
        const QString file = u':' + target.path();
        if (!QFile::exists(file))
            broken << link + " (no file)";
        else if (target.hasFragment() && !anchorsOf(language).contains(target.fragment()))
            broken << link + " (no anchor)";
    }
    // A link that names its place by number names the number of its heading.
    const QRegularExpression numbered(
        QStringLiteral("<a href=\"#([^\"]+)\">(\\d+(?:\\.\\d+)*)</a>"));
    int numberedLinks = 0;
    for (const QRegularExpressionMatch& match : numbered.globalMatch(page)) {
        ++numberedLinks;
        const QString heading = GuideHeading(language, match.captured(1));
        if (!heading.startsWith(match.captured(2) + u'.'))
            broken << match.captured(2) + " -> " + heading;
    }
    QVERIFY(numberedLinks > 20);
    const QStringList pictures = matches(page, QStringLiteral("<img src=\"([^\"]+)\""));
    // Every drawing the guide carries is shown, and every one shown is there.
    QStringList shown;
    for (const QString& picture : pictures)
        shown << QFileInfo(picture).fileName();
    shown.sort();
    QCOMPARE(shown, QDir(QStringLiteral(":/guide/images")).entryList(QDir::Files, QDir::Name));
    for (const QString& picture : pictures) {
        const QVariant image = browser.loadResource(QTextDocument::ImageResource, QUrl(picture));
        if (image.value<QImage>().isNull() && image.toByteArray().isEmpty())
            broken << picture + " (no picture)";
    }
    QCOMPARE(broken, QStringList());
    // An anchor twice would leave one of its places unreachable.
    QCOMPARE(QSet<QString>(anchors.begin(), anchors.end()).size(), anchors.size());
}

void TstGuide::bothLanguagesHaveTheSameParagraphs()
{
    const QStringList russian = anchorsOf(Language::Russian);
    QVERIFY(russian.size() > 40);
    QCOMPARE(anchorsOf(Language::English), russian);
    // The headings are numbered alike, so a tool tip's hint names the same
    // place in either language.
    for (const QString& anchor : russian) {
        static const QRegularExpression number(QStringLiteral(R"(^[\d.]*)"));
        QCOMPARE(number.match(GuideHeading(Language::English, anchor)).captured(),
                 number.match(GuideHeading(Language::Russian, anchor)).captured());
    }
}

void TstGuide::everySettingIsExplained_data()
{
    addLanguageRows();
}

// The captions of every field, list and box of the sheet, the picker (on
// each kind of core), the conditions and the rectifier, as the user reads
// them, stand in the guide, and the tool tip of every one of them ends with
// the heading of a paragraph of it.
void TstGuide::everySettingIsExplained()
{
    QFETCH(Language, language);
    QVERIFY(UseLanguage(language));
    const QString guide = plainText(language);
    QStringList headings;
    for (const QString& anchor : anchorsOf(language))
        headings << GuideHeading(language, anchor);

    QStringList missing;
    QStringList unhinted;
    int settings = 0;
    const auto isSetting = [](const QWidget* control) {
        return qobject_cast<const QAbstractSpinBox*>(control) ||
               qobject_cast<const QComboBox*>(control) || qobject_cast<const QCheckBox*>(control);
    };
    const auto note = [&](QWidget* window) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!isSetting(control) || !control->isVisibleTo(window))
                continue;
            ++settings;
            QString caption = control->accessibleName();
            if (auto* box = qobject_cast<QCheckBox*>(control))
                caption = box->text();
            for (QLabel* label : window->findChildren<QLabel*>())
                if (label->buddy() == control)
                    caption = label->text();
            if (!guide.contains(quoted(caption)))
                missing << window->objectName() + ": " + quoted(caption);
            // The tip's own text, then the hint on a line of its own.
            const QStringList lines = control->toolTip().split(u'\n');
            const bool named = lines.size() > 1 &&
                               std::any_of(headings.begin(), headings.end(), [&](const QString& h) {
                                   return !h.isEmpty() && (lines.last().endsWith(h + u'»') ||
                                                           lines.last().endsWith(h + u'”'));
                               });
            if (!named)
                unhinted << control->objectName() + ": " + lines.last();
        }
    };

    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "mnuWinding_Click"));
    QWidget* sheet = m_window->findChild<QWidget*>("frmWinding");
    QVERIFY(sheet);
    // Each of the settings' tabs in front in turn.
    auto* tabs = sheet->findChild<QTabWidget*>("tabSettings");
    QVERIFY(tabs);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        note(sheet);
    }
    // The kept primary's fields show once their box is checked.
    auto* keep = sheet->findChild<QCheckBox*>("chkKeepPrimary");
    QVERIFY(keep);
    QVERIFY(ShowTabOf(keep));
    keep->click();
    QVERIFY(sheet->findChild<QWidget*>("spnPrimaryTurns")->isVisibleTo(sheet));
    // And the taps' once the primary has taps.
    auto* form = sheet->findChild<QComboBox*>("cmbPrimary");
    QVERIFY(form);
    form->setCurrentIndex(form->count() - 1);
    QVERIFY(sheet->findChild<QWidget*>("spnTap1")->isVisibleTo(sheet));
    note(sheet);
    sheet->close();

    for (int kind = 0; kind < 3; ++kind)
        QVERIFY(withModalOf(m_window.get(), Qt::Key_F2, "frmCore", [&](QWidget* dialog) {
            dialogPart<QComboBox>(dialog, "cmbCoreType")->setCurrentIndex(kind);
            note(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        }));
    QVERIFY(withModalOf(m_window.get(), Qt::Key_F4, "frmConditions", [&](QWidget* dialog) {
        note(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QVERIFY(withModalOf(m_window.get(), Qt::Key_F5, "frmRectifier", [&](QWidget* dialog) {
        note(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    }));
    QVERIFY2(settings > 30, qPrintable(QString::number(settings)));
    QCOMPARE(missing, QStringList());
    QCOMPARE(unhinted, QStringList());
}

void TstGuide::examplesQuoteWhatTheProgramShows_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("figure");
    QSet<QString> examples;
    for (const Language language : Languages)
        for (const Quote& quote : quotesOf(language)) {
            examples << quote.example;
            QTest::addRow("%s %s %s %s", qPrintable(LanguageCode(language)),
                          qPrintable(quote.example), qPrintable(quote.place),
                          qPrintable(quote.figure))
                << language << quote.example << quote.place << quote.figure;
        }
    // Every example the guide carries quotes the program, both languages at
    // the same places.
    const QStringList carried =
        QDir(QStringLiteral(":/guide/examples")).entryList(QDir::Files, QDir::Name);
    QVERIFY(!carried.isEmpty());
    for (const QString& file : carried)
        QVERIFY2(examples.contains(QFileInfo(file).completeBaseName()), qPrintable(file));
    const auto places = [](Language language) {
        QStringList found;
        for (const Quote& quote : quotesOf(language))
            found << quote.example + u' ' + quote.place;
        return found;
    };
    QCOMPARE(places(Language::English), places(Language::Russian));
}

// What the window shows at a place a quote names: a control of the main
// window or of the sheet, a row of a list, or a cell of a sheet's table.
QString TstGuide::shownAt(const QString& place) const
{
    const QStringList parts = place.split(u':');
    QWidget* sheet = m_window->findChild<QWidget*>("frmWinding");
    QWidget* widget = m_window->findChild<QWidget*>(parts[0]);
    if (!widget && sheet)
        widget = sheet->findChild<QWidget*>(parts[0]);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(widget))
        return frame->title();
    if (auto* list = qobject_cast<QListWidget*>(widget); list && parts.size() == 2)
        return list->item(parts[1].toInt())->text();
    if (auto* table = qobject_cast<QTableView*>(widget); table && parts.size() == 3)
        return table->model()->index(parts[1].toInt(), parts[2].toInt()).data().toString();
    return QStringLiteral("<nothing at %1>").arg(place);
}

void TstGuide::examplesQuoteWhatTheProgramShows()
{
    QFETCH(Language, language);
    QFETCH(QString, example);
    QFETCH(QString, place);
    QFETCH(QString, figure);
    QVERIFY(UseLanguage(language));
    QVERIFY(m_window->openExample(QStringLiteral(":/guide/examples/%1.vitkoved").arg(example)));
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"));
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "mnuWinding_Click"));
    const QString shown = shownAt(place);
    QVERIFY2(
        showsFigure(shown, figure),
        qPrintable(QStringLiteral("the guide says %1, the window shows «%2»").arg(figure, shown)));
}

void TstGuide::examplesHoldAtTheMainsWorstCase_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& file :
         QDir(QStringLiteral(":/guide/examples")).entryList(QDir::Files, QDir::Name))
        QTest::newRow(qPrintable(file)) << QStringLiteral(":/guide/examples/") + file;
}

// An example is a design worth building: on the mains' worst case nothing
// of it is red. The core is large enough, the windings fit and stay within
// T, the idle current at the mains' high end stays within half the primary
// current, and every rectifier delivers on wires sized for its current.
void TstGuide::examplesHoldAtTheMainsWorstCase()
{
    QFETCH(QString, path);
    const DesignRead read = LoadDesignFile(path);
    QVERIFY2(read.design, qPrintable(read.problem));
    const Design& design = *read.design;
    QVERIFY(m_window->openExample(path));
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "Timer_Timer"));
    QCOMPARE(m_window->findChild<QGroupBox*>("Frame2")->title(),
             QStringLiteral("Сердечник : подойдет !"));
    const WindingSheet sheet = BuildWindingSheet(design, MethodPrimaryCurrent(design));
    QVERIFY(sheet.fits);
    QVERIFY2(sheet.withinTemperature, qPrintable(QString::number(sheet.windingTemperature)));
    QCOMPARE(IdleVerdictOf(sheet), IdleVerdict::Sound);
    for (const SheetRectifier& rectifier : RectifiersOfSheet(sheet, design)) {
        QVERIFY(rectifier.result);
        QVERIFY2(!FaultsOf(rectifier).any(), qPrintable(QString::number(rectifier.row)));
    }
}

QTEST_MAIN(TstGuide)
#include "tst_guide.moc"
