/*
 * Prints job events either as one compact JSON line each on standard output or as plain text, with
 * a single redrawn progress line on standard error when that is a terminal. Any text that could
 * land under that line first clears it and then redraws it, so messages and paths never mix with
 * the percentages.
 */
#include "Reporter.h"

#include <QFileInfo>
#include <QJsonDocument>

#include <cstdio>

#include "platform/Terminal.h"

Reporter::Reporter(bool json)
    : m_json(json)
    , m_terminal(!json && Terminal::stderrIsTerminal())
{
    m_out.open(stdout, QIODevice::WriteOnly);
    m_err.open(stderr, QIODevice::WriteOnly);
}

Reporter::~Reporter()
{
    // Leaves no half-drawn progress line behind for the shell's prompt.
    clearProgress();
}

void Reporter::progress(const QString& input, int percent, int line)
{
    if (m_json) {
        event({{"event", "progress"}, {"percent", percent}}, input, line);
        return;
    }
    // Text mode only redraws the line; each input keeps its latest percent until done or failed
    // removes it.
    m_running.insert(input, percent);
    drawProgress();
}

void Reporter::done(const QString& input, const QString& output, int line)
{
    // Removed first, so the redraw after the path leaves the finished input out.
    m_running.remove(input);
    if (m_json) {
        event({{"event", "done"}, {"output", output}}, input, line);
        return;
    }
    clearProgress();
    printText(output);
    drawProgress();
}

void Reporter::failed(const QString& input, const QString& reason, int line)
{
    m_running.remove(input);
    if (m_json) {
        event({{"event", "failed"}, {"reason", reason}}, input, line);
        return;
    }
    const QString where = line > 0 ? QStringLiteral("line %1: ").arg(line) : QString();
    printError(QStringLiteral("plumora-cli: %1%2: %3").arg(where, input, reason));
}

void Reporter::event(QJsonObject object, const QString& input, int line)
{
    object.insert("input", input);
    if (line > 0)
        object.insert("line", line);
    printJson(object);
}

void Reporter::printJson(const QJsonObject& object)
{
    m_out.write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
    // A line at a time, also into a pipe: whoever reads follows the batch.
    m_out.flush();
}

void Reporter::printText(const QString& text)
{
    m_out.write(text.toLocal8Bit() + '\n');
    m_out.flush();
}

void Reporter::printError(const QString& text)
{
    clearProgress();
    m_err.write(text.toLocal8Bit() + '\n');
    m_err.flush();
    drawProgress();
}

void Reporter::drawProgress()
{
    if (!m_terminal || m_running.isEmpty())
        return;
    QStringList parts;
    for (auto it = m_running.cbegin(); it != m_running.cend(); ++it)
        parts << QStringLiteral("%1 %2%").arg(QFileInfo(it.key()).fileName()).arg(it.value());
    // Carriage return and erase-line: the line is redrawn in place.
    m_err.write("\r\033[K" + parts.join(QStringLiteral("  ")).toLocal8Bit());
    m_err.flush();
    m_progressShown = true;
}

void Reporter::clearProgress()
{
    // The flag keeps escape codes off a standard error that is not a terminal, since nothing was
    // ever drawn there.
    if (m_progressShown) {
        m_err.write("\r\033[K");
        m_err.flush();
    }
    m_progressShown = false;
}
