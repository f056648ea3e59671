#pragma once
#include <QString>
#include <QUrl>

// Where the update service lives. The server's base address is the settings
// row "update_base_url" (default https://www.plumora.app); only https, or
// plain http to a loopback host, is accepted, anything else falls back to
// the default. The paths below it differ per platform.
class UpdateAddress
{
public:
    static QString defaultBase();
    // The stored base when it is acceptable, else the default; no trailing "/".
    static QString base();
    static bool isAcceptableBase(const QString& base);

    static QUrl manifestUrl();
    static QUrl installerUrl();
    static QUrl downloadPageUrl();
    // File name of the installer in the downloading folder.
    static QString installerFileName();
};
