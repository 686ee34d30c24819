#pragma once

// Reading back what the private print server (printserver.sh) made of the
// program's print jobs. CTest runs the printing tests with CUPS_SERVER set to
// that server and VITKOVED_PRINTED_DIR to the folder its PDF queue writes to.

#include "pdfpages.h"

#include <QDir>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <cups/cups.h>

namespace printed {

constexpr int ScreenDpi = 96; // the screen's logical resolution: one pixel a pixel

inline QDir outputDir()
{
    return QDir(qEnvironmentVariable("VITKOVED_PRINTED_DIR"));
}

inline QStringList pdfFiles()
{
    return outputDir().entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

inline bool clearOutput()
{
    QDir dir = outputDir();
    bool cleared = true;
    for (const QString& name : pdfFiles())
        cleared = dir.remove(name) && cleared;
    return cleared && pdfFiles().isEmpty();
}

struct Jobs
{
    int all = 0;
    int completed = 0;
    int unfinished = 0; // pending, held or processing
};

// The jobs the server knows, finished ones included.
inline Jobs jobs()
{
    cups_job_t* list = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, nullptr, 0, CUPS_WHICHJOBS_ALL);
    Jobs result;
    for (int i = 0; i < count; ++i) {
        ++result.all;
        if (list[i].state == IPP_JSTATE_COMPLETED)
            ++result.completed;
        else if (list[i].state < IPP_JSTATE_STOPPED)
            ++result.unfinished;
    }
    cupsFreeJobs(count, list);
    return result;
}

// Waits until every job has left the queue one way or another.
inline bool waitUntilIdle(int timeoutMs = 30000)
{
    return QTest::qWaitFor([] { return jobs().unfinished == 0; }, timeoutMs);
}

// Since `before`, exactly one more job has come through the queue, completed,
// as the one PDF in the output folder, of `pages` pages; its path in `pdf`.
inline void verifyOneJob(const Jobs& before, QString* pdf, int pages = 1)
{
    const Jobs after = jobs();
    QCOMPARE(after.all, before.all + 1);
    QCOMPARE(after.completed, before.completed + 1);

    const QStringList files = pdfFiles();
    QCOMPARE(files.size(), 1);
    *pdf = outputDir().filePath(files.first());
    QString error;
    QCOMPARE(pdfpages::pageCount(*pdf, &error), pages);
}

// The print server that ctest starts, and the folder its PDFs land in.
inline bool serverGiven()
{
    return !qEnvironmentVariableIsEmpty("CUPS_SERVER") &&
           !qEnvironmentVariableIsEmpty("VITKOVED_PRINTED_DIR");
}

// No job of an earlier test still on its way, and no PDF of one left over.
inline bool readyForNextJob()
{
    return waitUntilIdle() && clearOutput();
}

using pdfpages::pageCount;
using pdfpages::renderFirstPage;
using pdfpages::runTool;

inline bool isWhite(QRgb pixel)
{
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}

// The smallest rectangle that holds every pixel that is not paper white.
inline QRect inkBounds(const QImage& page)
{
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (!isWhite(line[x]))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Colours of the program, input red and result blue, as they come out on
// paper: the print path smooths the picture, so a thin stroke of text keeps
// its hue but not its full strength, while black, grey and white keep none.
inline bool isInputRed(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 60 && qRed(pixel) > qBlue(pixel) + 60;
}

inline bool isResultBlue(QRgb pixel)
{
    return qBlue(pixel) > qRed(pixel) + 60 && qBlue(pixel) > qGreen(pixel) + 60;
}

inline int countPixels(const QImage& image, const QRect& area, bool (*matches)(QRgb))
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (matches(image.pixel(x, y)))
                ++count;
        }
    }
    return count;
}

// Mean difference per colour channel (0..255) of two pictures of the same
// thing, both reduced to a coarse grid so that resampling does not count.
inline double meanDifference(const QImage& a, const QImage& b)
{
    const QSize grid(std::max(1, a.width() / 8), std::max(1, a.height() / 8));
    const QImage small1 = a.scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    const QImage small2 = b.scaled(grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const QRgb p = small1.pixel(x, y);
            const QRgb q = small2.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * grid.width() * grid.height());
}

} // namespace printed
