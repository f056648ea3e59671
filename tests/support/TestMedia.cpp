/*
 * Makes and inspects media for tests with the ffmpeg and ffprobe programs. make caches each
 * generated file by name in the test media folder, so later runs and other tests reuse it;
 * clipWithLogo builds on it. frameAt pulls one picture through a temporary PNG, and durationOf and
 * streamCount parse ffprobe's CSV output. runFfmpeg runs every ffmpeg command, with quiet logging,
 * no stdin and a time limit, and it returns -1 when the process fails to start, times out or
 * crashes.
 */
#include "TestMedia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace TestMedia {

QString mediaDir()
{
    // The folder is created on every call, so callers can write into it without checking.
    QDir().mkpath(QStringLiteral(PLUMORA_TEST_MEDIA_DIR));
    return QStringLiteral(PLUMORA_TEST_MEDIA_DIR);
}

int runFfmpeg(const QStringList& args, QString* errorText, int timeoutMs)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            QStringList{"-hide_banner", "-loglevel", "error", "-nostdin"} + args);
    if (!p.waitForStarted(10000))
        return -1;
    p.closeWriteChannel();
    // On timeout the process is killed and waited for, so no ffmpeg is left running, and the
    // result is -1.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    const QByteArray err = p.readAllStandardError();
    // When errorText is given, the caller receives stderr; otherwise a non-zero exit is only
    // logged.
    if (errorText)
        *errorText = QString::fromLocal8Bit(err);
    else if (p.exitCode() != 0)
        qWarning("ffmpeg failed: %s", err.constData());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString make(const QString& name, const QStringList& args)
{
    const QString path = mediaDir() + "/" + name;
    // An existing file is reused as it stands.
    if (QFile::exists(path))
        return path;
    // Write to a temporary name first so an interrupted run never leaves a
    // half-written clip that later runs would trust.
    const QString tmp = mediaDir() + "/.part-" + QString::number(QCoreApplication::applicationPid()) + "-" + name;
    QStringList full = args;
    full << "-y" << tmp;
    if (runFfmpeg(full) != 0) {
        QFile::remove(tmp);
        return QString();
    }
    // rename(2) replaces in one step: a test running beside this one that
    // made the same clip meanwhile never finds it missing.
    if (std::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(tmp);
        return QString();
    }
    return path;
}

QString clipWithLogo(const QString& name, int width, int height, double seconds,
                     int logoX, int logoY, int logoW, int logoH)
{
    const QString size = QString("%1x%2").arg(width).arg(height);
    const QString dur = QString::number(seconds);
    return make(name, {
        "-f", "lavfi", "-i", QString("testsrc2=size=%1:rate=25:duration=%2").arg(size, dur),
        "-f", "lavfi", "-i", QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(dur),
        "-filter_complex",
        QString("[0:v]drawbox=x=%1:y=%2:w=%3:h=%4:color=0xFF00FF:t=fill[v]")
            .arg(logoX).arg(logoY).arg(logoW).arg(logoH),
        "-map", "[v]", "-map", "1:a", "-ac", "2",
        "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
        "-c:a", "aac", "-shortest"});
}

QImage frameAt(const QString& path, double seconds)
{
    QTemporaryDir dir;
    const QString out = dir.path() + "/frame.png";
    // -ss before -i seeks in the input; any ffmpeg failure gives a null image.
    if (runFfmpeg({"-ss", QString::number(seconds), "-i", path, "-frames:v", "1", "-y", out}) != 0)
        return QImage();
    return QImage(out).convertToFormat(QImage::Format_RGB32);
}

static QString probe(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), QStringList{"-v", "error"} + args);
    // A timeout gives an empty string, which durationOf turns into -1 and streamCount into 0.
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

double durationOf(const QString& path)
{
    bool ok = false;
    const double d = probe({"-show_entries", "format=duration", "-of", "csv=p=0", path}).toDouble(&ok);
    // -1 when ffprobe failed or printed no number.
    return ok ? d : -1.0;
}

int streamCount(const QString& path, const QString& kind)
{
    const QString out = probe({"-select_streams", kind, "-show_entries", "stream=index",
                               "-of", "csv=p=0", path});
    // MPEG-TS lists each stream twice: in its program and on its own.
    QStringList indexes = out.split('\n', Qt::SkipEmptyParts);
    // For example, output "0\n1\n0\n1" counts as 2 streams.
    indexes.removeDuplicates();
    return indexes.size();
}

} // namespace TestMedia
