#pragma once

// Running the program's real event loop in a test, to see it end.

#include <QApplication>
#include <QTimer>
#include <functional>

// The exit code of QApplication::exec() after `action` ran inside it; -1 when
// the loop had not ended after giveUpMs. The loop does not end by itself when
// its last window closes, so only the program's own end stops it.
inline int runUntilTheProgramEnds(QObject* context, std::function<void()> action,
                                  int giveUpMs = 10000)
{
    QApplication::setQuitOnLastWindowClosed(false);
    QTimer::singleShot(0, context, action);
    bool gaveUp = false;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, qApp, [&gaveUp] {
        gaveUp = true;
        QCoreApplication::exit(1);
    });
    giveUp.start(giveUpMs);
    const int code = QApplication::exec();
    giveUp.stop();
    QApplication::setQuitOnLastWindowClosed(true);
    return gaveUp ? -1 : code;
}
