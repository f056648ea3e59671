#pragma once
#include <QString>

// Hands a file to the desktop's file manager, and tells whether the desktop
// has a program for a file.
class FileManager
{
public:
    // Opens the file manager with the file selected. Linux: asks the
    // org.freedesktop.FileManager1 service on the session bus and opens the
    // file's folder when there is no bus or the call fails (the answer comes
    // back on the event loop). Windows: explorer /select through the shell.
    static void showItem(const QString& filePath);

    enum class Handler { Known, None, Unknown };
    // Whether the desktop names a program for files of this one's type.
    // Linux: "xdg-mime query default <type>", waited for briefly, the type
    // taken from the file's name; Unknown when it cannot be asked. Windows:
    // Unknown (the shell's open reports it).
    static Handler defaultHandler(const QString& filePath);
    // The program asked in place of "xdg-mime"; tests put a stand-in there.
    // Empty restores "xdg-mime".
    static void setMimeQueryProgram(const QString& program);
};
