/*
 * Creates the download library binding and hands it the data folder and any system proxy. It also
 * registers an exit step that stops all downloads.
 */
#include "FetchkitStartup.h"

#include "Fetchkit.h"
#include "app/AppExit.h"
#include "app/DesktopUtils.h"
#include "app/StoragePath.h"

void FetchkitStartup::run()
{
    // The working folder text ends in a double quote, as the library expects.
    const QString folder = StoragePath::dataDir() + QLatin1Char('"');
    Fetchkit* fetchkit = new Fetchkit;
    fetchkit->checkUpdateYoutbueDl(folder.toLocal8Bit());

    QString address;
    QString credentials;
    if (querySystemProxy(address, credentials))
        fetchkit->setProxyServer(address.toLocal8Bit(), credentials.toLocal8Bit());

    addExitStep(&FetchkitStartup::stop);
}

void FetchkitStartup::stop()
{
    // Looks the binding up again instead of keeping a pointer, so nothing happens when none exists
    // at exit.
    if (Fetchkit* fetchkit = Fetchkit::instance())
        fetchkit->terminationAll();
}
