#pragma once

// What the core picker shows for each kind of core: its name in the list,
// the sizes it is measured by, the captions of its Sc and So, and whether a
// catalogue plate can be chosen for it. One page a kind, in the order the
// list of kinds shows them.

#include "corecatalogue.h"
#include "coretypes.h"

#include <QList>
#include <span>

struct SizeField
{
    const char* name; // the spin box's object name
    const char* caption;
    const char* toolTip;
    bool fixedByPlate; // a catalogue plate sets it; the user chooses only the rest
};

struct CorePage
{
    Core kind; // a core of this kind; its sizes are not used
    const char* item;
    const char* itemTip;
    std::span<const SizeField> fields;
    const char* scCaption;
    const char* soCaption;
    bool plates; // a catalogue plate may be chosen instead of sizes of one's own
    // Why sizes of this kind cannot be, as the verdict and as Ok's message;
    // nothing for a kind whose every size can be.
    const char* impossible;
    const char* impossibleMessage;
    const char* guide; // the anchor of the guide's paragraph on measuring this kind
};

std::span<const CorePage> CorePages();
// The page of a core's kind, and its place among the pages.
const CorePage& PageOf(const Core& core);
int PageIndex(const Core& core);

// The catalogue plate a core is made of; nothing for sizes of one's own.
const Plate* CataloguePlate(const Core& core);

// The sizes of a core in the order of its page's fields.
QList<double> FieldValues(const Core& core);

// A core of the kind of `page` with these sizes, or of this plate with the
// stack among them; sizes of one's own of a Ш core tape-wound as asked.
Core CoreOfFields(const CorePage& page, const QList<double>& values, const Plate* plate,
                  bool tapeWound = false);
