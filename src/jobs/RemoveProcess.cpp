#include "RemoveProcess.h"

#include <QDebug>
#include <QFile>
#include <QMetaEnum>
#include <QTimer>

#include "FfmpegProgress.h"
#include "analytics/GAnalytics.h"
#include "app/Config.h"
#include "platform/ProcessPriority.h"

RemoveProcess::RemoveProcess(QString destPath, QString sourcePath, QVector<QRect> rects,
                             QString sourceLockPath, QString destLockPath)
    : QObject(nullptr)
    , bValid(true)
    , sourceLock(sourceLockPath)
    , destLock(destLockPath)
    , durationMs(0)
    , destPath(destPath)
    , bCancelled(false)
{
    // Both paths are equal when source and destination share a folder; the
    // second attempt then fails, which is harmless.
    sourceLock.tryLock(0);
    destLock.tryLock(0);

    connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished),
            this, &RemoveProcess::onfinished);
    connect(&process, &QProcess::readyReadStandardError, this, &RemoveProcess::onReadData);
    connect(&process, &QProcess::started, this, &RemoveProcess::onStarted);
    connect(&process, &QProcess::errorOccurred, this, &RemoveProcess::onError);
    process.setReadChannel(QProcess::StandardError);

    const QStringList args = buildArguments(sourcePath, destPath, rects);

    Config::instance()->isRemoving = true;
    process.start(QStringLiteral("ffmpeg"), args, QIODevice::ReadWrite);

    GAnalytics::instance()->sendEvent("General", "M_remove_video");
}

RemoveProcess::~RemoveProcess()
{
    sourceLock.unlock();
    destLock.unlock();
    // Nothing the child does from here on may reach this half-destroyed job.
    disconnect(&process, nullptr, this, nullptr);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        // Killed before its end: whatever it wrote is incomplete.
        QFile::remove(destPath);
    } else if (bCancelled) {
        // A child still holding the file open can make the removal at cancel
        // fail; now that it is gone the removal goes through.
        QFile::remove(destPath);
    }
}

QStringList RemoveProcess::buildArguments(const QString& sourcePath, const QString& destPath,
                                          const QVector<QRect>& rects)
{
    QString filter;
    for (const QRect& r : rects)
        filter += QString("delogo=x=%1:y=%2:w=%3:h=%4,").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    filter.chop(1);
    return {QStringLiteral("-i"), sourcePath, QStringLiteral("-y"), QStringLiteral("-vf"), filter, destPath};
}

qint64 RemoveProcess::timeStrToMillisecond(QString hhmmss)
{
    return FfmpegProgress::timeStrToMillisecond(hhmmss);
}

void RemoveProcess::onStarted()
{
    ProcessPriority::lower(process.processId());
}

void RemoveProcess::onReadData()
{
    const QString text = QString::fromUtf8(process.readAllStandardError());
    qDebug().noquote() << "[FFmpeg log]" << text;
    int percent = 0;
    if (FfmpegProgress::update(text, &durationMs, &percent))
        emit sProcess(percent);
}

void RemoveProcess::onfinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    finish(exitCode, QString::fromLatin1(QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(exitStatus)));
}

void RemoveProcess::onError(QProcess::ProcessError error)
{
    // A program that cannot be run never finishes; report it as a failed run.
    // Queued, so a failure seen inside the constructor still reaches the
    // connections the page makes right after it.
    if (error == QProcess::FailedToStart)
        QTimer::singleShot(0, this, &RemoveProcess::onNotStarted);
}

void RemoveProcess::onNotStarted()
{
    qDebug().noquote() << "ffmpeg could not be started:" << process.errorString();
    finish(ChildProcess::kNotStartedExitCode, QStringLiteral("FailedToStart"));
}

void RemoveProcess::finish(int exitCode, const QString& statusName)
{
    if (bFinished)
        return;
    bFinished = true;
    Config::instance()->isRemoving = false;
    qDebug().noquote() << QString("process finished. exit code: %1, exit status: %2").arg(exitCode).arg(statusName);
    if (exitCode != 0) {
        QFile::remove(destPath);
    } else {
        GAnalytics::instance()->sendEvent("General", "G_export_files");
    }
    emit sFinish(exitCode, bCancelled, destPath);
    deleteLater();
}

void RemoveProcess::on_cancelProcess()
{
    // A click that races the end must not take away a finished result.
    if (bFinished)
        return;
    Config::instance()->isRemoving = false;
    bCancelled = true;
    QFile::remove(destPath);
    process.kill();
    deleteLater();
}
