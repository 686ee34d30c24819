/*
 * Starts out as the application's own beep, until another function is assigned.
 */
#include "beep.h"

#include <QApplication>

std::function<void()> Beep = [] { QApplication::beep(); };
