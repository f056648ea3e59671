/*
 * Checks whether a VA-API render node can really encode by running ffmpeg on it: a one-second
 * generated test pattern is uploaded to the device, encoded with h264_vaapi and thrown away. find
 * goes through the renderD* nodes in name order and returns the first one that passes, using a
 * caller's test in place of ffmpeg when one is given.
 */
#include "GraphicsEncoder.h"

#include <QDir>
#include <QProcess>

#include "ChildProcess.h"

namespace GraphicsEncoder {

QStringList testArguments(const QString& device)
{
    return {"-hide_banner", "-loglevel", "error", "-vaapi_device", device, "-f", "lavfi", "-i",
            "testsrc2=size=640x360:rate=25:duration=1", "-vf", "format=nv12,hwupload", "-c:v",
            "h264_vaapi", "-f", "null", "-"};
}

bool encodes(const QString& device, int timeoutMs)
{
    ChildProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("ffmpeg"), testArguments(device));
    if (!p.waitForStarted(timeoutMs))
        return false;
    // A hung encode is killed, and the wait after the kill is capped at one second, so a single
    // probe cannot block find for much longer than twice timeoutMs.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QString find(const QString& folder, const DeviceTest& test)
{
    const QStringList nodes =
        QDir(folder).entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files, QDir::Name);
    for (const QString& node : nodes) {
        const QString device = QDir(folder).filePath(node);
        if (test ? test(device) : encodes(device))
            return device;
    }
    return QString();
}

}  // namespace GraphicsEncoder
