#include "entrygesture.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

EntryGesture::EntryGesture(QListWidget* list)
    : QObject(list), m_list(list), m_viewport(list->viewport())
{
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
}

void EntryGesture::selectionChanged()
{
    if (m_mouseHeld)
        m_selectionMoved = true;
    else
        emit chosen();
}

bool EntryGesture::eventFilter(QObject* watched, QEvent* event)
{
    // Compared by the pointer kept at the start: while the list is being
    // destroyed its viewport still sends events, and the list is no longer a
    // QListWidget to ask for it.
    if (watched == m_viewport) {
        // A disabled list (the About window is shown) still lets its event
        // filters see the clicks; they choose nothing.
        if (!m_list->isEnabled())
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            m_mouseHeld = true;
            m_selectionMoved = false;
            m_pressedRow = mouse->button() == Qt::LeftButton
                               ? m_list->row(m_list->itemAt(mouse->position().toPoint()))
                               : -1;
        } else if (event->type() == QEvent::MouseButtonRelease && m_mouseHeld) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            m_mouseHeld = false;
            const int releasedRow = m_list->row(m_list->itemAt(mouse->position().toPoint()));
            if (m_selectionMoved || (m_pressedRow >= 0 && releasedRow == m_pressedRow))
                emit chosen();
        }
    } else if (watched == m_list && event->type() == QEvent::KeyPress) {
        // A press whose release went to a dialog must not swallow keyboard use.
        m_mouseHeld = false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Space:
                if (QListWidgetItem* current = m_list->currentItem();
                    current && !current->isSelected())
                    m_list->setCurrentItem(current); // selects it, which asks once
                else if (!m_list->selectedItems().isEmpty())
                    emit chosen();
                return true;
            default:
                break;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
