#pragma once
#include <QString>

// Hands a file to the desktop's file manager.
class FileManager
{
public:
    // Opens the file manager with the file selected. Linux: asks the
    // org.freedesktop.FileManager1 service on the session bus and opens the
    // file's folder when there is no bus or the call fails (the answer comes
    // back on the event loop). Windows: explorer /select through the shell.
    static void showItem(const QString& filePath);
};
