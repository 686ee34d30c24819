#pragma once

// The captions of the main window that stand whole inside their boxes, and
// the check that one does: every word within the width, every line within
// the height. The unit labels and the one under lblScSo are laid out on
// purpose otherwise.

#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QTest>

inline const char* const WholeCaptions[] = {
    "Label20", "Label23", "Label3", "Label10", "Label5",  "Label15", "Label16",
    "Label14", "Label1",  "Label2", "Label18", "Label11", "Label17", "Label19",
};

inline void addWholeCaptionRows()
{
    QTest::addColumn<QString>("name");
    for (const char* name : WholeCaptions)
        QTest::newRow(name) << QString::fromLatin1(name);
}

inline void verifyCaptionFits(const QLabel* label)
{
    QVERIFY(label);
    const QFontMetrics metrics(label->font());
    for (const QString& word : label->text().split(' ', Qt::SkipEmptyParts))
        QVERIFY2(metrics.horizontalAdvance(word) <= label->contentsRect().width(),
                 qPrintable(word));
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                            .arg(label->text())
                            .arg(label->heightForWidth(label->width()))
                            .arg(label->height())));
}
