#pragma once

// Whole-process figures taken from inside a window program, the same way for
// Витковед and for the minimal window it is compared with:
//  - first_tick_ns: CLOCK_MONOTONIC when the first tick of the window's timer
//    has been painted (the caller compares it with its own launch time);
//  - idle_cpu_s over idle_wall_s: processor time with the window left alone;
//  - vmhwm_kb: peak resident memory after that idle stretch;
//  - optionally the same processor figure and peak with a second window open.
// Figures go to standard output as name=value lines; then the process exits.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QTimer;
class QWidget;

struct ProbeOptions
{
    double idleSeconds = 20;
    double openSeconds = 0; // 0: the second window is not opened
    QString window;         // which second window to open, where the program has several
    QString file;           // a file for the program to open before the figures start
};

// Parses --idle SECONDS, --open SECONDS, --window NAME and --file PATH; exits
// with a message on anything else.
ProbeOptions ParseProbeOptions(int argc, char* argv[]);

class Probe : public QObject
{
    Q_OBJECT

public:
    // window: the main window, shown by the caller; timer: its tick timer.
    // open: opens the second window and may never return (it may run its own
    // event passes); openedName: objectName of the window it opens.
    Probe(QWidget* window, QTimer* timer, ProbeOptions options, std::function<void()> open = {},
          QString openedName = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tickDone();
    void firstTickShown();
    void idleDone();
    void openedShown();
    void openDone();
    void watchPaints(QWidget* root);

    QWidget* m_window;
    ProbeOptions m_options;
    std::function<void()> m_open;
    QString m_openedName;
    enum class Waiting
    {
        WindowPaint,
        Tick,
        TickPaint,
        Idle,
        OpenedPaint,
        Open
    } m_waiting;
    double m_cpuStart = 0;
    long long m_wallStart = 0;
};
