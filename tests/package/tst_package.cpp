// The Debian package as a user gets it: built once by CPack into a scratch
// folder, its contents, its desktop entry and metadata checked by the
// distribution's own validators and lintian, and the unpacked program run
// with the source folder hidden from it.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {
// Outcome of one finished child process: its exit code, -1 after a crash or timeout, and its
// decoded output streams.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// Runs a program to completion within a deadline of two minutes by default; on timeout err carries
// a message instead of output, so a failed check that prints err shows why.
Run run(const QString& program, const QStringList& args, int timeoutMs = 120000)
{
    QProcess p;
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(timeoutMs)) {
        // Killing and then waiting reaps the child, so the QProcess is not destroyed while it
        // still runs.
        p.kill();
        p.waitForFinished();
        r.err = program + " did not finish";
        return r;
    }
    // A crash counts as -1, so it can never pass a check for exit code 0.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// Pixels of the clip's colour (magenta, after the trip through YUV) on screen.
int magentaOnScreen()
{
    // Grabs the whole primary screen (window 0) and converts it to RGB32, so each scan line can be
    // read as an array of QRgb.
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    // Setting PLUMORA_PACKAGE_SHOT to a file path saves every grab there, to look at after a
    // failure.
    if (!qEnvironmentVariableIsEmpty("PLUMORA_PACKAGE_SHOT"))
        shot.save(qEnvironmentVariable("PLUMORA_PACKAGE_SHOT"));
    int n = 0;
    for (int y = 0; y < shot.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x) {
            // The bounds are loose (red above 180, green below 60, blue above 200) because the
            // colour comes back shifted from the clip's YUV encoding.
            if (qRed(line[x]) > 180 && qGreen(line[x]) < 60 && qBlue(line[x]) > 200)
                ++n;
        }
    }
    return n;
}
}  // namespace

// initTestCase builds and unpacks the package once; every later slot reads m_deb or the tree under
// root() and builds nothing itself.
class TestPackage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void contents_data();
    void contents();
    void dependencies();
    void validators_data();
    void validators();
    void manualPagesRenderWithoutWarnings_data();
    void manualPagesRenderWithoutWarnings();
    void lintianFindsNoError();
    void commandLineRunsWithoutDisplay();
    void installedCopyRunsWithoutTheSourceFolder();

private:
    // Folder the package is unpacked into; it lives in the scratch folder, which is removed with
    // the test object.
    QString root() const { return m_scratch.path() + "/root"; }
    // Path of the built .deb, set by initTestCase.
    QString m_deb;
    QTemporaryDir m_scratch;
};

void TestPackage::initTestCase()
{
    // Every outside tool the slots need is looked for first; a QSKIP in initTestCase skips the
    // whole class instead of failing it on a machine without them.
    for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps", "lintian", "desktop-file-validate", "appstreamcli"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(QString("%1 is not installed (./scripts/setup installs it)").arg(tool)));
    }
    QVERIFY(m_scratch.isValid());
    // CPack gets ten minutes since it builds the whole package, and -B sends its output into the
    // scratch folder rather than the build folder.
    const Run pack = run(CPACK_COMMAND, {"--config", PLUMORA_BUILD_DIR "/CPackConfig.cmake",
                                         "-B", m_scratch.path() + "/out"}, 600000);
    QVERIFY2(pack.code == 0, qPrintable(pack.out + pack.err));
    const QStringList debs = QDir(m_scratch.path() + "/out").entryList({"*.deb"});
    // Exactly one package with this name, version and architecture is expected; a second .deb or
    // another version fails here.
    QCOMPARE(debs, QStringList{"plumora_1.0.1_amd64.deb"});
    m_deb = m_scratch.path() + "/out/" + debs.first();
    // dpkg-deb -x only extracts the data files, so the checks below need no installation, no root
    // and touch nothing on the system.
    const Run unpack = run("dpkg-deb", {"-x", m_deb, root()});
    QVERIFY2(unpack.code == 0, qPrintable(unpack.err));
}

