#pragma once

// The values a setting may take; the spin boxes that set it and the design
// file both keep to them.
struct SettingRange
{
    double min;
    double max;
    int decimals;
    double step;
};
