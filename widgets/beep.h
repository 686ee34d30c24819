#pragma once

// The short warning sound of a refused key, in every window. Tests replace it
// to count.

#include <functional>

extern std::function<void()> Beep;
