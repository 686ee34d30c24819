#pragma once

// The design the main window holds, once: everything of it beyond the texts
// of the fields and lists (the core chosen in the core picker, the winding
// sheet's settings, the conditions, the rectifiers) and the numbers those
// texts hold, kept as each changes; the file it is kept in; and the design as
// it was last opened or saved. The tick, the title, Save, the report, the
// core picker and the rectifier dialog read it; every change goes through it.

#include "design.h"

#include <QString>

struct DesignDocument
{
    Design design;
    QString fileName; // absolute; empty for a design that is in no file
    Design saved;     // as last opened or saved

    bool modified() const { return design != saved; }
};
