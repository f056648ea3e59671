/*
 * Checks OutputNaming: which extensions count as video or image, with the matching file-dialog
 * patterns; where a job's output goes and under which free name; and the lock path in an output
 * folder. destPath is checked against real files made in a temporary folder.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "base/OutputNaming.h"

class TestOutputNaming : public QObject
{
    Q_OBJECT
private slots:
    void extensions_data();
    void extensions();
    void destPath_data();
    void destPath();
    void outputFolder_data();
    void outputFolder();
    void lockPath();
};

void TestOutputNaming::extensions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("video");
    QTest::addColumn<bool>("image");
    // Each accepted extension becomes its own row, named after the extension.
    for (const char* ext : {"mp4", "mov", "avi", "webm", "3gp", "flv", "rmvb", "mkv"})
        QTest::newRow(ext) << QString("/v/a.%1").arg(ext) << true << false;
    for (const char* ext : {"jpg", "jpeg", "png", "webp", "bmp", "tif", "tiff"})
        QTest::newRow(ext) << QString("/v/a.%1").arg(ext) << false << true;
    // Only the last suffix counts, and case does not: MOVIE.MKV is a video, clip.mp4.txt is not,
    // and a name with no dot, such as mp4 or clipmp4, has no suffix at all; gif is in neither
    // list.
    QTest::newRow("upper-case mkv") << "/v/MOVIE.MKV" << true << false;
    QTest::newRow("mixed-case webm") << "/v/a.WebM" << true << false;
    QTest::newRow("upper-case jpg") << "/v/IMG_0001.JPG" << false << true;
    QTest::newRow("text") << "/v/notes.txt" << false << false;
    QTest::newRow("video name, text file") << "/v/clip.mp4.txt" << false << false;
    QTest::newRow("image name, text file") << "/v/photo.jpg.txt" << false << false;
    QTest::newRow("extension without dot") << "/v/mp4" << false << false;
    QTest::newRow("gif is no photo") << "/v/logo.gif" << false << false;
    QTest::newRow("extension glued to the name") << "/v/clipmp4" << false << false;
}

void TestOutputNaming::extensions()
{
    QFETCH(QString, path);
    QFETCH(bool, video);
    QFETCH(bool, image);
    QCOMPARE(OutputNaming::isVideoFile(path), video);
    QCOMPARE(OutputNaming::isImageFile(path), image);
    // The file dialogs offer exactly the accepted extensions.
    const QString suffix = QFileInfo(path).suffix().toLower();
    QCOMPARE(OutputNaming::videoPatterns().split(' ').contains("*." + suffix), video);
    QCOMPARE(OutputNaming::imagePatterns().split(' ').contains("*." + suffix), image);
}

void TestOutputNaming::destPath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    // Output names take the source's name up to its first dot; videos get .mp4, images keep their
    // own suffix and its case. When that name exists, the lowest free "(n)" from 1 is added, so
    // with clip.mp4 and clip(2).mp4 present, clip(1).mp4 is chosen.
    QTest::newRow("free name") << QStringList() << "clip.mp4" << "clip.mp4";
    QTest::newRow("source beside itself") << QStringList{"clip.mp4"} << "clip.mp4" << "clip(1).mp4";
    QTest::newRow("first counter taken") << QStringList{"clip.mp4", "clip(1).mp4"} << "clip.mp4"
                                         << "clip(2).mp4";
    QTest::newRow("name up to first dot") << QStringList{"my.holiday.mov"} << "my.holiday.mov"
                                          << "my.mp4";
    // Only the output name's existence matters: clip.mkv exists, but clip.mp4 is free.
    QTest::newRow("other format becomes mp4") << QStringList{"clip.mkv"} << "clip.mkv"
                                              << "clip.mp4";
    QTest::newRow("free gap below a taken counter is used") << QStringList{"clip.mp4", "clip(2).mp4"} << "clip.mp4"
                                       << "clip(1).mp4";
    QTest::newRow("photo keeps its format") << QStringList{"IMG_1.JPG"} << "IMG_1.JPG"
                                            << "IMG_1(1).JPG";
    QTest::newRow("photo, counter taken") << QStringList{"a.png", "a(1).png"} << "a.png"
                                          << "a(2).png";
    QTest::newRow("photo named up to first dot") << QStringList{"shot.v2.webp"} << "shot.v2.webp"
                                                 << "shot.webp";
}

void TestOutputNaming::destPath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    for (const QString& name : existing) {
        // Opening for writing creates an empty file; it closes when f leaves scope, and the folder
        // goes away with dir at the end.
        QFile f(dir.path() + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    const QString src = dir.path() + "/" + source;
    QCOMPARE(OutputNaming::destPath(dir.path(), src), dir.path() + "/" + expected);
}

void TestOutputNaming::outputFolder_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("customFolder");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    // Without custom the source's folder is used; a custom folder loses its trailing slash.
    QTest::newRow("source folder") << false << "/d/out/" << "/v/sub/clip.mp4" << "/v/sub";
    QTest::newRow("custom with slash") << true << "/d/out/" << "/v/clip.mp4" << "/d/out";
    QTest::newRow("custom without slash") << true << "/home/u/Videos" << "/v/clip.mp4"
                                          << "/home/u/Videos";
}

void TestOutputNaming::outputFolder()
{
    QFETCH(bool, custom);
    QFETCH(QString, customFolder);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QCOMPARE(OutputNaming::outputFolder(custom, customFolder, source), expected);
}

void TestOutputNaming::lockPath()
{
    // The number follows "temp" as decimal digits, directly inside the folder.
    QCOMPARE(OutputNaming::lockPath("/d/out", 1700000000123), QString("/d/out/temp1700000000123"));
}

QTEST_GUILESS_MAIN(TestOutputNaming)
#include "tst_output_naming.moc"
