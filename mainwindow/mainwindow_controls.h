#pragma once

// The controls of the main window as data: mainwindow.cpp builds the window from
// these tables. Places and sizes are in twips, relative to the parent.

#include <span>
#include <string_view>

namespace frmcalc {

enum class Kind
{
    Frame, // QGroupBox
    Label, // QLabel
    List,  // QListWidget of ten rows, each row holding the text
    Field, // QLineEdit
};

// Text colour: what the user enters is red, what the program computes blue.
enum class Tint
{
    Plain,
    Input,
    Result,
};

struct Twips
{
    int left, top, width, height;
};

struct ControlSpec
{
    Kind kind;
    const char* name;
    const char* parent; // "frmCalc" for the window's client area
    Twips box;
    const char* text;
    Tint tint;
    const char* toolTip;
    const char* accessibleName;
};

// A caption the user reads (not a number, a sign or a result the program
// writes) follows the language.
constexpr bool isCaption(const ControlSpec& control)
{
    return control.kind == Kind::Frame ||
           (control.kind == Kind::Label && control.tint == Tint::Plain);
}

// The property where a menu or a menu item keeps its Russian source text.
inline constexpr const char* SourceText = "sourceText";

struct MaxLength
{
    const char* field;
    int length;
};

// Pairs of overlapping labels: `over` is drawn above `under`.
struct Overlap
{
    const char* over;
    const char* under;
};

// In creation order: a parent comes before its children.
std::span<const ControlSpec> controls();
// The control of this name; one of the list's.
const ControlSpec& controlNamed(std::string_view name);
std::span<const MaxLength> maxLengths();
std::span<const Overlap> overlaps();
// The controls that take the focus, in tab order; the first has it at start.
std::span<const char* const> tabOrder();
// The labels that put one unit beside each row of the list to their left.
std::span<const char* const> unitLabels();

} // namespace frmcalc
