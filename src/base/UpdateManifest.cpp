#include "base/UpdateManifest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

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
    m.size = qMax<qint64>(0, qint64(o.value(QStringLiteral("size")).toDouble(0)));
    return m;
}
