#pragma once

// Where the guide's pages are: in the program's resources, one page per
// language with the same anchors, the drawings and the example designs beside.

#include "language.h"

#include <QString>
#include <QUrl>

// The guide in this language, at `anchor` when one is given.
QUrl GuidePage(Language language, const QString& anchor = {});

// A link of the guide that opens an example design: its file in the
// resources, or nothing when the link is not one.
QString ExampleOfLink(const QUrl& link);

// The heading of the guide's paragraph at `anchor` in this language, such as
// "4.2. Стенка каркаса tb, мм"; empty when the guide has no such paragraph.
QString GuideHeading(Language language, const QString& anchor);

// A setting's tool tip with a last line that names the guide's paragraph
// about it (at the anchor named as the setting's control, or as the kind of
// core it measures), in the language in use.
QString WithGuideHint(const QString& toolTip, const char* anchor);
