#pragma once
#include <QDateTime>
#include <QUrlQuery>

// One hit waiting to be posted: its parameters, already percent-encoded, and
// the moment it was queued (its age at each attempt becomes "qt").
struct QueuedHit
{
    QUrlQuery query;
    QDateTime time;
};
