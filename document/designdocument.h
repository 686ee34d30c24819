#pragma once

// The design the program holds, once: the numbers of the main window's
// fields and rows, the core chosen in the core picker, the winding sheet's
// settings, the conditions and the rectifiers; the file it is kept in, and
// the design as it was last opened or saved. Every edit of a window comes
// here as a whole new design, and every window and the report render what
// one computation of it gives. Every edit can be undone.

#include "design.h"
#include "designresults.h"
#include "rectifierrefill.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <vector>

class DesignDocument : public QObject
{
    Q_OBJECT

public:
    explicit DesignDocument(QObject* parent = nullptr);

    const Design& design() const { return m_design; }
    // Takes this design, an edit of the one held: where the edit changes what
    // the rectifier rows were filled for, they are filled again. `changed`
    // follows when it differs from the one held.
    // Consecutive edits of one `mergeKey` (not 0), such as the keys typed
    // into one field, are one step to undo.
    void setDesign(const Design& design, int mergeKey = 0);
    // Takes a design as it stands, opened or made new: nothing is filled
    // again, and nothing before it is left to undo.
    void replaceDesign(const Design& design);
    // Every edit, undone and redone step by step; `restored` follows each.
    QUndoStack* undoStack() const { return m_undo; }
    // The rectifier rows the last edit filled again, and whether its core was new.
    const std::vector<RefilledRow>& refilled() const { return m_refilled; }
    bool refilledForCore() const { return m_refilledForCore; }

    const QString& fileName() const { return m_fileName; }
    // The design held now is the one in this file; empty: in none.
    void setSaved(const QString& fileName);
    bool modified() const { return m_design != m_saved; }

    // ComputeDesign of the design held, worked out once for each design.
    const DesignResults& results() const;
    // Its method figures alone, which the main window shows every second:
    // those of results(), without the sheet where no window has asked for it.
    const MethodFigures& method() const;

signals:
    void changed();
    // An undo or a redo put back an earlier design: the windows show it whole.
    void restored();

private:
    friend class DesignEdit;
    // Holds `design` with what it last refilled, and tells the windows.
    void hold(const Design& design, std::vector<RefilledRow> refilled, bool forCore);

    Design m_design;
    Design m_saved;
    QString m_fileName; // absolute
    mutable std::optional<DesignResults> m_results;
    mutable std::optional<MethodFigures> m_method;
    std::vector<RefilledRow> m_refilled;
    bool m_refilledForCore = false;
    QUndoStack* m_undo = nullptr;
};
