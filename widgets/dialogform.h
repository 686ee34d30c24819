#pragma once

// The fields of the program's dialogs, built from one row table: each row a
// field's name, caption and tool tip (source texts of the dialog's
// translation context), its range where it is a number, and the guide's
// paragraph its tool tip names. The dialog places the captions and fields;
// the form names and describes them, and says them again in another
// language. A new field is one row.

#include "numberfield.h"
#include "settingrange.h"

#include <QString>
#include <vector>

class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

struct FormRow
{
    const char* name;
    const char* caption; // nothing: a field that says its caption itself, as a check box does
    const char* toolTip;
    const SettingRange* range = nullptr; // a number field; nothing: the dialog gives the field
    const char* guide = nullptr;         // the guide's anchor; nothing: the field's name
};

// A row's caption (nothing where the field says it itself) and its field.
struct FormLine
{
    QLabel* caption = nullptr;
    QWidget* field = nullptr;
};

// A tool tip with a last line naming the guide's paragraph at `anchor`; the
// guide's pages say how (WithGuideHint).
using GuideHint = QString (*)(const QString& toolTip, const char* anchor);

class DialogForm
{
public:
    DialogForm(QWidget* owner, const char* context, GuideHint hint);

    // The row's caption and field: a number field over its range, or `field`.
    FormLine add(const FormRow& row, QWidget* field = nullptr);
    // The number field of a row, by its row.
    NumberField* number(const FormRow& row) const;

    // The captions, tool tips and accessible names in the language in use.
    void retranslate() const;

    // A caption and its field described by these source texts of the form's
    // context: the caption's text (the field's own where it has no caption),
    // the field's tool tip with the guide's paragraph `guide` at its end (none
    // when nothing), and its accessible name.
    void describe(QLabel* caption, QWidget* field, const char* text, const char* toolTip,
                  const char* guide) const;

private:
    struct Made
    {
        FormRow row;
        FormLine line;
    };

    QWidget* m_owner;
    const char* m_context;
    GuideHint m_hint;
    std::vector<Made> m_lines;
};

// Ok and Cancel in a button box at the right of a line of buttons, in the
// platform's order, Ok the default; the dialog connects them to its
// handlers, and may put more buttons before them.
struct DialogButtons
{
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QHBoxLayout* line = nullptr;
};
DialogButtons AddOkAndCancel(QDialog* dialog, const QString& okToolTip);
