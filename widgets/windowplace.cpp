#include "windowplace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace {

constexpr int WindowGap = 8; // pixels between the main window and the one beside it

QString settingsKey(const QString& key)
{
    return QStringLiteral("windows/") + key;
}

// Keeps a window's place and size each time it is hidden.
class PlaceKeeper : public QObject
{
public:
    PlaceKeeper(QWidget* window, const QString& key) : QObject(window), m_key(settingsKey(key))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            QSettings().setValue(m_key, static_cast<QWidget*>(watched)->saveGeometry());
        return false;
    }

private:
    QString m_key;
};

// The place kept for the window, where it still lies whole on a screen.
bool restorePlace(QWidget* window, const QString& key)
{
    const QByteArray kept = QSettings().value(settingsKey(key)).toByteArray();
    if (kept.isEmpty() || !window->restoreGeometry(kept))
        return false;
    const QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
    return screen && screen->availableGeometry().contains(window->frameGeometry());
}

void placeFirst(QWidget* window, const QWidget* owner, QSize size)
{
    const QScreen* screen = owner->screen();
    const QSize frame = window->frameGeometry().size() - window->size();
    const QRect main = owner->frameGeometry();
    if (!screen) {
        window->resize(size);
        window->move(main.right() + WindowGap, main.top());
        return;
    }
    const QRect room = screen->availableGeometry();
    size = size.boundedTo(room.size() - frame);
    window->resize(size); // never below its minimum size
    const QSize outer = window->size() + frame;
    const auto clamp = [&room, &outer](QPoint at) {
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - outer.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - outer.height())));
        return at;
    };
    const int right = room.right() - main.right() - WindowGap;
    const int below = room.bottom() - main.bottom() - WindowGap;
    if (outer.width() <= right)
        window->move(clamp({main.right() + 1 + WindowGap, main.top()}));
    else if (outer.height() <= below)
        window->move(clamp({main.left(), main.bottom() + 1 + WindowGap}));
    else // no room: at the screen's right, over as little of the main window as may be
        window->move(clamp({room.right() + 1 - outer.width(), main.top()}));
}

} // namespace

void PlaceBeside(QWidget* window, const QWidget* owner, const QString& key, QSize size)
{
    if (!restorePlace(window, key))
        placeFirst(window, owner, size);
    new PlaceKeeper(window, key);
}
