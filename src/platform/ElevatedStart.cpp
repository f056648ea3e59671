#include "ElevatedStart.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

namespace {
QString& programOverride()
{
    static QString program;
    return program;
}
}  // namespace

void ElevatedStart::setElevationProgram(const QString& program)
{
    programOverride() = program;
}

QString ElevatedStart::elevationProgram()
{
    return programOverride().isEmpty() ? QStringLiteral("pkexec") : programOverride();
}

void ElevatedStart::start(const QString& installerPath, QObject* receiver,
                          std::function<void(Outcome)> report)
{
    QPointer<QObject> alive(receiver);
    auto deliver = [alive, report](Outcome outcome) {
        if (alive)
            report(outcome);
    };
    // An absolute path, so neither the shell nor apt-get looks the name up
    // anywhere else (apt-get takes a bare name for a package to fetch).
    const QString path = QFileInfo(installerPath).absoluteFilePath();
#ifdef Q_OS_WIN
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof(info);
    info.lpVerb = L"runas";
    info.lpFile = file.c_str();
    info.nShow = SW_SHOWNORMAL;
    Outcome outcome = Outcome::Done;
    if (!ShellExecuteExW(&info))
        outcome = GetLastError() == ERROR_CANCELLED ? Outcome::Refused : Outcome::Failed;
    QTimer::singleShot(0, receiver, [deliver, outcome] { deliver(outcome); });
#else
    // No parent: the run outlives the window that asked for it.
    auto* run = new QProcess;
    QObject::connect(run, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), run,
                     [run, deliver](int code, QProcess::ExitStatus status) {
                         run->deleteLater();
                         if (status == QProcess::NormalExit && code == 0)
                             deliver(Outcome::Done);
                         // pkexec: 126 the dialog was dismissed, 127 not authorised.
                         else if (status == QProcess::NormalExit && (code == 126 || code == 127))
                             deliver(Outcome::Refused);
                         else
                             deliver(Outcome::Failed);
                     });
    QObject::connect(run, &QProcess::errorOccurred, run, [run, deliver](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        // Reported after start() has returned, as every other outcome.
        QTimer::singleShot(0, run, [run, deliver] {
            run->deleteLater();
            deliver(Outcome::Missing);
        });
    });
    run->setStandardOutputFile(QProcess::nullDevice());
    run->setStandardErrorFile(QProcess::nullDevice());
    // Arguments go to the program as a list: no shell sees the path.
    run->start(elevationProgram(),
               {QStringLiteral("apt-get"), QStringLiteral("install"), QStringLiteral("-y"), path});
#endif
}
