/*
 * Builds and throws the CalcError messages, keeping string work out of the inline checks.
 */
#include "checkednumbers.h"

#include "calcerror.h"

#include <string>

void ThrowUnreadRow(int row)
{
    throw CalcError("row " + std::to_string(row) + " does not hold a number");
}

void ThrowBeyondRange(const char* what)
{
    throw CalcError(std::string(what) + " is beyond the range of a double");
}
