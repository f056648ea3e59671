#pragma once
#include <QFile>
#include <QJsonObject>
#include <QMap>
#include <QString>

// What the command line tells its caller. With --json one JSON object per
// line on standard output: {"event":"progress"|"done"|"failed", "input",
// and "percent", "output" or "reason"}, plus "line" for a job from a jobs
// file. Without it an output's path per line on standard output, failures on
// standard error, and one progress line on standard error only when that is
// a terminal. GUI thread only.
class Reporter
{
public:
    explicit Reporter(bool json);
    ~Reporter();

    bool json() const { return m_json; }

    // `line` is the job's line in a jobs file, 0 for none.
    void progress(const QString& input, int percent, int line = 0);
    void done(const QString& input, const QString& output, int line = 0);
    void failed(const QString& input, const QString& reason, int line = 0);

    // A finished object or text of probe and detect, as it is.
    void printJson(const QJsonObject& object);
    void printText(const QString& text);
    // A message on standard error, above the progress line.
    void printError(const QString& text);

private:
    void event(QJsonObject object, const QString& input, int line);
    void drawProgress();
    void clearProgress();

    bool m_json;
    bool m_terminal;
    QFile m_out;
    QFile m_err;
    // The files in progress and their percent, for the terminal's line.
    QMap<QString, int> m_running;
    bool m_progressShown = false;
};
