#include "keyfilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

std::function<void()> KeyBeep = [] { QApplication::beep(); };

int FilterNumericKey(int code, int divider)
{
    constexpr int backspace = 8, comma = 44, fullStop = 46;
    if (code == backspace || (code >= '0' && code <= '9'))
        return code;
    if (code == comma || code == fullStop)
        return divider;
    KeyBeep();
    return 0;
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
    // Typing through an input method would arrive as a commit, not a key
    // press, and pass by the filter; the fields take digits only.
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    field->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_field || m_replacing)
        return false;

    if (event->type() == QEvent::ShortcutOverride) {
        // The line edit would take Ctrl+C, Ctrl+V and Ctrl+X as copy, paste
        // and cut; claiming every control character here keeps any shortcut
        // from taking it, so that the key press itself reaches the filter.
        const QList<int> codes = TypedCodes(*static_cast<QKeyEvent*>(event));
        if (codes.size() == 1 && codes.front() < 32) {
            event->accept();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    const QList<int> codes = TypedCodes(*key);
    if (codes.isEmpty())
        return false;

    bool changed = false;
    QString typed;
    for (const int code : codes) {
        const int result = m_keyPress(code);
        changed = changed || result != code;
        if (result != 0)
            typed += QChar::fromUcs4(static_cast<char32_t>(result));
    }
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
