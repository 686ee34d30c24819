/*
 * Describes the main window's controls as constant data and hands it out through read-only
 * accessors, so that layout, colours, texts, stacking and tab order can change without touching
 * the code that builds widgets. MainWindow::createWidgets walks the control table once from top to
 * bottom, creating a widget for each row and filing it under its name. The smaller tables then
 * refer to those widgets by name for length limits, overlaps and focus order. The names are
 * therefore the link between the tables, and MainWindow::findControls looks many of them up as
 * well, so renaming a control means changing each place that spells its name.
 */
#include "mainwindow_controls.h"

#include "designconstants.h"
#include "numbertext.h"

#include <QtGlobal>
#include <algorithm>
#include <string>

namespace frmcalc {

namespace {

// The reserve the load is multiplied by, written as the formula shows it.
const char* ReserveCaption()
{
    // Built once, on the first call, which comes while the Controls table is being initialised.
    // The full stop is passed explicitly, so the caption does not depend on the locale's decimal
    // separator.
    static const std::string caption = FixedText(PowerReserve, 2, '.') + "  x";
    // The table keeps this bare pointer for the whole run. It stays valid because the string is
    // static and const; a local string would leave the table pointing at freed memory.
    return caption.c_str();
}

// Captions, tool tips and accessible names are Russian source texts of the
// "MainWindow" translation context; numbers and signs are the same in every language.
// clang-format off
const ControlSpec Controls[] = {
    // kind, name, parent, {left, top, width, height}, text, colour, tool tip, accessible name
    {Kind::Frame, "Frame1", "frmCalc", {30, 0, 4830, 2580}, QT_TRANSLATE_NOOP("MainWindow", "Расчетная мощность трансформатора, Вт :"), Tint::Plain, nullptr, nullptr},
    {Kind::Frame, "Frame2", "frmCalc", {4950, 0, 2985, 2580}, QT_TRANSLATE_NOOP("MainWindow", "Сердечник :"), Tint::Plain, nullptr, nullptr},
    {Kind::Frame, "Frame3", "frmCalc", {0, 2610, 7935, 2850}, QT_TRANSLATE_NOOP("MainWindow", "Обмотки :"), Tint::Plain, nullptr, nullptr},
    {Kind::Frame, "Frame4", "Frame3", {135, 180, 2265, 2580}, QT_TRANSLATE_NOOP("MainWindow", "Первичная обмотка :"), Tint::Plain, nullptr, nullptr},
    {Kind::Frame, "Frame5", "Frame3", {2475, 180, 5370, 2580}, QT_TRANSLATE_NOOP("MainWindow", "Вторичные обмотки :"), Tint::Plain, nullptr, nullptr},
    {Kind::Label, "Label20", "Frame1", {1140, 240, 1230, 195}, QT_TRANSLATE_NOOP("MainWindow", "Напряжения, В"), Tint::Plain, nullptr, nullptr},
    {Kind::Label, "Label23", "Frame1", {2730, 240, 870, 195}, QT_TRANSLATE_NOOP("MainWindow", "Токи, А"), Tint::Plain, nullptr, nullptr},
    {Kind::List, "lstU", "Frame1", {1215, 465, 1005, 2010}, "0", Tint::Input, QT_TRANSLATE_NOOP("MainWindow", "Напряжения выходных обмоток, В"), QT_TRANSLATE_NOOP("MainWindow", "Напряжения выходных обмоток, В")},
    {Kind::Label, "Label4", "Frame1", {2295, 465, 150, 1950}, " x  x  x  x  x  x  x  x  x  x", Tint::Plain, nullptr, nullptr},
    {Kind::List, "lstI", "Frame1", {2565, 465, 1005, 2010}, "0", Tint::Input, QT_TRANSLATE_NOOP("MainWindow", "Мах токи выходных обмоток, А"), QT_TRANSLATE_NOOP("MainWindow", "Максимальные токи выходных обмоток, А")},
    {Kind::Label, "Label3", "Frame1", {90, 1305, 600, 195}, ReserveCaption(), Tint::Plain, nullptr, nullptr},
    {Kind::Label, "Label6", "Frame1", {720, 990, 285, 195}, "___", Tint::Plain, nullptr, nullptr},
    {Kind::Label, "Label8", "Frame1", {720, 1215, 150, 195}, "\\", Tint::Plain, nullptr, nullptr},
    {Kind::Label, "Label9", "Frame1", {720, 1395, 150, 195}, "/", Tint::Plain, nullptr, nullptr},
    {Kind::Label, "Label7", "Frame1", {720, 1440, 285, 195}, "___", Tint::Plain, nullptr, nullptr},
    {Kind::Label, "Label10", "Frame1", {1080, 1260, 60, 195}, "(", Tint::Plain, nullptr, nullptr},
    {Kind::Label, "Label5", "Frame1", {3690, 1260, 240, 195}, ") = ", Tint::Plain, nullptr, nullptr},
    {Kind::Label, "lblP", "Frame1", {3915, 1260, 870, 195}, "0", Tint::Result, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Расчетная мощность трансформатора, Вт")},
    {Kind::Label, "Label13", "Frame2", {135, 270, 2715, 1005}, QT_TRANSLATE_NOOP("MainWindow", "Произведение площади сечения магнитопровода (сердечника), [кв. см] на площадь окна Ш-образного сердечника, [кв.см] должно быть не менее:"), Tint::Plain, QT_TRANSLATE_NOOP("MainWindow", "Рассчетное произведение площадей сердечника и окна"), nullptr},
    {Kind::Label, "lblScSo", "Frame2", {990, 1080, 1680, 195}, "0", Tint::Result, QT_TRANSLATE_NOOP("MainWindow", "Рассчетное произведение площадей сердечника и окна"), QT_TRANSLATE_NOOP("MainWindow", "Необходимое произведение площадей сечения и окна сердечника")},
    {Kind::Field, "txtSc", "Frame2", {240, 1395, 510, 330}, "Sc", Tint::Input, QT_TRANSLATE_NOOP("MainWindow", "Площадь сечения сердечника Вашего трансформатора, кв.см."), QT_TRANSLATE_NOOP("MainWindow", "Площадь сечения сердечника Вашего трансформатора, кв.см.")},
    {Kind::Label, "Label15", "Frame2", {765, 1440, 105, 195}, "x", Tint::Plain, nullptr, nullptr},
    {Kind::Field, "txtSo", "Frame2", {900, 1395, 510, 330}, "So", Tint::Input, QT_TRANSLATE_NOOP("MainWindow", "Площадь окна сердечника Вашего трансформатора, кв.см."), QT_TRANSLATE_NOOP("MainWindow", "Площадь окна сердечника Вашего трансформатора, кв.см.")},
    {Kind::Label, "Label16", "Frame2", {1485, 1440, 195, 195}, "=", Tint::Plain, QT_TRANSLATE_NOOP("MainWindow", "Введите Ваши значения Sc и So, чтобы рассчитать данные обмоток"), nullptr},
    {Kind::Label, "lblUserScSo", "Frame2", {1665, 1440, 1185, 195}, "  ?", Tint::Result, QT_TRANSLATE_NOOP("MainWindow", "Введите Ваши значения Sc и So, чтобы рассчитать данные обмоток"), QT_TRANSLATE_NOOP("MainWindow", "Произведение Sc x So Вашего сердечника")},
    {Kind::Label, "Label14", "Frame2", {270, 1800, 2490, 645}, QT_TRANSLATE_NOOP("MainWindow", "Введите свои значения для проверки пригодности сердечника по мощности."), Tint::Plain, QT_TRANSLATE_NOOP("MainWindow", "Введите Ваши значения Sc и So, чтобы рассчитать данные обмоток"), nullptr},
    {Kind::Label, "Label1", "Frame4", {135, 270, 1275, 240}, QT_TRANSLATE_NOOP("MainWindow", "Напряжение, В :"), Tint::Plain, nullptr, nullptr},
    {Kind::Field, "txtU1", "Frame4", {1395, 270, 735, 285}, "220", Tint::Input, QT_TRANSLATE_NOOP("MainWindow", "Напряжение первичной обмотки, В"), QT_TRANSLATE_NOOP("MainWindow", "Напряжение первичной обмотки, В")},
    {Kind::Label, "Label2", "Frame4", {135, 630, 645, 240}, QT_TRANSLATE_NOOP("MainWindow", "Ток, А :"), Tint::Plain, nullptr, nullptr},
    {Kind::Label, "lblI1", "Frame4", {765, 630, 1050, 195}, nullptr, Tint::Result, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Ток первичной обмотки, А")},
    {Kind::Label, "Label18", "Frame4", {135, 900, 960, 375}, QT_TRANSLATE_NOOP("MainWindow", "Количество витков, шт:"), Tint::Plain, nullptr, nullptr},
    {Kind::Label, "lblW1", "Frame4", {1125, 1080, 825, 195}, nullptr, Tint::Result, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Количество витков первичной обмотки, шт")},
    {Kind::Label, "Label11", "Frame4", {135, 1350, 1365, 465}, QT_TRANSLATE_NOOP("MainWindow", "Площадь сечения провода, кв.мм :"), Tint::Plain, nullptr, nullptr},
    {Kind::Label, "lblQ1", "Frame4", {1485, 1575, 735, 195}, nullptr, Tint::Result, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Площадь сечения провода первичной обмотки, кв.мм")},
    {Kind::Label, "Label17", "Frame4", {135, 1845, 1140, 600}, QT_TRANSLATE_NOOP("MainWindow", "Диаметр провода без изоляции, мм :"), Tint::Plain, nullptr, nullptr},
    {Kind::Label, "lblD1", "Frame4", {1350, 2250, 825, 195}, nullptr, Tint::Result, nullptr, QT_TRANSLATE_NOOP("MainWindow", "Диаметр провода первичной обмотки без изоляции, мм")},
    {Kind::Label, "Label19", "Frame5", {90, 225, 5190, 195}, QT_TRANSLATE_NOOP("MainWindow", "Кол-во витков :   Площадь сечения проводов:   Диаметры проводов :"), Tint::Plain, nullptr, nullptr},
    {Kind::List, "lstW2", "Frame5", {135, 495, 1320, 2010}, "0", Tint::Result, QT_TRANSLATE_NOOP("MainWindow", "Колво витков во вторичных обмотках"), QT_TRANSLATE_NOOP("MainWindow", "Количество витков вторичных обмоток, шт")},
    {Kind::Label, "Label12", "Frame5", {1530, 495, 285, 1995}, QT_TRANSLATE_NOOP("MainWindow", "шт шт шт шт шт шт шт шт шт шт"), Tint::Plain, nullptr, nullptr},
    {Kind::List, "lstQ2", "Frame5", {1800, 495, 1320, 2010}, "0", Tint::Result, QT_TRANSLATE_NOOP("MainWindow", "Площади сечения проводов вторичных обмоток"), QT_TRANSLATE_NOOP("MainWindow", "Площади сечения проводов вторичных обмоток, кв.мм")},
    {Kind::Label, "Label21", "Frame5", {3150, 495, 465, 1995}, QT_TRANSLATE_NOOP("MainWindow", "кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм кв.мм"), Tint::Plain, nullptr, nullptr},
    {Kind::List, "lstD2", "Frame5", {3735, 495, 1275, 2010}, "0", Tint::Result, QT_TRANSLATE_NOOP("MainWindow", "Диаметры проводов без изоляции вторичных обмоток"), QT_TRANSLATE_NOOP("MainWindow", "Диаметры проводов вторичных обмоток без изоляции, мм")},
    {Kind::Label, "Label22", "Frame5", {5040, 495, 285, 1995}, QT_TRANSLATE_NOOP("MainWindow", "мм мм мм мм мм мм мм мм мм мм"), Tint::Plain, nullptr, nullptr},
};
// clang-format on

const MaxLength MaxLengths[] = {
    {"txtU1", 5},
    {"txtSc", 3},
    {"txtSo", 3},
};

// The first label of each pair is raised above the second. Labels fill their own background, so
// where two boxes meet the upper one hides the lower one's text. Label11 ends at 135 + 1365 = 1500
// twips and lblQ1 starts at 1485, so 15 twips are shared; lblScSo lies wholly inside the box of
// Label13. Label9 and Label5 are created before Label7 and lblP, so without their pairs they would
// end up underneath. Both labels of a pair must have the same parent, because raising works among
// siblings.
const Overlap Overlaps[] = {
    {"lblScSo", "Label13"},     {"Label9", "Label7"}, {"Label9", "Label8"}, {"Label5", "lblP"},
    {"lblUserScSo", "Label16"}, {"lblQ1", "Label11"}, {"lblI1", "Label2"},
};

// Holds the five lists and the three fields, crossing frames freely: lstD2 in Frame5 leads to
// txtU1 in Frame4 and then back to lstW2 in Frame5. It starts with lstU, which also gets the focus
// when the window is built.
const char* const TabOrder[] = {
    "lstU", "lstI", "txtSc", "txtSo", "lstQ2", "lstD2", "txtU1", "lstW2",
};

// Narrow labels beside the lists whose text repeats one mark ten times; word wrap breaks it into a
// column, one mark to a line. A different number of list rows would need these texts changed too.
const char* const UnitLabels[] = {"Label4", "Label12", "Label21", "Label22"};

} // namespace

// Rows come parents first: createWidgets finds a row's parent among the widgets already made and
// asserts that it is there, so a frame must stand above its contents. Boxes are in twips relative
// to the parent: lstW2 at 135 in Frame5 at 2475 in Frame3 at 0 starts 2610 from the client's left
// edge. A null text gives an empty label, and a list's text goes into each of its rows. The table
// is filled at program start because of ReserveCaption, so other files' static initialisers must
// not read it.
std::span<const ControlSpec> controls()
{
    return Controls;
}

// Looks a control up by its exact, case-sensitive name with a linear search and returns a
// reference into the table, valid for the whole run. The name must be in the table.
const ControlSpec& controlNamed(std::string_view name)
{
    // One side is a string_view, so the characters are compared and not the pointers. If a name
    // occurred twice, the first row would win.
    const auto found = std::find_if(std::begin(Controls), std::end(Controls),
                                    [name](const ControlSpec& c) { return c.name == name; });
    // Checked only in builds with assertions on; elsewhere an unknown name would read past the
    // table's end.
    Q_ASSERT(found != std::end(Controls));
    return *found;
}

// Each name must be that of a Field row, because arrangeControls casts the widget to QLineEdit
// before attaching the limit.
std::span<const MaxLength> maxLengths()
{
    return MaxLengths;
}

// arrangeControls raises these in order, then raises the lists and fields above them. No label is
// now both over one and under another; if one were, the pair that raises it would have to come
// before the pair that covers it.
std::span<const Overlap> overlaps()
{
    return Overlaps;
}

// Neighbouring names are linked in pairs, so eight names make seven links, and moving one name
// changes the links on both sides of it.
std::span<const char* const> tabOrder()
{
    return TabOrder;
}

std::span<const char* const> unitLabels()
{
    return UnitLabels;
}

} // namespace frmcalc
