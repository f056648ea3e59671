/*
 * Turns plumora-cli's argument list into a CliOptions value. parse first scans for help and
 * version, then takes the first argument as the command, then walks the rest. Plain arguments
 * become inputs; options are split at '=', short aliases are renamed, and each is checked against
 * kOptions before apply stores it. complete then checks the rules that need the whole line. Any
 * failure returns Command::Invalid with the message in error, and overlay options depend on
 * argument order because they attach to the latest --text or --image.
 */
#include "CliOptions.h"

#include "AppInfo.h"

#include <QRegularExpression>

namespace {

using Command = CliOptions::Command;

struct CommandName
{
    const char* name;
    Command command;
};
// Command words; commandName looks the word up here again for messages.
const CommandName kCommands[] = {{"remove", Command::Remove}, {"add", Command::Add},
    {"probe", Command::Probe}, {"detect", Command::Detect}, {"run", Command::Run}};

// Which commands take an option; a bit per command.
enum : unsigned { R = 1, A = 2, P = 4, D = 8, J = 16 };
struct OptionRule
{
    const char* name;
    bool takesValue;
    unsigned commands;
};
// takesValue decides whether the next argument is consumed as the value. A name absent here is
// refused as unknown before apply sees it.
const OptionRule kOptions[] = {
    {"--area", true, R},
    {"--auto", false, R},
    {"--method", true, R},
    {"--text", true, A},
    {"--image", true, A},
    {"--at", true, A},
    {"--font", true, A},
    {"--size", true, A},
    {"--color", true, A},
    {"--opacity", true, A},
    {"--output", true, R | A},
    {"--out-dir", true, R | A},
    {"--jobs", true, R | A | J},
    {"--json", false, R | A | P | D | J},
    {"--quality", true, R | A},
    {"--keep-codec", false, R | A},
    {"--graphics-card", false, R | A},
};

// Help, Version and Invalid give 0, which no option's bits match.
unsigned bitOf(Command c)
{
    switch (c) {
    case Command::Remove: return R;
    case Command::Add: return A;
    case Command::Probe: return P;
    case Command::Detect: return D;
    case Command::Run: return J;
    default: return 0;
    }
}

QString commandName(Command c)
{
    for (const CommandName& n : kCommands)
        if (n.command == c)
            return QLatin1String(n.name);
    return QString();
}

const OptionRule* ruleOf(const QString& name)
{
    for (const OptionRule& r : kOptions)
        if (name == QLatin1String(r.name))
            return &r;
    return nullptr;
}

// Bounds are inclusive and *out is left alone on failure. toInt refuses fractions and trailing
// text, so "4.0" fails for --jobs.
bool wholeNumber(const QString& text, int low, int high, int* out)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < low || n > high)
        return false;
    *out = n;
    return true;
}

