// plumora-cli: the jobs of the window from a shell, a script or a
// scheduler, with no display, no sound and no settings written.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>

#include <memory>

extern "C" {
#include <libavutil/log.h>
}

#include "BatchRun.h"
#include "CliLog.h"
#include "InfoCommands.h"
#include "JobLines.h"
#include "Reporter.h"
#include "JobSpecBuilder.h"
#include "analytics/GAnalytics.h"
#include "app/CommandLine.h"
#include "app/DesktopUtils.h"
#include "app/UnixSignals.h"
#include "base/AppInfo.h"
#include "base/CliOptions.h"
#include "i18n/UiFontFallback.h"
#include "jobs/JobQueue.h"

namespace {

const int kUsageError = 2;

// The window's faces and their fallback, so a text renders as it does there.
void installFonts()
{
    for (const char* file :
        {":/font/OpenSans-Semibold.ttf", ":/font/OpenSans-Light.ttf", ":/font/OpenSans-Regular.ttf"})
        QGuiApplication::setFont(QFont(loadFontFamily(file), -1, -1, false));
    UiFontFallback::install();
}

int runBatch(QCoreApplication& app, const CliOptions& options, Reporter& reporter)
{
    QVector<BatchRun::Item> items;
    BatchRun::Build build;
    QVector<JobLines::Line> lines;
    const JobSpecBuilder builder(options);
    if (options.command == CliOptions::Command::Run) {
        QString error;
        if (!JobLines::read(options.inputs.first(), &lines, &error)) {
            reporter.failed(options.inputs.first(), error);
            return BatchRun::kSomeFailed;
        }
        QHash<int, int> byNumber;
        for (int i = 0; i < lines.size(); ++i) {
            items.append({lines[i].input, lines[i].number});
            byNumber.insert(lines[i].number, i);
        }
        build = [&lines, byNumber](const BatchRun::Item& item, JobSpec* spec, QString* error) {
            const JobLines::Line& line = lines[byNumber.value(item.line)];
            *spec = line.spec;
            *error = line.error;
            return line.error.isEmpty();
        };
    } else {
        for (const QString& input : options.inputs)
            items.append({input, 0});
        build = [&builder](const BatchRun::Item& item, JobSpec* spec, QString* error) {
            return builder.build(item.input, spec, error);
        };
    }
    auto* queue = new JobQueue(&app);
    BatchRun batch(queue, &reporter, options.jobs);
    QObject::connect(&batch, &BatchRun::sFinished, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // kill and Ctrl+C stop the running ffmpeg children and remove their
    // unfinished files; finished outputs stay.
    QObject::connect(
        UnixSignals::install(&app), &UnixSignals::terminateRequested, &batch, &BatchRun::interrupt);
    batch.start(items, build);
    app.exec();
    // Cancelled jobs wait for their children and remove their files as they
    // are deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete queue;
    return batch.exitCode();
}

}  // namespace

int main(int argc, char** argv)
{
    // Help, version and usage errors answer before any application object.
    const CliOptions options = CliOptions::parse(CommandLine::arguments(argc, argv));
    switch (options.command) {
    case CliOptions::Command::Help: {
        Reporter(false).printText(CliOptions::helpText().trimmed());
        return 0;
    }
    case CliOptions::Command::Version:
        Reporter(false).printText(CliOptions::versionText().trimmed());
        return 0;
    case CliOptions::Command::Invalid:
        Reporter(false).printError(
            QStringLiteral("plumora-cli: %1\n\n%2").arg(options.error, CliOptions::helpText()));
        return kUsageError;
    default: break;
    }
    if (!options.outDir.isEmpty() && !QFileInfo(options.outDir).isDir()) {
        Reporter(false).printError(QStringLiteral("plumora-cli: --out-dir: no such folder: %1\n\n%2")
                                       .arg(options.outDir, CliOptions::helpText()));
        return kUsageError;
    }
    // The jobs' notes, the toolkit's remarks on the environment (a missing
    // runtime folder over ssh) and the probe's complaints about unreadable
    // files stay out of the way unless asked for; failures are reported
    // anyway.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES")) {
        QLoggingCategory::setFilterRules(QStringLiteral("plumora.*.info=false\ndefault.warning=false"));
        av_log_set_level(AV_LOG_QUIET);
    }

    // Only texts need fonts, and fonts need a GUI application; it draws
    // into memory, never onto a display.
    std::unique_ptr<QCoreApplication> app;
    if (options.command == CliOptions::Command::Add) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        installFonts();
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(AppInfo::kName);
    QCoreApplication::setApplicationVersion(AppInfo::kVersion);
    // The jobs count their runs for the window's usage report; the command
    // line reports nothing, and sends nothing anywhere.
    GAnalytics::instance()->setCollecting(false);
    qCDebug(lcCli) << "command line" << QCoreApplication::arguments();

    Reporter reporter(options.json);
    switch (options.command) {
    case CliOptions::Command::Probe: return InfoCommands::probe(options.inputs, &reporter);
    case CliOptions::Command::Detect: return InfoCommands::detect(options.inputs, &reporter);
    default: return runBatch(*app, options, reporter);
    }
}
