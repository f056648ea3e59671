#include "analytics/AnalyticsStartup.h"
#include "app/AppExit.h"
#include "app/CommandLine.h"
#include "app/DesktopUtils.h"
#include "app/SingleInstance.h"
#include "app/UnixSignals.h"
#include "base/AppInfo.h"
#include "i18n/LanguageChoice.h"
#include "i18n/UiFontFallback.h"
#include "i18n/VantorTranslatorManage.h"
#include "shell/MainWindow.h"
#include "update/FetchkitStartup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>

namespace {
// Lives until the process ends; the main window polls it for second starts.
SingleInstance* singleInstance()
{
    static SingleInstance* s = new SingleInstance;
    return s;
}

void installStyleSheet(QApplication& app)
{
    QFile qss(":/qss/tessaly.qss");
    if (qss.open(QIODevice::ReadOnly)) {
        app.setStyleSheet(QString::fromUtf8(qss.readAll()));
        qss.close();
    }
}

void installFonts()
{
    // Each call replaces the default font, so Regular is the one that stays;
    // the other families remain registered for the style sheets.
    for (const char* file : {":/font/OpenSans-Semibold.ttf", ":/font/OpenSans-Light.ttf",
                             ":/font/OpenSans-Regular.ttf"}) {
        const QString family = loadFontFamily(file);
        QApplication::setFont(QFont(family, -1, -1, false));
    }
}
}  // namespace

int main(int argc, char** argv)
{
    // --help and --version answer before anything needs a display.
    const CommandLine early = CommandLine::parse(CommandLine::arguments(argc, argv), QDir::currentPath());
    if (early.action != CommandLine::Action::Run)
        return early.printOutcome();

    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    auto* app = new QApplication(argc, argv);
    QApplication::setApplicationName(AppInfo::kName);
    QApplication::setApplicationVersion(AppInfo::kVersion);
    // Ties the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName("app.plumora.Plumora");

    // Read again now that the toolkit has taken its own options out.
    const StartRequest request =
        CommandLine::parse(QCoreApplication::arguments().mid(1), QDir::currentPath()).request;
    // Before anything touches files, settings or the network.
    if (!singleInstance()->tryRun(request)) {
        QCoreApplication::quit();
        delete app;
        return -1;
    }
    // Every normal end (close button, SIGTERM, SIGINT, the update's exit)
    // goes through exitApplication, which never returns to this function.
    addExitStep([] { singleInstance()->close(); });

    installStyleSheet(*app);
    installFonts();
    UiFontFallback::install();

    // The user's stored choice, else the language file, else the system locale.
    VantorTranslatorManage::instance()->setLanguage(LanguageChoice::startupCode());

    // The download library with its working folder and the system proxy.
    FetchkitStartup::run();

    // The client id kept across starts, then the client configured and on.
    AnalyticsStartup::run();

    auto* window = new MainWindow;
    window->setSingleInstance(singleInstance());
    window->show();
    window->openStartRequest(request);
    // kill and Ctrl+C end a running job cleanly, as the close button does.
    QObject::connect(UnixSignals::install(app), &UnixSignals::terminateRequested, window, &MainWindow::quitNow);
    const int code = app->exec();
    FetchkitStartup::stop();
    singleInstance()->close();

    delete window;
    delete app;
    return code;
}
