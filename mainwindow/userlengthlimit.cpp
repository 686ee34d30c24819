#include "userlengthlimit.h"

#include <QLineEdit>
#include <algorithm>

UserLengthLimit::UserLengthLimit(QLineEdit* field, int length)
    : QObject(field), m_field(field), m_length(length)
{
    field->setMaxLength(length);
    connect(field, &QLineEdit::textEdited, this, &UserLengthLimit::edited);
}

void UserLengthLimit::setProgramText(QLineEdit* field, const QString& text)
{
    const auto* limit = field->findChild<UserLengthLimit*>(QString(), Qt::FindDirectChildrenOnly);
    const int length = limit ? limit->m_length : field->maxLength();
    // Qt cuts a text down to the limit, so the limit is set first.
    field->setMaxLength(std::max(length, int(text.size())));
    field->setText(text);
}

void UserLengthLimit::edited()
{
    // The raised limit follows the program's text down as the user shortens
    // it, so that typing never makes it longer again.
    const int length = std::max(m_length, int(m_field->text().size()));
    if (m_field->maxLength() <= length)
        return;
    // Setting the limit puts the text in again; the cursor stays where it was.
    const int cursor = m_field->cursorPosition();
    m_field->setMaxLength(length);
    m_field->setCursorPosition(cursor);
}
