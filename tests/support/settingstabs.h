#pragma once

// The winding sheet keeps its settings in tabs: a test brings a setting's
// tab forward as a user does, by clicking it.

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

// Clicks the tab that holds `control`, where a tab does; true when the
// control then shows.
inline bool ShowTabOf(QWidget* control)
{
    for (QWidget* part = control; part; part = part->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(part->parentWidget() ? part->parentWidget()->parentWidget() : nullptr);
        if (!tabs)
            continue;
        const int index = tabs->indexOf(part);
        if (index < 0)
            continue;
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        return tabs->currentIndex() == index && control->isVisible();
    }
    return control->isVisible();
}
