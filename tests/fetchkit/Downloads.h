#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QUrl>
#include <algorithm>

#include "fetchkit.h"

// Small helpers the library's tests share.
namespace Downloads {

inline int start(const QUrl& url, const QString& dest, int threadbits = 0)
{
    QByteArray record(FETCHKIT_TASK_RECORD_SIZE, '\0');
    const QByteArray path = dest.toLocal8Bit();
    std::copy(path.begin(), path.end(), record.begin());
    return downloadFile(url.toEncoded().constData(), record.data(), threadbits, 0, 0);
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Neither the task's partial data nor its record is there.
inline bool noLeftovers(const QString& dest)
{
    return !QFile::exists(dest + ".part") && !QFile::exists(dest + ".rec");
}

}  // namespace Downloads
