#pragma once

#include <QObject>

class QListWidget;

// Watches one of the two entry lists and turns what the user does there into
// exactly one `chosen` per action that picks a row: a mouse click that ends on
// a row (the row already selected included), a drag that moves the selection,
// a selection moved by the keyboard, or Enter or Space on the focused list.
// A selection that changes under a held mouse button counts once, at the
// release, so the dialog that follows never steals the release from the list.
class EntryGesture : public QObject
{
    Q_OBJECT

public:
    explicit EntryGesture(QListWidget* list);

signals:
    void chosen();

public slots:
    void selectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* m_list;
    QObject* m_viewport;
    bool m_mouseHeld = false;
    bool m_selectionMoved = false;
    int m_pressedRow = -1;
};
