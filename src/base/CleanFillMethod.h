#pragma once
#include <QString>

// How an area is filled. Automatic picks per area and per pixel from the
// analysis; the others force one method for the whole area.
enum class CleanFillMethod {
    Automatic,
    Motion, // from neighbouring frames warped by the camera's motion
    Unblend, // inverts a semi-transparent logo's blend
    Inpaint, // spatial inpainting of the logo's own pixels
    Delogo, // the rectangle interpolated from its border
};

// The command line's names: auto, motion, unblend, inpaint, delogo.
QString cleanFillMethodName(CleanFillMethod method);
bool cleanFillMethodFromName(const QString& name, CleanFillMethod* method);
