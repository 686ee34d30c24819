#pragma once

#include <stdexcept>

// A step of the calculation that cannot give a finite, meaningful number:
// a result beyond the range of a double, the square root of a negative
// number, or a display text that does not read back as a number.
class CalcError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