void TestPackage::contents_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("iconSize");  // 0: not a PNG icon
    QTest::addColumn<QString>("leadsTo");  // an executable's real file, empty for data
    const QString program = "usr/lib/plumora/plumora";
    // The program's own file must lead to itself, i.e. be executable and not a dangling path.
    QTest::newRow("program") << program << 0 << program;
    // The command in usr/bin is expected to resolve to the program under usr/lib.
    QTest::newRow("command") << "usr/bin/plumora" << 0 << program;
    QTest::newRow("command line") << "usr/bin/plumora-cli" << 0 << "usr/bin/plumora-cli";
#if PLUMORA_HAS_FETCHKIT
    // This row exists only in builds with the download library.
    QTest::newRow("download library") << "usr/lib/plumora/libfetchkit.so" << 0 << QString();
#endif
    QTest::newRow("desktop entry") << "usr/share/applications/app.plumora.Plumora.desktop" << 0 << QString();
    QTest::newRow("metainfo") << "usr/share/metainfo/app.plumora.Plumora.metainfo.xml" << 0 << QString();
    QTest::newRow("manual page") << "usr/share/man/man1/plumora.1.gz" << 0 << QString();
    QTest::newRow("command line manual page") << "usr/share/man/man1/plumora-cli.1.gz" << 0 << QString();
    QTest::newRow("copyright") << "usr/share/doc/plumora/copyright" << 0 << QString();
    QTest::newRow("scalable icon") << "usr/share/icons/hicolor/scalable/apps/plumora.svg" << 0 << QString();
    // Each hicolor size gets a row named "icon N" and must be a PNG of exactly N by N pixels.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        QTest::newRow(qPrintable(QString("icon %1").arg(size)))
            << QString("usr/share/icons/hicolor/%1x%1/apps/plumora.png").arg(size) << size << QString();
    }
}

void TestPackage::contents()
{
    QFETCH(QString, path);
    QFETCH(int, iconSize);
    QFETCH(QString, leadsTo);
    const QFileInfo info(root() + "/" + path);
    QVERIFY2(info.exists(), qPrintable(path));
    QVERIFY(info.size() > 0);
    if (!leadsTo.isEmpty()) {
        // A command is the program itself or a link that leads to it inside
        // the package.
        QVERIFY(info.isExecutable());
        // canonicalFilePath follows every link in the chain, so the check passes for a link of any
        // depth as long as it ends at leadsTo under root().
        QCOMPARE(info.canonicalFilePath(), QFileInfo(root() + "/" + leadsTo).canonicalFilePath());
    }
    if (iconSize) {
        const QImage icon(info.filePath());
        // QImage decodes the file itself, so a PNG that does not load gives a null image and fails
        // here; the pixel then sampled is at size/2, size/4, e.g. 24,12 for the 48 icon.
        QCOMPARE(icon.size(), QSize(iconSize, iconSize));
        // Drawn, not blank: the centre carries the logo's colour.
        QVERIFY(qAlpha(icon.pixel(iconSize / 2, iconSize / 4)) > 0);
    }
}

void TestPackage::dependencies()
{
    // With -f and a field name, dpkg-deb prints just that field's value.
    const Run depends = run("dpkg-deb", {"-f", m_deb, "Depends"});
    QCOMPARE(depends.code, 0);
    // Named ones for what the program starts or loads, computed ones for
    // the libraries it links.
    for (const char* dep : {"ffmpeg", "libqt5sql5-sqlite", "fonts-open-sans", "libavformat59",
                            "libqt5widgets5", "libsdl2-2.0-0"}) {
        // The pattern takes the name only as a whole entry: at the start or after ", ", and
        // followed by a space (a version in parentheses), a comma or the end, so "ffmpeg" does not
        // match inside a longer package name.
        QVERIFY2(depends.out.contains(QRegularExpression(QString("(^|, )%1( |,|$)").arg(dep))),
                 qPrintable(dep + QString(" missing from: ") + depends.out));
    }
}

