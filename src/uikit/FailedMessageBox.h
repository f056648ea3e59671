#pragma once
#include "base/FfmpegFailure.h"
#include "uikit/MessageDialog.h"

// Shown when a job ended with an error (not when it was cancelled); the
// cause can go on the reason line (setReason). The headline asks for
// another look at the video, or at the output folder when that is to blame.
class FailedMessageBox : public MessageDialog
{
    Q_OBJECT
public:
    explicit FailedMessageBox(QWidget* parent = nullptr,
                              FfmpegFailure::Cause cause = FfmpegFailure::Cause::Other)
        : MessageDialog(cause == FfmpegFailure::Cause::OutputFolder ? OutputFailed : Failed, parent)
    {
    }
};
