/*
 * Walks a text dump of a shader once, line by line, and adds up its instructions, weighting each
 * by how often the loops around it run. Constants are recorded as they pass, and at a loop's
 * opening line the lines up to its first if go to tripCount, which looks its start and limit up
 * among them. A stack of factors, one per open brace, keeps their running product current, so
 * nested loops multiply and closing braces undo it.
 */
#include "shaderstatistics.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

const QStringList costless{QStringLiteral("load_const"), QStringLiteral("undefined"), QStringLiteral("phi"),
                           QStringLiteral("deref_var"), QStringLiteral("deref_array"), QStringLiteral("deref_struct"),
                           QStringLiteral("deref_cast")};
const QStringList transcendentals{QStringLiteral("fsin"), QStringLiteral("fcos"), QStringLiteral("fpow"),
                                  QStringLiteral("fexp2"), QStringLiteral("flog2")};

// A loop's trip count from its head: a counter phi that starts at a
// constant and a break once it reaches one (i >= n), or passes one (n < i).
// One when the head reads otherwise.
long tripCount(const QStringList &head, const QHash<QString, qint64> &constants)
{
    static const QRegularExpression phi(QStringLiteral(R"((ssa_\d+) = phi \w+: (ssa_\d+),)"));
    static const QRegularExpression test(QStringLiteral(R"(= (ige32|ilt32) (ssa_\d+), (ssa_\d+))"));
    QHash<QString, qint64> starts;
    // The phi must come before the test in the head, since the counter's start is looked up when
    // the test is read.
    for (const QString &line : head) {
        const QRegularExpressionMatch counter = phi.match(line);
        if (counter.hasMatch() && constants.contains(counter.captured(2)))
            starts.insert(counter.captured(1), constants.value(counter.captured(2)));
        const QRegularExpressionMatch check = test.match(line);
        if (!check.hasMatch())
            continue;
        const bool atLeast = check.captured(1) == QLatin1String("ige32");
        const QString counterName = check.captured(atLeast ? 2 : 3);
        const QString limitName = check.captured(atLeast ? 3 : 2);
        // From 0, a break at i >= 8 gives 8 trips, and one at 7 < i gives 7 - 0 + 1 = 8. The step
        // is not read, so the count supposes steps of one. The floor of 1 also keeps the caller
        // from dividing by zero when the loop closes.
        if (starts.contains(counterName) && constants.contains(limitName))
            return qMax<qint64>(1, constants.value(limitName) - starts.value(counterName) + (atLeast ? 0 : 1));
    }
    return 1;
}

} // namespace

ShaderStatistics ShaderStatistics::fromDump(const QString &dump)
{
    ShaderStatistics result;
    const int start = dump.lastIndexOf(QStringLiteral("shader: MESA_SHADER_FRAGMENT"));
    if (start < 0)
        return result;
    result.found = true;
    const QStringList lines = dump.mid(start).split(QLatin1Char('\n'));

    static const QRegularExpression constant(QStringLiteral(R"((ssa_\d+) = load_const \(0x([0-9a-f]+) )"));
    static const QRegularExpression operation(QStringLiteral(R"(^\s*(?:vec\d+ \d+ ssa_\d+ = (\w+)|intrinsic (\w+)))"));
    QHash<QString, qint64> constants;
    // Each open brace's factor: a loop's trip count, one for anything else.
    QList<long> factors;
    long factor = 1;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (i > 0 && line.startsWith(QLatin1String("shader: ")))
            break;
        const QRegularExpressionMatch value = constant.match(line);
        if (value.hasMatch())
            constants.insert(value.captured(1), value.captured(2).toLongLong(nullptr, 16));
        if (line == QLatin1String("loop {")) {
            ++result.loops;
            int headEnd = i + 1; // the head runs to the test for the break
            while (headEnd < lines.size() && !lines[headEnd].trimmed().startsWith(QLatin1String("if ")))
                ++headEnd;
            // The length takes in the if line itself. i stays put, so the head's own instructions
            // are still counted, at the new factor.
            factors.append(tripCount(lines.mid(i + 1, headEnd - i), constants));
            factor *= factors.last();
            continue;
        }
        if (line.startsWith(QLatin1Char('}')) && !factors.isEmpty()) {
            // Exact, as factor is the product of the open factors: loops of 8 and 4 make 32, and
            // closing the inner one gives back 8.
            factor /= factors.takeLast();
            if (line.endsWith(QLatin1Char('{'))) // } else {
                factors.append(1);
            continue;
        }
        if (line.endsWith(QLatin1Char('{'))) {
            factors.append(1);
            continue;
        }
        const QRegularExpressionMatch op = operation.match(lines[i]);
        if (!op.hasMatch())
            continue;
        // The second capture is filled only for an intrinsic without a result; one with a result
        // reads as "intrinsic".
        const QString name = op.captured(1).isEmpty() ? op.captured(2) : op.captured(1);
        if (costless.contains(name))
            continue;
        ++result.instructions;
        result.perPixel += factor;
        if (transcendentals.contains(name))
            result.transcendental += factor;
    }
    return result;
}
