#pragma once

// Reading a PDF back as a reader sees it, through poppler's command-line
// tools: its pages, its text and the pixels of its first page.

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>

namespace pdfpages {

// Runs one of the CUPS or poppler command-line tools; its standard output, or
// an empty array and the reason in `error`.
inline QByteArray runTool(const QString& program, const QStringList& arguments, QString* error)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = program + QStringLiteral(" failed: ") + process.errorString() + ' ' +
                 QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return process.readAllStandardOutput();
}

inline int pageCount(const QString& pdf, QString* error)
{
    const QByteArray info = runTool(QStringLiteral("pdfinfo"), {pdf}, error);
    const auto match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromLatin1(info));
    if (!match.hasMatch()) {
        error->append(QStringLiteral(" no page count in pdfinfo output"));
        return -1;
    }
    return match.captured(1).toInt();
}

// The first page of `pdf` as pixels at `dpi` dots per inch.
inline QImage renderFirstPage(const QString& pdf, int dpi, QString* error)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, prefix},
            error);
    QImage page(prefix + QStringLiteral(".png"));
    return page.convertToFormat(QImage::Format_RGB32);
}

// Every page's text with each run of spaces and line ends as one space, so
// that a sentence the page wraps reads as one line, and a table row, kept in
// its line by the layout mode, as its cells one after another.
inline QString text(const QString& pdf, QString* error)
{
    const QByteArray text = runTool(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                     QStringLiteral("UTF-8"), pdf, QStringLiteral("-")},
                                    error);
    return QString::fromUtf8(text).simplified();
}

// How many rows a listing of pdfimages or pdffonts has below its two
// lines of headings.
inline int rowsBelowHeadings(const QByteArray& listing)
{
    return std::max(0, int(listing.count('\n')) - 2);
}

// Pictures placed on the pages.
inline int imageCount(const QString& pdf, QString* error)
{
    return rowsBelowHeadings(
        runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}, error));
}

// Fonts the text is written in: none where text has become a picture.
inline int fontCount(const QString& pdf, QString* error)
{
    return rowsBelowHeadings(runTool(QStringLiteral("pdffonts"), {pdf}, error));
}

// Where each word stands on its page, in points from the page's top left
// corner, and the page's own size.
struct Word
{
    int page = 0;
    double left = 0;
    double right = 0;
    double pageWidth = 0;
    QString text;
    double top = 0; // from the page's top, pt
};

inline QList<Word> words(const QString& pdf, QString* error)
{
    const QString boxes = QString::fromUtf8(
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")},
                error));
    static const QRegularExpression pageTag(QStringLiteral(R"re(<page width="([\d.]+)")re"));
    static const QRegularExpression wordTag(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<Word> found;
    int page = -1;
    double width = 0;
    for (const QString& line : boxes.split(u'\n')) {
        if (const auto match = pageTag.match(line); match.hasMatch()) {
            ++page;
            width = match.captured(1).toDouble();
        } else if (const auto word = wordTag.match(line); word.hasMatch()) {
            found << Word{page, word.captured(1).toDouble(), word.captured(3).toDouble(), width,
                          word.captured(4), word.captured(2).toDouble()};
        }
    }
    return found;
}

// Where `text` first stands as whole words from `from` on: its first word's
// index, or -1. The PDF's "ﬁ" and "ﬀ" ligatures read as their letters.
inline qsizetype wordsAt(const QList<Word>& words, const QString& text, qsizetype from = 0)
{
    const QStringList wanted = text.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = from; i + wanted.size() <= words.size(); ++i) {
        bool all = true;
        for (qsizetype k = 0; k < wanted.size() && all; ++k)
            all = words[i + k].text.normalized(QString::NormalizationForm_KC) == wanted[k];
        if (all)
            return i;
    }
    return -1;
}

// The first word that reaches into the pages' side margins of
// `marginPoints`, told with its place; empty when none does.
inline QString outsideMargins(const QList<Word>& words, double marginPoints)
{
    constexpr double EdgeNoise = 1; // pt: a glyph's side bearing
    for (const Word& word : words)
        if (word.left < marginPoints - EdgeNoise || word.right > word.pageWidth - marginPoints + EdgeNoise)
            return QStringLiteral("«%1» on page %2 from %3 to %4 pt")
                .arg(word.text)
                .arg(word.page + 1)
                .arg(word.left)
                .arg(word.right);
    return {};
}

} // namespace pdfpages
