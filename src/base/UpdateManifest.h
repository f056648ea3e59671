#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// The update manifest as the web site serves it: a small JSON object naming
// the newest version. Pure; the update check downloads it and reads it here.
struct UpdateManifest
{
    QString version;
    QString date;
    QString remark;
    // Lower-case hex SHA-256 of the installer; empty when the manifest gave
    // none or a malformed one.
    QString sha256;
    // Installer size in bytes; 0 when the manifest gave none.
    qint64 size = 0;
    bool forceUpdate = false;

    // Nothing when the text is not a JSON object or names no version.
    static std::optional<UpdateManifest> parse(const QByteArray& json);
};
