#pragma once

// The conditions the design is made for (F4): the mains frequency, the flux
// density the core is meant to run at, and the current density in the
// windings. Ok hands them back to the main window, which applies them at
// once; "По умолчанию" shows the program's own again; Cancel and Esc change
// nothing.

#include "designconditions.h"
#include "dialogform.h"

#include <QDialog>

class QPushButton;

class ConditionsDialog : public QDialog
{
    Q_OBJECT

public:
    ConditionsDialog(const DesignConditions& conditions, QWidget* parent);

    DesignConditions conditions() const;

public slots:
    void cmdDefaults_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    void createWidgets();
    void createConnections();
    void showConditions(const DesignConditions& conditions);

    DialogForm m_form;
    QPushButton* m_cmdDefaults = nullptr;
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