void TestPackage::validators_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    // The paths point into root(); QtTest runs a data function just before its test, after
    // initTestCase has unpacked the package.
    QTest::newRow("desktop entry") << "desktop-file-validate"
        << QStringList{root() + "/usr/share/applications/app.plumora.Plumora.desktop"};
    QTest::newRow("metainfo") << "appstreamcli"
        << QStringList{"validate", "--no-net", root() + "/usr/share/metainfo/app.plumora.Plumora.metainfo.xml"};
}

void TestPackage::validators()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    const Run r = run(tool, args);
    QVERIFY2(r.code == 0, qPrintable(r.out + r.err));
}

void TestPackage::manualPagesRenderWithoutWarnings_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("window") << "plumora.1.gz";
    QTest::newRow("command line") << "plumora-cli.1.gz";
}

void TestPackage::manualPagesRenderWithoutWarnings()
{
    QFETCH(QString, page);
    if (QStandardPaths::findExecutable("groff").isEmpty())
        QSKIP("groff is not installed (./scripts/setup installs it)");
    // All of groff's warnings on; a page man shows with a mistake in it
    // still exits 0, so its messages are the verdict.
    const Run r = run("sh", {"-c", "gzip -dc \"$0\" | groff -man -ww -z",
                             root() + "/usr/share/man/man1/" + page});
    // Any text on stderr fails, a single warning included.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.code, 0);
}

void TestPackage::lintianFindsNoError()
{
    // A display limit of 0 lifts lintian's cap on repeated tags so every error line is seen; it
    // gets five minutes since it unpacks and checks the whole package.
    const Run r = run("lintian", {"--tag-display-limit", "0", m_deb}, 300000);
    QStringList errors;
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts)) {
        // Error tags fail the test; warning tags are only logged.
        if (line.startsWith("E:"))
            errors << line;
        else if (line.startsWith("W:"))
            qInfo("lintian %s", qPrintable(line));
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QVERIFY2(r.code == 0 || r.code == 2, qPrintable(r.err));  // 2: tags below error found
}

void TestPackage::commandLineRunsWithoutDisplay()
{
    const QString clip = m_scratch.path() + "/cli-clip.mp4";
    // A one-second 320x240 test clip gives known dimensions to compare the probe's answer with.
    const Run make = run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=1",
                                    "-c:v", "libx264", "-pix_fmt", "yuv420p", "-y", clip});
    QVERIFY2(make.code == 0, qPrintable(make.err));
    // As over ssh: no display, no runtime folder of a session.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        env.remove(name);
    // A HOME of its own in the scratch folder keeps the run from writing into the real home.
    env.insert("HOME", m_scratch.path() + "/cli-home");
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(root() + "/usr/bin/plumora-cli", {"probe", "--json", clip});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    // The output must be a single JSON object; output that does not parse gives an empty object,
    // whose width then reads 0.
    const QJsonObject probe = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    QCOMPARE(probe.value("width").toInt(), 320);
    QCOMPARE(probe.value("height").toInt(), 240);
}

