// Any command line: the settings' owner is the value of the decimal digits
// after /c: (either case, any first character), and 0 for anything else.
#include "app/startmode.h"
#include "fuzzinput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList arguments = fuzzTexts(data, size);
    quint64 expected = 0;
    if (asksForBySecondCharacter(arguments, 'c') && arguments.at(1).size() > 2 && arguments.at(1).at(2) == QLatin1Char(':')
        && !digitsValue(arguments.at(1).mid(3), 10, expected))
        expected = 0;
    if (settingsOwnerFor(arguments) != expected)
        abort();
    return 0;
}
