/*
 * Runs one measurement as a chain of states: paint events and timers move m_waiting forward, from
 * the main window's first paint through its first shown tick to the idle stretch and, if asked, a
 * second window. m_cpuStart and m_wallStart serve both stretches in turn, so the first must be
 * reported before the second begins. Separate timers end the process with status 1 when an awaited
 * paint does not come.
 */
#include "probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The LL factor keeps the product in 64 bits: 2 s and 5 ns give 2000000005.
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

double CpuSeconds()
{
    timespec used{};
    // Counts all threads of the process, so over a stretch it can exceed the wall time.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

long PeakResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // For a line like "VmHWM: 51200 kB", strtol skips the blanks after the six-character prefix
    // and stops before the unit. Without such a line the result is -1.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void Report(const char* name, double value)
{
    std::printf("%s=%.9g\n", name, value);
    std::fflush(stdout);
}

void ReportTime(const char* name)
{
    // Printed as an integer, since the nine significant digits of Report would round a nanosecond
    // count.
    std::printf("%s=%lld\n", name, MonotonicNs());
    std::fflush(stdout);
}

[[noreturn]] void Finish()
{
    // _Exit skips stdio flushing and destructors, so buffered output has to go out first.
    std::fflush(stdout);
    // The second window may run its own event passes that never return to
    // the main loop, so quitting the loop would not end the process.
    std::_Exit(0);
}

} // namespace

ProbeOptions ParseProbeOptions(int argc, char* argv[])
{
    ProbeOptions options;
    for (int i = 1; i < argc; ++i) {
        // An option in last place has no value to take and falls through to the usage message.
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--idle") == 0)
            options.idleSeconds = std::atof(argv[++i]);
        else if (hasValue && std::strcmp(argv[i], "--open") == 0)
            options.openSeconds = std::atof(argv[++i]);
        else if (hasValue && std::strcmp(argv[i], "--window") == 0)
            options.window = QString::fromLocal8Bit(argv[++i]);
        else if (hasValue && std::strcmp(argv[i], "--file") == 0)
            options.file = QString::fromLocal8Bit(argv[++i]);
        else {
            std::fprintf(
                stderr,
                "usage: %s [--idle SECONDS] [--open SECONDS] [--window NAME] [--file PATH]\n",
                argv[0]);
            std::exit(2);
        }
    }
    return options;
}

Probe::Probe(QWidget* window, QTimer* timer, ProbeOptions options, std::function<void()> open,
             QString openedName)
    : QObject(window), m_window(window), m_options(options), m_open(std::move(open)),
      m_openedName(std::move(openedName)), m_waiting(Waiting::WindowPaint)
{
    watchPaints(window);
    // Connected after the window's own handler, so this runs once the tick
    // has written its results.
    connect(timer, &QTimer::timeout, this, &Probe::tickDone);
    QTimer::singleShot(10000, this, [this] {
        if (m_waiting == Waiting::WindowPaint || m_waiting == Waiting::Tick ||
            m_waiting == Waiting::TickPaint) {
            std::fprintf(stderr, "no tick was shown within 10 s\n");
            std::_Exit(1);
        }
    });
}

void Probe::watchPaints(QWidget* root)
{
    root->installEventFilter(this);
    // A filter on a widget does not cover its children, so each existing one gets its own.
    for (QWidget* child : root->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool Probe::eventFilter(QObject* watched, QEvent* event)
{
    // The result is false on every path, so widgets still handle their events; the filter runs
    // before the widget paints.
    if (event->type() != QEvent::Paint)
        return false;
    switch (m_waiting) {
    case Waiting::WindowPaint:
        ReportTime("window_shown_ns");
        m_waiting = Waiting::Tick;
        break;
    case Waiting::TickPaint:
        // The whole repaint runs inside one event; the flush to the screen
        // follows it, before the next timer event.
        m_waiting = Waiting::Idle;
        // The state has already moved on, so other widgets painted in the same pass cannot
        // schedule this twice.
        QTimer::singleShot(0, this, &Probe::firstTickShown);
        break;
    case Waiting::OpenedPaint:
        // The application-wide filter also sees objects that are not widgets, so the type is
        // checked before the cast.
        if (watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->objectName() == m_openedName) {
            m_waiting = Waiting::Open;
            QTimer::singleShot(0, this, &Probe::openedShown);
        }
        break;
    default:
        break;
    }
    return false;
}

void Probe::tickDone()
{
    // A tick may come before the first paint; in the later states ticks change nothing.
    if (m_waiting == Waiting::Tick || m_waiting == Waiting::WindowPaint)
        m_waiting = Waiting::TickPaint;
}

void Probe::firstTickShown()
{
    ReportTime("first_tick_ns");
    m_cpuStart = CpuSeconds();
    m_wallStart = MonotonicNs();
    QTimer::singleShot(static_cast<int>(m_options.idleSeconds * 1000), Qt::PreciseTimer, this,
                       &Probe::idleDone);
}

void Probe::idleDone()
{
    Report("idle_cpu_s", CpuSeconds() - m_cpuStart);
    Report("idle_wall_s", static_cast<double>(MonotonicNs() - m_wallStart) * 1e-9);
    Report("vmhwm_kb", static_cast<double>(PeakResidentKb()));
    if (m_options.openSeconds <= 0 || !m_open)
        Finish();

    // Set before m_open runs, because that call may paint the window and not return.
    m_waiting = Waiting::OpenedPaint;
    // The opened window does not exist yet: watch every top-level widget
    // as it is shown.
    qApp->installEventFilter(this);
    QTimer::singleShot(5000, this, [this] {
        if (m_waiting == Waiting::OpenedPaint) {
            std::fprintf(stderr, "%s was not shown within 5 s\n", qPrintable(m_openedName));
            std::_Exit(1);
        }
    });
    // From the event loop, as a menu command comes.
    QTimer::singleShot(0, this, [this] { m_open(); });
}

void Probe::openedShown()
{
    qApp->removeEventFilter(this);
    // Read once the window is shown, so the cost of opening it stays out of open_cpu_s.
    m_cpuStart = CpuSeconds();
    m_wallStart = MonotonicNs();
    QTimer::singleShot(static_cast<int>(m_options.openSeconds * 1000), Qt::PreciseTimer, this,
                       &Probe::openDone);
}

void Probe::openDone()
{
    Report("open_cpu_s", CpuSeconds() - m_cpuStart);
    Report("open_wall_s", static_cast<double>(MonotonicNs() - m_wallStart) * 1e-9);
    Report("open_vmhwm_kb", static_cast<double>(PeakResidentKb()));
    Finish();
}
