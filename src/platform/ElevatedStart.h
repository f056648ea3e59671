#pragma once
#include <QString>
#include <functional>

class QObject;

// Starts a downloaded installer with administrator rights. Windows: the
// shell's "runas" verb on the file. Linux: the installer is a .deb package
// handed to apt-get through the elevation program ("pkexec apt-get install
// -y <absolute path>").
class ElevatedStart
{
public:
    enum class Outcome {
        Done,     // Linux: apt-get installed it; Windows: the installer runs
        Missing,  // no elevation program
        Refused,  // the user (or the policy) gave no administrator rights
        Failed,   // elevated, but the installer failed
    };

    // Starts the installer and reports its outcome to `report` on the GUI
    // thread, unless `receiver` is gone by then. The elevated run is not
    // tied to the receiver: closing a window does not stop an installation.
    static void start(const QString& installerPath, QObject* receiver,
                      std::function<void(Outcome)> report);

    // The program that elevates apt-get on Linux; tests put a stand-in in
    // its place. Empty restores "pkexec".
    static void setElevationProgram(const QString& program);
    static QString elevationProgram();
};
