#include "keyfilter.h"

#include "beep.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

int FilterNumericKey(int code, int divider)
{
    constexpr int backspace = 8, comma = 44, fullStop = 46;
    if (code == backspace || (code >= '0' && code <= '9'))
        return code;
    if (code == comma || code == fullStop)
        return divider;
    Beep();
    return 0;
}

int KeyDownCode(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Escape)
        return 27;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return 13;
    if (key == Qt::Key_Backspace)
        return 8;
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return 9;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return key; // Qt gives letters as upper-case codes, like the keyboard does
    return 0;
}

int ShiftState(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

QList<int> TypedCodes(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_Backspace)
        return {8};
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return {13};
    // Platforms differ in the text of a Ctrl chord ("\x03" or "c"); the
    // letter key is what counts. Ctrl with Alt is AltGr on some systems and
    // types the text it carries.
    const Qt::KeyboardModifiers mods = event.modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z)
        return {key - Qt::Key_A + 1};

    QList<int> codes;
    for (const char32_t c : event.text().toUcs4()) {
        // Other control characters come with editing keys (Delete is 127,
        // Tab 9, Esc 27): those keys type nothing.
        if (c < 32 || c == 127)
            return {};
        codes.append(static_cast<int>(c));
    }
    return codes;
}

namespace {

// The key code a typed character would carry; Qt's codes of Latin-1 keys are
// their upper-case characters.
Qt::Key KeyOf(const QString& text)
{
    if (text == QLatin1String("\b"))
        return Qt::Key_Backspace;
    if (text == QLatin1String("\r"))
        return Qt::Key_Return;
    if (text.size() == 1 && text.at(0).unicode() < 256)
        return static_cast<Qt::Key>(text.at(0).toUpper().unicode());
    return Qt::Key_unknown;
}

} // namespace

KeyPressFilter::KeyPressFilter(QLineEdit* field, Handler keyPress)
    : QObject(field), m_field(field), m_keyPress(std::move(keyPress))
{
    field->installEventFilter(this);
}

QString KeyPressFilter::pass(const QList<int>& codes, bool& changed) const
{
    QString typed;
    changed = false;
    for (const int code : codes) {
        const int result = m_keyPress(code);
        changed = changed || result != code;
        if (result != 0)
            typed += QChar::fromUcs4(static_cast<char32_t>(result));
    }
    return typed;
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field || m_replacing)
        return false;
    // Ctrl+C, Ctrl+V and Ctrl+X need nothing of their own here: the line
    // edit claims them from the shortcuts, so they arrive as key presses.
    if (event->type() == QEvent::KeyPress)
        return keyPress(static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::InputMethod)
        return inputMethod(static_cast<QInputMethodEvent*>(event));
    return false;
}

bool KeyPressFilter::keyPress(QKeyEvent* key)
{
    const QList<int> codes = TypedCodes(*key);
    if (codes.isEmpty())
        return false;
    bool changed = false;
    const QString typed = pass(codes, changed);
    if (!changed)
        return false;

    if (!typed.isEmpty()) {
        const Qt::KeyboardModifiers kept =
            key->modifiers() & ~(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        QKeyEvent replacement(QEvent::KeyPress, KeyOf(typed), kept, typed, key->isAutoRepeat());
        const QScopedValueRollback guard(m_replacing, true);
        QCoreApplication::sendEvent(m_field, &replacement);
    }
    key->accept();
    return true;
}

// Text composed through an input method (a Cyrillic layout under some
// desktops) arrives as a commit rather than as key presses.
bool KeyPressFilter::inputMethod(QInputMethodEvent* commit)
{
    QList<int> codes;
    for (const char32_t c : commit->commitString().toUcs4())
        codes.append(static_cast<int>(c));
    if (codes.isEmpty())
        return false;
    bool changed = false;
    const QString typed = pass(codes, changed);
    if (!changed)
        return false;

    QInputMethodEvent replacement(commit->preeditString(), commit->attributes());
    replacement.setCommitString(typed, commit->replacementStart(), commit->replacementLength());
    const QScopedValueRollback guard(m_replacing, true);
    QCoreApplication::sendEvent(m_field, &replacement);
    commit->accept();
    return true;
}
