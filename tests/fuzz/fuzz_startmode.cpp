// Any command line picks one of the three modes, and never crashes.
// The input's NUL bytes separate the arguments.
#include "app/startmode.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QStringList arguments;
    for (const QByteArray &part : bytes.split('\0'))
        arguments << QString::fromUtf8(part);

    const StartMode mode = startModeFor(arguments);
    const bool needsSwitch = arguments.size() >= 2 && arguments.at(1).size() >= 2;
    if (!needsSwitch && mode != StartMode::Settings)
        abort();
    if (mode == StartMode::Preview && arguments.size() < 3)
        abort();
    return 0;
}
