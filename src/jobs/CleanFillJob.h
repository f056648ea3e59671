#pragma once
#include <QByteArray>
#include <QSize>
#include <QVector>
#include <memory>

#include "FfmpegJob.h"
#include "cleanfill/Analysis.h"

class CleanFillWorker;

// A removal whose areas are filled by the clean-fill engine: the picture is
// decoded to raw frames, cleaned on a worker thread (CleanFillWorker) and
// fed to the encoding ffmpeg run on its standard input, which takes the
// sound, subtitles and metadata from the source as every removal does. Areas
// whose method is Delogo get the delogo filter in that run, as in a plain
// removal. The run is FfmpegJob's, so the temporary file, the result check,
// the naming and cancel hold as for the other jobs.
//
// The GUI thread only moves finished frames into the encoder: one at a time,
// when the one before has gone into the pipe, so neither side piles frames
// up. Progress is the share of frames analysed and encoded.
class CleanFillJob : public FfmpegJob
{
    Q_OBJECT
public:
    explicit CleanFillJob(const JobSpec& spec);
    ~CleanFillJob() override;

    // Whether a removal needs the engine: an area whose method is not Delogo.
    static bool wanted(const JobSpec& spec);
    // Whether a stored analysis was made for these areas (in their order) of
    // a picture of `size`.
    static bool fits(const Analysis& analysis, const QSize& size, const QVector<QRect>& rects);

protected:
    bool prepare(int videoStream, Filters* filters, QString* error) override;
    void encoderProgress(int percent) override;

private:
    void feed();
    void report();

    std::unique_ptr<CleanFillWorker> m_worker;
    int m_frameBytes = 0;
    // Frames each pass goes through, for the progress.
    int m_frames = 0;
    bool m_analyses = false;
    int m_written = 0;
    int m_percent = -1;
    bool m_inputClosed = false;
};
