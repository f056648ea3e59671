#pragma once
#include <QRect>
#include <QSize>
#include <QString>

// A box written on the command line: "X,Y,W,H" in pixels of the upright
// picture, or with "%" after a number in percent of the frame (X and W of
// its width, Y and H of its height), so one line fits files of different
// sizes; "@START-END" after it limits it to that stretch, in seconds.
struct BoxArgument
{
    struct Number
    {
        double value = 0;
        bool percent = false;
    };

    Number x, y, w, h;
    double start = 0;  // seconds; 0: from the beginning
    double end = -1;  // seconds; negative: to the end

    bool hasRange() const { return start > 0 || end >= 0; }

    // False, with a message that names what is wrong, for anything else than
    // the form above; `rangeAllowed` false refuses "@START-END".
    static bool parse(const QString& text, BoxArgument* out, QString* error, bool rangeAllowed = true);

    // The box in pixels of a picture of `frame` (upright). Both edges of a
    // percent side are rounded to the nearest pixel, so a box at 90% wide
    // 10% ends on the frame's edge. Not clipped to the frame.
    QRect pixels(QSize frame) const;

    // The picture's size as it is shown: the stored size with the sides
    // swapped when the display matrix turns it by a quarter.
    static QSize uprightSize(QSize stored, double rotationDegrees);
};
