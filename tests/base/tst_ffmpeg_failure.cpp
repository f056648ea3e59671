/*
 * Checks how a failed ffmpeg run is explained: reasonFrom picks one line of a level-tagged log as
 * the reason, and causeOf decides from that reason, the output path and a snapshot of the output
 * folder whether that folder is to blame. Each *_data slot fills a table, and its partner slot
 * runs once per row, fetching the columns by name.
 */
#include <QtTest>

#include "base/FfmpegFailure.h"

// Lets Folder serve as a test column, so addColumn<Folder> and QFETCH can carry it.
Q_DECLARE_METATYPE(FfmpegFailure::Folder)

// Diagnostic output as ffmpeg 5.1 writes it with "-loglevel level+info".
class TestFfmpegFailure : public QObject
{
    Q_OBJECT
private slots:
    // Expected reasons drop the level tag, any "[name @ address]" prefix and the line end, CR LF
    // included. Follow-up lines such as "Error reinitializing filters!" are passed over for a line
    // naming the cause; in the third row that is the last error, which names the file. "Conversion
    // failed!" comes back only when every tagged error line is a follow-up.
    void reason_data()
    {
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("reason");
        QTest::newRow("filter refuses the area")
            << "[info] Press [q] to stop, [?] for help\n"
               "[delogo @ 0x5654a7ba2880] [error] Logo area is outside of the frame.\n"
               "[Parsed_delogo_0 @ 0x5654a7b5e980] [error] Failed to configure input pad on Parsed_delogo_0\n"
               "[error] Error reinitializing filters!\n"
               "[error] Failed to inject frame into filter network: Invalid argument\n"
               "[fatal] Error while processing the decoded data for stream #0:0\n"
               "[aac @ 0x5654a7b6b300] [warning] 2 frames left in the queue on closing\n"
               "[info] Conversion failed!\n"
            << "Logo area is outside of the frame.";
        QTest::newRow("missing source")
            << "[info] ffmpeg version 5.1.9\n[error] /v/nosuch.mp4: No such file or directory\n"
            << "/v/nosuch.mp4: No such file or directory";
        QTest::newRow("unreadable source: the last cause")
            << "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x56448197d000] [warning] Format mov,mp4,m4a,3gp,3g2,mj2 "
               "detected only with low score of 1, misdetection possible!\r\n"
               "[mov,mp4,m4a,3gp,3g2,mj2 @ 0x56448197d000] [error] moov atom not found\r\n"
               "[error] /v/bad.mp4: Invalid data found when processing input\r\n"
            << "/v/bad.mp4: Invalid data found when processing input";
        QTest::newRow("only follow-up lines")
            << "[error] Error reinitializing filters!\n[fatal] Conversion failed!\n"
            << "Conversion failed!";
        // Without an error or fatal tag no line counts, even one worded like an error, so these
        // rows expect an empty reason.
        QTest::newRow("warnings only") << "[warning] deprecated pixel format used\n[info] done\n" << "";
        QTest::newRow("untagged text") << "Error: something\nLogo area is outside of the frame.\n" << "";
        QTest::newRow("empty") << "" << "";
    }
    void reason()
    {
        QFETCH(QString, log);
        QFETCH(QString, reason);
        QCOMPARE(FfmpegFailure::reasonFrom(log), reason);
    }

    // Which failures the output folder is to blame for. The output is
    // /out/.clip.mp4.part; the source lives in the same folder.
    void cause_data()
    {
        using Folder = FfmpegFailure::Folder;
        QTest::addColumn<QString>("reason");
        QTest::addColumn<Folder>("folder");
        QTest::addColumn<bool>("outputFolder");
        // The rows read the fields as exists, writable and free bytes, with -1 for unknown; 50 <<
        // 30 is 50 GiB, so with this folder only the reason can blame it.
        const Folder fine{true, true, qint64(50) << 30};
        QTest::newRow("disk full while writing")
            << "Could not write header for output file #0 (incorrect codec parameters ?): No space left on device"
            << fine << true;
        QTest::newRow("quota") << "av_interleaved_write_frame(): Disk quota exceeded" << fine << true;
        QTest::newRow("read-only mount") << "/out/.clip.mp4.part: Read-only file system" << fine << true;
        QTest::newRow("output refused") << "/out/.clip.mp4.part: Permission denied" << fine << true;
        QTest::newRow("folder gone meanwhile")
            << "Error writing trailer of /out/.clip.mp4.part: No such file or directory" << fine << true;
        // With the vague reason the snapshot decides: a missing or read-only folder, or only 4096
        // bytes free, blames the folder.
        QTest::newRow("folder gone, vague reason") << "Conversion failed!" << Folder{false, false, -1} << true;
        QTest::newRow("folder made read-only") << "Conversion failed!" << Folder{true, false, -1} << true;
        QTest::newRow("almost no space left") << "Conversion failed!" << Folder{true, true, 4096} << true;
        // Errors naming the source /out/clip.mp4 rather than the output /out/.clip.mp4.part are
        // not the folder's fault, though both files share it.
        QTest::newRow("broken source beside the output")
            << "/out/clip.mp4: Invalid data found when processing input" << fine << false;
        QTest::newRow("source refused") << "/out/clip.mp4: Permission denied" << fine << false;
        QTest::newRow("filter refuses the area") << "Logo area is outside of the frame." << fine << false;
        // Unknown free space (-1) is not taken as a full disk.
        QTest::newRow("free space unknown") << "moov atom not found" << Folder{true, true, -1} << false;
        QTest::newRow("no reason") << "" << fine << false;
    }
    void cause()
    {
        QFETCH(QString, reason);
        QFETCH(FfmpegFailure::Folder, folder);
        QFETCH(bool, outputFolder);
        const auto expected = outputFolder ? FfmpegFailure::Cause::OutputFolder : FfmpegFailure::Cause::Other;
        QCOMPARE(FfmpegFailure::causeOf(reason, "/out/.clip.mp4.part", folder), expected);
    }
};

// Builds main() with no application object; the moc include after it is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestFfmpegFailure)
#include "tst_ffmpeg_failure.moc"
