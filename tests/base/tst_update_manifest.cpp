/*
 * Feeds JSON manifests to UpdateManifest::parse and checks which are refused and what the accepted
 * ones hold. A missing or non-string version, or JSON that is not a whole object, refuses the
 * manifest. A bad optional field only falls back to empty, zero or false, while the rest still
 * parses.
 */
#include <QtTest>

#include "base/UpdateManifest.h"

// What each manifest reads as; "-" in `version` means the manifest is refused.
class TestUpdateManifest : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

// A well-formed 64-character hex digest. The bad-digest rows cut it to 63 characters, or swap its
// last character for a non-hex letter.
static const char kDigest[] = "f80880c1d5037acb46de559220d05b80189fe5d88ba1eee89c15011a40be5ea0";

void TestUpdateManifest::parse_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("sha256");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("force");
    const QByteArray digest(kDigest);
    // Version 1 and the given fields.
    auto v1 = [](const QByteArray& fields) { return "{\"version\":\"1\"," + fields + "}"; };
    QTest::newRow("all fields") << QByteArray("{\"version\":\"1.0.2\",\"date\":\"2026/12/01\",\"forceUpdate\":true,"
                                              "\"sha256\":\"" + digest + "\",\"size\":48213504}")
                                << "1.0.2" << QString(kDigest) << qint64(48213504) << true;
    QTest::newRow("version only") << QByteArray("{\"version\":\"1.0.2\"}") << "1.0.2" << "" << qint64(0) << false;
    // An upper-case digest is accepted and reported in lower case, so it matches kDigest.
    QTest::newRow("digest lower-cased") << v1("\"sha256\":\"" + digest.toUpper() + "\"") << "1"
                                        << QString(kDigest) << qint64(0) << false;
    QTest::newRow("short digest") << v1("\"sha256\":\"" + digest.left(63) + "\"") << "1" << "" << qint64(0) << false;
    QTest::newRow("digest not hex") << v1("\"sha256\":\"" + digest.left(63) + "g\"") << "1" << "" << qint64(0) << false;
    QTest::newRow("negative size") << v1("\"size\":-5") << "1" << "" << qint64(0) << false;
    // A number far beyond the qint64 range is dropped to 0 rather than converted.
    QTest::newRow("size past the range") << v1("\"size\":4.82135e+58") << "1" << "" << qint64(0) << false;
    QTest::newRow("size as text") << v1("\"size\":\"5\"") << "1" << "" << qint64(0) << false;
    QTest::newRow("force as text") << v1("\"forceUpdate\":\"true\"") << "1" << "" << qint64(0) << false;
    QTest::newRow("no version") << QByteArray("{\"date\":\"2026/12/01\"}") << "-" << "" << qint64(0) << false;
    QTest::newRow("version a number") << QByteArray("{\"version\":1.2}") << "-" << "" << qint64(0) << false;
    QTest::newRow("cut short") << QByteArray("{\"version\": \"1.0.2\"") << "-" << "" << qint64(0) << false;
    QTest::newRow("not an object") << QByteArray("[\"1.0.2\"]") << "-" << "" << qint64(0) << false;
}

void TestUpdateManifest::parse()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, version);
    const std::optional<UpdateManifest> m = UpdateManifest::parse(json);
    // has_value must agree with the row, where "-" marks a refused manifest. Refused rows have no
    // fields to check, hence the early return.
    QCOMPARE(m.has_value(), version != "-");
    if (!m)
        return;
    QCOMPARE(m->version, version);
    QTEST(m->sha256, "sha256");
    QTEST(m->size, "size");
    QTEST(m->forceUpdate, "force");
}

// No application object is created for these tests.
QTEST_APPLESS_MAIN(TestUpdateManifest)
#include "tst_update_manifest.moc"
