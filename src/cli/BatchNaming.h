#pragma once
#include <QString>

// Where a job of the command line writes: the window's rule, in `folder`
// (the source's own folder when empty) under the source's name up to its
// first ".", with "(n)" added while that name is taken. The one place the
// command line names outputs.
class BatchNaming
{
public:
    static QString outputFor(const QString& sourcePath, const QString& folder = QString());
};
