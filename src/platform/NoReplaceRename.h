#pragma once
#include <QString>

// Moves a file to a new name in the same folder only when that name is free,
// decided by the file system in one step, so a file that appears at the new
// name in the meantime is never replaced.
class NoReplaceRename
{
public:
    // False when the new name is taken or the move failed for another reason;
    // the file then keeps its old name.
    static bool rename(const QString& from, const QString& to);
};
