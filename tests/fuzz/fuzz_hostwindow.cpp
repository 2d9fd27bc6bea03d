// Any text as a host window's handle: a window is named only by decimal
// digits (after a minus at most, within 64 signed bits) or, on X, by 0x and
// hexadecimal digits, and then by their value; anything else names none.
#include "app/startmode.h"
#include "fuzzinput.h"

#include <cstdlib>

namespace {

const quint64 signedLimit = quint64(1) << 63;

quint64 expectedHandle(const QString &text)
{
    quint64 value = 0;
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return digitsValue(text.mid(2), 16, value) ? value : 0;
    if (text.startsWith(QLatin1Char('-')))
        return digitsValue(text.mid(1), 10, value) && value <= signedLimit ? quint64(0) - value : 0;
    return digitsValue(text, 10, value) && value < signedLimit ? value : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    if (quint64(hostWindowFor(text)) != expectedHandle(text))
        abort();
    return 0;
}
