/*
 * Describes the core picker's page for each kind of core and converts between a Core and the
 * numbers in that page's fields. PageIndex finds the page by the variant's alternative,
 * FieldValues lists the core's sizes for the fields, and CoreOfFields builds a core of the page's
 * kind from the edited list. The values travel without names, so the order in the size tables, in
 * SizesOf and in the indices of CoreOfFields must agree.
 */
#include "corepages.h"

#include "coregeometry.h"
#include "overloaded.h"

#include <QCoreApplication>

namespace {

// clang-format off
constexpr SizeField EISizes[] = {
    {"spnA", QT_TRANSLATE_NOOP("CorePickerDialog", "a, ширина средней части, мм:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Ширина средней части (керна) пластины, мм"), true},
    {"spnB", QT_TRANSLATE_NOOP("CorePickerDialog", "b, толщина набора, мм:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Толщина набора пластин, мм"), false},
    {"spnC", QT_TRANSLATE_NOOP("CorePickerDialog", "c, ширина окна, мм:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Ширина окна сердечника, мм"), true},
    {"spnH", QT_TRANSLATE_NOOP("CorePickerDialog", "h, высота окна, мм:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Высота окна сердечника, мм"), true},
};

// The last flag is false throughout. In EISizes it is true for a, c and h, exactly the sizes
// CoreOfFields does not read from the fields when a plate is given; this kind of core has no
// plates.
constexpr SizeField USizes[] = {
    {"spnA", QT_TRANSLATE_NOOP("CorePickerDialog", "a, ширина стержня, мм:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Ширина стержня ленточного сердечника, на котором сидит катушка, мм"), false},
    {"spnB", QT_TRANSLATE_NOOP("CorePickerDialog", "b, ширина ленты, мм:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Ширина ленты, из которой навит сердечник, мм"), false},
    {"spnC", QT_TRANSLATE_NOOP("CorePickerDialog", "c, ширина окна, мм:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Ширина окна между двумя стержнями, мм"), false},
    {"spnH", QT_TRANSLATE_NOOP("CorePickerDialog", "h, высота окна, мм:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Высота окна сердечника, мм"), false},
};

// The order D, d, H is the one in which CoreOfFields fills a RingCore. For 100, 60 and 40 mm the
// formulas on the ring's page give Sc = (100 − 60)/2 · 40 = 800 sq. mm, or 8 sq. cm, and So =
// π·60²/4, about 28.3 sq. cm.
constexpr SizeField RingSizes[] = {
    {"spnOuter", QT_TRANSLATE_NOOP("CorePickerDialog", "D, наружный диаметр, мм:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Наружный диаметр тороида без изоляции, мм"), false},
    {"spnInner", QT_TRANSLATE_NOOP("CorePickerDialog", "d, внутренний диаметр, мм:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Диаметр отверстия тороида без изоляции, мм; меньше наружного"), false},
    {"spnHeight", QT_TRANSLATE_NOOP("CorePickerDialog", "H, высота, мм:"), QT_TRANSLATE_NOOP("CorePickerDialog", "Высота тороида без изоляции, мм"), false},
};

// The core at the start of each entry is a default one whose sizes are not used: it only marks the
// kind, for PageIndex to compare and for CoreOfFields to choose by. The assertion below compares
// counts, so each kind must be listed once and not twice. The texts are marked for the
// CorePickerDialog context and have to be translated under it.
const CorePage Pages[] = {
    {EICore{},
     QT_TRANSLATE_NOOP("CorePickerDialog", "Ш-образный (пластины Ш, ленточный ШЛ)"),
     QT_TRANSLATE_NOOP("CorePickerDialog", "Пластины Ш или ленточный сердечник ШЛ: у ШЛ та же форма, задайте его размеры как свои"),
     EISizes,
     QT_TRANSLATE_NOOP("CorePickerDialog", "Sc = a·b, кв. см:"),
     QT_TRANSLATE_NOOP("CorePickerDialog", "So = c·h, кв. см:"),
     true, nullptr, nullptr, "p-ei"},
    {UCore{},
     QT_TRANSLATE_NOOP("CorePickerDialog", "П-образный ленточный (ПЛ)"),
     QT_TRANSLATE_NOOP("CorePickerDialog", "Ленточный П-образный сердечник ПЛ: каждая обмотка пополам на двух стержнях"),
     USizes,
     QT_TRANSLATE_NOOP("CorePickerDialog", "Sc = a·b, кв. см:"),
     QT_TRANSLATE_NOOP("CorePickerDialog", "So = c·h, кв. см:"),
     false, nullptr, nullptr, "p-u"},
    {RingCore{},
     QT_TRANSLATE_NOOP("CorePickerDialog", "Тороидальный (ОЛ)"),
     QT_TRANSLATE_NOOP("CorePickerDialog", "Ленточный тороид ОЛ: обмотки наматываются через его отверстие"),
     RingSizes,
     QT_TRANSLATE_NOOP("CorePickerDialog", "Sc = (D − d)/2·H, кв. см:"),
     QT_TRANSLATE_NOOP("CorePickerDialog", "So = π·d²/4, кв. см:"),
     false,
     QT_TRANSLATE_NOOP("CorePickerDialog", "d должен быть меньше D"),
     QT_TRANSLATE_NOOP("CorePickerDialog", "Внутренний диаметр тороида d должен быть меньше наружного D."),
     "p-ring"},
};
// clang-format on
static_assert(std::size(Pages) == std::variant_size_v<Core>, "every kind of core has its page");

// QList::value gives 0 for an index outside the list, so a list that is too short produces zero
// sizes where operator[] would be out of bounds.
double At(const QList<double>& values, qsizetype i)
{
    return values.value(i);
}

} // namespace

