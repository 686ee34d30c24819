#pragma once

#include <optional>

// The values the main window's calculations keep between runs. They hold
// nothing until their first assignment and are never reset to nothing.
struct DesignValues
{
    std::optional<double> Pr;       // design power, W
    std::optional<double> ScSo;     // Sc x So the core must offer, cm2 x cm2
    std::optional<double> UserScSo; // Sc x So of the user's core
    std::optional<double> W1;       // primary turns
    std::optional<double> I1;       // primary current, A
    std::optional<double> Q1;       // primary wire cross-section, mm2
    std::optional<double> D1;       // primary bare wire diameter, mm
};

// In arithmetic and in comparisons a value that holds nothing counts as 0.
inline double OrZero(const std::optional<double>& value)
{
    return value.value_or(0.0);
}