// Reads one option with its value into `o`; false with o->error set.
bool apply(CliOptions* o, const QString& name, const QString& value)
{
    // Records the message and returns false, so each branch can end with return fail(...).
    const auto fail = [o](const QString& message) {
        o->error = message;
        return false;
    };
    // Taken before this option can append anything; the branches that use it never append, so the
    // pointer into overlays stays valid.
    CliOptions::Overlay* last = o->overlays.isEmpty() ? nullptr : &o->overlays.last();
    if (name == QLatin1String("--area")) {
        BoxArgument box;
        QString why;
        if (!BoxArgument::parse(value, &box, &why))
            return fail(QStringLiteral("--area: %1").arg(why));
        // Repeated --area options add boxes; none replaces another.
        o->areas.append(box);
    } else if (name == QLatin1String("--auto")) {
        o->autoDetect = true;
    } else if (name == QLatin1String("--method")) {
        // On an unknown name the method stays as it was, so the last valid --method wins.
        if (!cleanFillMethodFromName(value, &o->method))
            return fail(QStringLiteral("--method must be auto, motion, unblend, inpaint or delogo: \"%1\"")
                            .arg(value));
    } else if (name == QLatin1String("--text") || name == QLatin1String("--image")) {
        if (value.isEmpty())
            return fail(QStringLiteral("%1 is empty").arg(name));
        CliOptions::Overlay item;
        (name == QLatin1String("--text") ? item.text : item.imagePath) = value;
        o->overlays.append(item);
    } else if (name == QLatin1String("--at")) {
        if (!last)
            return fail(QStringLiteral("--at must follow --text or --image"));
        if (last->atGiven)
            return fail(QStringLiteral("--at given twice for one --text or --image"));
        QString why;
        // rangeAllowed is false, so an overlay box takes no "@START-END".
        if (!BoxArgument::parse(value, &last->at, &why, false))
            return fail(QStringLiteral("--at: %1").arg(why));
        last->atGiven = true;
    } else if (name == QLatin1String("--opacity")) {
        if (!last)
            return fail(QStringLiteral("--opacity must follow --text or --image"));
        if (!wholeNumber(value, 0, 100, &last->opacity))
            return fail(QStringLiteral("--opacity must be a whole number from 0 to 100: \"%1\"").arg(value));
    } else if (name == QLatin1String("--font") || name == QLatin1String("--size")
        || name == QLatin1String("--color")) {
        // An overlay with empty text was made by --image, so text-only options are refused for it.
        if (!last || last->text.isEmpty())
            return fail(QStringLiteral("%1 must follow --text").arg(name));
        if (name == QLatin1String("--font")) {
            if (value.trimmed().isEmpty())
                return fail(QStringLiteral("--font is empty"));
            last->font = value;
        } else if (name == QLatin1String("--size")) {
            if (!wholeNumber(value, 1, 1000, &last->pointSize))
                return fail(QStringLiteral("--size must be a whole number of points from 1 to 1000: \"%1\"")
                                .arg(value));
        } else {
            // Static, so the pattern is built once. The value is stored lowercased, so "#FFAA00"
            // becomes "#ffaa00".
            static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
            if (!rgb.match(value).hasMatch())
                return fail(QStringLiteral("--color must be #RRGGBB: \"%1\"").arg(value));
            last->color = value.toLower();
        }
    } else if (name == QLatin1String("--output")) {
        // The message names -o because -o is renamed to --output before apply.
        if (value.isEmpty())
            return fail(QStringLiteral("-o is empty"));
        o->output = value;
    } else if (name == QLatin1String("--out-dir")) {
        if (value.isEmpty())
            return fail(QStringLiteral("--out-dir is empty"));
        o->outDir = value;
    } else if (name == QLatin1String("--jobs")) {
        if (!wholeNumber(value, 1, 256, &o->jobs))
            return fail(QStringLiteral("--jobs must be a whole number from 1 to 256: \"%1\"").arg(value));
    } else if (name == QLatin1String("--json")) {
        o->json = true;
    } else if (name == QLatin1String("--quality")) {
        // Names are matched against qualityName here; qualityFromName maps any unknown name to
        // SameAsSource and could not refuse it.
        bool known = false;
        for (EncodePlan::Quality q : {EncodePlan::Quality::SameAsSource, EncodePlan::Quality::Smaller,
                 EncodePlan::Quality::Lossless}) {
            if (value == EncodePlan::qualityName(q)) {
                o->quality = q;
                known = true;
            }
        }
        if (!known)
            return fail(QStringLiteral("--quality must be same, smaller or lossless: \"%1\"").arg(value));
    } else if (name == QLatin1String("--keep-codec")) {
        o->keepCodec = true;
    } else if (name == QLatin1String("--graphics-card")) {
        o->graphicsCard = true;
    }
    return true;
}

// What the whole line must hold once every argument is read.
QString complete(const CliOptions& o)
{
    // Returns the first broken rule's message, or empty when the line is complete; run checks only
    // that it has a single input.
    if (o.command == Command::Run) {
        if (o.inputs.size() != 1)
            return QStringLiteral("run takes one JOBS.jsonl file");
        return QString();
    }
    if (o.inputs.isEmpty())
        return QStringLiteral("no input file given");
    if (!o.output.isEmpty() && !o.outDir.isEmpty())
        return QStringLiteral("-o and --out-dir cannot be combined");
    if (!o.output.isEmpty() && o.inputs.size() > 1)
        return QStringLiteral("-o takes one input; use --out-dir for several");
    if (o.command == Command::Remove && o.areas.isEmpty() && !o.autoDetect)
        return QStringLiteral("remove needs --area or --auto");
    if (o.command == Command::Add) {
        if (o.overlays.isEmpty())
            return QStringLiteral("add needs --text or --image");
        // Every overlay needs its --at; the message names the first overlay without one.
        for (const CliOptions::Overlay& item : o.overlays)
            if (!item.atGiven)
                return item.text.isEmpty() ? QStringLiteral("--image %1 has no --at box").arg(item.imagePath)
                                           : QStringLiteral("--text \"%1\" has no --at box").arg(item.text);
    }
    return QString();
}

}  // namespace

