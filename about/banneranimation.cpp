/*
 * Steps through a list of pictures with a single-shot timer that is armed anew after each change.
 * start() rewinds the frame and the pass clock, arm() waits out the current frame, and step()
 * advances both. Each wait is the difference of two rounded absolute times, so m_clock must move
 * on before the next arm().
 */
#include "banneranimation.h"

#include <QTimer>
#include <QWidget>

BannerAnimation::BannerAnimation(const QList<QWidget*>& frames, QObject* parent)
    : QObject(parent), m_frames(frames), m_timer(new QTimer(this))
{
    Q_ASSERT(m_frames.size() == FrameCount);
    for (QWidget* frame : m_frames)
        frame->hide();
    m_timer->setSingleShot(true);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &BannerAnimation::step);
}

int BannerAnimation::passesOf(int frame)
{
    return frame == Empty || frame == FrameCount - 1 ? ShortPasses : LongPasses;
}

qint64 BannerAnimation::msAt(qint64 passes)
{
    // Rounded from the start, not per frame, so rounding never accumulates.
    return (passes + PassesPerMs / 2) / PassesPerMs;
}

bool BannerAnimation::isRunning() const
{
    return m_timer->isActive();
}

int BannerAnimation::currentIntervalMs() const
{
    // After start() the first wait is 5007 / 12 = 417 ms; the next is msAt(11002) - msAt(5001) =
    // 917 - 417 = 500 ms.
    return static_cast<int>(msAt(m_clock + passesOf(m_frame)) - msAt(m_clock));
}

void BannerAnimation::start()
{
    for (QWidget* frame : m_frames)
        frame->hide();
    m_frame = Empty;
    m_clock = 0;
    arm();
}

void BannerAnimation::stop()
{
    m_timer->stop();
}

void BannerAnimation::step()
{
    const int next = (m_frame + 1) % FrameCount;
    m_clock += passesOf(m_frame);
    m_frames[next]->show();
    if (m_frame != Empty)
        m_frames[m_frame]->hide();
    m_frame = next;
    // A single-shot timer is already inactive when its timeout arrives, so sender() identifies a
    // tick. A direct call while stopped changes the frame without starting the timer.
    if (m_timer->isActive() || sender() == m_timer)
        arm();
}

void BannerAnimation::arm()
{
    m_timer->start(currentIntervalMs());
}
