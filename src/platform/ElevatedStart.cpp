#include "ElevatedStart.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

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

bool ElevatedStart::start(const QString& installerPath)
{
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
    ShellExecuteExW(&info);
    return true;
#else
    // Arguments go to the program as a list: no shell sees the path.
    return QProcess::startDetached(elevationProgram(),
                                   {QStringLiteral("apt-get"), QStringLiteral("install"),
                                    QStringLiteral("-y"), path});
#endif
}
