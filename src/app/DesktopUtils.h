#pragma once
#include <QList>
#include <QNetworkProxy>
#include <QString>

class QFont;

// Small stateless helpers shared across the application: paths, hand-offs
// to the desktop, rich-text tips, fonts and the system proxy. GUI thread.

bool folderExists(const QString& path);
bool fileExists(const QString& path);
// Absolute folder of a file, without a trailing separator.
QString folderOf(const QString& filePath);
// Back-slashes become "/", and the text ends with "/".
QString toFolderPath(QString path);
// Slashes become back-slashes, for display.
QString toNativePath(QString path);
// Creates the folder with its parents when missing; returns the path as given.
QString ensureFolder(const QString& path);
// First free name of base.ext, base(1).ext, base(2).ext, ... in the folder
// (which must end with "/"); returns the name only.
QString uniqueFileName(const QString& folder, const QString& base, const QString& ext);

void openFolder(const QString& folder);
// False when the desktop has no program for the file's type or could not
// hand it over; nothing was opened then.
bool openWithDefaultApp(const QString& filePath);
void openWebPage(const QString& url);
// Opens the file manager with the file selected; paths with characters
// outside the Basic Multilingual Plane only get their folder opened.
void showInFolder(const QString& filePath);

QString htmlTip(const QString& text);
int textWidth(const QFont& font, const QString& text);
// Registers a font file (usually a resource) and returns its first family,
// or empty text on failure.
QString loadFontFamily(const QString& path);

// The proxy the system uses for plain HTTP: address "host[:port]" and
// credentials "user:password" (empty unless both are set). False when there
// is none.
bool querySystemProxy(QString& address, QString& credentials);
// The choice querySystemProxy makes from the system's list.
bool pickProxy(const QList<QNetworkProxy>& proxies, QString& address, QString& credentials);
