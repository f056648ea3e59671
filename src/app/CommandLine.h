#pragma once
#include "StartRequest.h"

#include <QString>
#include <QStringList>

// The command line, read without an application object so that --help and
// --version work where no display is available.
//
//   plumora [--remove | --add] [FILE...]
//
// FILE opens on the removal page unless --add is given; of several files the
// first is taken, as with a drop. Arguments with a single dash belong to the
// toolkit (-platform, -style, ...) and are left to it; "--" ends the options.
struct CommandLine
{
    enum class Action { Run, PrintHelp, PrintVersion, Fail };

    Action action = Action::Run;
    StartRequest request;
    QString error;  // why the line was refused (Action::Fail)

    // args without the program name. Relative files and file: URLs are made
    // absolute against workingDir.
    static CommandLine parse(const QStringList& args, const QString& workingDir);

    // argv without the program name, in the local encoding.
    static QStringList arguments(int argc, char** argv);

    static QString helpText();
    static QString versionText();

    // Prints help, version or the error (stdout for the first two, stderr for
    // the last) and returns the exit code; -1 when the application should run.
    int printOutcome() const;
};
