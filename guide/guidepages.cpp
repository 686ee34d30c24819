/*
 * Builds addresses of the guide's pages in the program's resources, recognises links to example
 * files there, and adds a pointer to the guide to tool tips. A tool tip's anchor is looked up
 * among the headings of the page in the language in use, which are parsed from its HTML on first
 * request and kept for later ones.
 */
#include "guidepages.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

const QString ExampleSuffix = QStringLiteral("vitkoved");

using Headings = QHash<QString, QString>; // by anchor

// The headings of the page, read once: tool tips ask for them often.
const Headings& headingsOf(Language language)
{
    static QHash<Language, Headings> read;
    const auto known = read.constFind(language);
    if (known != read.constEnd())
        return *known;
    // A file in the resources is opened by a path with a leading colon, so "qrc:/guide/..."
    // becomes ":/guide/...".
    QFile page(u':' + GuidePage(language).path());
    page.open(QIODevice::ReadOnly);
    const QString html = QString::fromUtf8(page.readAll());
    // The back reference makes the closing tag match the opening level, and the lazy group stops
    // at the first such tag.
    static const QRegularExpression heading(
        QStringLiteral(R"re(<h([1-6]) id="([^"]+)">(.*?)</h\1>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    Headings headings;
    for (const QRegularExpressionMatch& match : heading.globalMatch(html))
        headings.insert(match.captured(2), match.captured(3).remove(tag).simplified());
    // The reference points into the hash, and inserting another language may move its entries, so
    // callers should copy what they need at once, as GuideHeading does.
    return *read.insert(language, headings);
}

} // namespace

QUrl GuidePage(Language language, const QString& anchor)
{
    QUrl page(QStringLiteral("qrc:/guide/%1/index.html").arg(LanguageCode(language)));
    if (!anchor.isEmpty())
        page.setFragment(anchor);
    return page;
}

QString ExampleOfLink(const QUrl& link)
{
    if (link.scheme() != QLatin1StringView("qrc"))
        return {};
    const QString path = u':' + link.path();
    if (QFileInfo(path).suffix() != ExampleSuffix || !QFileInfo(path).isFile())
        return {};
    return path;
}

QString GuideHeading(Language language, const QString& anchor)
{
    return headingsOf(language).value(anchor);
}

QString WithGuideHint(const QString& toolTip, const char* anchor)
{
    const QString heading = GuideHeading(LanguageInUse(), QString::fromLatin1(anchor));
    // An anchor without a heading leaves the tool tip unchanged.
    if (heading.isEmpty())
        return toolTip;
    //: The last line of a setting's tool tip; %1 is the heading of the guide's paragraph.
    return toolTip + u'\n' +
           QCoreApplication::translate("GuideHint", "Подробнее: Помощь → Руководство, «%1»")
               .arg(heading);
}
