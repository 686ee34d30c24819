/*
 * Builds a dialog's fields from rows and remembers each row with the widgets made for it, so that
 * their texts can be set again in another language. add() makes or takes a field, files it and has
 * describe() write its texts; retranslate() runs describe() over the same list, and number()
 * searches it by name. AddOkAndCancel() stands apart and keeps nothing, so its texts are
 * translated once, when it is called.
 */
#include "dialogform.h"

#include "spokenname.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

DialogForm::DialogForm(QWidget* owner, const char* context, GuideHint hint)
    : m_owner(owner), m_context(context), m_hint(hint)
{
}

FormLine DialogForm::add(const FormRow& row, QWidget* field)
{
    FormLine line;
    // A field handed in wins over the row's range. Without one the range is dereferenced, so such
    // a row must have it.
    line.field = field ? field : new NumberField(*row.range, m_owner);
    line.field->setObjectName(QString::fromLatin1(row.name));
    if (row.caption && !qobject_cast<QCheckBox*>(line.field)) {
        line.caption = new QLabel(m_owner);
        line.caption->setBuddy(line.field);
    }
    // The row is copied, but its texts are only pointed at: they must outlive the form, as string
    // literals do.
    m_lines.push_back({row, line});
    const Made& made = m_lines.back();
    describe(made.line.caption, made.line.field, row.caption, row.toolTip,
             row.guide ? row.guide : row.name);
    return line;
}

NumberField* DialogForm::number(const FormRow& row) const
{
    // Names are compared as text, not as pointers. A row found whose field is no number field
    // gives null, just as an unknown name does.
    for (const Made& made : m_lines)
        if (QLatin1StringView(made.row.name) == QLatin1StringView(row.name))
            return qobject_cast<NumberField*>(made.line.field);
    return nullptr;
}

void DialogForm::retranslate() const
{
    for (const Made& made : m_lines)
        describe(made.line.caption, made.line.field, made.row.caption, made.row.toolTip,
                 made.row.guide ? made.row.guide : made.row.name);
}

void DialogForm::describe(QLabel* caption, QWidget* field, const char* text, const char* toolTip,
                          const char* guide) const
{
    const QString shown = text ? QCoreApplication::translate(m_context, text) : QString();
    if (caption) {
        caption->setText(shown);
        caption->setToolTip(QString()); // the field's, set below
    } else if (auto* box = qobject_cast<QCheckBox*>(field); box && text) {
        box->setText(shown);
    }
    // The mnemonic goes first, then the closing colon. Without a caption the accessible name is
    // left as it was.
    if (text)
        field->setAccessibleName(SpokenName(SpokenButton(shown)));
    const QString tip = QCoreApplication::translate(m_context, toolTip);
    field->setToolTip(guide ? m_hint(tip, guide) : tip);
    if (caption)
        caption->setToolTip(field->toolTip());
}

DialogButtons AddOkAndCancel(QDialog* dialog, const QString& okToolTip)
{
    DialogButtons buttons;
    buttons.ok = new QPushButton(QCoreApplication::translate("DialogForm", "Ok"), dialog);
    buttons.ok->setObjectName("cmdOk");
    buttons.ok->setToolTip(okToolTip);
    buttons.ok->setDefault(true);
    buttons.cancel = new QPushButton(QCoreApplication::translate("DialogForm", "Отмена"), dialog);
    buttons.cancel->setObjectName("cmdCancel");
    buttons.cancel->setToolTip(
        QCoreApplication::translate("DialogForm", "Закрыть, ничего не меняя"));
    for (QPushButton* button : {buttons.ok, buttons.cancel})
        button->setAccessibleName(SpokenButton(button->text()));
    // The platform's order of the two; the dialog's handlers take their clicks.
    auto* box = new QDialogButtonBox(dialog);
    box->addButton(buttons.ok, QDialogButtonBox::AcceptRole);
    box->addButton(buttons.cancel, QDialogButtonBox::RejectRole);
    // Made without a parent: the dialog has to put this line into its own layout.
    buttons.line = new QHBoxLayout;
    buttons.line->addStretch(1);
    buttons.line->addWidget(box);
    return buttons;
}
