#pragma once
#include <QString>
#include <QVector>

#include "jobs/JobSpec.h"

// The jobs of a jobs file, one JSON object per line (JobSpec's JSON), so a
// scheduler can hand out lines. A line without "output" gets the window's
// name beside its source; relative paths are taken from the working folder.
// Blank lines are skipped.
class JobLines
{
public:
    struct Line
    {
        int number = 0;  // from 1
        // The source as written, or empty when the line has none.
        QString input;
        JobSpec spec;
        // Why the line is no job; empty when it is one.
        QString error;
    };

    // False with the reason when the file cannot be read at all.
    static bool read(const QString& path, QVector<Line>* lines, QString* error);
    static Line parse(const QByteArray& text, int number);
};
