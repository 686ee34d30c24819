#pragma once

#include <QList>
#include <QObject>

class QTimer;
class QWidget;

// The banner of the About window: eight pictures at one place, shown one at
// a time. After an empty start the frames follow in index order and the
// cycle repeats. Times are counted in passes of the animation's own clock:
// the empty start and the last frame stand 5001 passes, every other frame
// 6001, so the last frame stands 5001/6001 of the time of each other one.
// A single-shot timer turns passes into wall-clock time (PassesPerMs), so
// the program sleeps between two changes instead of spinning.
class BannerAnimation : public QObject
{
    Q_OBJECT

public:
    static constexpr int FrameCount = 8;
    static constexpr int Empty = -1; // the frame index before the first frame
    static constexpr int ShortPasses = 5001;
    static constexpr int LongPasses = 6001;
    static constexpr int CyclePasses = 7 * LongPasses + ShortPasses; // 47008
    // 12 passes a millisecond: a frame stands about half a second.
    static constexpr int PassesPerMs = 12;

    // Takes the eight frames in index order and hides them.
    explicit BannerAnimation(const QList<QWidget*>& frames, QObject* parent = nullptr);

    // How many passes the banner stays at `frame` (Empty for the start).
    static int passesOf(int frame);
    // Milliseconds from the start at which the clock reaches `passes`.
    static qint64 msAt(qint64 passes);

    int currentFrame() const { return m_frame; }
    // The clock, in passes since the start, at which the current frame came.
    qint64 clock() const { return m_clock; }
    bool isRunning() const;
    // Milliseconds the timer waits at the current frame.
    int currentIntervalMs() const;

public slots:
    // Empty banner, clock at zero, timer running.
    void start();
    void stop();
    // Moves on to the next frame at once. The next frame is shown before the
    // one it replaces is hidden, so the banner is never empty in between.
    void step();

private:
    void arm();

    QList<QWidget*> m_frames;
    QTimer* m_timer = nullptr;
    int m_frame = Empty;
    qint64 m_clock = 0;
};
