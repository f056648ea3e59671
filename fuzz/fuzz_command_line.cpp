// The command line: the input is argv without the program name, the
// arguments separated by NUL bytes as the kernel hands them over.
#include "FuzzCheck.h"
#include "app/CommandLine.h"

#include <QDir>

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The appended NUL ends the last argument, so the scan stays inside the buffer; an input
    // "a\0b" becomes the arguments "a" and "b", and an empty input becomes one empty argument.
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    std::vector<char*> argv {const_cast<char*>("plumora")};
    for (size_t start = 0; start < text.size();) {
        argv.push_back(text.data() + start);
        while (text[start] != '\0')
            ++start;
        ++start;
    }
    const QStringList args = CommandLine::arguments(int(argv.size()), argv.data());
    FUZZ_CHECK(args.size() == int(argv.size()) - 1);

    // A fixed absolute working directory, so any relative file name resolves to a path the checks
    // below can test.
    const QString workingDir = QStringLiteral("/home/user/Videos");
    const CommandLine cl = CommandLine::parse(args, workingDir);
    FUZZ_CHECK((cl.action == CommandLine::Action::Fail) == !cl.error.isEmpty());
    if (cl.action != CommandLine::Action::Run)
        return 0;
    if (cl.request.file.isEmpty()) {
        // Without a file, the removal page may only come from an explicit --remove.
        FUZZ_CHECK(cl.request.page != StartPage::Remove || args.contains(QStringLiteral("--remove")));
        return 0;
    }
    FUZZ_CHECK(QDir::isAbsolutePath(cl.request.file));
    FUZZ_CHECK(QDir::cleanPath(cl.request.file) == cl.request.file);
    FUZZ_CHECK(cl.request.page != StartPage::Home);
    return 0;
}
