#include "base/UpdateManifest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <limits>

std::optional<UpdateManifest> UpdateManifest::parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    UpdateManifest m;
    m.version = o.value(QStringLiteral("version")).toString();
    if (m.version.isEmpty())
        return std::nullopt;
    m.forceUpdate = o.value(QStringLiteral("forceUpdate")).toBool(false);
    m.date = o.value(QStringLiteral("date")).toString();
    m.remark = o.value(QStringLiteral("remark")).toString();
    // Only a well-formed digest counts; anything else means "no digest".
    static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
    const QString sha = o.value(QStringLiteral("sha256")).toString();
    m.sha256 = hex.match(sha).hasMatch() ? sha.toLower() : QString();
    // A size no file can have is no size (and must not reach the cast).
    const double size = o.value(QStringLiteral("size")).toDouble(0);
    m.size = size > 0 && size < double(std::numeric_limits<qint64>::max()) ? qint64(size) : 0;
    return m;
}
