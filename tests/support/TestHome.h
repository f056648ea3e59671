#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Points HOME and the XDG folders at a fresh temporary directory for the life
// of the object, so tests never read or write the real user's settings,
// Videos folder or language file. Create it before the first use of any
// settings or path code (typically before the QApplication in main()).
class TestHome
{
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    QString path() const { return m_dir.path(); }
    // The Videos folder the system reports under this home ($HOME/Videos).
    QString videosDir() const { return m_dir.path() + "/Videos"; }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved[6];
};

// Use instead of QTEST_MAIN for tests that touch settings or paths.
#define PLUMORA_TEST_MAIN_WITH_HOME(TestClass, AppClass)  \
    int main(int argc, char** argv)                       \
    {                                                     \
        TestHome home;                                    \
        AppClass app(argc, argv);                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);          \
        TestClass tc;                                     \
        QTEST_SET_MAIN_SOURCE_PATH                        \
        return QTest::qExec(&tc, argc, argv);             \
    }