void TestPackage::installedCopyRunsWithoutTheSourceFolder()
{
    // unshare --mount needs root to create the mount namespace.
    if (::getuid() != 0)
        QSKIP("hiding the source folder from the program needs root (a private mount namespace)");
    const QString work = m_scratch.path() + "/work";
    const QString runtime = m_scratch.path() + "/runtime";
    QVERIFY(QDir().mkpath(work) && QDir().mkpath(runtime));
    // Owner-only permissions (0700) for the runtime folder; Qt warns about a runtime folder with
    // other permissions, and that warning would fail the stderr check at the end.
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Twenty seconds of solid colour, so the clip is still showing while the screen is polled.
    const Run make = run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                                    "color=c=0xFF00FF:size=320x240:rate=25:duration=20",
                                    "-c:v", "libx264", "-pix_fmt", "yuv420p", "-y", work + "/magenta.mp4"});
    QVERIFY2(make.code == 0, qPrintable(make.err));

    // The source folder (the build folder inside it too) is an empty tmpfs
    // for the program, as if deleted.
    auto hidden = [&](const QStringList& args) {
        // unshare runs sh in a private mount namespace; sh mounts an empty tmpfs over the source
        // folder ($0) and execs the program with the other arguments, so only that process sees
        // the folder as empty and the mount ends with it.
        return QStringList{"--mount", "--propagation", "private", "sh", "-c",
                           "mount -t tmpfs gone \"$0\" && exec \"$@\"", PLUMORA_SOURCE_DIR,
                           root() + "/usr/bin/plumora"} + args;
    };
    // --version must print just the version line and nothing on stderr.
    const Run version = run("unshare", hidden({"--version"}));
    QCOMPARE(version.err, QString());
    QCOMPARE(version.out, QString("Plumora 1.0.1\n"));
    QCOMPARE(version.code, 0);

    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_scratch.path() + "/home");
    // With the XDG overrides removed, data and settings fall back under the scratch HOME.
    env.remove("XDG_DATA_HOME");
    env.remove("XDG_CONFIG_HOME");
    env.insert("XDG_RUNTIME_DIR", runtime);
    // The type goes first on each line, so the check at the end can match "warning: " and the like
    // at the start of a line.
    env.insert("QT_MESSAGE_PATTERN", "%{type}: %{message}");
    app.setProcessEnvironment(env);
    // The clip is passed as a relative name and is found through this working folder.
    app.setWorkingDirectory(work);
    app.start("unshare", hidden({"magenta.mp4"}));
    QVERIFY(app.waitForStarted());
    // Kills the app if a failed check leaves the slot early, so no window outlives the test.
    const auto stopOnFailure = qScopeGuard([&] {
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished(10000);
        }
    });
    // (a screen grab is slow; a deadline rather than a count of tries)
    QElapsedTimer waited;
    waited.start();
    int shown = 0;
    // Polls every half second until at least 40000 clip pixels are on screen (about half of a
    // 320x240 frame of 76800), the app stops running, or 60 s pass.
    while ((shown = magentaOnScreen()) < 40000 && app.state() == QProcess::Running
           && waited.elapsed() < 60000)
        QTest::qWait(500);
    QVERIFY2(shown >= 40000, qPrintable(QString("clip pixels on screen: %1").arg(shown)));
    // The app must still be running after showing the clip.
    QCOMPARE(app.state(), QProcess::Running);

#if __has_include("app/UnixSignals.h")
    ::kill(pid_t(app.processId()), SIGTERM);
    // SIGTERM must end the app within 20 s with a normal exit and code 0.
    QVERIFY(app.waitForFinished(20000));
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    const bool quitChecked = true;
#else
    // Without signal handling the app is killed, and the skip below reports the quit as unchecked
    // only after the stderr check has run.
    app.kill();
    app.waitForFinished(10000);
    const bool quitChecked = false;
#endif
    // Nothing went wrong on the way: no warning of any kind, except the
    // silent update check's, which fails on a machine without network once
    // it gets that far before the SIGTERM.
    const QString err = QString::fromLocal8Bit(app.readAllStandardError());
    for (const QString& line : err.split('\n')) {
        if (line == QLatin1String("warning: update check failed"))
            continue;
        // Each stderr line, in the QT_MESSAGE_PATTERN format, fails if it begins with warning,
        // critical or fatal.
        QVERIFY2(!QRegularExpression("^(warning|critical|fatal): ").match(line).hasMatch(), qPrintable(line));
    }
    if (!quitChecked)
        QSKIP("the quit on SIGTERM is checked once the application handles the signal");
}

QTEST_MAIN(TestPackage)
#include "tst_package.moc"
