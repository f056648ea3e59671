// Finding a graphics card that encodes: render nodes are tried in order, the
// first that passes the test encode wins, and with none (or on this
// machine's real check) the software encoder stays.
#include <QTemporaryDir>
#include <QtTest>

#include "platform/GraphicsEncoder.h"

class TestGraphicsEncoder : public QObject
{
    Q_OBJECT
private slots:
    void find_data()
    {
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<QStringList>("working");
        QTest::addColumn<QString>("found");
        QTest::newRow("no card") << QStringList{} << QStringList{} << "";
        QTest::newRow("one that encodes") << QStringList{"renderD128"} << QStringList{"renderD128"}
                                          << "renderD128";
        QTest::newRow("one that does not") << QStringList{"renderD128"} << QStringList{} << "";
        QTest::newRow("the second encodes") << QStringList{"renderD128", "renderD129"}
                                            << QStringList{"renderD129"} << "renderD129";
        QTest::newRow("display nodes are not tried") << QStringList{"card0"} << QStringList{"card0"} << "";
    }
    void find()
    {
        QFETCH(QStringList, nodes);
        QFETCH(QStringList, working);
        QFETCH(QString, found);
        QTemporaryDir dir;
        for (const QString& n : nodes) {
            QFile f(dir.filePath(n));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList tried;
        const QString device = GraphicsEncoder::find(dir.path(), [&](const QString& d) {
            tried << QFileInfo(d).fileName();
            return working.contains(QFileInfo(d).fileName());
        });
        QCOMPARE(device, found.isEmpty() ? QString() : dir.filePath(found));
        // Tried in order, none after the one that works.
        const int last = found.isEmpty() ? nodes.filter("renderD").size() : nodes.indexOf(found) + 1;
        QCOMPARE(tried, nodes.filter("renderD").mid(0, last));
    }

    // A node that is no card makes the real test encode fail: the caller
    // falls back to software.
    void realTestFailsCleanly()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("renderD128"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QVERIFY(!GraphicsEncoder::encodes(f.fileName()));
        QCOMPARE(GraphicsEncoder::find(dir.path()), QString());
    }
};

QTEST_GUILESS_MAIN(TestGraphicsEncoder)
#include "tst_graphicsencoder.moc"