CliOptions CliOptions::parse(const QStringList& args)
{
    CliOptions o;
    // Marks the line refused and returns the options gathered so far, with the message.
    const auto refused = [&o](const QString& message) {
        o.command = Command::Invalid;
        o.error = message;
        return o;
    };
    if (args.isEmpty())
        return refused(QStringLiteral("no command given"));
    // Help and version win wherever they stand, as long as options are read.
    for (const QString& arg : args) {
        if (arg == QLatin1String("--"))
            break;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            o.command = Command::Help;
            return o;
        }
        if (arg == QLatin1String("--version")) {
            o.command = Command::Version;
            return o;
        }
    }
    // Only the first argument can be the command; an option or file in its place is reported as an
    // unknown command.
    const QString first = args.first();
    for (const CommandName& n : kCommands)
        if (first == QLatin1String(n.name))
            o.command = n.command;
    if (o.command == Command::Invalid)
        return refused(QStringLiteral("unknown command \"%1\"").arg(first));

    bool optionsEnded = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Anything not starting with '-', a lone "-", and everything after "--" are inputs, so
        // inputs and options may be mixed in any order.
        if (optionsEnded || !arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-")) {
            o.inputs.append(arg);
            continue;
        }
        if (arg == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        QString name = arg;
        QString value;
        bool inlineValue = false;
        const int eq = arg.indexOf(QLatin1Char('='));
        // Only long options split at '='. "--quality=lossless" gives the name --quality and the
        // value lossless, while "-o=x" stays whole and is refused as unknown.
        if (arg.startsWith(QLatin1String("--")) && eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
            inlineValue = true;
        }
        // Short aliases are renamed after the '=' split, so -o and -j share the long options'
        // rules and branches.
        if (name == QLatin1String("-o"))
            name = QStringLiteral("--output");
        else if (name == QLatin1String("-j"))
            name = QStringLiteral("--jobs");
        const OptionRule* rule = ruleOf(name);
        if (!rule)
            return refused(QStringLiteral("unknown option %1").arg(name));
        // The message shows -o as typed; -j appears as --jobs.
        if (!(rule->commands & bitOf(o.command)))
            return refused(QStringLiteral("%1 does not apply to %2")
                               .arg(arg == QLatin1String("-o") ? arg : name, commandName(o.command)));
        if (rule->takesValue && !inlineValue) {
            if (i + 1 >= args.size())
                return refused(QStringLiteral("%1 needs a value").arg(arg));
            // The next argument is taken as the value even when it starts with '-', so "--text -x"
            // adds the text "-x".
            value = args[++i];
        } else if (!rule->takesValue && inlineValue) {
            return refused(QStringLiteral("%1 takes no value").arg(name));
        }
        if (!apply(&o, name, value))
            return refused(o.error);
    }
    // Rules across options wait until every argument is read, so argument order does not matter
    // for them.
    const QString missing = complete(o);
    if (!missing.isEmpty())
        return refused(missing);
    return o;
}

QString CliOptions::helpText()
{
    return QStringLiteral(
        "Usage:\n"
        "  plumora-cli remove INPUT... (--area X,Y,W,H[@START-END]... | --auto)\n"
        "                     [--method auto|motion|unblend|inpaint|delogo] [OUTPUT] [ENCODE]\n"
        "  plumora-cli add INPUT... [--text TEXT --at X,Y,W,H [--font FAMILY] [--size PT]\n"
        "                  [--color #RRGGBB] [--opacity PCT]]... [--image FILE --at X,Y,W,H\n"
        "                  [--opacity PCT]]... [OUTPUT] [ENCODE]\n"
        "  plumora-cli probe INPUT... [--json]\n"
        "  plumora-cli detect INPUT... [--json]\n"
        "  plumora-cli run JOBS.jsonl [--jobs N] [--json]\n"
        "\n"
        "Boxes are in pixels of the upright picture, or in percent of the frame with\n"
        "a %% after each number (90%,2%,8%,6%); START-END in seconds (either may be\n"
        "left out). --opacity is in percent, 100 fully visible.\n"
        "\n"
        "OUTPUT:\n"
        "  -o, --output FILE    the output (one input only; an existing file is refused)\n"
        "  --out-dir DIR        outputs in DIR instead of beside each input\n"
        "  -j, --jobs N         files worked on at once (default 1)\n"
        "  --json               one JSON object per line on standard output\n"
        "ENCODE:\n"
        "  --quality same|smaller|lossless   (default same)\n"
        "  --keep-codec         an HEVC input stays HEVC\n"
        "  --graphics-card      encode on the graphics card when one works\n"
        "\n"
        "remove --auto finds the watermarks and removes them where they were seen.\n"
        "run reads one job per line as JSON (as the window stores its queue).\n"
        "\n"
        "Exit status: 0 all succeeded, 1 some failed, 2 usage error, 130 interrupted.\n")
        .replace(QLatin1String("%%"), QLatin1String("%"));
}

QString CliOptions::versionText()
{
    // kVersion comes from the PLUMORA_VERSION macro.
    return QStringLiteral("plumora-cli %1\n").arg(QLatin1String(AppInfo::kVersion));
}
