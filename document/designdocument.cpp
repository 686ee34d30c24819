#include "designdocument.h"

DesignDocument::DesignDocument(QObject* parent) : QObject(parent) {}

void DesignDocument::setDesign(const Design& design)
{
    if (design == m_design)
        return;
    if (!RefillDue(m_design, design)) {
        replaceDesign(design);
        return;
    }
    Refill refill = RefillRectifierRows(m_design, design);
    m_refilled = std::move(refill.rows);
    m_refilledForCore = refill.changesCore;
    m_design = std::move(refill.design);
    m_results.reset();
    m_method.reset();
    emit changed();
}

void DesignDocument::replaceDesign(const Design& design)
{
    m_refilled.clear();
    m_refilledForCore = false;
    if (design == m_design)
        return;
    m_design = design;
    m_results.reset();
    m_method.reset();
    emit changed();
}

void DesignDocument::setSaved(const QString& fileName)
{
    m_fileName = fileName;
    m_saved = m_design;
    emit changed();
}

const DesignResults& DesignDocument::results() const
{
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