std::span<const CorePage> CorePages()
{
    // The span points into a static table, so it and references to its pages stay valid for the
    // whole run.
    return Pages;
}

const CorePage& PageOf(const Core& core)
{
    return Pages[PageIndex(core)];
}

// The page whose kind is the core's, wherever it stands in the list.
int PageIndex(const Core& core)
{
    // Compares alternatives, not sizes, so any ring gives 2, the place of the ring's page. The
    // search lets the pages stand in another order than the kinds in Core.
    for (std::size_t i = 0; i < std::size(Pages); ++i)
        if (Pages[i].kind.index() == core.index())
            return int(i);
    return 0; // every kind has its page: see the static_assert above
}

const Plate* CataloguePlate(const Core& core)
{
    // The written return types are needed: a lambda returning a bare nullptr would have the type
    // std::nullptr_t, and std::visit requires the same type from each handler. Tape cores of the
    // other two kinds have no catalogue plate.
    return std::visit(Overloaded{
                          [](const EICore& ei) { return FindPlate(ei.plate); },
                          [](const UCore&) -> const Plate* { return nullptr; },
                          [](const RingCore&) -> const Plate* { return nullptr; },
                      },
                      core);
}

QList<double> FieldValues(const Core& core)
{
    QList<double> values;
    // Takes the sizes in the order SizesOf gives them and drops their names; At later picks them
    // up again by position.
    for (const NamedSize& size : SizesOf(core))
        values << size.value;
    return values;
}

// The kind comes from the page, not from the values. Both plate and tapeWound matter for EICore
// alone, and tapeWound just when no plate is given; the other kinds ignore them.
Core CoreOfFields(const CorePage& page, const QList<double>& values, const Plate* plate,
                  bool tapeWound)
{
    return std::visit(
        Overloaded{
            [&](const EICore&) -> Core {
                // A plate fixes the lamination's own sizes, so just the stack thickness b, at
                // index 1, is taken from the fields and whatever the others hold is ignored.
                if (plate)
                    return PlateCore(*plate, At(values, 1));
                // Without a plate all four sizes are the user's: 20, 30, 20, 50 become a = 20, b =
                // 30, c = 20 and h = 50.
                return EICore{"",       At(values, 0), At(values, 1), At(values, 2), At(values, 3),
                              tapeWound};
            },
            [&](const UCore&) -> Core {
                return UCore{At(values, 0), At(values, 1), At(values, 2), At(values, 3)};
            },
            [&](const RingCore&) -> Core {
                // Three values in the order of RingSizes. That d is less than D is not tested
                // here; the message for that case is part of the ring's page.
                return RingCore{At(values, 0), At(values, 1), At(values, 2)};
            },
        },
        page.kind);
}
