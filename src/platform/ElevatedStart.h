#pragma once
#include <QString>

// Starts a downloaded installer with administrator rights. Windows: the
// shell's "runas" verb on the file. Linux: the installer is a .deb package
// handed to apt-get through the elevation program ("pkexec apt-get install
// -y <absolute path>"). Nothing waits for the installer; refused elevation
// is not reported.
class ElevatedStart
{
public:
    // False only when the start could not even be attempted.
    static bool start(const QString& installerPath);

    // The program that elevates apt-get on Linux; tests put a recorder in
    // its place. Empty restores "pkexec".
    static void setElevationProgram(const QString& program);
    static QString elevationProgram();
};
