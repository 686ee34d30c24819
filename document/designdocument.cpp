/*
 * Edits go through an undo stack and end in hold(), the one place here that replaces the held
 * design. setDesign() pushes a DesignEdit, and the push itself runs redo(), which calls hold(). A
 * different design drops the cached figures, which results() and method() work out again when next
 * asked.
 */
#include "designdocument.h"

// One edit of the design: the design before it and after it.
class DesignEdit : public QUndoCommand
{
public:
    DesignEdit(DesignDocument& document, Design before, Refill after, int mergeKey)
        : m_document(document), m_before(std::move(before)), m_after(std::move(after)),
          m_mergeKey(mergeKey)
    {
    }
    void redo() override
    {
        m_document.hold(m_after.design, m_after.rows, m_after.changesCore);
        if (!m_first)
            emit m_document.restored();
        m_first = false;
    }
    void undo() override
    {
        m_document.hold(m_before, {}, false);
        emit m_document.restored();
    }
    int id() const override { return m_mergeKey == 0 ? -1 : m_mergeKey; }
    // QUndoStack calls this only for a command with the same id, which makes the cast valid; an id
    // of -1 never merges. m_before stays, so one undo goes back past the whole run of edits.
    bool mergeWith(const QUndoCommand* other) override
    {
        m_after = static_cast<const DesignEdit*>(other)->m_after;
        return true;
    }

private:
    DesignDocument& m_document;
    Design m_before;
    Refill m_after;
    int m_mergeKey;
    bool m_first = true; // the edit is made as it is pushed, not restored
};

DesignDocument::DesignDocument(QObject* parent) : QObject(parent), m_undo(new QUndoStack(this)) {}

void DesignDocument::hold(const Design& design, std::vector<RefilledRow> refilled, bool forCore)
{
    // Stored before changed() is emitted, so that its listeners already read the rows of this
    // edit.
    m_refilled = std::move(refilled);
    m_refilledForCore = forCore;
    if (design == m_design)
        return;
    m_design = design;
    m_results.reset();
    m_method.reset();
    emit changed();
}

void DesignDocument::setDesign(const Design& design, int mergeKey)
{
    if (design == m_design)
        return;
    Refill after{design, {}, false};
    if (RefillDue(m_design, design))
        after = RefillRectifierRows(m_design, design);
    m_undo->push(new DesignEdit(*this, m_design, std::move(after), mergeKey));
}

void DesignDocument::replaceDesign(const Design& design)
{
    m_undo->clear();
    hold(design, {}, false);
}

void DesignDocument::setSaved(const QString& fileName)
{
    m_fileName = fileName;
    m_saved = m_design;
    emit changed();
}

const DesignResults& DesignDocument::results() const
{
    // The reference returned lasts until hold() takes a different design and resets the cache.
    if (!m_results)
        m_results = ComputeDesign(m_design);
    return *m_results;
}

const MethodFigures& DesignDocument::method() const
{
    if (m_results)
        return m_results->method;
    if (!m_method)
        m_method = MethodFiguresOf(m_design);
    return *m_method;
}
