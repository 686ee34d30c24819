#pragma once

// π as every formula of the program writes it, with eight decimals: the
// double nearest to 3.14159265, not the full 3.141592653589793.
inline constexpr double Pi = 3.14159265;
