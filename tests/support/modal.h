#pragma once

// Answering the real modal dialogs of the program from a test: the answer is
// queued before the action that opens the dialog, and runs inside the
// dialog's own event loop as soon as the dialog is the active modal widget.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs answer(dialog) once a modal widget other than `except` is up, polling
// every few milliseconds for at most timeoutMs. Returns at once.
inline void whenModalAppears(std::function<void(QWidget*)> answer, int timeoutMs = 5000,
                             QWidget* except = nullptr)
{
    auto* poll = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != except && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            delete clock;
            answer(modal);
        } else if (clock->elapsed() > timeoutMs) {
            poll->stop();
            poll->deleteLater();
            delete clock;
        }
    });
    poll->start(5);
}

// Waits, processing events, until no modal widget is open; false on timeout.
inline bool waitNoModal(int timeoutMs = 5000)
{
    return QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, timeoutMs);
}
