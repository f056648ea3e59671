#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

#include "BoxArgument.h"
#include "CleanFillMethod.h"
#include "EncodePlan.h"

// The command line of plumora-cli as a value: the command, its inputs and
// options, or why it was refused. Pure: nothing is looked up on disk.
//
//   remove INPUT... (--area BOX | --auto) [--method M] [output] [encode]
//   add INPUT... (--text TEXT --at BOX [--font F] [--size PT] [--color #RRGGBB]
//                 [--opacity PCT] | --image FILE --at BOX [--opacity PCT])...
//                 [output] [encode]
//   probe INPUT... [--json]
//   detect INPUT... [--json]
//   run JOBS.jsonl [--jobs N] [--json]
//
// output: -o FILE (one input only) or --out-dir DIR, --jobs N, --json;
// encode: --quality same|smaller|lossless, --keep-codec, --graphics-card.
// Every option takes its value as the next argument or after "=".
struct CliOptions
{
    enum class Command { Remove, Add, Probe, Detect, Run, Help, Version, Invalid };

    // One text or picture to add; the options after --text or --image up to
    // the next one belong to it.
    struct Overlay
    {
        QString text;  // a text box, or
        QString imagePath;  // a picture
        BoxArgument at;
        bool atGiven = false;
        QString font;  // empty: the window's face
        int pointSize = 0;  // 0: the window's size for the video
        QString color = QStringLiteral("#ffffff");
        int opacity = 100;  // percent, 100 fully visible
    };

    Command command = Command::Invalid;
    QString error;  // why the line was refused (Command::Invalid)

    QStringList inputs;
    QVector<BoxArgument> areas;
    CleanFillMethod method = CleanFillMethod::Delogo;
    bool autoDetect = false;
    QVector<Overlay> overlays;
    QString output;
    QString outDir;
    int jobs = 1;
    bool json = false;
    EncodePlan::Quality quality = EncodePlan::Quality::SameAsSource;
    bool keepCodec = false;
    bool graphicsCard = false;

    // args without the program name.
    static CliOptions parse(const QStringList& args);

    static QString helpText();
    static QString versionText();
};
