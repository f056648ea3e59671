/*
 * Saves six environment variables, points HOME and the XDG data, config and cache folders into the
 * temporary directory, and restores the saved values when the object is destroyed.
 */
#include "TestHome.h"

#include <QDir>

static const char* const kVars[6] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                     "XDG_CACHE_HOME", "XDG_VIDEOS_DIR", "XDG_DATA_DIRS"};

TestHome::TestHome()
{
    for (int i = 0; i < 6; ++i)
        m_saved[i] = qgetenv(kVars[i]);
    const QString root = m_dir.path();
    QDir().mkpath(root + "/Videos");
    QDir().mkpath(root + "/.local/share");
    QDir().mkpath(root + "/.config");
    qputenv("HOME", root.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + "/.local/share").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (root + "/.config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + "/.cache").toLocal8Bit());
    // XDG_VIDEOS_DIR is unset rather than redirected, while XDG_DATA_DIRS is saved and restored
    // but left unchanged.
    qunsetenv("XDG_VIDEOS_DIR");
}

TestHome::~TestHome()
{
    for (int i = 0; i < 6; ++i) {
        // A null saved value means the variable was unset before, so it is unset again rather than
        // set empty.
        if (m_saved[i].isNull())
            qunsetenv(kVars[i]);
        else
            qputenv(kVars[i], m_saved[i]);
    }
}
