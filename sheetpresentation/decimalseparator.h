#pragma once

// The decimal separator of the user's locale, as calc/ takes it: one ASCII
// character, the full stop where the locale's is something else.
char LocaleDecimalSeparator();
