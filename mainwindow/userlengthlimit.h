#pragma once

// The most characters the user can make in a number field, by typing or by
// pasting. A text the program writes itself (a core picked in the core
// picker, an opened design) is not bound by it: the field's limit is raised
// to hold that text, and comes down with every character the user's edits
// take from it, to the user's limit once the text is within it again.

#include <QObject>

class QLineEdit;

class UserLengthLimit : public QObject
{
    Q_OBJECT

public:
    UserLengthLimit(QLineEdit* field, int length);

    // Sets a text of the program's own, whatever its length.
    static void setProgramText(QLineEdit* field, const QString& text);

private:
    void edited();

    QLineEdit* m_field;
    int m_length;
};
