#pragma once
#include <QLockFile>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/ChildProcess.h"

// One watermark removal: runs ffmpeg with a delogo filter per rectangle,
// reports progress and the end, then deletes itself. Created on the GUI
// thread without a parent; the constructor starts the run. GUI thread only.
class RemoveProcess : public QObject
{
    Q_OBJECT
public:
    RemoveProcess(QString destPath, QString sourcePath, QVector<QRect> rects,
                  QString sourceLockPath, QString destLockPath);
    ~RemoveProcess() override;

    // The ffmpeg arguments for one run; rectangles are in video pixels.
    static QStringList buildArguments(const QString& sourcePath, const QString& destPath,
                                      const QVector<QRect>& rects);

    // Read by the page right after construction.
    bool bValid;

signals:
    void sProcess(int process);
    void sFinish(int exitCode, bool bCancel, QString destPath);

public slots:
    static qint64 timeStrToMillisecond(QString hhmmss);

private slots:
    void onStarted();
    void onReadData();
    void onfinished(int exitCode, QProcess::ExitStatus exitStatus);
    void on_cancelProcess();
    void onError(QProcess::ProcessError error);
    void onNotStarted();

private:
    void finish(int exitCode, const QString& statusName);

    QLockFile sourceLock;
    QLockFile destLock;
    ChildProcess process;
    qint64 durationMs;
    QString destPath;
    bool bCancelled;
    bool bFinished = false;
};
