#include "Compositor.h"

#include <QGuiApplication>

#ifdef PLUMORA_HAVE_X11EXTRAS
#include <QX11Info>
#endif

bool Compositor::isRunning()
{
#ifdef Q_OS_WIN
    return true;
#else
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
#ifdef PLUMORA_HAVE_X11EXTRAS
        return QX11Info::isCompositingManagerRunning();
#else
        return false;
#endif
    }
    // Wayland composes by design; the offscreen and minimal platforms draw
    // into memory, where transparency is kept.
    return true;
#endif
}
