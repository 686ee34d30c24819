#pragma once

// What the program is asked to do on its command line.

#include <QString>

class QCoreApplication;

struct CommandLine
{
    QString file;   // a design file to open, or to report on
    QString report; // where to write the report of `file`; empty: show the window
    QString card;   // where to write its winding card, likewise
    QString error;  // why the command line cannot be followed
    int status = 1; // the program's exit status when it cannot
};

// The exit status of a command line the program cannot read.
inline constexpr int UsageStatus = 2;

// Asked for something that shows no window (the report, the help, the
// version): the program then needs no display.
bool RunsWithoutWindow(int argc, char* argv[]);

// Reads the application's arguments; prints the help or the version and
// ends the program where asked to.
CommandLine ParseCommandLine(const QCoreApplication& app);

// Writes the report or the winding card of the command line's file; the
// exit status.
int WriteDocumentOf(const CommandLine& line);
