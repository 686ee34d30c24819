#pragma once

// The typing rule of the three number fields. Each character a key types is
// handed, as its character code, to the field's KeyPress handler before the
// field sees it; the handler gives back the code to insert, 0 for nothing.
// Keys that type no character (Delete, arrows, Home, End, Tab, Esc) and
// pasting through the context menu reach the field untouched.

#include <QList>
#include <QObject>
#include <functional>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

// The divider the window sets when it loads: a typed comma or full stop
// becomes the full stop, the one decimal point the entry texts know.
inline constexpr int FullStopCode = 46;

// Digits (48..57) and backspace (8) pass unchanged, a comma (44) or full stop
// (46) becomes `divider`; any other code beeps once and gives 0.
int FilterNumericKey(int code, int divider);

// The character codes a key press types, empty for a key that types none.
// Ctrl with a letter types its control character (Ctrl+C is 3, Ctrl+V 22),
// Backspace types 8 and Enter 13, whatever text the platform attaches.
QList<int> TypedCodes(const QKeyEvent& event);

// What the main window's key preview hands its key-down handler: the code of
// the key on the keyboard (27 for Esc, 13 for Enter, 112 for F1, a letter as
// its upper-case code), not of the character it types, 0 for a key without
// one; and the modifiers as 1 for Shift, 2 for Ctrl and 4 for Alt.
int KeyDownCode(const QKeyEvent& event);
int ShiftState(const QKeyEvent& event);

// Watches one line edit and runs every typed character, from a key press or
// an input method's commit, through keyPress:
// an unchanged code lets the key through, 0 swallows it, another code is
// typed in its place.
class KeyPressFilter : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<int(int)>;

    KeyPressFilter(QLineEdit* field, Handler keyPress);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(QKeyEvent* key);
    bool inputMethod(QInputMethodEvent* commit);
    // What the handler makes of the codes; changed when any came back different.
    QString pass(const QList<int>& codes, bool& changed) const;

    QLineEdit* m_field;
    Handler m_keyPress;
    bool m_replacing = false;
};
