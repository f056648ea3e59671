#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>

// The ffmpeg processes this process started that are still alive (zombies
// not counted), by pid: a cancelled job must leave none behind.
inline QList<qint64> ffmpegChildren()
{
    QList<qint64> out;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString& d : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const qint64 pid = d.toLongLong(&ok);
        if (!ok)
            continue;
        QFile f("/proc/" + d + "/stat");
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString stat = QString::fromLatin1(f.readAll());
        const int open = stat.indexOf('('), close = stat.lastIndexOf(')');
        if (open < 0 || close < 0 || stat.mid(open + 1, close - open - 1) != "ffmpeg")
            continue;
        const QStringList rest = stat.mid(close + 2).split(' ');
        if (rest.size() > 1 && rest.at(0) != "Z" && rest.at(1) == self)
            out << pid;
    }
    return out;
}
