/*
 * Runs a generator into a temporary folder and compares what it leaves there with the committed
 * files, so the committed folder itself is only read. Text and other exact files are compared byte
 * by byte, pictures decoded and compared channel by channel within a tolerance. Each check returns
 * a list of reasons, and an empty list means agreement. A generator that fails yields a single
 * entry naming the tool, and no file is compared.
 */
#include "support/files/generatedfiles.h"

#include "support/files/files.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

namespace {

// A tool that cannot be started also fails here, as waitForFinished() then returns false. The
// limit is two minutes, and the forwarded channels put the tool's own messages into the test's
// output.
bool ranCleanly(const QString &tool, const QString &folder)
{
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedChannels);
    generator.start(tool, {folder});
    return generator.waitForFinished(120000) && generator.exitStatus() == QProcess::NormalExit
        && generator.exitCode() == 0;
}

// Decodes every picture of the file, one for a PNG and several for an icon. A single unreadable
// picture discards them all, so an empty list stands for a missing or damaged file.
QList<QImage> picturesIn(const QString &path)
{
    QImageReader reader(path);
    QList<QImage> pictures;
    do {
        const QImage picture = reader.read();
        if (picture.isNull())
            return {};
        // One common format of four bytes a pixel, which largestDifference() relies on when it
        // walks the raw lines.
        pictures << picture.convertToFormat(QImage::Format_ARGB32);
    } while (reader.jumpToNextImage());
    return pictures;
}

// Both pictures must have the same size and four bytes a pixel; the caller checks the size first.
// The bytes are promoted to int before the subtraction, so 200 against 203 gives 3 rather than
// wrapping around.
int largestDifference(const QImage &one, const QImage &other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        const auto *a = reinterpret_cast<const uchar *>(one.constScanLine(y));
        const auto *b = reinterpret_cast<const uchar *>(other.constScanLine(y));
        for (int i = 0; i < one.width() * 4; ++i)
            largest = std::max(largest, std::abs(a[i] - b[i]));
    }
    return largest;
}

// Why the generated picture file is not the committed one; empty when it is,
// within the levels.
QString pictureDifference(const QString &generated, const QString &committed, int levels)
{
    const QList<QImage> made = picturesIn(generated);
    const QList<QImage> kept = picturesIn(committed);
    // Checked before the counts, since two unreadable files would otherwise agree at zero
    // pictures. Equal counts then make the shared index below valid for both lists.
    if (made.isEmpty())
        return QStringLiteral("not generated");
    if (made.size() != kept.size())
        return QStringLiteral("%1 pictures generated, %2 committed").arg(made.size()).arg(kept.size());
    for (int i = 0; i < made.size(); ++i) {
        if (made[i].size() != kept[i].size())
            return QStringLiteral("picture %1 differs in size").arg(i);
        const int difference = largestDifference(made[i], kept[i]);
        // The tolerance is inclusive: with levels at 1, a difference of 1 passes and 2 is
        // reported.
        if (difference > levels)
            return QStringLiteral("picture %1 differs by %2 levels").arg(i).arg(difference);
    }
    // The same pictures, stored alike: the PNG sizes stay PNG, the rest bitmaps.
    QImageReader madeReader(generated), keptReader(committed);
    if (madeReader.format() != keptReader.format())
        return QStringLiteral("stored as %1, committed as %2")
            .arg(QString::fromLatin1(madeReader.format()), QString::fromLatin1(keptReader.format()));
    return QString();
}

} // namespace

QStringList picturesDifferingFromGenerator(const QString &tool, const QString &committedFolder,
                                           const QStringList &files, int levels)
{
    QTemporaryDir folder;
    if (!folder.isValid() || !ranCleanly(tool, folder.path()))
        return {tool + QStringLiteral(" did not run to a clean end")};
    QStringList differing;
    for (const QString &file : files) {
        const QString reason = pictureDifference(QDir(folder.path()).filePath(file),
                                                 QDir(committedFolder).filePath(file), levels);
        if (!reason.isEmpty())
            differing << file + QStringLiteral(": ") + reason;
    }
    return differing;
}

QStringList filesDifferingFromGenerator(const QString &tool, const QString &committedFolder,
                                        const QStringList &files)
{
    QTemporaryDir folder;
    if (!folder.isValid() || !ranCleanly(tool, folder.path()))
        return {tool + QStringLiteral(" did not run to a clean end")};
    QStringList differing;
    for (const QString &file : files) {
        const QByteArray generated = readFile(QDir(folder.path()).filePath(file));
        // readFile() returns the same empty array for a missing file as for an empty one. Testing
        // for it first keeps a file missing on both sides from counting as a match.
        if (generated.isEmpty())
            differing << file + QStringLiteral(": not generated");
        else if (generated != readFile(QDir(committedFolder).filePath(file)))
            differing << file + QStringLiteral(": the committed file differs from the generator's");
    }
    return differing;
}

// The copies must be in place before the tool runs, because it edits what it finds. Comparing them
// afterwards with the untouched originals shows what it changed.
QStringList filesChangedByGenerator(const QString &tool, const QString &committedFolder, const QStringList &files)
{
    QTemporaryDir folder;
    for (const QString &file : files) {
        // QFile::copy() neither overwrites nor creates folders, so a file listed twice, or one in
        // a subfolder, ends the check here.
        if (!folder.isValid() || !QFile::copy(QDir(committedFolder).filePath(file), QDir(folder.path()).filePath(file)))
            return {file + QStringLiteral(": could not be copied")};
    }
    if (!ranCleanly(tool, folder.path()))
        return {tool + QStringLiteral(" did not run to a clean end")};
    QStringList changed;
    for (const QString &file : files) {
        if (readFile(QDir(folder.path()).filePath(file)) != readFile(QDir(committedFolder).filePath(file)))
            changed << file + QStringLiteral(": the committed file differs from the generator's");
    }
    return changed;
}
